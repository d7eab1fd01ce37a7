#pragma once
// What the parts grid does with the user's edits, check-box clicks, keys,
// selections, sorts, cleared cells and pastes. Each handler takes the
// event's own arguments; the main window binds them to its grid's events.
//
// "The change steps" of an accepted change: all results cleared, the
// results toolbar and the parts toolbar refreshed, parts_modified set.

#include <QString>
#include <functional>

#include "grids/parts_commands.h"
#include "ui/keys.h"
#include "storage/settings_ui.h"

// The extra hooks the handlers need beside the commands' context.
struct t_parts_handler_context {
    t_parts_list_context& list;
    t_settings_UI& ui_settings;
    std::function<void()> update_results_toolbar;
};

// An edit leaving a cell: the new text is trimmed in place; an unchanged
// text does nothing; otherwise the column's check decides (false keeps the
// editor open, after the check's message). An accepted material or band
// name joins its chooser; the same-for-all switches copy a band or a
// grinding value to the row's four sides.
bool sgPartsCellChanged(t_parts_handler_context& h, int col, int row, const QString& old_text, QString& new_text);

// Header row 1: the enabled column's box enables or disables every row, any
// other box sets the rotation of every row. A data row's enabled box sets
// its look. A change to a row that is not empty marks the list changed.
void sgPartsCheckBoxChanged(t_parts_handler_context& h, int col, int row, bool checked);

enum class t_parts_editor { text, materials, grain, edge_bands };
t_parts_editor sgPartsGetEditControl(const t_parts_columns& columns, int col);
// The grain chooser closed on the texture cell with the given item index.
void sgPartsGetEditControlResult(t_parts_handler_context& h, int col, int row, int grain_index);

// What a key asks of the window beyond moving the selection.
enum class t_parts_key_command { none, append_row, start_run, delete_rows, copy, new_list, open, print, save, paste };
struct t_parts_key_result {
    t_parts_key_command command = t_parts_key_command::none;
    bool consumed = false;
};
// Moves the selection at the row ends (Tab and Right to the next row's first
// editable column, Left to the row above's last shown column), clears the
// grain of the selected rows on Delete over the texture column, and says
// which command the key runs. The last column is the last shown one; the
// first is the first shown column that is not fixed.
t_parts_key_result sgPartsKeyDown(TProfGrid& grid, const t_parts_columns& columns, TKey key, TShiftState shift,
                                  bool editor_open);

// The edge-band and grinding cells open their dialogs when the interface
// settings ask for it. A grinding value the dialog gives back passes the
// grinding check first; a refused value shows its message and the row
// keeps its grinding.
void sgPartsSelectCell(t_parts_handler_context& h, int col, int row);

// The order of two rows by the column: sizes as numbers with the other size
// breaking ties, grinding as numbers, material by the default order with
// the length breaking ties, the rest by the default order.
using t_default_compare = std::function<int(int col, int row1, int row2)>;
int sgPartsCompareCells(const TProfGrid& grid, const t_parts_columns& columns, int col, int row1, int row2,
                        const t_default_compare& default_compare);

void sgPartsEndSort(t_parts_handler_context& h);
void sgPartsCellCleared(t_parts_handler_context& h);

// The rows a paste wrote, from its start to the clean-up.
struct t_paste_range {
    int first_row = 0;
    int last_row = 0;
};
// Before the paste: a grid without data rows gets one; the range starts
// inverted (the last row, the first data row) so that only written rows
// widen it.
t_paste_range begin_parts_paste(TProfGrid& grid);
// For every cell the paste writes.
void sgPartsPastePlainText(t_paste_range& range, int row);
