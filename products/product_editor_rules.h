#pragma once
// The decisions of the product catalogue editors that need no window: which
// commands are enabled, whether a new product's name is taken, what a key
// in the parts grid does, how an edited or pasted parts cell is taken, and
// the parts grid's check boxes and sorting. The windows call these with
// their grids and combo boxes; the tests call them on bare grids.

#include <QString>
#include <functional>

#include "grids/parts_grid_handlers.h"
#include "ui/keys.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"
#include "storage/settings_ui.h"

class TComboBox;

// The two editors differ in a few keys (see product_parts_key_down).
enum class t_product_editor_kind { simple, parameterized };

// Delete, Print and "Append to parts": the products grid has a data row
// and its selection starts on one.
bool product_commands_enabled(const TProfGrid& products);

struct t_parts_buttons {
    bool add = false;      // also Open, Extra and Import
    bool delete_rows = false;
};
t_parts_buttons parts_buttons_state(bool has_current_product, const TProfGrid& parts);

// What Add makes of the typed name (already trimmed).
enum class t_new_product_name {
    accepted,
    empty,           // ends the command silently
    already_exists,  // a row's name cell holds exactly that text
    invalid,         // not a valid file name
};
t_new_product_name check_new_product_name(const TProfGrid& products, const QString& name);

// What a key asks of the editor beyond moving the selection.
enum class t_product_parts_key_command { none, append_row, delete_rows, copy, paste };
struct t_product_parts_key_result {
    t_product_parts_key_command command = t_product_parts_key_command::none;
    bool consumed = false;
};
// The parts grid's key table. Right (and, in the simple editor, Tab) in the
// last shown column goes to the next row's first column that is not fixed,
// or on the last row appends a row (simple editor only); Left in the first
// column that is not fixed goes to the row above's last shown column when
// that is a data row (the simple editor only while no editor is open);
// Down on the last row appends; Insert and numeric-pad + append; Ctrl+
// Delete deletes rows; Ctrl+C copies; Ctrl+V pastes. Delete over a
// selection that spans the Texture column gives those texture cells grain
// 0 without a picture (the grid's own Delete then empties the rest).
t_product_parts_key_result product_parts_key_down(TProfGrid& grid, const t_parts_columns& columns, TKey key,
                                                  TShiftState shift, t_product_editor_kind kind);

// What an accepted edit of a parts cell touches beyond the cell.
struct t_product_parts_edit {
    TComboBox& materials;
    TComboBox& edge_bands;
    const t_settings_UI& settings;
};
// An edit leaving a parts cell: the text is trimmed in place and checked by
// check (the value check of the editor's kind, which shows its own error);
// false keeps the editor open. An accepted material or band name joins its
// combo box; with the same-for-all switches on, a band or grinding value is
// written into the row's four cells of its group.
bool product_parts_cell_changed(TProfGrid& grid, const t_parts_columns& columns, const t_product_parts_edit& edit,
                                int col, int row, QString& new_text,
                                const std::function<bool(const QString& text, int col)>& check);

// The grain chooser's item index as the texture cell's picture and code;
// the cell keeps no text.
void product_parts_grain_chosen(TProfGrid& grid, int col, int row, int grain_index);

// Header row 1: the enabled column's box checks or unchecks every row's
// enabled box (and look), any other box every row's rotation box. A data
// row's enabled box sets that row's look.
void product_parts_check_box_changed(TProfGrid& grid, const t_parts_columns& columns, int col, int row);

// Length, Width and the grinding values compare as numbers, the rest by
// the grid's own comparison.
int product_parts_compare_cells(const TProfGrid& grid, const t_parts_columns& columns, int col, int row1, int row2);

// After a paste over rows first..last: those rows cleaned by cleaner
// (which returns whether it deleted any; then the error "Some invalid
// values have been removed." is shown); a grid left without data rows is
// reset to one blank row, otherwise every row ends enabled and numbered.
void clean_pasted_parts_rows(TProfGrid& grid, const t_parts_columns& columns, int first_row, int last_row,
                       const std::function<bool(int first, int last)>& cleaner);

// Appends one enabled, numbered row; returns its index.
int append_product_parts_row(TProfGrid& grid);
