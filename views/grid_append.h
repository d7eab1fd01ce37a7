#pragma once
// Several grids printed as one: the rows of one grid appended below the
// rows of another.

#include "ui/prof_grid.h"

// Appends every row of the source at the end of the destination, which
// gains columns as needed. Header rows come first, each cell that is not
// inside a merged range (or starts one) copied as a value in bold italic;
// merges themselves are not copied. Data rows follow: a check box is copied
// with its state, a picture with its alignment and the cell's custom data,
// any other cell with its value; such a value cell of a column whose custom
// data reads as true gets the custom data 3.
void append_grid_rows(TProfGrid& destination, const TProfGrid& source);
