#pragma once
// The stock grid (sgStock, the utilized-stock statistics and the backup
// preview) and the inventory list, both ways, with the twins of the parts
// grid's cleaning and cell checks: trims take the place of edge bands and
// grinding, a stock item has a price and a priority and no rotation.
//
// Columns are found by the stock column set; column 0 holds the row number
// and the enabled box. A grain cell keeps its code in its custom data and
// shows the grain's picture. Sizes and trims are fraction texts, empty when
// zero; quantity, price and priority are numbers.
//
// Operations that change the grid hold its change handlers back for their
// whole run and make bulk changes inside one update bracket.

#include <QString>

#include "core/job/stock_fractional_or_true_shape_array.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"

// Replaces every data row by one row per item; an empty list leaves one
// blank, enabled row numbered 1.
void stock_array_to_grid(TProfGrid& grid, const t_stock_fractional_or_true_shape_array& stock,
                         const t_stock_columns& column_table);
// Writes the item as the last row: a new row when the grid has content,
// else its last (blank) row.
void append_stock_item_row(TProfGrid& grid, const t_stock_fractional_or_true_shape& item,
                           const t_stock_columns& column_table);
// One blank data row numbered 1, its box checked by the column default.
void reset_stock_grid(TProfGrid& grid);

// Replaces the list by one item per data row whose length reads as non-zero;
// ids are the items' indices. Empty cells keep the record defaults; the
// grain comes from the grain cell when grain_on, else 255.
void stock_grid_to_array(t_stock_fractional_or_true_shape_array& stock, const TProfGrid& grid, bool grain_on,
                         const t_stock_columns& column_table);

// A row is empty when length, width, quantity, priority, price and the four
// trims are empty or exactly "0" and material and label are empty.
bool stock_grid_row_is_empty(const TProfGrid& grid, int row, const t_stock_columns& column_table);
bool stock_grid_is_empty(const TProfGrid& grid, const t_stock_columns& column_table);

// Normalises rows first_row..last_row (clamped to the data rows), deletes
// those that cannot become stock and renumbers. Returns 0 when none went,
// else the code of the last deletion: 1 a size that does not parse, 6 a
// size or quantity out of range.
int clean_stock_grid_rows(TProfGrid& grid, const t_stock_columns& column_table, int first_row, int last_row);

// Checks the (trimmed) text just typed into a cell of the given absolute
// column; a refusal shows an error box and returns false.
bool check_stock_cell_value(const QString& text, int column_position, const t_stock_columns& column_table);

// Deletes every empty data row and renumbers when one went; adds no blank
// row.
void delete_empty_stock_rows(TProfGrid& grid, const t_stock_columns& column_table);
// Deletes the rows of the selection, as delete_selected_grid_rows does.
void delete_selected_stock_rows(TProfGrid& grid);
