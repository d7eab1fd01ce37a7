/*
 * Keeps the product catalogue editors' grid decisions as free functions over TProfGrid, so the
 * windows only pass in their grids, combo boxes and settings and then act on what comes back. Key
 * handling returns a command and a consumed flag instead of running commands itself. Cell edits,
 * grain choices and check boxes write back into the grid while its change handlers are switched
 * off. Pasted rows are cleaned through a function the caller supplies; then every row is
 * re-enabled and renumbered.
 */
#include "products/product_editor_rules.h"

#include <algorithm>

#include "grids/catalogue_combos.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/parts_grid_operations.h"
#include "platform/file_names.h"
#include "products/product_rows.h"
#include "storage/number_texts.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/combo_box.h"
#include "ui/dialog_responder.h"
#include "ui/ui_text.h"

namespace {

// A group's columns are taken as contiguous from its first position to its last; a group whose
// first column is missing (position -1) contains nothing.
bool in_group(int col, const column_entry& first, const column_entry& last)
{
    return first.position >= 0 && col >= first.position && col <= last.position;
}

void add_name_to_combo(TComboBox& combo, const QString& name)
{
    // Empty names and names the combo already lists are not added, so each name appears in the
    // list once.
    if (!name.isEmpty() && combo.index_of(name) < 0)
        combo.add_item(name);
}

void write_four(TProfGrid& grid, int row, const column_entry& top, const column_entry& left,
                const column_entry& bottom, const column_entry& right, const QString& text)
{
    t_grid_change_handlers_off quiet(grid);
    for (const column_entry* side : {&top, &left, &bottom, &right})
        grid.set_text(side->position, row, text);
}

int compare_as_numbers(const TProfGrid& grid, int col, int row1, int row2)
{
    const QString a = grid.text(col, row1);
    const QString b = grid.text(col, row2);
    // The two cells are compared as number texts, so that 25 sorts before 100, where a plain text
    // comparison would put 100 first.
    return compare_number_texts(reinterpret_cast<const char16_t*>(a.utf16()),
                                reinterpret_cast<const char16_t*>(b.utf16()));
}

bool has_data_row(const TProfGrid& grid)
{
    return grid.RowCount() > grid.FixedRows();
}

// Moves the current cell and the selection there and shows it.
void go_to(TProfGrid& grid, int col, int row)
{
    // When end_edit returns false, the current cell does not move.
    if (!grid.end_edit())
        return;
    grid.set_current_cell(col, row);
    grid.scroll_into_view(col, row);
}

}  // namespace

bool product_commands_enabled(const TProfGrid& products)
{
    return has_data_row(products) && products.is_data_row(products.Selection().top()) &&
           !products.Selection().isEmpty();
}

t_parts_buttons parts_buttons_state(bool has_current_product, const TProfGrid& parts)
{
    // Add depends on whether a product is current; Delete depends on whether the parts grid has a
    // data row.
    return {has_current_product, has_data_row(parts)};
}

t_new_product_name check_new_product_name(const TProfGrid& products, const QString& name)
{
    // The tests run in this order: empty, then an exact, case-sensitive match against every name
    // cell, then file-name validity. Example: "desk" passes the duplicate test beside an existing
    // "Desk".
    if (name.isEmpty())
        return t_new_product_name::empty;
    for (int row = products.FixedRows(); row < products.RowCount(); ++row)
        if (products.text(products_name_col, row) == name)
            return t_new_product_name::already_exists;
    if (!is_valid_file_name(std::u16string_view(reinterpret_cast<const char16_t*>(name.utf16()),
                                                static_cast<std::size_t>(name.size()))))
        return t_new_product_name::invalid;
    return t_new_product_name::accepted;
}

t_product_parts_key_result product_parts_key_down(TProfGrid& grid, const t_parts_columns& columns, TKey key,
                                                  TShiftState shift, t_product_editor_kind kind)
{
    const bool simple = kind == t_product_editor_kind::simple;
    const QRect sel = grid.Selection();
    const int last_row = grid.RowCount() - 1;
    const int last_col = grid.last_visible_col();
    const int first_col = grid.first_visible_data_col();
    const bool on_data = !sel.isEmpty() && grid.is_data_row(sel.top());
    const bool plain = !shift.shift && !shift.ctrl && !shift.alt;
    t_product_parts_key_result result;

    // Ctrl combinations are decided before the selection is looked at, so copy, paste and
    // Ctrl+Delete work even with no data row selected; any other Ctrl key is returned unconsumed.
    if (shift.ctrl && !shift.alt) {
        switch (key) {
        case VK_DELETE: result.command = t_product_parts_key_command::delete_rows; break;
        case 'C': result.command = t_product_parts_key_command::copy; break;
        case 'V': result.command = t_product_parts_key_command::paste; break;
        default: break;
        }
        result.consumed = result.command != t_product_parts_key_command::none;
        return result;
    }
    if (!on_data)
        return result;
    // In the parameterized editor Tab is not handled here, so the grid's own Tab stands.
    if ((key == VK_RIGHT || (simple && key == VK_TAB)) && plain) {
        if (sel.left() != last_col)
            return result;
        if (sel.top() != last_row) {
            result.consumed = true;
            go_to(grid, first_col, sel.top() + 1);
        } else if (simple) {
            result.consumed = true;
            result.command = t_product_parts_key_command::append_row;
        }
    } else if (key == VK_LEFT && plain) {
        // In the parameterized editor, Left moves even while a cell editor is open.
        if (sel.left() != first_col || (simple && grid.EditorMode()))
            return result;
        // The key is consumed even on the first data row, where there is no row above and the
        // selection stays where it is.
        result.consumed = true;
        if (grid.is_data_row(sel.top() - 1))
            go_to(grid, last_col, sel.top() - 1);
    } else if (key == VK_DOWN && plain) {
        if (sel.top() == last_row) {
            result.consumed = true;
            result.command = t_product_parts_key_command::append_row;
        }
    } else if (key == VK_INSERT || key == VK_ADD) {
        // Insert and numeric-pad + also append with Shift or Alt held; Ctrl without Alt was
        // already returned above.
        result.consumed = true;
        result.command = t_product_parts_key_command::append_row;
    } else if (key == VK_DELETE && plain && !grid.EditorMode()) {
        const int grain = columns.grain.position;
        if (grain >= 0 && sel.left() <= grain && sel.right() >= grain) {
            const t_grain_pictures pictures;
            t_grid_change_handlers_off quiet(grid);
            // The rows are clamped to the data rows, so a selection reaching into the headers
            // changes no header cell.
            for (int row = std::max(sel.top(), grid.FixedRows()); row <= std::min(sel.bottom(), last_row); ++row)
                set_grain_cell(grid, grain, row, 0, pictures);
        }
    }
    return result;
}

bool product_parts_cell_changed(TProfGrid& grid, const t_parts_columns& columns, const t_product_parts_edit& edit,
                                int col, int row, QString& new_text,
                                const std::function<bool(const QString& text, int col)>& check)
{
    new_text = trim_blanks(new_text);
    // A refused text returns before any combo box or sibling cell changes.
    if (!check(new_text, col))
        return false;
    if (col == columns.material.position) {
        add_name_to_combo(edit.materials, new_text);
    } else if (in_group(col, columns.edge_band_top, columns.edge_band_right)) {
        add_name_to_combo(edit.edge_bands, new_text);
        if (edit.settings.same_edge_bands_for_all_edges)
            write_four(grid, row, columns.edge_band_top, columns.edge_band_left, columns.edge_band_bottom,
                       columns.edge_band_right, new_text);
    } else if (in_group(col, columns.grinding_top, columns.grinding_right) &&
               edit.settings.same_grinding_for_all_edges) {
        write_four(grid, row, columns.grinding_top, columns.grinding_left, columns.grinding_bottom,
                   columns.grinding_right, new_text);
    }
    return true;
}

void product_parts_grain_chosen(TProfGrid& grid, int col, int row, int grain_index)
{
    if (!grid.is_data_row(row))
        return;
    const t_grain_pictures pictures;
    t_grid_change_handlers_off quiet(grid);
    grid.set_text(col, row, QString());
    // The index is clamped to 0..2 for both the picture and the code: 5 becomes 2, and -1 becomes
    // 0.
    grid.set_picture(col, row, pictures.picture(std::clamp(grain_index, 0, 2)));
    grid.set_picture_alignment(col, row, taCenter);
    grid.set_custom_data(col, row, std::clamp(grain_index, 0, 2));
}

void product_parts_check_box_changed(TProfGrid& grid, const t_parts_columns& columns, int col, int row)
{
    const int use_it = columns.use_it.position;
    // Only header row 1 holds the column-wide boxes; the row < FixedRows test keeps a grid with a
    // single fixed row from treating its first data row as a header.
    if (row == 1 && row < grid.FixedRows()) {
        const bool checked = grid.checked(col, row);
        if (col == use_it) {
            {
                t_grid_change_handlers_off quiet(grid);
                grid.set_column_checked(col, checked);
            }
            set_all_parts_rows_enabled(grid, columns, checked);
        } else if (columns.allow_rotation.position >= 0) {
            // Any header box other than the enabled column's is taken as the rotation box, and
            // only when the set has a rotation column.
            t_grid_change_handlers_off quiet(grid);
            grid.set_column_checked(columns.allow_rotation.position, checked);
        }
    } else if (grid.is_data_row(row) && col == use_it) {
        set_grid_row_enabled_look(grid, row, grid.checked(col, row));
    }
}

int product_parts_compare_cells(const TProfGrid& grid, const t_parts_columns& columns, int col, int row1, int row2)
{
    if (col == columns.length.position || col == columns.width.position ||
        in_group(col, columns.grinding_top, columns.grinding_right))
        return compare_as_numbers(grid, col, row1, row2);
    return grid.default_compare(col, row1, row2);
}

void clean_pasted_parts_rows(TProfGrid& grid, const t_parts_columns& columns, int first_row, int last_row,
                       const std::function<bool(int first, int last)>& cleaner)
{
    bool deleted = false;
    {
        // The busy cursor lives only while cleaner runs, so it is gone before the error message
        // appears.
        t_busy_cursor busy;
        deleted = cleaner(first_row, last_row);
    }
    if (deleted)
        MessageDlg(ui_text(ui_texts.some_invalid_values_removed), mtError, mbOK);
    if (!has_data_row(grid)) {
        reset_parts_grid(grid);
        return;
    }
    const int use_it = columns.use_it.position;
    t_grid_change_handlers_off quiet(grid);
    t_grid_update update(grid);
    // Every data row, pasted or not, ends checked and with the enabled look.
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        if (use_it >= 0)
            grid.set_checked(use_it, row, true);
        set_grid_row_enabled_look(grid, row, true);
    }
    renumber_grid_index_column(grid, grid.FixedRows());
}

int append_product_parts_row(TProfGrid& grid)
{
    // Appending the row, setting its enabled look and renumbering from the new row on all happen
    // with handlers off; the current cell moves only afterwards, without first ending an open
    // edit.
    int row = 0;
    {
        t_grid_change_handlers_off quiet(grid);
        row = grid.append_row();
        set_grid_row_enabled_look(grid, row, true);
        renumber_grid_index_column(grid, row);
    }
    const int col = grid.first_visible_data_col();
    grid.set_current_cell(col, row);
    grid.scroll_into_view(col, row);
    return row;
}
