/*
 * Carries out the parts grid's commands: new, open, append, import, save, paste, group, extras,
 * labels, export and print. Every command works on one t_parts_list_context, which holds the grid,
 * its column mapping, the engine with its parts list, the file dialogs, current_file and the
 * parts_modified flag. Data goes from a file or an import into an array and then into the grid
 * through parts_array_to_grid. It comes back from the grid through read_grid before any save,
 * grouping or printing. Commands that change parts clear the engine's results and usually end by
 * setting parts_modified and calling update_toolbar.
 */
#include "grids/parts_commands.h"

#include <QFileInfo>

#include "engine/catalogue_additions.h"
#include "grids/catalogue_combos.h"
#include "grids/extra_components_of_parts_grid.h"
#include "grids/grid_row_look.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "grids/parts_neighbour_windows.h"
#include "grids/table_import.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/data_files.h"
#include "storage/date_time.h"
#include "storage/parts_list_file.h"

namespace {

// A grid holding only fixed rows has no data row.
bool has_data_row(const TProfGrid& grid)
{
    return grid.RowCount() > grid.FixedRows();
}

// When no data column is visible, it falls back to the first non-fixed column anyway.
int first_editable_column(const TProfGrid& grid)
{
    for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
        if (grid.column_visible(col))
            return col;
    return grid.FixedCols();
}

void select_first_data_cell(TProfGrid& grid)
{
    if (has_data_row(grid))
        grid.set_current_cell(first_editable_column(grid), grid.FixedRows());
}

// Yes saves and goes on only when the save succeeded; No goes on; Cancel
// stops.
bool save_prompt_lets_go_on(t_parts_list_context& c)
{
    // Closing the box counts like Cancel, because only mrYes and mrNo go on.
    const TModalResult answer =
        MessageDlg(ui_text(ui_texts.parts_changed_save_question), mtConfirmation, mbYesNoCancel);
    if (answer == mrYes)
        return save_parts_list(c);
    return answer == mrNo;
}

void remember_folder(t_file_dialog& dialog, const QString& path)
{
    // Makes the next dialog open in the folder of the file just used.
    dialog.InitialDir = QFileInfo(path).absolutePath();
}

// A grid emptied of its blank rows keeps one blank row to type into.
void delete_empty_rows_keeping_one(t_parts_list_context& c)
{
    // reset_parts_grid only runs when deleting the blank rows left no data row.
    delete_empty_parts_rows(c.grid, c.columns);
    if (!has_data_row(c.grid))
        reset_parts_grid(c.grid);
}

void read_grid(t_parts_list_context& c, t_parts_fractional_or_true_shape_array& parts, bool band_thicknesses)
{
    // The engine's edge bands are passed to the conversion. band_thicknesses is true only on the
    // save paths.
    parts_grid_to_array(parts, c.grid, c.columns, c.grain_option, band_thicknesses, &c.engine.edge_bands);
}

void names_to_combos(t_parts_list_context& c, const t_parts_fractional_or_true_shape_array& parts)
{
    add_part_edge_band_names_to_combo(c.edge_bands_combo, parts);
    add_part_materials_to_combo(c.materials_combo, parts);
}

bool write_file(t_parts_list_context& c, const my_w_string& path, const t_parts_fractional_or_true_shape_array& parts)
{
    // Saves the extras of the engine along with the given parts.
    if (save_parts_file(path, parts, c.engine.extra_components_of_parts))
        return true;
    MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(path), mtError, mbOK);
    return false;
}

// Save with the dialog: false when cancelled or the save failed.
bool save_through_dialog(t_parts_list_context& c)
{
    // The default name is suggested on every call, even when a current file is already known.
    c.save_dialog.FileName = default_parts_file_name();
    if (!c.save_dialog.Execute())
        return false;
    const my_w_string path = to_w_string(c.save_dialog.FileName);
    {
        t_busy_cursor busy;
        // The grid is cleaned and read into engine.parts, so the engine matches what is written.
        delete_empty_rows_keeping_one(c);
        read_grid(c, c.engine.parts, true);
    }
    if (!write_file(c, path, c.engine.parts))
        return false;
    // current_file and the flag change only after the write succeeded, so a failed write leaves
    // the list marked unsaved.
    c.current_file = path;
    c.parts_modified = false;
    return true;
}

// The path the user picks, after the save prompt when the list that goes
// holds unsaved parts; empty when either was cancelled.
QString choose_file(t_parts_list_context& c, t_file_dialog& dialog, bool replaces_the_list)
{
    // The prompt appears only when this command replaces the list, the list has unsaved changes
    // and the grid holds parts; appending never prompts.
    if (replaces_the_list && c.parts_modified && !parts_grid_is_empty(c.grid, c.columns) &&
        !save_prompt_lets_go_on(c))
        return QString();
    return dialog.Execute() ? dialog.FileName : QString();
}

// Into lists of the caller's, so that a file that does not load leaves
// everything as it was.
bool read_parts_file(const QString& path, t_parts_fractional_or_true_shape_array& parts,
                     t_extra_components_of_parts_array& extras)
{
    t_busy_cursor busy;
    // Set by the loader when a shape was damaged. It only adds a second line to the error message.
    bool shape_damaged = false;
    if (load_parts_file(to_w_string(path), parts, extras, &shape_damaged))
        return true;
    QString text = ui_text(ui_texts.error) + ": " + path;
    if (shape_damaged)
        text += "\n" + ui_text(ui_texts.shape_could_not_be_read);
    MessageDlg(text, mtError, mbOK);
    return false;
}

}  // namespace

bool has_results(const t_cutting_engine& engine)
{
    // A null result set counts as having no results.
    return (engine.sheets_2d && engine.sheets_2d->count > 0) || (engine.bars_1d && engine.bars_1d->count > 0) ||
           (engine.sheets_free_shape && engine.sheets_free_shape->count > 0);
}

t_parts_toolbar_state parts_toolbar_state(const TProfGrid& grid, const t_parts_columns& columns, bool parts_modified,
                                          int extra_components_of_parts)
{
    const bool has_parts = !parts_grid_is_empty(grid, columns);
    const bool has_extras = extra_components_of_parts > 0;
    t_parts_toolbar_state state;
    // Save is enabled whenever the list is modified, even if the grid is empty.
    state.save = parts_modified;
    state.labels = has_parts;
    state.print = has_parts || has_extras;
    // Any data row enables Delete, even a blank one, while Labels needs at least one real part.
    state.delete_rows = has_data_row(grid);
    state.new_list = has_data_row(grid) || has_extras;
    return state;
}

QString default_parts_file_name()
{
    // The timestamp keeps each suggested name distinct.
    return ui_text(ui_texts.pieces_upper) + "_KWF5_" + to_qstring(make_timestamp_text());
}

void new_parts_list(t_parts_list_context& c)
{
    // A modified list goes through the save prompt. An unmodified one still asks for confirmation
    // before its data is deleted.
    if (c.parts_modified) {
        if (!save_prompt_lets_go_on(c))
            return;
    } else if (MessageDlg(ui_text(ui_texts.delete_all_data), mtConfirmation, mbYesNo) != mrYes) {
        return;
    }
    {
        t_busy_cursor busy;
        reset_parts_grid(c.grid);
        c.clear_all_results();
        c.engine.extra_components_of_parts.clear();
        // The emptied path makes the next save ask for a file.
        c.current_file = my_w_string();
    }
    c.parts_modified = false;
    c.update_toolbar();
    // Cleared so that the list no longer counts as part of the earlier project.
    c.project_file_name.clear();
}

void append_parts_row(t_parts_list_context& c)
{
    const int row = c.grid.append_row();
    set_grid_row_enabled_look(c.grid, row, true);
    c.grid.set_current_cell(first_editable_column(c.grid), row);
    // Numbering restarts from the new row, so rows above it keep their numbers.
    renumber_grid_index_column(c.grid, row);
    c.update_toolbar();
}

void delete_parts_rows(t_parts_list_context& c)
{
    // Nothing happens when the selection starts in a fixed row, not even the question.
    if (c.grid.Selection().top() < c.grid.FixedRows())
        return;
    if (MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) != mrYes)
        return;
    {
        t_busy_cursor busy;
        delete_selected_grid_rows(c.grid);
        c.clear_all_results();
    }
    c.parts_modified = true;
    c.update_toolbar();
}

void open_parts_list(t_parts_list_context& c)
{
    const QString path = choose_file(c, c.open_dialog, true);
    // The file is loaded into locals, so a failed load leaves the engine and the grid untouched.
    t_parts_fractional_or_true_shape_array parts;
    t_extra_components_of_parts_array extras;
    if (path.isEmpty() || !read_parts_file(path, parts, extras))
        return;
    {
        t_busy_cursor busy;
        c.engine.parts = parts;
        c.engine.extra_components_of_parts = extras;
        c.clear_all_results();
        // Grouping happens before the grid is filled, so the grid shows the grouped list.
        if (c.group_after_loading)
            c.engine.parts.group_equal_parts();
        c.engine.extra_components.add_names_used_by_parts(c.engine.extra_components_of_parts);
        names_to_combos(c, c.engine.parts);
        // Adds any edge band the loaded parts use that the engine's edge bands do not yet have.
        add_missing_edge_bands_from_parts(c.engine.edge_bands, c.engine.parts);
        parts_array_to_grid(c.grid, c.engine.parts, c.columns);
    }
    c.parts_modified = false;
    // current_file is set only here and in the save paths; appending and importing leave it unset
    // or empty.
    c.current_file = to_w_string(path);
    select_first_data_cell(c.grid);
    remember_folder(c.open_dialog, path);
    c.update_toolbar();
    c.project_file_name.clear();
}

void open_and_append_parts_list(t_parts_list_context& c)
{
    const QString path = choose_file(c, c.open_dialog, false);
    t_parts_fractional_or_true_shape_array parts;
    t_extra_components_of_parts_array extras;
    if (path.isEmpty() || !read_parts_file(path, parts, extras))
        return;
    {
        t_busy_cursor busy;
        // The grid is cleaned and read into engine.parts first, so edits not yet saved are kept in
        // front of the appended parts.
        delete_empty_parts_rows(c.grid, c.columns);
        read_grid(c, c.engine.parts, false);
        c.clear_all_results();
        c.engine.parts.append_parts(parts);
        c.engine.extra_components_of_parts.merge_adding_quantities(extras);
        if (c.group_after_loading)
            c.engine.parts.group_equal_parts();
        c.engine.extra_components.add_names_used_by_parts(c.engine.extra_components_of_parts);
        // Only the parts newly added feed the combos and edge bands, since the earlier parts are
        // already there.
        names_to_combos(c, parts);
        add_missing_edge_bands_from_parts(c.engine.edge_bands, parts);
        parts_array_to_grid(c.grid, c.engine.parts, c.columns);
    }
    // An append leaves current_file as it was but marks the list modified.
    c.parts_modified = true;
    select_first_data_cell(c.grid);
    remember_folder(c.open_dialog, path);
    c.update_toolbar();
}

void import_parts(t_parts_list_context& c)
{
    const QString path = choose_file(c, c.import_dialog, true);
    if (path.isEmpty())
        return;
    t_parts_fractional_or_true_shape_array parts;
    {
        t_busy_cursor busy;
        // The import shows its own messages when it fails.
        if (!import_parts_from_table_file(parts, to_w_string(path), c.grain_option))
            return;
        // Importing replaces the list, so the old extras go too.
        c.engine.extra_components_of_parts.clear();
        c.engine.parts = parts;
        c.clear_all_results();
        if (c.group_after_loading)
            c.engine.parts.group_equal_parts();
        parts_array_to_grid(c.grid, c.engine.parts, c.columns);
        names_to_combos(c, c.engine.parts);
    }
    c.parts_modified = true;
    // An imported list has no file of its own, so the next save asks for a path.
    c.current_file = my_w_string();
    select_first_data_cell(c.grid);
    remember_folder(c.import_dialog, path);
    c.update_toolbar();
    c.project_file_name.clear();
}

void import_and_append_parts(t_parts_list_context& c)
{
    const QString path = choose_file(c, c.import_dialog, false);
    if (path.isEmpty())
        return;
    t_parts_fractional_or_true_shape_array parts;
    bool imported = false;
    {
        t_busy_cursor busy;
        delete_empty_parts_rows(c.grid, c.columns);
        // The grid is read before the import and its blank rows are deleted whether or not the
        // import succeeds.
        read_grid(c, c.engine.parts, false);
        imported = import_parts_from_table_file(parts, to_w_string(path), c.grain_option);
    }
    if (!imported) {
        // After a failed import, a grid with no data rows left gets its single blank row back.
        if (!has_data_row(c.grid))
            reset_parts_grid(c.grid);
        return;
    }
    {
        t_busy_cursor busy;
        c.clear_all_results();
        c.engine.parts.append_parts(parts);
        if (c.group_after_loading)
            c.engine.parts.group_equal_parts();
        names_to_combos(c, parts);
        parts_array_to_grid(c.grid, c.engine.parts, c.columns);
        // All rows are renumbered from the first data row, because the appended parts follow the
        // earlier ones.
        renumber_grid_index_column(c.grid, c.grid.FixedRows());
    }
    c.parts_modified = true;
    c.update_toolbar();
}

bool save_parts_list(t_parts_list_context& c)
{
    if (c.current_file.is_empty()) {
        if (!save_through_dialog(c))
            return false;
    } else {
        // Writing from a local array leaves engine.parts as it was, unlike the dialog path.
        t_parts_fractional_or_true_shape_array parts;
        {
            t_busy_cursor busy;
            delete_empty_rows_keeping_one(c);
            read_grid(c, parts, true);
        }
        if (!write_file(c, c.current_file, parts))
            return false;
        c.parts_modified = false;
    }
    // The toolbar is refreshed only after a successful save.
    c.update_toolbar();
    return true;
}

void save_parts_list_as(t_parts_list_context& c)
{
    // Always asks for a path, even when current_file is already set.
    if (save_through_dialog(c))
        c.update_toolbar();
}

void finish_parts_paste(t_parts_list_context& c, int first_row, int last_row)
{
    {
        t_busy_cursor busy;
        // Only the pasted rows from first_row to last_row are cleaned. A message appears only when
        // cleaning removed something.
        if (clean_parts_grid_rows(first_row, last_row, c.grid, c.columns) != clean_nothing_deleted)
            MessageDlg(ui_text(ui_texts.some_invalid_values_removed), mtError, mbOK);
    }
    if (!has_data_row(c.grid)) {
        reset_parts_grid(c.grid);
    } else {
        const int use_it = c.columns.use_it.position;
        // Without a use column every row gets the enabled look; with one, each row follows its
        // check box.
        for (int row = c.grid.FixedRows(); row < c.grid.RowCount(); ++row)
            set_grid_row_enabled_look(c.grid, row, use_it < 0 || c.grid.checked(use_it, row));
        renumber_grid_index_column(c.grid, c.grid.FixedRows());
    }
    c.parts_modified = true;
    c.update_toolbar();
    t_busy_cursor busy;
    // The results are cleared after the toolbar update, under a cursor of their own.
    c.clear_all_results();
}

void group_identical_parts(t_parts_list_context& c)
{
    t_busy_cursor busy;
    read_grid(c, c.engine.parts, false);
    // When nothing was grouped, the grid, the results and the flag stay as they were.
    if (!c.engine.parts.group_equal_parts())
        return;
    parts_array_to_grid(c.grid, c.engine.parts, c.columns);
    if (has_results(c.engine))
        c.clear_all_results();
    c.parts_modified = true;
}

void edit_parts_extra_components(t_parts_list_context& c)
{
    // A copy is edited, so cancelling the window leaves the extras unchanged.
    t_extra_components_of_parts_array list = c.engine.extra_components_of_parts;
    if (!parts_neighbour_windows().edit_extra_components_of_parts(list, c.engine.extra_components))
        return;
    c.engine.extra_components_of_parts = list;
    c.engine.extra_components.add_names_used_by_parts(c.engine.extra_components_of_parts);
    c.parts_modified = true;
    c.update_toolbar();
    t_busy_cursor busy;
    c.clear_all_results();
}

void print_parts_labels(t_parts_list_context& c, t_adhesive_labels_settings& demand_labels)
{
    if (parts_grid_is_empty(c.grid, c.columns))
        return;
    {
        t_busy_cursor busy;
        read_grid(c, c.engine.parts, false);
    }
    // The counts are taken from the current grid, and both print flags are switched on before the
    // settings window opens.
    t_adhesive_labels_settings settings = demand_labels;
    settings.label_count_2d = c.engine.parts.count_enabled_rectangular_parts();
    settings.label_count_1d = c.engine.parts.count_enabled_linear_parts();
    settings.print_1d = 1;
    settings.print_2d = 1;
    // The counts are stored before the window opens, so they are kept even if the window is
    // cancelled.
    demand_labels = settings;
    if (!parts_neighbour_windows().edit_demand_label_settings(settings))
        return;
    demand_labels = settings;
    // When the user unticks both kinds, nothing is printed.
    if (!demand_labels.print_1d && !demand_labels.print_2d)
        return;
    parts_neighbour_windows().print_demand_labels(
        c.engine.parts, demand_labels, ui_text(ui_texts.adhesive_labels) + "-" + ui_text(ui_texts.pieces_upper));
}

void reset_parts_grid_colours(TProfGrid& grid)
{
    t_grid_update update(grid);
    // Every data cell of every data row is set to white, while fixed cells keep their colour.
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
            grid.set_cell_color(col, row, clWhite);
}

void export_parts_grid(t_parts_list_context& c, t_grid_output& output, TSaveDialog& dialog)
{
    // The file is chosen first. The blank rows are deleted only after that, so cancelling the
    // dialog leaves the grid as it was.
    if (!choose_grid_export_file(dialog, ui_text(ui_texts.pieces_upper)))
        return;
    {
        t_busy_cursor busy;
        delete_empty_rows_keeping_one(c);
    }
    // When the grid holds no parts, nothing is written, even though a file name was chosen.
    if (parts_grid_is_empty(c.grid, c.columns))
        return;
    export_grid_to_file(output, c.grid, dialog.FileName);
}

void print_parts_grid(t_parts_list_context& c, t_grid_output& output)
{
    if (!output.choose_grid_printer())
        return;
    const QString title = ui_text(ui_texts.pieces_upper);
    const t_extra_components_of_parts_array& extras = c.engine.extra_components_of_parts;
    // Without extras, only the parts grid prints.
    if (extras.count() == 0) {
        output.print_grid(c.grid, title);
        return;
    }
    // The extra components print as their window shows them, in the parts
    // grid's font and row height, so that their rows fit the text.
    TProfGrid extras_grid;
    setup_extra_components_of_parts_grid(extras_grid);
    extras_grid.setFont(c.grid.Font());
    extras_grid.setDefaultRowHeight(c.grid.DefaultRowHeight());
    fill_extra_components_of_parts_grid(extras_grid, extras);
    output.print_grid_and_next(c.grid, title, extras_grid, ui_text(ui_texts.extra_components), 0.05);
}
