/*
 * Carries out the stock window's commands on the stock grid through the host: adding, deleting and
 * clearing rows, importing with or without appending, export, printing and labels, finding an
 * optimal stock size, sorting, finishing a paste and grouping. Several of them rebuild the grid
 * from a list: they read the grid with read_grid, change the list, write it back with
 * stock_array_to_grid, then renumber the index column, clear the results and update the toolbar.
 * Messages and questions go through MessageDlg.
 */
#include "grids/stock_commands.h"

#include "grids/grid_output.h"
#include "grids/grid_row_look.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "grids/stock_commands_host.h"
#include "grids/stock_grid_operations.h"
#include "grids/table_import.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/file_dialogs.h"
#include "ui/prof_grid.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/data_files.h"
#include "storage/date_time.h"
#include "storage/extra_info.h"
#include "storage/list_separator.h"
#include "storage/spreadsheet_version.h"

namespace {

const t_stock_columns& stock_columns()
{
    return app_settings.ui_settings.columns.stock;
}

void read_grid(t_stock_commands_host& host, t_stock_fractional_or_true_shape_array& stock)
{
    // Every read of the grid goes through here, with the host's grain option and the settings'
    // stock columns.
    stock_grid_to_array(stock, host.stock_grid(), host.grain_option(), stock_columns());
}

// The first shown column after the fixed ones.
int first_edit_column(const TProfGrid& grid)
{
    // Hidden columns are skipped so the cursor lands on a visible cell; when none is shown, the
    // first non-fixed column is returned anyway.
    for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
        if (grid.column_visible(col))
            return col;
    return grid.FixedCols();
}

void error_box(const QString& text)
{
    MessageDlg(text, mtError, mbOK);
}

// Steps 1 and 2 of both imports: the chosen file read into stock.
bool choose_and_read_stock(t_stock_commands_host& host, TOpenDialog& dialog,
                           t_stock_fractional_or_true_shape_array& stock)
{
    // Cancelling the dialog returns false before the busy cursor starts.
    if (!dialog.Execute())
        return false;
    t_busy_cursor busy;
    return import_stock_from_file(stock, to_w_string(dialog.FileName), host.grain_option());
}

}  // namespace

t_stock_toolbar_state stock_toolbar_state(const TProfGrid& grid, const t_stock_columns& column_table)
{
    t_stock_toolbar_state state;
    // Printing needs a non-empty row, while removing needs only some data row, even a blank one.
    state.print = !stock_grid_is_empty(grid, column_table);
    state.remove = grid.RowCount() > grid.FixedRows();
    return state;
}

void append_stock_row(t_stock_commands_host& host)
{
    TProfGrid& grid = host.stock_grid();
    {
        // Handlers stay held back while the row is added, styled, made current and numbered; focus
        // and toolbar follow after the block.
        t_grid_change_handlers_off quiet(grid);
        const int row = grid.append_row();
        set_grid_row_enabled_look(grid, row, true);
        grid.set_current_cell(first_edit_column(grid), row);
        renumber_grid_index_column(grid, row);
    }
    host.focus_stock_grid();
    host.update_stock_toolbar();
}

void delete_stock_rows(t_stock_commands_host& host)
{
    TProfGrid& grid = host.stock_grid();
    // A selection that starts in a header row deletes nothing and asks nothing.
    if (grid.Selection().top() < grid.FixedRows())
        return;
    host.focus_stock_grid();
    if (MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) != mrYes)
        return;
    delete_selected_stock_rows(grid);
    host.clear_all_results();
    host.update_stock_toolbar();
}

void clear_stock(t_stock_commands_host& host, const my_w_string& working_dir, const my_w_string& stock_file)
{
    TProfGrid& grid = host.stock_grid();
    // Empty rows are dropped first, so they are neither counted nor saved.
    delete_empty_stock_rows(grid, stock_columns());
    t_stock_fractional_or_true_shape_array& stock = host.engine_stock();
    read_grid(host, stock);
    // A grid with nothing in it is just reset, with no save and no question.
    if (stock.count() == 0) {
        reset_stock_grid(grid);
        host.update_stock_toolbar();
        return;
    }
    bool saved = false;
    {
        t_busy_cursor busy;
        // The stock is saved before the question; when saving fails, the error names the file, the
        // working-folder choice opens and the grid stays as it was.
        saved = save_stock_file_with_backup(stock, working_dir, stock_file);
    }
    if (!saved) {
        error_box(ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(stock_file));
        host.choose_working_folder();
        return;
    }
    // Answering No after a successful save leaves the grid as it was.
    if (MessageDlg(ui_text(ui_texts.delete_inventory_question), mtConfirmation, mbYesNo) != mrYes)
        return;
    reset_stock_grid(grid);
    host.clear_all_results();
    host.update_stock_toolbar();
    host.focus_stock_grid();
    extra_info.project_file_name.clear();
}

void import_stock(t_stock_commands_host& host, TOpenDialog& dialog)
{
    t_stock_fractional_or_true_shape_array imported;
    if (!choose_and_read_stock(host, dialog, imported))
        return;
    // Results are cleared only once a file has been read; a failed read leaves the results and the
    // grid alone.
    host.clear_all_results();
    TProfGrid& grid = host.stock_grid();
    stock_array_to_grid(grid, imported, stock_columns());
    host.add_stock_materials_to_combo(imported);
    renumber_grid_index_column(grid, grid.FixedRows());
    host.update_stock_toolbar();
    extra_info.project_file_name.clear();
}

void import_and_append_stock(t_stock_commands_host& host, TOpenDialog& dialog)
{
    t_stock_fractional_or_true_shape_array imported;
    if (!choose_and_read_stock(host, dialog, imported))
        return;
    host.clear_all_results();
    TProfGrid& grid = host.stock_grid();
    // The cleaned grid is read into the engine's stock list, which then takes the imported items
    // after its own rows.
    delete_empty_stock_rows(grid, stock_columns());
    t_stock_fractional_or_true_shape_array& stock = host.engine_stock();
    read_grid(host, stock);
    // The grid keeps no kind and no end angles: imported items take part in
    // the grouping as the rows they become, so that an item read from a
    // stock file merges with the equal row already in the grid.
    for (t_stock_fractional_or_true_shape& item : imported.items)
        if (!item.has_shape()) {
            const t_stock_fractional_or_true_shape fresh;
            item.kind = fresh.kind;
            item.angle_1 = fresh.angle_1;
            item.angle_2 = fresh.angle_2;
        }
    stock.append_items(imported);
    // Grouping happens only when the settings ask for it; otherwise equal items stay as separate
    // rows.
    if (app_settings.ui_settings.group_parts_after_loading_from_file)
        stock.group_equal_items();
    stock_array_to_grid(grid, stock, stock_columns());
    // Only the imported items' materials are passed to the combo.
    host.add_stock_materials_to_combo(imported);
    host.update_stock_toolbar();
    // Unlike import_stock, appending leaves the project file name as it was.
    renumber_grid_index_column(grid, grid.FixedRows());
}

void export_stock_grid(t_stock_commands_host& host, TSaveDialog& dialog)
{
    if (choose_grid_export_file(dialog, ui_text(ui_texts.stock_upper)))
        export_grid_to_file(host, host.stock_grid(), dialog.FileName);
}

void print_stock_grid(t_stock_commands_host& host)
{
    print_grid_with_dialog(host, host.stock_grid(), ui_text(ui_texts.stock_upper));
}

void print_stock_grid_labels(t_stock_commands_host& host)
{
    TProfGrid& grid = host.stock_grid();
    // An empty grid prints no labels and leaves the label settings unchanged.
    if (stock_grid_is_empty(grid, stock_columns()))
        return;
    t_stock_fractional_or_true_shape_array& stock = host.engine_stock();
    read_grid(host, stock);
    t_adhesive_labels_settings& labels = app_settings.show_results.inventory_labels;
    // Both kinds start switched on, with the counts of enabled linear and rectangular items;
    // cancelling the settings, or switching both kinds off, stops before the printer is chosen.
    labels.print_1d = 1;
    labels.print_2d = 1;
    labels.label_count_1d = stock.count_enabled_linear_items();
    labels.label_count_2d = stock.count_enabled_rectangular_items();
    if (!host.edit_stock_labels(labels))
        return;
    if (!labels.print_1d && !labels.print_2d)
        return;
    if (!host.choose_labels_printer(ui_text(ui_texts.adhesive_labels) + "-" + ui_text(ui_texts.stock)))
        return;
    host.print_stock_labels(stock);
}

void find_optimal_stock_size(t_stock_commands_host& host)
{
    TProfGrid& parts_grid = host.parts_grid();
    const t_parts_columns& parts_columns = app_settings.ui_settings.columns.parts;
    // All data rows of the parts grid are cleaned first; when nothing is left, the user is told
    // and the grid is reset to one blank row.
    clean_parts_grid_rows(parts_grid.FixedRows(), parts_grid.RowCount() - 1, parts_grid, parts_columns);
    if (parts_grid_is_empty(parts_grid, parts_columns)) {
        error_box(ui_text(ui_texts.enter_at_least_one_piece));
        reset_parts_grid(parts_grid);
        return;
    }
    t_parts_fractional_or_true_shape_array& parts = host.engine_parts();
    // The host's grain option becomes use_grain_column, and the band thicknesses come from the
    // host's catalogue.
    parts_grid_to_array(parts, parts_grid, parts_columns, host.grain_option(), true, &host.edge_band_catalogue());
    t_stock_fractional_or_true_shape item;
    if (!host.find_optimal_stock_size(parts, item))
        return;
    TProfGrid& grid = host.stock_grid();
    // The found size is appended as a new stock row, which becomes current in its first shown
    // column.
    append_stock_item_row(grid, item, stock_columns());
    host.clear_all_results();
    {
        t_grid_change_handlers_off quiet(grid);
        grid.set_current_cell(first_edit_column(grid), grid.RowCount() - 1);
    }
    host.focus_stock_grid();
    host.update_stock_toolbar();
}

void sort_stock_by_area(t_stock_commands_host& host, bool ascending)
{
    TProfGrid& grid = host.stock_grid();
    // Empty rows are dropped before reading, and the sort works on a local list rather than the
    // engine's stock.
    delete_empty_stock_rows(grid, stock_columns());
    t_stock_fractional_or_true_shape_array sorted;
    read_grid(host, sorted);
    if (ascending)
        sorted.sort_by_area_ascending();
    else
        sorted.sort_by_area_descending();
    stock_array_to_grid(grid, sorted, stock_columns());
    host.update_stock_toolbar();
    renumber_grid_index_column(grid, grid.FixedRows());
    host.clear_all_results();
}

void finish_stock_paste(t_stock_commands_host& host, int first_row, int last_row)
{
    TProfGrid& grid = host.stock_grid();
    const t_stock_columns& c = stock_columns();
    // Any non-zero result from the cleaning gives a single message about removed values.
    if (clean_stock_grid_rows(grid, c, first_row, last_row) != 0)
        error_box(ui_text(ui_texts.some_invalid_values_removed));
    // When no data row is left, the grid is reset to one blank row instead of being restyled.
    if (grid.RowCount() <= grid.FixedRows()) {
        reset_stock_grid(grid);
    } else {
        t_grid_change_handlers_off quiet(grid);
        t_grid_update update(grid);
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            set_grid_row_enabled_look(grid, row, grid.checked(c.index.position, row));
        renumber_grid_index_column(grid, grid.FixedRows());
    }
    host.clear_all_results();
    host.update_stock_toolbar();
}

void group_identical_stock(t_stock_commands_host& host)
{
    t_stock_fractional_or_true_shape_array& stock = host.engine_stock();
    read_grid(host, stock);
    // When group_equal_items returns false, the grid, the results and the toolbar are left
    // untouched.
    if (!stock.group_equal_items())
        return;
    stock_array_to_grid(host.stock_grid(), stock, stock_columns());
    if (host.has_results())
        host.clear_all_results();
    host.update_stock_toolbar();
}
