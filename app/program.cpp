#include "app/program.h"

#include <QEvent>
#include <QFileInfo>
#include <QObject>
#include <clocale>
#include <memory>

#include "app/about_window.h"
#include "app/exit_saves.h"
#include "app/lang_choose_window.h"
#include "app/main_window.h"
#include "app/optimization_progress_window.h"
#include "app/program_parts_windows.h"
#include "app/product_identity.h"
#include "app/project_about_window.h"
#include "app/project_import_export_options_window.h"
#include "app/project_read_message.h"
#include "app/working_folder_choice.h"
#include "arrange/manual_arrange_instance.h"
#include "dialogs/choose_color_pattern_window.h"
#include "dialogs/edge_band_types_window.h"
#include "dialogs/extra_components_from_demand_window.h"
#include "dialogs/extra_components_window.h"
#include "dialogs/find_optimal_size_of_stock_window.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/inventory_history_window.h"
#include "dialogs/material_types_window.h"
#include "dialogs/set_edge_band_dialog.h"
#include "dialogs/set_grinding_dialog.h"
#include "dialogs/set_trim_edge_dialog.h"
#include "dialogs/technical_settings_multi_stages_2d_window.h"
#include "dialogs/technical_settings_windows.h"
#include "dialogs/waste_history_window.h"
#include "grids/import_data_window.h"
#include "products/products_parameterized_window.h"
#include "reports/adhesive_labels_settings_windows.h"
#include "reports/print_options_2d_window.h"
#include "reports/print_statistics_options_windows.h"
#include "engine/catalogue_additions.h"
#include "engine/cutting_engine.h"
#include "exchange/export_cuts_options_advanced_window.h"
#include "exchange/export_data_extensions_window.h"
#include "exchange/export_dxf_options_1d_window.h"
#include "exchange/export_dxf_options_2d_window.h"
#include "exchange/headers_window.h"
#include "exchange/image_size_window.h"
#include "platform/known_folders.h"
#include "platform/single_instance_lock.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/model_cut_vcl_module.h"
#include "ui/picture_editor_dlg.h"
#include "ui/text_conversion.h"
#include "ui/toolkit_translations.h"
#include "storage/app_settings.h"
#include "storage/data_files.h"
#include "storage/extra_info.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "products/product_parameterized_choose_window.h"
#include "products/product_parts_grid_columns.h"
#include "products/product_simple_choose_window.h"
#include "products/products_simple_window.h"
#include "storage/project_file.h"
#include "storage/project_files.h"
#include "storage/whole_project_read.h"
#include "translations/language_names.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"

my_w_string current_language;
bool first_run = false;

namespace {

// Ends the message loop once the main window has been closed (hidden by
// the program, not minimised by the user).
class t_main_window_watch : public QObject {
public:
    explicit t_main_window_watch(QWidget* window) : window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous())
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
};

// The edge-band and grinding dialogs as the parts grid reaches them.
t_program_parts_windows program_parts_windows;

// The objects and windows of one run, deleted in the reverse order of
// their making however the run ends.
class t_run_objects {
public:
    t_run_objects()
    {
        // The static objects as they are before the program starts, so that
        // a second run in one process (tests) starts as the first did.
        app_settings.show_results.set_defaults();
        app_settings.ui_settings.set_defaults();
        project_files = t_project_files_kwf5();
        materials_types.clear();
        products_simple.clear();
        products_complex.clear();
        current_language = my_w_string();
        first_run = false;

        extra_info = t_extra_info();
        extra_info.program_version = product_version;
        cutting_engine = new t_cutting_engine();
        manual_arrange_2d = new t_manual_arrange_2d();
    }

    ~t_run_objects()
    {
        delete_windows();
        delete manual_arrange_2d;
        manual_arrange_2d = nullptr;
        delete cutting_engine;
        cutting_engine = nullptr;
    }

    t_run_objects(const t_run_objects&) = delete;
    t_run_objects& operator=(const t_run_objects&) = delete;

    // Every window of the program, the main window first so that it owns
    // the task-bar button and the others can be centred on it.
    void create_windows()
    {
        dm_model_cut_vcl = new Tdm_model_cut_vcl();
        f_main_window = new Tf_main_window();
        f_export_dxf_options_2d_window = new Tf_export_dxf_options_2d_window(f_main_window);
        f_import_data_window = new Tf_import_data_window(f_main_window);
        f_FindOptimalSizeOfStock_window = new Tf_FindOptimalSizeOfStock_window(f_main_window);
        f_history_waste_1D_window = new Tf_history_waste_1D_window(f_main_window);
        f_history_waste_2D_window = new Tf_history_waste_2D_window(f_main_window);
        fInventoryHistory = new TfInventoryHistory(f_main_window);
        f_image_size_window = new Tf_image_size_window(f_main_window);
        fPrintStatisticsOptions1D = new TfPrintStatisticsOptions1D(f_main_window);
        fPrintStatisticsOptions2D = new TfPrintStatisticsOptions2D(f_main_window);
        // Its stored values replace the print options of the settings file.
        f_print_options_2d_window = new Tf_print_options_2d_window(f_main_window);
        f_interface_settings_window = new Tf_interface_settings_window(f_main_window);
        f_technical_settings_1D_window = new Tf_technical_settings_1D_window(f_main_window);
        f_ExtraComponents_window = new Tf_ExtraComponents_form(f_main_window);
        fExtraComponentsFromDemand_window = new TfExtraComponentsFromDemand_window(f_main_window);
        fCantTypes_window = new TfCantTypes_form(f_main_window);
        // Its stored values replace the multi-stage ones of the settings
        // file, before the rectangular window that opens it exists.
        f_technical_settings_multi_stages_2D_window = new Tf_technical_settings_multi_stages_2D_window(f_main_window);
        f_technical_settings_multi_stages_2D_window->read_parameters(cutting_engine->parameters.rectangular);
        f_sheets_bars_types_window = new Tf_sheets_bars_types_form(f_main_window);
        f_technical_settings_2D_window = new Tf_technical_settings_2D_window(f_main_window);
        f_technical_settings_general_window = new Tf_technical_settings_general_window(f_main_window);
        fChooseColorPattern_window = new TfChooseColorPattern_window(f_main_window);
        fSetEdgeBand = new TfSetEdgeBand(f_main_window);
        fSetGrinding = new TfSetGrinding(f_main_window);
        fSetTrimEdge = new TfSetTrimEdge(f_main_window);
        // Its stored templates replace those of the settings file.
        f_export_cuts_options_advanced_window = new Tf_export_cuts_options_advanced_window(f_main_window);
        f_products_parameterized_window = new Tf_products_parameterized_form(f_main_window);
        set_parts_neighbour_windows(&program_parts_windows);
        f_product_parameterized_choose_window = new Tf_product_parameterized_choose_form(f_main_window);
        f_product_simple_choose_window = new Tf_product_simple_choose_form(f_main_window);
        f_products_simple_window = new Tf_products_simple_form(f_main_window);
        f_export_data_extensions_window = new Tf_export_data_extensions_window(f_main_window);
        f_choose_lang_window = new Tf_choose_lang_window(f_main_window);
        f_about_window = new Tf_about_window(f_main_window);
        f_project_import_export_options_window = new Tf_project_import_export_options_window(f_main_window);
        f_PictureEditorDlg = new Tf_PictureEditorDlg(f_main_window);
        f_project_about_window = new Tf_project_about_window(f_main_window);
        f_export_dxf_options_1d_window = new Tf_export_dxf_options_1d_window(f_main_window);
        f_headers_window = new Tf_headers_window(f_main_window);
        f_adhesive_labels_parts_settings_window = new Tf_adhesive_labels_parts_settings_window(f_main_window);
        f_adhesive_labels_stock_settings_window = new Tf_adhesive_labels_stock_settings_window(f_main_window);
        // Not a child of the main window, which is disabled while a run
        // goes on; shown above it.
        f_optimization_progress_window = new Tf_optimization_progress_window();
        f_main_window->enable_editor_commands();
    }

private:
    template <typename Window>
    static void drop(Window*& window)
    {
        delete window;
        window = nullptr;
    }

    static void delete_windows()
    {
        set_parts_neighbour_windows(nullptr);
        drop(f_optimization_progress_window);
        // The inventory window writes its values to the store as it goes.
        drop(f_adhesive_labels_stock_settings_window);
        drop(f_adhesive_labels_parts_settings_window);
        drop(f_headers_window);
        drop(f_export_dxf_options_1d_window);
        drop(f_project_about_window);
        drop(f_PictureEditorDlg);
        drop(f_project_import_export_options_window);
        drop(f_about_window);
        drop(f_choose_lang_window);
        // Stops a running script and waits for it before the job goes.
        drop(f_export_data_extensions_window);
        // Writes its layout to the store.
        drop(f_products_simple_window);
        drop(f_product_simple_choose_window);
        drop(f_product_parameterized_choose_window);
        // Writes its layout to the store.
        drop(f_products_parameterized_window);
        drop(f_export_cuts_options_advanced_window);
        drop(fSetTrimEdge);
        drop(fSetGrinding);
        drop(fSetEdgeBand);
        drop(fChooseColorPattern_window);
        drop(f_technical_settings_general_window);
        drop(f_technical_settings_2D_window);
        drop(f_sheets_bars_types_window);
        // Writes its values to the store as it goes.
        drop(f_technical_settings_multi_stages_2D_window);
        drop(fCantTypes_window);
        drop(fExtraComponentsFromDemand_window);
        drop(f_ExtraComponents_window);
        drop(f_technical_settings_1D_window);
        drop(f_interface_settings_window);
        drop(f_print_options_2d_window);
        // Both write their boxes to the store as they go.
        drop(fPrintStatisticsOptions2D);
        drop(fPrintStatisticsOptions1D);
        // Writes the picture size to the store as it goes.
        drop(f_image_size_window);
        drop(fInventoryHistory);
        drop(f_history_waste_2D_window);
        drop(f_history_waste_1D_window);
        drop(f_FindOptimalSizeOfStock_window);
        drop(f_import_data_window);
        drop(f_export_dxf_options_2d_window);
        drop(f_main_window);
        drop(dm_model_cut_vcl);
    }
};

void settle_language()
{
    load_ui_language("English");
    current_language = read_language_from_registry(program_registry_key);
    load_interface_language(current_language.to_utf8().c_str());
}

// The language window, then the terms; false when they were refused.
bool run_first_run_dialogs()
{
    f_choose_lang_window->preselect_language(english_language_index);
    if (f_choose_lang_window->ShowModal() == mrOk) {
        const int index = f_choose_lang_window->chosen_language_index();
        current_language = language_display_names[index];
        load_interface_language(language_names_native[index]);
        // Kept with the display settings, so that the next start (which
        // reads the language the window state stored) is in it too.
        app_settings.show_results.set_language(language_names_native[index]);
    }
    return MessageDlg(qstring_from_utf8(ui_texts.usage_terms), mtConfirmation, mbYesNo) == mrYes;
}

void add_catalogue_names_of_the_job(t_cutting_engine& engine)
{
    add_missing_edge_bands_from_parts(engine.edge_bands, engine.parts);
    add_missing_material_types_from_parts(materials_types, engine.parts);
    add_missing_material_types_from_stock(materials_types, engine.stock);
}

}  // namespace

QString second_instance_message()
{
    return QStringLiteral("There is already a running process called kerfwise.exe. Two instances of the same "
                          "application are not allowed to run in the same time!");
}

QString working_folder_failure_message(const QString& folder)
{
    return QStringLiteral("Cannot create working folder: ") + folder +
           QStringLiteral("\nIf the error persists, please write to ") + QString::fromUtf8(maker_support_email) +
           QStringLiteral(".");
}

bool open_command_line_project(const my_w_string& path)
{
    t_cutting_engine& engine = *cutting_engine;
    t_project_catalogues read_catalogues;
    if (!read_project_file(path, whole_project_targets(engine, read_catalogues)))
        return false;

    engine.edge_bands.add_missing_bands(read_catalogues.edge_bands);
    materials_types.add_missing_types(read_catalogues.material_types);
    products_simple.add_missing_products(read_catalogues.products_simple);
    products_complex.add_missing_products(read_catalogues.products_complex);
    engine.extra_components.add_missing_components(read_catalogues.extra_components);
    add_catalogue_names_of_the_job(engine);
    extra_info.project_file_name = QFileInfo(to_qstring(path)).fileName().toStdString();
    return true;
}

int run_program(TApplication& application, const QStringList& arguments)
{
    return run_start_up([&]() -> int {
        application.setTitle(QString::fromUtf8(product_name));

        // The lock stays held until the program ends.
        t_single_instance_lock lock;
        if (lock.acquire() == t_single_instance_lock::outcome::held_elsewhere) {
            MessageDlg(second_instance_message(), mtError, mbOK);
            return 0;
        }

        fill_language_name_tables();
        load_language_display_names();

        t_run_objects objects;
        init_grid_column_tables();
        set_default_grid_columns_visibility();

        my_w_string stored;
        read_working_dir_from_registry(stored, program_registry_key);
        const t_working_folder_choice choice = choose_working_folder(
            stored, documents_folder(), [] { return private_temporary_folder(); }, private_temporary_folder_name());
        project_files.working_dir = choice.folder;
        // Said before anything is written, so that no save in this run is
        // mistaken for one that outlives a reboot. The texts are not loaded
        // this early otherwise; the language is stored apart from the
        // working folder, so the person reads it in theirs.
        if (choice.temporary)
            settle_language();
        const std::string notice = temporary_working_folder_notice(choice);
        if (!notice.empty())
            MessageDlg(QString::fromStdString(notice), mtWarning, mbOK);
        if (choice.folder.is_empty() || !project_files.set_paths_and_create_folders()) {
            MessageDlg(working_folder_failure_message(to_qstring(choice.tried)), mtError, mbOK);
            return 0;
        }

        first_run = !load_data_files(*cutting_engine);
        enforce_fixed_columns_visibility();
        copy_product_parts_grid_columns(app_settings.ui_settings.columns.parts);
        settle_language();
        std::setlocale(LC_ALL, "");

        // Files that did not load are named once; their originals are
        // copied aside before the exit saves write over them.
        const my_w_string unreadable =
            load_failure_message(data_files_that_failed_to_load(), data_files_with_unreadable_shapes());
        if (!unreadable.is_empty())
            MessageDlg(to_qstring(unreadable), mtWarning, mbOK);

        objects.create_windows();

        if (first_run) {
            if (!run_first_run_dialogs())
                return 0;
            cutting_engine->load_example_project();
            add_catalogue_names_of_the_job(*cutting_engine);
        } else if (!arguments.isEmpty()) {
            const my_w_string project = to_w_string(arguments.first());
            // The job stays as the working folder left it; the person is told
            // why the file they named is not on screen.
            if (!open_command_line_project(project))
                MessageDlg(unreadable_project_message(project), mtError, mbOK);
        }

        {
            t_main_window_watch watch(f_main_window);
            f_main_window->show();
            application.Run();
        }

        // A temporary folder does not outlive a reboot: the next run looks
        // for the stored folder again.
        const my_w_string temporary_folder =
            choice.temporary ? choice.folder : my_w_string();
        const bool store_folder = temporary_folder.is_empty() || !(project_files.working_dir == temporary_folder);
        const std::vector<my_w_string> failed = run_exit_saves(*cutting_engine, store_folder);
        const my_w_string failures = exit_save_failure_message(failed, f_main_window->history_fallbacks);
        if (!failures.is_empty())
            MessageDlg(to_qstring(failures), mtError, mbOK);
        return 0;
    });
}
