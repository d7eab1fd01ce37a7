#pragma once
// The commands behind the stock toolbar, its menus and the stock grid's
// shortcuts. Each works on the host's stock grid through the stock row
// operations and, where it needs a list, on the engine's stock list or a
// list of its own; the grid stays the master copy.
//
// The file commands take the window's dialog so that its folder and last
// choice survive between calls.

#include "core/base/my_w_string.h"
#include "storage/column_sets.h"

class TOpenDialog;
class TProfGrid;
class TSaveDialog;
class t_stock_commands_host;

struct t_stock_toolbar_state {
    bool print = false;  // also Label and Sort
    bool remove = false;  // the Delete button and the Clear item
};

// Print, Label and Sort need stock in the grid; Delete and Clear need a data
// row, blank or not.
t_stock_toolbar_state stock_toolbar_state(const TProfGrid& grid, const t_stock_columns& column_table);

void append_stock_row(t_stock_commands_host& host);
// Asks first; nothing when the selection starts in a header row.
void delete_stock_rows(t_stock_commands_host& host);
// Saves the stock with a backup before it asks; a failed save is reported
// with the stock file's path before anything is cleared.
void clear_stock(t_stock_commands_host& host, const my_w_string& working_dir, const my_w_string& stock_file);
void import_stock(t_stock_commands_host& host, TOpenDialog& dialog);
void import_and_append_stock(t_stock_commands_host& host, TOpenDialog& dialog);
void export_stock_grid(t_stock_commands_host& host, TSaveDialog& dialog);
void print_stock_grid(t_stock_commands_host& host);
void print_stock_grid_labels(t_stock_commands_host& host);
void find_optimal_stock_size(t_stock_commands_host& host);
void sort_stock_by_area(t_stock_commands_host& host, bool ascending);
// Cleans the rows first_row..last_row that a paste touched.
void finish_stock_paste(t_stock_commands_host& host, int first_row, int last_row);
void group_identical_stock(t_stock_commands_host& host);
