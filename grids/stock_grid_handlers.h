#pragma once
// The stock grid as an editor: what its events do. The main window assigns
// each event of sgStock to a member that calls one of these with the
// window's side of t_stock_commands_host.
//
// Every change the user makes and the grid accepts discards the results
// ("the common after-edit step": results cleared, stock toolbar refreshed).
// A refused value keeps the editor open after its message and changes
// nothing else.

#include <QString>

#include "ui/keys.h"
#include "core/base/my_w_string.h"
#include "storage/column_sets.h"

class QComboBox;
class TProfGrid;
class t_stock_commands_host;

// The editor of a cell: the material combo for the material column, the
// grain combo for the grain column, else null (the grid's text editor).
QComboBox* stock_edit_control(int col, const t_stock_columns& columns, QComboBox* materials, QComboBox* grain);

// The grain combo closed with its item index as text: the cell keeps no
// text, shows that grain's picture and carries the index as custom data.
void stock_edit_control_result(t_stock_commands_host& host, int col, int row, QString& text);

// A typed value leaves its cell: trimmed, checked for the column, then
// accepted (results cleared, a new material offered by the combo, one trim
// copied to all four sides when the layout settings say so) or refused.
void stock_cell_changed(t_stock_commands_host& host, int col, int row, QString& new_text, bool& can_exit);

void stock_cell_cleared(t_stock_commands_host& host);

// A box of the enabled column clicked: on the header row every data row
// follows it; on a data row that row's look does, unless the row is empty.
void stock_check_box_changed(t_stock_commands_host& host, int col, int row);

// A trim cell selected while trims are edited in a dialog: the dialog over
// the row's four trims; OK writes them back.
void stock_select_cell(t_stock_commands_host& host, int col, int row);

// The order of two rows by a column of any grid laid out by the stock
// columns (the stock grid and the utilised-stock statistics): sizes and
// trims as numbers, Length and Width breaking ties by each other, Material
// by the grid's own order and then Length.
int stock_compare_cells(TProfGrid& grid, const t_stock_columns& columns, int col, int row1, int row2);

void stock_start_sort(t_stock_commands_host& host);
void stock_end_sort(t_stock_commands_host& host);

// The range of rows the paste under way has touched (the window's
// paste_first_row and paste_last_row) takes in a pasted row.
void stock_paste_plain_text(int& first_row, int& last_row, int row);

// The keys of the grid; true when the key was used up.
bool stock_key_down(t_stock_commands_host& host, TKey key, TShiftState shift, int& paste_first_row,
                    int& paste_last_row, const my_w_string& working_dir, const my_w_string& stock_file);

// Ctrl+S: the cleaned grid saved as the stock file with its backup.
void save_stock_from_grid(t_stock_commands_host& host, const my_w_string& working_dir,
                          const my_w_string& stock_file);
// Ctrl+V: the clipboard pasted at the selection, then the pasted rows
// cleaned; a paste paste_within_row_limit refuses changes nothing. The
// grid's OnPastePlainText must widen the same two rows.
void paste_stock(t_stock_commands_host& host, int& paste_first_row, int& paste_last_row);
