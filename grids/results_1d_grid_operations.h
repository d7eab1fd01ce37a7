#pragma once
// The 1D results grid (one row per kind of cut bar): its columns, the five
// optional columns shown by the options of the results menu, and its header
// captions.

#include "ui/prof_grid.h"
#include "storage/column_sets.h"

// Once, when the window is made: one column per placed entry, one header
// row and one fixed column, the material and label columns as text, the
// row-number and pieces columns not sortable, minimum width 10.
void setup_results_1d_grid_columns(TProfGrid& grid, const t_results_1d_columns& column_table);

// Shows or hides the material, label, waste, waste percent and price
// columns (found by the set) by the five flags.
void set_results_1d_columns_visibility(TProfGrid& grid, bool material, bool label, bool waste, bool waste_percent,
                                       bool price, const t_results_1d_columns& column_table);

// Row 0 in the current language, by the grid's fixed column order: "#",
// length, material, quantity, label, waste, waste %, price, pieces.
void set_results_1d_grid_headers(TProfGrid& grid);
