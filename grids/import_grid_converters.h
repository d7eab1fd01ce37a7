#pragma once
// The rows of the import window's grid turned into parts or stock items by
// the mapping the user confirmed: each field read from the column its
// mapping entry names (position -1: the field keeps its default). A row is
// taken when its box in the mapping's index column is ticked and its length
// cell holds a number; numbers are read as the number texts read them.

#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "platform/ui/prof_grid.h"
#include "storage/column_sets.h"

// True when rows were taken: the list is then replaced by them, each part's
// identifier its index. False, the list unchanged, when no row qualifies.
bool import_grid_to_parts(t_parts_fractional_or_true_shape_array& parts, const TProfGrid& grid,
                          const t_parts_columns& mapping);
bool import_grid_to_stock(t_stock_fractional_or_true_shape_array& stock, const TProfGrid& grid,
                          const t_stock_columns& mapping);
