#pragma once
// The grid of the extra components attached to the parts: the grid of
// their window, and the form in which they print after the parts grid. One
// header row, then one row per component with its row number, name and
// quantity as a fraction text.

#include "core/job/extra_components_of_parts_array.h"
#include "ui/prof_grid.h"

// Three columns ("#", "Name", "Quantity" in the current language) with
// their widths; the numbering column is fixed and does not sort.
void setup_extra_components_of_parts_grid(TProfGrid& grid);
// The grid cut back to its header row, then one numbered row for every
// entry of the list that has a name, in list order.
void fill_extra_components_of_parts_grid(TProfGrid& grid, const t_extra_components_of_parts_array& list);
// The list cleared, then one entry for every data row whose trimmed name
// is not empty, in grid order: the trimmed name and, when the quantity
// cell holds a value, the quantity read from its text (whole numbers,
// decimals and mixed fractions); otherwise quantity 0. Equal names give
// entries of their own.
void read_extra_components_of_parts_grid(const TProfGrid& grid, t_extra_components_of_parts_array& list);
