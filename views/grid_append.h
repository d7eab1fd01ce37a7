#pragma once
// Several grids printed as one: the rows of one grid appended below the
// rows of another.

#include "platform/ui/prof_grid.h"

// Appends every row of the source at the end of the destination, which
// gains columns as needed. Header rows come first, each cell that is not
// inside a merged range (or starts one) copied as a value in bold italic;
// merges themselves are not copied. Data rows follow: a check box is copied
// with its state, a cell that carries custom data (a picture code) with
// that custom data and value, any other cell with its value.
void append_grid_rows(TProfGrid& destination, const TProfGrid& source);
