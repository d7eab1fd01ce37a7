/*
 * Turns the stock grid's events into edits of the grid and calls on the host. Each accepted change
 * ends in one of two closing steps: after_edit clears the results and refreshes the stock toolbar,
 * and accepted_edit also refreshes the results toolbar. Writes made on the user's behalf run under
 * t_grid_change_handlers_off, so they don't re-enter these handlers. Column positions are read
 * from the stock layout in app_settings on every call. The paste handlers share the
 * paste_first_row and paste_last_row pair with the window.
 */
#include "grids/stock_grid_handlers.h"

#include <QComboBox>
#include <algorithm>

#include "grids/grain_images.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/stock_commands.h"
#include "grids/stock_commands_host.h"
#include "grids/stock_grid_operations.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/data_files.h"
#include "storage/number_texts.h"

namespace {

const t_stock_columns& stock_columns()
{
    return app_settings.ui_settings.columns.stock;
}

// True for any of the four trim columns; the trim copy, the trim dialog and the numeric trim sort
// all test this first.
bool is_trim_column(const t_stock_columns& c, int col)
{
    return col == c.trim_top.position || col == c.trim_left.position || col == c.trim_bottom.position ||
           col == c.trim_right.position;
}

void after_edit(t_stock_commands_host& host)
{
    host.clear_all_results();
    host.update_stock_toolbar();
}

// Differs from after_edit only by also refreshing the results toolbar; used when the editor or the
// trim dialog has accepted a value.
void accepted_edit(t_stock_commands_host& host)
{
    host.clear_all_results();
    host.update_results_toolbar();
    host.update_stock_toolbar();
}

// Compares the two cells' texts as numbers through compare_number_texts rather than as strings, so
// sizes and trims sort by value.
int compare_numbers(const TProfGrid& grid, int col, int row1, int row2)
{
    const my_w_string a = to_w_string(grid.text(col, row1));
    const my_w_string b = to_w_string(grid.text(col, row2));
    return compare_number_texts(a.c_str(), b.c_str());
}

}  // namespace

QComboBox* stock_edit_control(int col, const t_stock_columns& columns, QComboBox* materials, QComboBox* grain)
{
    if (col == columns.material.position)
        return materials;
    if (col == columns.grain.position)
        return grain;
    return nullptr;
}

void stock_edit_control_result(t_stock_commands_host& host, int col, int row, QString& text)
{
    if (col != stock_columns().grain.position)
        return;
    bool ok = false;
    // A text that isn't a number gives 0 from toInt, and out-of-range values are pinned: "5"
    // becomes grain 2 and "-1" becomes grain 0.
    const int grain = std::clamp(text.toInt(&ok), 0, 2);
    // Cleared so the grid stores no text for this cell; the grain lives only in the picture and
    // the custom data.
    text.clear();
    TProfGrid& grid = host.stock_grid();
    {
        t_grid_change_handlers_off quiet(grid);
        grid.set_picture(col, row, grain_image_list().image(grain).toImage());
        grid.set_picture_alignment(col, row, taCenter);
        grid.set_custom_data(col, row, QVariant(grain));
    }
    after_edit(host);
}

void stock_cell_changed(t_stock_commands_host& host, int col, int row, QString& new_text, bool& can_exit)
{
    new_text = new_text.trimmed();
    const t_stock_columns& c = stock_columns();
    // A refused value sets can_exit to false and returns, leaving the editor open and the grid
    // unchanged.
    can_exit = check_stock_cell_value(new_text, col, c);
    if (!can_exit)
        return;
    // The grid stores the text once the handler returns; the toolbar
    // refreshed below must already see it.
    TProfGrid& grid = host.stock_grid();
    {
        t_grid_change_handlers_off quiet(grid);
        grid.set_text(col, row, new_text);
        // With the same-trim setting on, a value typed into any trim column is written to all four
        // trim columns, the edited one included.
        if (is_trim_column(c, col) && app_settings.ui_settings.same_trim_for_all_edges)
            for (const column_entry* trim : {&c.trim_top, &c.trim_left, &c.trim_bottom, &c.trim_right})
                grid.set_text(trim->position, row, new_text);
    }
    accepted_edit(host);
    // The name goes to the material combo only after the results are cleared, and only when it is
    // not empty.
    if (col == c.material.position && !new_text.isEmpty())
        host.add_material_name(new_text);
}

void stock_cell_cleared(t_stock_commands_host& host)
{
    after_edit(host);
}

void stock_check_box_changed(t_stock_commands_host& host, int col, int row)
{
    TProfGrid& grid = host.stock_grid();
    const t_stock_columns& c = stock_columns();
    // Only the index column carries the enabled check box; clicks in any other column are ignored.
    if (col != c.index.position)
        return;
    const bool enabled = grid.checked(col, row);
    // A click on a non-data row sets every row from the first data row down to the same check and
    // look, inside one batch update.
    if (!grid.is_data_row(row)) {
        t_grid_change_handlers_off quiet(grid);
        t_grid_update update(grid);
        for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
            grid.set_checked(col, r, enabled);
            set_grid_row_enabled_look(grid, r, enabled);
        }
    } else {
        // An empty data row keeps its new check, but its look and the results stay as they were;
        // stock_grid_to_array skips such a row anyway, because its length is blank or 0.
        if (stock_grid_row_is_empty(grid, row, c))
            return;
        set_grid_row_enabled_look(grid, row, enabled);
    }
    after_edit(host);
}

void stock_select_cell(t_stock_commands_host& host, int col, int row)
{
    const t_stock_columns& c = stock_columns();
    // Opens the dialog only for trim columns, and only while the setting to edit trims in a window
    // is on; otherwise the selection is left to the grid.
    if (!is_trim_column(c, col) || !app_settings.ui_settings.show_trim_setting_in_new_window)
        return;
    TProfGrid& grid = host.stock_grid();
    t_trim_dialog_values values;
    values.length = grid.text(c.length.position, row);
    values.width = grid.text(c.width.position, row);
    values.top = grid.text(c.trim_top.position, row);
    values.left = grid.text(c.trim_left.position, row);
    values.bottom = grid.text(c.trim_bottom.position, row);
    values.right = grid.text(c.trim_right.position, row);
    // Length and width are passed for display only; just the four trims and the same-for-all flag
    // come back.
    values.same_for_all = app_settings.ui_settings.same_trim_for_all_edges != 0;
    if (!host.edit_trims(values))
        return;
    {
        t_grid_change_handlers_off quiet(grid);
        grid.set_text(c.trim_top.position, row, values.top.trimmed());
        grid.set_text(c.trim_left.position, row, values.left.trimmed());
        grid.set_text(c.trim_bottom.position, row, values.bottom.trimmed());
        grid.set_text(c.trim_right.position, row, values.right.trimmed());
    }
    // The same-for-all choice is stored only when the dialog closes with OK, and it then governs
    // later typed trims in stock_cell_changed.
    app_settings.ui_settings.same_trim_for_all_edges = values.same_for_all ? 1 : 0;
    accepted_edit(host);
}

int stock_compare_cells(TProfGrid& grid, const t_stock_columns& c, int col, int row1, int row2)
{
    // Length and Width compare by their own value first and then by the other size. For example,
    // 2000x600 against 2000x400 sorted by Length ties on 2000 and is decided by 600 against 400.
    if (col == c.length.position || col == c.width.position) {
        const int other = col == c.length.position ? c.width.position : c.length.position;
        const int first = compare_numbers(grid, col, row1, row2);
        return first != 0 ? first : compare_numbers(grid, other, row1, row2);
    }
    if (is_trim_column(c, col))
        return compare_numbers(grid, col, row1, row2);
    // Other columns use the grid's default order; Material ties fall back to Length compared as a
    // number.
    const int by_default = grid.default_compare(col, row1, row2);
    if (col == c.material.position && by_default == 0)
        return compare_numbers(grid, c.length.position, row1, row2);
    return by_default;
}

void stock_start_sort(t_stock_commands_host& host)
{
    host.set_accept_state(0);
}

void stock_end_sort(t_stock_commands_host& host)
{
    host.update_stock_toolbar();
    TProfGrid& grid = host.stock_grid();
    {
        t_grid_change_handlers_off quiet(grid);
        // After a sort the index column is renumbered from the first data row so that the numbers
        // follow the new order; the results are then cleared.
        renumber_grid_index_column(grid, grid.FixedRows());
    }
    host.clear_all_results();
}

void stock_paste_plain_text(int& first_row, int& last_row, int row)
{
    // Widens the range to take in row. paste_stock starts the range inverted, so the first pasted
    // row sets both ends.
    first_row = std::min(first_row, row);
    last_row = std::max(last_row, row);
}

void save_stock_from_grid(t_stock_commands_host& host, const my_w_string& working_dir, const my_w_string& stock_file)
{
    TProfGrid& grid = host.stock_grid();
    const t_stock_columns& c = stock_columns();
    // Every data row is cleaned before the read, so stock_grid_to_array sees normalised values.
    clean_stock_grid_rows(grid, c, grid.FixedRows(), grid.RowCount() - 1);
    t_stock_fractional_or_true_shape_array& stock = host.engine_stock();
    stock_grid_to_array(stock, grid, host.grain_option(), c);
    // When no data row is left after the cleaning, the grid is reset; the list that was read just
    // before is still what gets saved.
    if (grid.RowCount() <= grid.FixedRows())
        reset_stock_grid(grid);
    if (save_stock_file_with_backup(stock, working_dir, stock_file))
        return;
    // On a failed save, the user sees the stock file's path and is then offered another working
    // folder; the grid and the list keep their contents.
    MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(stock_file), mtError, mbOK);
    host.choose_working_folder();
}

void paste_stock(t_stock_commands_host& host, int& paste_first_row, int& paste_last_row)
{
    // A refused paste neither starts a row nor clears the results.
    const QString text = host.clipboard_text();
    if (!paste_within_row_limit(text))
        return;
    TProfGrid& grid = host.stock_grid();
    // A grid with no data row gets one first, so the paste has a row to land in; the row is added
    // with the handlers off, so it raises no edit events.
    if (grid.RowCount() <= grid.FixedRows()) {
        t_grid_change_handlers_off quiet(grid);
        grid.append_row();
    }
    // The range starts inverted and is widened through stock_paste_plain_text. With one fixed row
    // and five rows it starts at 4..1, and a paste into rows 2 and 3 leaves 2..3. If nothing is
    // pasted, it stays an empty range.
    paste_first_row = grid.RowCount() - 1;
    paste_last_row = grid.FixedRows();
    grid.paste_text(text);
    finish_stock_paste(host, paste_first_row, paste_last_row);
}

bool stock_key_down(t_stock_commands_host& host, TKey key, TShiftState shift, int& paste_first_row,
                    int& paste_last_row, const my_w_string& working_dir, const my_w_string& stock_file)
{
    TProfGrid& grid = host.stock_grid();
    const QRect selection = grid.Selection();
    const int last_row = grid.RowCount() - 1;
    const int first_col = grid.first_visible_data_col();
    const int last_col = grid.last_visible_col();
    const bool in_last_row = selection.bottom() == last_row;

    if (key == VK_TAB || key == VK_RIGHT) {
        // Tab or Right in the last visible column wraps to the first visible data column of the
        // next row; on the last row it appends a row instead.
        if (selection.left() == last_col && !in_last_row) {
            grid.set_current_cell(first_col, selection.top() + 1);
            return true;
        }
        if (selection.left() == last_col && in_last_row) {
            append_stock_row(host);
            return true;
        }
    }
    // Left in the first data column wraps to the last column of the row above. This does not
    // happen while a cell is being edited, on the header, or from the first data row.
    if (key == VK_LEFT && !grid.EditorMode() && grid.is_data_row(selection.top()) &&
        selection.top() > grid.FixedRows() && selection.left() == first_col) {
        grid.set_current_cell(last_col, selection.top() - 1);
        return true;
    }
    if (key == VK_DOWN && in_last_row) {
        append_stock_row(host);
        return true;
    }
    if (key == VK_INSERT || key == VK_ADD) {
        append_stock_row(host);
        return true;
    }
    if (key == VK_F9) {
        host.start_optimisation();
        return true;
    }
    // With Ctrl held, any key not listed returns false untouched, so Ctrl+Delete never reaches the
    // grain clearing below.
    if (shift.ctrl) {
        switch (key) {
        case VK_DELETE: delete_stock_rows(host); return true;
        case 'C': host.copy_stock_selection_to_clipboard(); return true;
        case 'N': clear_stock(host, working_dir, stock_file); return true;
        case 'P': print_stock_grid(host); return true;
        case 'S': save_stock_from_grid(host, working_dir, stock_file); return true;
        case 'V': paste_stock(host, paste_first_row, paste_last_row); return true;
        default: return false;
        }
    }
    const int grain = stock_columns().grain.position;
    // Delete over a selection that spans the grain column removes the grain picture and sets the
    // custom data to 0 on each selected data row; the max with FixedRows skips the header.
    if (key == VK_DELETE && selection.left() <= grain && grain <= selection.right()) {
        t_grid_change_handlers_off quiet(grid);
        for (int row = std::max(selection.top(), grid.FixedRows()); row <= selection.bottom(); ++row) {
            grid.set_picture(grain, row, QImage());
            grid.set_custom_data(grain, row, QVariant(0));
        }
    }
    // Returns false even after the grain clearing, so the grid still handles Delete itself.
    return false;
}
