// The Project menu and the two Service commands: a whole job read from or
// written to a project file. Reading replaces the job, merges the file's
// catalogues into the program's and shows the file's results as one Runs
// entry; writing first takes both grids into the engine, so that the file
// holds what the user sees.

#include <QCheckBox>
#include <QFileInfo>
#include <functional>

#include "app/catalogue_backup.h"
#include "app/main_window.h"
#include "app/project_about_window.h"
#include "app/project_import_export_options_window.h"
#include "app/project_read_message.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "reports/adhesive_labels_settings_windows.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/menu_item.h"
#include "ui/prof_grid.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/data_files.h"
#include "storage/date_time.h"
#include "storage/extra_info.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "storage/project_file.h"
#include "storage/project_files.h"

namespace {

const t_columns_settings& columns()
{
    return app_settings.ui_settings.columns;
}

void show_error(const QString& text)
{
    MessageDlg(text, mtError, mbOK);
}

std::string file_name_of(const my_w_string& path)
{
    return QFileInfo(to_qstring(path)).fileName().toStdString();
}

// The name of the open project and the run times of its results.
void remember_opened_project(const my_w_string& path)
{
    extra_info.project_file_name = file_name_of(path);
    cutting_engine->seconds_2d = 0;
    cutting_engine->seconds_1d = 0;
}

}  // namespace

// Returns true when the caller may go on: the parts are unchanged, the user answered No, or the
// save that Yes starts succeeded. It returns false when the user cancels or when that save fails.
bool Tf_main_window::ask_to_save_changed_parts()
{
    if (!parts_modified)
        return true;
    switch (MessageDlg(ui_text(ui_texts.parts_changed_save_question), mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        return save_parts_list();
    case mrNo:
        return true;
    // Cancel, and any other answer such as a closed dialog, stops the caller's command.
    default:
        return false;
    }
}

// Both grids use the grain setting of the parts texture box. Each grid has its data rows cleaned
// first, from the first row below the fixed rows to the last, and only then read into the engine,
// so the engine gets the cleaned rows.
void Tf_main_window::take_grids_into_engine()
{
    t_cutting_engine& engine = *cutting_engine;
    const bool grain = parts_cols_texture_cb->isChecked();
    clean_stock_grid_rows(*sgStock, columns().stock, sgStock->FixedRows(), sgStock->RowCount() - 1);
    stock_grid_to_array(engine.stock, *sgStock, grain, columns().stock);
    // Cleaning can leave the grid with only its fixed rows (RowCount equal to FixedRows). The grid
    // is then reset rather than left empty.
    if (sgStock->RowCount() <= sgStock->FixedRows())
        reset_stock_grid(*sgStock);
    clean_parts_grid_rows(sgParts->FixedRows(), sgParts->RowCount() - 1, *sgParts, columns().parts);
    parts_grid_to_array(engine.parts, *sgParts, columns().parts, grain, true);
    if (sgParts->RowCount() <= sgParts->FixedRows())
        reset_parts_grid(*sgParts);
    // The demand file and working folder are copied into the extra info here. A project written
    // right after this call carries them.
    extra_info.demand_file_name.assign(project_files.demand_file);
    extra_info.working_dir.assign(project_files.working_dir);
}

// Adds a Runs entry only when 2D or 1D results exist. The entry is keyed by the rectangular random
// seed stored in the loaded parameters.
void Tf_main_window::add_runs_entry_for_loaded_results()
{
    if (engine_has_2d_or_1d_results())
        add_runs_entry(cutting_engine->parameters.rectangular.random_seed);
}

// Does nothing without a 2D list or with an empty one. Otherwise the loaded sheets are grouped or
// expanded to match the menu's current check, so that show_results builds tabs in the shape the
// user chose.
void Tf_main_window::arrange_loaded_sheets()
{
    t_list_of_sheets_2d* sheets = cutting_engine->sheets_2d.get();
    if (!sheets || sheets->count == 0)
        return;
    if (results_2D_GroupSimilarLayouts_mi->isChecked())
        sheets->group_identical_sheets();
    else
        sheets->expand_repeated_sheets();
}

namespace {

// The label layouts of a project live in the label windows between
// commands: an opened project shows its layouts there, a saved one takes
// them from there.
void show_label_layouts_in_windows()
{
    if (f_adhesive_labels_parts_settings_window)
        f_adhesive_labels_parts_settings_window->show_settings(app_settings.show_results.demand_labels);
    if (f_adhesive_labels_stock_settings_window)
        f_adhesive_labels_stock_settings_window->show_settings(app_settings.show_results.inventory_labels);
}

void read_label_layouts_from_windows()
{
    if (f_adhesive_labels_parts_settings_window)
        f_adhesive_labels_parts_settings_window->read_settings(app_settings.show_results.demand_labels);
    if (f_adhesive_labels_stock_settings_window)
        f_adhesive_labels_stock_settings_window->read_settings(app_settings.show_results.inventory_labels);
}

}  // namespace

void Tf_main_window::import_project()
{
    // Unsaved parts are offered for saving before the file dialog opens. A Cancel there, or a
    // failed save, ends the import.
    if (!ask_to_save_changed_parts())
        return;
    if (!od_load_project.Execute())
        return;
    const my_w_string path = to_w_string(od_load_project.FileName);

    // The probe runs in its own scope so the busy cursor is gone before any error box appears. Of
    // the probe's results, only whether the file is a project is used; the sections and comment
    // are dropped.
    bool is_project = false;
    {
        t_busy_cursor busy;
        t_project_file_sections sections;
        my_w_string comment;
        is_project = probe_project_file_sections(path, sections, comment);
    }
    if (!is_project) {
        show_error(unreadable_project_message(path));
        return;
    }

    // The old results and Runs entries go before opening. The demand file is forgotten, because
    // the parts now come from the project.
    clear_all_results();
    project_files.demand_file = my_w_string();

    t_cutting_engine& engine = *cutting_engine;
    // Opening adds the names the job uses to the catalogues; a catalogue
    // that grew is saved.
    const int material_types_before = materials_types.count();
    const int edge_bands_before = engine.edge_bands.count();
    bool opened = false;
    bool shape_damaged = false;
    {
        t_busy_cursor busy;
        // On failure, shape_damaged tells whether a shape in the file could not be read. That case
        // gets its own message; every other failure gets the general unreadable-project message.
        opened = open_project_file(path, &shape_damaged);
    }
    if (!opened) {
        if (shape_damaged)
            show_error(ui_text(ui_texts.error) + ": " + to_qstring(path) + "\n" +
                       ui_text(ui_texts.shape_could_not_be_read));
        else
            show_error(unreadable_project_message(path));
        return;
    }
    remember_opened_project(path);
    show_label_layouts_in_windows();

    // This busy cursor lasts to the end of the function.
    t_busy_cursor busy;
    parts_array_to_grid(*sgParts, engine.parts, columns().parts);
    stock_array_to_grid(*sgStock, engine.stock, columns().stock);
    // The combos receive the edge band and material names of the loaded parts and the material
    // names of the loaded stock.
    add_part_edge_band_names_to_combo(*cb_edge_bands, engine.parts);
    add_part_materials_to_combo(*cb_material_types, engine.parts);
    add_stock_materials_to_combo(*cb_material_types, engine.stock);

    // The materials and edge band catalogues are saved only when their counts rose. For example,
    // 12 material types before opening and 14 after leads to a save, while 12 and 12 does not.
    if (materials_types.count() > material_types_before)
        save_catalogue([](const my_w_string& file) { return materials_types.save_file(file); },
                       project_files.materials_file);
    if (engine.edge_bands.count() > edge_bands_before)
        save_catalogue([&](const my_w_string& file) { return engine.edge_bands.save_file(file); },
                       project_files.edge_bands_file);
    // The simple products and extra components catalogues are saved on every import, whatever
    // their counts.
    save_catalogue([](const my_w_string& file) { return products_simple.save_file(file); },
                   project_files.products_file);
    save_catalogue([&](const my_w_string& file) { return engine.extra_components.save_file(file); },
                   project_files.extra_components_file);

    // With parts_modified set, the next open or import first asks whether to save the parts.
    parts_modified = true;
    update_parts_toolbar();
    stock_modified = true;
    update_stock_toolbar();

    // Sheets are arranged before show_results builds the tabs from them. The Runs entry is added
    // only after the results are shown.
    arrange_loaded_sheets();
    show_results();
    add_runs_entry_for_loaded_results();
    update_results_toolbar();
}

void Tf_main_window::load_everything()
{
    // Unlike import_project, the file is chosen before the unsaved parts question, and the file is
    // not probed first.
    if (!od_load_project.Execute())
        return;
    const my_w_string path = to_w_string(od_load_project.FileName);
    if (!ask_to_save_changed_parts())
        return;

    // The results and Runs entries are cleared before opening. A failed open therefore returns
    // silently with the old results already gone.
    bool opened = false;
    {
        t_busy_cursor busy;
        clear_all_results();
        opened = open_project_file(path);
    }
    if (!opened)
        return;
    remember_opened_project(path);
    show_label_layouts_in_windows();

    t_cutting_engine& engine = *cutting_engine;
    t_busy_cursor busy;
    // The demand file and both parts dialogs' file names are cleared. The loaded parts are then
    // not tied to any earlier demand file.
    project_files.demand_file = my_w_string();
    sd_save_parts.FileName.clear();
    od_load_parts.FileName.clear();
    // show_results reads results_from_file when it decides whether the pTmp panel is shown.
    results_from_file = true;

    stock_array_to_grid(*sgStock, engine.stock, columns().stock);
    stock_modified = true;
    update_stock_toolbar();
    parts_array_to_grid(*sgParts, engine.parts, columns().parts);
    parts_modified = true;
    update_parts_toolbar();

    // All four catalogues are saved unconditionally here, unlike import_project, which saves the
    // two name catalogues only when they grew.
    save_catalogue([](const my_w_string& file) { return materials_types.save_file(file); },
                   project_files.materials_file);
    save_catalogue([&](const my_w_string& file) { return engine.edge_bands.save_file(file); },
                   project_files.edge_bands_file);
    save_catalogue([](const my_w_string& file) { return products_simple.save_file(file); },
                   project_files.products_file);
    save_catalogue([&](const my_w_string& file) { return engine.extra_components.save_file(file); },
                   project_files.extra_components_file);

    // The combos are filled completely from the catalogues, not just added to.
    fill_combo_with_material_types(*cb_material_types, materials_types);
    fill_combo_with_edge_bands(*cb_edge_bands, engine.edge_bands);

    // The display options are applied before the grid headers are rebuilt. The data grids follow
    // their own index check boxes; the result grids follow the statistics index setting.
    apply_display_options();
    const bool statistics_index = columns().statistics_index_column;
    show_index_columns(statistics_index);
    setup_parts_grid_header(*sgParts, parts_cols_index_cb->isChecked(), columns().parts);
    setup_parts_grid_header(*pgUtilizedParts2D, statistics_index, columns().parts);
    setup_parts_grid_header(*pgUtilizedParts1D, statistics_index, columns().utilized_parts_1d);
    setup_stock_grid_header(*sgStock, stock_col_index_cb->isChecked(), columns().stock);
    setup_stock_grid_header(*pgUtilizedStock2D, statistics_index, columns().stock);
    setup_stock_grid_header(*pgUtilizedStock1D, statistics_index, columns().utilized_stock_1d);

    arrange_loaded_sheets();
    show_results();
    add_runs_entry_for_loaded_results();
    update_results_toolbar();
}

// The file dialog suggests the given name, an underscore and the current timestamp text.
// Cancelling the dialog leaves the grids, the engine and the label settings untouched.
void Tf_main_window::write_project_through_dialog(const QString& default_name,
                                                  const std::function<bool(const my_w_string& path)>& write,
                                                  bool store_display_switches)
{
    sd_save_project.FileName = default_name + "_" + to_qstring(make_timestamp_text());
    if (!sd_save_project.Execute())
        return;
    const QString path = sd_save_project.FileName;

    bool saved = false;
    {
        t_busy_cursor busy;
        // The grids and label windows are read only after the user has chosen a path, so the file
        // holds what is on screen at that moment. Of the three callers in this file, only
        // save_everything also stores the display switches.
        take_grids_into_engine();
        read_label_layouts_from_windows();
        if (store_display_switches)
            store_display_options();
        saved = write(to_w_string(path));
    }
    if (!saved) {
        show_error(ui_text(ui_texts.cannot_save_the_file) + ": " + path);
        return;
    }
    // Only the file name, without its folder, is remembered as the project name. A failed write
    // keeps the previous name.
    extra_info.project_file_name = QFileInfo(path).fileName().toStdString();
}

void Tf_main_window::export_everything()
{
    write_project_through_dialog(ui_text(ui_texts.project), export_whole_job_file, false);
}

void Tf_main_window::export_project()
{
    Tf_project_import_export_options_window* options = f_project_import_export_options_window;
    if (!options)
        return;
    // All flags are cleared, then five sections are always offered. Results are offered only when
    // 2D or 1D results exist.
    t_project_section_flags flags;
    clear_project_section_flags(flags);
    flags.parts_available = 1;
    flags.stock_available = 1;
    flags.technical_parameters_available = 1;
    flags.materials_available = 1;
    flags.comment_available = 1;
    flags.results_available = engine_has_2d_or_1d_results() ? 1 : 0;
    options->set_up(flags);
    if (options->ShowModal() != mrOk)
        return;
    // The comment is the project's from now on, even when the save dialog
    // is then cancelled.
    options->read_selection(flags, extra_info.comments);
    // The lambda captures flags by reference. This works because write_project_through_dialog
    // calls it before export_project returns.
    write_project_through_dialog(
        ui_text(ui_texts.project),
        [&flags](const my_w_string& path) { return export_project_selection(path, flags); }, false);
}

void Tf_main_window::save_everything()
{
    // The suggested name is the localized service text followed by "_KWF5". Display switches are
    // stored with this save only.
    write_project_through_dialog(ui_text(ui_texts.service) + "_" + "KWF5", save_project_file, true);
}

void Tf_main_window::edit_project_about()
{
    Tf_project_about_window* window = f_project_about_window;
    if (!window)
        return;
    window->set_comment(extra_info.comments);
    // The comment is written back only on OK; any other close keeps the old one.
    if (window->ShowModal() == mrOk)
        window->get_comment(extra_info.comments);
}
