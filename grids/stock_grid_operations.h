#pragma once
// The operations of the stock grids (the data page's sgStock and the
// statistics grids of utilized stock), twins of the parts grid operations:
// the trims take the place of edge bands and grinding, a stock item has a
// price and a priority and no rotation. Column 0 holds each row's number
// and enabled box; a grain cell keeps its picture code as custom data. An
// item's identifier is its index in the list.
//
// These are the working versions; the stock grid itself replaces them in
// place.

#include "core/job/stock_fractional_or_true_shape_array.h"
#include "platform/ui/prof_grid.h"
#include "storage/column_sets.h"

void setup_stock_grid_columns(TProfGrid& grid, const t_stock_columns& column_table);

// Splits the header rows and shows every column; merges each single
// column's header over both rows and the trims in the first row; shows the
// index column by index_flag and the width, trim, priority and grain
// columns by their entries' visible flags; one fixed column when index_flag
// is set. The three further flags are not used.
void setup_stock_grid_header(TProfGrid& grid, bool index_flag, bool flag_2, bool flag_3, bool flag_4,
                             const t_stock_columns& column_table);

// Refills the grid, one row per item, with the change handlers held back;
// an empty list leaves one blank enabled row.
void stock_array_to_grid(TProfGrid& grid, const t_stock_fractional_or_true_shape_array& stock,
                         const t_stock_columns& column_table);

// Replaces the list by one item per data row whose length reads as a
// non-zero number; grain from the grain cell with grain_option, else none;
// the price only when its cell holds one.
void stock_grid_to_array(t_stock_fractional_or_true_shape_array& stock, const TProfGrid& grid, bool grain_option,
                         const t_stock_columns& column_table);

// As clean_parts_grid_rows, with the trims reset when they do not read and
// the priority made whole.
int clean_stock_grid_rows(TProfGrid& grid, const t_stock_columns& column_table, int first_row, int last_row);

bool stock_grid_is_empty(const TProfGrid& grid, const t_stock_columns& column_table);

void reset_stock_grid(TProfGrid& grid);

void apply_stock_column_layout(TProfGrid& grid, const t_stock_columns& column_table);
