#pragma once

#include "storage/columns_settings.h"

// The start layout of the column settings and the columns that are always
// shown or hidden. At start-up: init_grid_column_tables, then
// set_default_grid_columns_visibility, then the settings file is read, then
// enforce_fixed_columns_visibility.

// Places the columns of the parts, stock, 1D results, pieces, cut and waste
// lists; copies parts into product_parts and the utilized-parts sets, stock
// into the utilized-stock sets; makes the default import orders (parts
// 0, 1, 2, 3, 4, 6, ..., 16; stock 0 to 12); statistics_index_column 1.
void init_grid_column_tables(t_columns_settings& columns);

// The start visible flags of the parts, stock, 1D results, waste statistics
// and pieces sets, and the copies of parts and stock into the statistics
// and product sets, with the columns a 1D job lacks hidden. Also the
// Default Interface command.
void set_default_grid_columns_visibility(t_columns_settings& columns);

// After the settings file is read: the columns that the grids always show
// or never show, the copies of parts and stock again, and the start visible
// flags of the waste statistics and pieces sets.
void enforce_fixed_columns_visibility(t_columns_settings& columns);
