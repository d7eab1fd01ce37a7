#pragma once
// The 1D results grid (one row per kind of cut bar): its columns, their
// visibility by the display switches, and its header captions.

#include "platform/ui/prof_grid.h"
#include "storage/column_sets.h"

// Column count, number formats, sort switches and minimum widths; one
// header row and one fixed column; numbers sort by value.
void setup_results_1d_grid_columns(TProfGrid& grid, const t_results_1d_columns& column_table);

// Shows or hides the material, label, waste, waste percent and price
// columns by the five flags.
void set_results_1d_columns_visibility(TProfGrid& grid, bool material, bool label, bool waste, bool waste_percent,
                                       bool price, const t_results_1d_columns& column_table);

// Captions of the header row in the current language: length, material,
// quantity, label, waste, waste percent, price and pieces, at the positions
// of the program's 1D results layout.
void set_results_1d_grid_headers(TProfGrid& grid);
