#pragma once
// The rows of the import window's grid turned into parts or stock items by
// the mapping the user confirmed: each field read from the import-grid
// column its mapping entry names (position -1: the field keeps its default).
// A row is taken when its box in the mapping's index column is checked and
// its length text is not empty. Every record taken is enabled and its id is
// its index.
//
// A quantity, grain, rotation, priority or price text that is not a number
// stops the conversion: the error box names the text, the list is emptied
// and the result is false; the caller leaves its grid as it was. No row
// taken is a success with an empty list.

#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"

bool import_grid_to_parts(t_parts_fractional_or_true_shape_array& parts, const TProfGrid& grid,
                          const t_parts_columns& mapping);
bool import_grid_to_stock(t_stock_fractional_or_true_shape_array& stock, const TProfGrid& grid,
                          const t_stock_columns& mapping);
