// The Settings and Materials menus: the technical and interface settings
// with their defaults, the working folder, the language and the three
// material catalogues. Every editor is filled before it is shown and read
// back only on OK; a catalogue read back is saved to its working file and
// then, unchanged, to a stamped copy in its backup folder.

#include "app/catalogue_save_report.h"
#include "app/logo_files.h"
#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/program.h"
#include "app/lang_choose_window.h"
#include "dialogs/catalogue_editors.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/technical_settings_windows.h"
#include "engine/cutting_engine.h"
#include "grids/grids.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/menu_item.h"
#include "ui/prof_grid_view.h"
#include "ui/toolkit_translations.h"
#include "ui/ui_text.h"
#include "products/product_editors.h"
#include "storage/app_settings.h"
#include "storage/materials_types.h"
#include "storage/project_files.h"
#include "translations/language_names.h"
#include "translations/ui_language.h"

namespace {

bool confirm_restoring_defaults()
{
    // Returns true only when the user answers Yes; both restore-defaults commands stop otherwise.
    return MessageDlg(ui_text(ui_texts.restore_defaults_question), mtConfirmation, mbYesNo) == mrYes;
}

bool engine_has_2d_results()
{
    // These two helpers expect cutting_engine to be set. A sheet or bar list that is missing or
    // empty counts as having no results.
    return cutting_engine->sheets_2d && cutting_engine->sheets_2d->count > 0;
}

bool engine_has_1d_results()
{
    return cutting_engine->bars_1d && cutting_engine->bars_1d->count > 0;
}

}  // namespace

void Tf_main_window::connect_settings_and_project_commands()
{
    // Each menu item is paired with its handler, so one loop connects all twenty commands.
    const std::pair<TMenuItem*, void (Tf_main_window::*)()> commands[] = {
        {settings_technical_2d_mi, &Tf_main_window::settings_technical_2d_miClick},
        {settings_technical_1d_mi, &Tf_main_window::settings_technical_1d_miClick},
        {settings_technical_general_mi, &Tf_main_window::settings_technical_general_miClick},
        {settings_technical_default_mi, &Tf_main_window::settings_technical_default_miClick},
        {settings_interface_set_mi, &Tf_main_window::settings_interface_set_miClick},
        {settings_interface_default_mi, &Tf_main_window::settings_interface_default_miClick},
        {settings_working_folder_mi, &Tf_main_window::settings_working_folder_miClick},
        {settings_language_mi, &Tf_main_window::settings_language_miClick},
        {materials_sheets_bars_mi, &Tf_main_window::materials_sheets_bars_miClick},
        {materials_edge_bands_mi, &Tf_main_window::materials_edge_bands_miClick},
        {materials_extra_components_mi, &Tf_main_window::materials_extra_components_miClick},
        {products_simple_mi, &Tf_main_window::products_show_mi_clicked},
        {products_parameterized_mi, &Tf_main_window::products_parameterized_miClick},
        {project_import_mi, &Tf_main_window::project_import_miClick},
        {project_export_mi, &Tf_main_window::project_export_miClick},
        {project_export_everything_mi, &Tf_main_window::project_export_everything_miClick},
        {project_about_mi, &Tf_main_window::project_about_miClick},
        {service_save_file_mi, &Tf_main_window::service_save_file_miClick},
        {service_load_file_mi, &Tf_main_window::service_load_file_miClick},
        {mm_updates_mi, &Tf_main_window::mm_updates_miClick},
    };
    for (const auto& [item, handler] : commands)
        connect_click(item, this, [this, handler = handler] { (this->*handler)(); });

    // The editors are created after the main window; the menus look again
    // each time they open.
    for (TMenuItem* menu : {settings_mi, materials_mi, products_mi, project_mi, mm_help_mi})
        if (menu->sub_menu())
            connect(menu->sub_menu(), &QMenu::aboutToShow, this, [this] { enable_editor_commands(); });
    // This is also called once now, so the items are right before any menu is opened for the first
    // time.
    enable_editor_commands();
}

void Tf_main_window::enable_editor_commands()
{
    // Each editor command is enabled only while its window exists. The restore-defaults, working
    // folder and project commands are not touched here.
    settings_technical_2d_mi->setEnabled(f_technical_settings_2D_window != nullptr);
    settings_technical_1d_mi->setEnabled(f_technical_settings_1D_window != nullptr);
    settings_technical_general_mi->setEnabled(f_technical_settings_general_window != nullptr);
    settings_interface_set_mi->setEnabled(f_interface_settings_window != nullptr);
    settings_language_mi->setEnabled(f_choose_lang_window != nullptr);
    materials_sheets_bars_mi->setEnabled(f_sheets_bars_types_window != nullptr);
    materials_edge_bands_mi->setEnabled(fCantTypes_window != nullptr);
    materials_extra_components_mi->setEnabled(f_ExtraComponents_window != nullptr);
    products_simple_mi->setEnabled(f_products_simple_window != nullptr);
    products_parameterized_mi->setEnabled(f_products_parameterized_window != nullptr);
}

namespace {

// The three technical windows: shown from their block, read back into it
// on OK only, which makes every result stale.
template <typename Window, typename Block>
void edit_technical_block(Tf_main_window& main_window, Window* window, Block& block)
{
    // A missing window makes the command do nothing.
    if (!window)
        return;
    window->show_parameters(block);
    // Cancel leaves the block untouched and keeps the results.
    if (window->ShowModal() != mrOk)
        return;
    window->read_parameters(block);
    // Results made with the old parameters are dropped, and the Runs menu is emptied with them.
    main_window.clear_all_results();
}

}  // namespace

void Tf_main_window::settings_technical_2d_miClick()
{
    edit_technical_block(*this, f_technical_settings_2D_window, cutting_engine->parameters.rectangular);
}

void Tf_main_window::settings_technical_1d_miClick()
{
    edit_technical_block(*this, f_technical_settings_1D_window, cutting_engine->parameters.linear);
}

void Tf_main_window::settings_technical_general_miClick()
{
    // The 2D and 1D windows edit their own parameter blocks, while the general window gets the
    // whole parameters.
    edit_technical_block(*this, f_technical_settings_general_window, cutting_engine->parameters);
}

void Tf_main_window::settings_technical_default_miClick()
{
    if (!confirm_restoring_defaults())
        return;
    // All technical parameters, the 2D and 1D blocks included, are replaced by a
    // default-constructed set.
    cutting_engine->parameters = t_technical_parameters_fractional();
    clear_all_results();
}

void Tf_main_window::settings_interface_set_miClick()
{
    Tf_interface_settings_window* window = f_interface_settings_window;
    if (!window)
        return;
    // The window is filled from both the results settings and the interface settings, and on OK it
    // reads both back.
    window->show_settings(app_settings.show_results, app_settings.ui_settings);
    // The working folder is read once and used both to find the logo and to replace it.
    const QString folder = to_qstring(project_files.working_dir);
    window->logo_file_name = find_logo_file(folder);
    if (window->ShowModal() != mrOk)
        return;
    window->read_settings(app_settings.show_results, app_settings.ui_settings);
    // Only a picture chosen in this showing has a name; without one the
    // stored logo stays as it is.
    if (!window->logo_file_name.isEmpty())
        replace_logo_file(folder, window->logo_file_name, window->iLogo->picture());

    // After new settings, the index columns and the grid font are applied again, and only views
    // that hold results are repainted.
    show_index_columns(app_settings.ui_settings.columns.statistics_index_column);
    apply_grid_font();
    if (engine_has_1d_results())
        grid_widget(g_results_1d)->viewport()->update();
    if (engine_has_2d_results())
        redraw_sheet();
}

void Tf_main_window::settings_interface_default_miClick()
{
    if (!confirm_restoring_defaults())
        return;
    // The language name goes back to English with the rest; the texts on
    // screen stay until the next start.
    app_settings.show_results.set_defaults();
    // Both settings groups go back to their defaults. The column visibility, the font, the parts
    // column widths and the result widths follow, and then the results are shown again.
    app_settings.ui_settings.set_defaults();
    set_default_grid_columns_visibility();
    apply_grid_font();
    fit_column_widths_to_headers(*sgParts);
    set_default_result_column_widths();
    apply_display_options();
    show_results();
}

void Tf_main_window::settings_working_folder_miClick()
{
    const int result = choose_working_folder();
    // A result of 1 takes the new folder and 0 reports the refused one; any other value leaves
    // everything as it is.
    if (result == 1) {
        // A new folder drops the results, and the parts are marked as modified with no demand
        // file.
        clear_all_results();
        update_results_toolbar();
        parts_modified = true;
        project_files.demand_file = my_w_string();
        update_parts_toolbar();
    } else if (result == 0) {
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + refused_working_folder, mtError, mbOK);
    }
}

void Tf_main_window::settings_language_miClick()
{
    Tf_choose_lang_window* window = f_choose_lang_window;
    if (!window)
        return;
    const int index = find_language_index(app_settings.show_results.language);
    // An unknown stored language preselects English.
    window->preselect_language(index < 0 ? english_language_index : index);
    if (window->ShowModal() != mrOk)
        return;
    // The name comes from the table, never from the caption on screen; a
    // name too long for the settings field is cut at a character boundary.
    const int chosen = window->chosen_language_index();
    app_settings.show_results.set_language(language_names_native[chosen]);
    // Whatever later asks for the language (the help page, the settings
    // written at close) must get the one on screen.
    current_language = language_display_names[chosen];
    // The stored name loads the texts, and apply_language puts them on screen.
    load_interface_language(app_settings.show_results.language);
    apply_language();
}

void Tf_main_window::materials_edge_bands_miClick()
{
    TfCantTypes_window* window = fCantTypes_window;
    if (!window)
        return;
    t_edge_bands_fractional_array& bands = cutting_engine->edge_bands;
    // Bands listed in the combo are added first, so the editor shows them too. After OK, the combo
    // is refilled from the edited list.
    add_edge_bands_from_combo(bands, *cb_edge_bands);
    window->fill_grid_from_edge_bands(bands);
    if (window->ShowModal() != mrOk)
        return;
    window->read_edge_bands_from_grid(bands);
    // The lambda captures bands by reference and saves it to whatever path it is given.
    save_edited_catalogue([&](const my_w_string& path) { return bands.save_file(path); },
                          project_files.edge_bands_file, catalogue_backup_edge_bands);
    fill_combo_with_edge_bands(*cb_edge_bands, bands);
}

void Tf_main_window::materials_sheets_bars_miClick()
{
    Tf_sheets_bars_types_window* window = f_sheets_bars_types_window;
    if (!window)
        return;
    // As with edge bands, the types in the combo are added to the catalogue before editing.
    add_material_types_from_combo(materials_types, *cb_material_types);
    window->fill_grid_from_types(materials_types);
    if (window->ShowModal() != mrOk)
        return;
    window->read_types_from_grid(materials_types);
    // materials_types is reached directly, so this lambda captures nothing.
    save_edited_catalogue([](const my_w_string& path) { return materials_types.save_file(path); },
                          project_files.materials_file, catalogue_backup_materials);
    fill_combo_with_material_types(*cb_material_types, materials_types);
}

void Tf_main_window::materials_extra_components_miClick()
{
    Tf_ExtraComponents_window* window = f_ExtraComponents_window;
    if (!window)
        return;
    t_extra_components_array& components = cutting_engine->extra_components;
    // Extra components have no combo, so nothing is merged before editing or refilled after it.
    window->fill_grid_from_components(components);
    if (window->ShowModal() != mrOk)
        return;
    window->read_components_from_grid(components);
    save_edited_catalogue([&](const my_w_string& path) { return components.save_file(path); },
                          project_files.extra_components_file, catalogue_backup_extra_components);
}
