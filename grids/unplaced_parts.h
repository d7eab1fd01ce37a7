#pragma once
// The parts a run left unplaced, shown in the parts grid: every placed
// piece of the current results is taken off its part's quantity, and the
// rows of enabled parts with a quantity left are painted fuchsia from the
// second column on. The marks stay until the grid's colours are reset
// (clearing the results does that).

#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_1d.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"

// Reads the grid as a parts list (grain from the grain column when
// use_grain_column), counts the pieces of every sheet and bar times its
// repeat count against the parts whose index is the piece's part id (a
// piece whose id is no index of the list is skipped; free-shape results
// are not counted), and paints. Either result list may be null.
void mark_unplaced_parts(TProfGrid& grid, const t_parts_columns& column_table, bool use_grain_column,
                         const t_list_of_sheets_2d* sheets, const t_list_of_bars* bars);
