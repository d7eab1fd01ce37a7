// Showing and closing the main window, File > Exit, the help and the
// extensions commands.

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>

#include "app/main_window.h"
#include "app/online_help.h"
#include "arrange/dragged_piece_labels.h"
#include "dialogs/technical_settings_windows.h"
#include "engine/cutting_engine.h"
#include "exchange/export_data_extensions_window.h"
#include "grids/grids.h"
#include "platform/can_write_to_folder.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/materials_types.h"
#include "storage/project_files.h"

namespace {

t_columns_settings& columns()
{
    return app_settings.ui_settings.columns;
}

QString cannot_save_stock_file_text()
{
    return ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(project_files.stock_file);
}

}  // namespace

// True when either result list exists and holds at least one entry; a null list counts as empty.
// cutting_engine itself is dereferenced, so it must not be null.
bool engine_has_2d_or_1d_results()
{
    return (cutting_engine->sheets_2d && cutting_engine->sheets_2d->count > 0) ||
           (cutting_engine->bars_1d && cutting_engine->bars_1d->count > 0);
}

void Tf_main_window::FormShow()
{
    // FormShow can run on every show, and shown_once_ limits the set-up to the first one.
    if (shown_once_)
        return;
    shown_once_ = true;

    results_2D_scale_cb->setCurrentIndex(0);
    pParts->setHeight(350);
    // Parts get 350 and stock gets the rest, but never less than the splitter's MinSize; the basic
    // splitter does the same with 450.
    spt_parts_stock->setSizes({350, std::max(spt_parts_stock->MinSize(), spt_parts_stock->height() - 350)});
    pBasicSplitter->setSizes({450, std::max(pBasicSplitter->MinSize(), pBasicSplitter->width() - 450)});

    // Default column widths come first, so the widths restored by load_ui_state replace them.
    set_default_result_column_widths();
    load_ui_state();
    apply_display_options();

    pending_history_2d = std::make_unique<t_history_2d_records>();
    pending_history_1d = std::make_unique<t_history_1d_records>();

    // The splitter keeps the stock panel right under the parts panel.
    cb_grain->setMaxVisibleItems(3);
    pcMain->setCurrentIndex(0);

    results_from_file = true;
    apply_panel_layout();
    apply_language();
    apply_grid_font();

    {
        t_busy_cursor busy;
        stock_array_to_grid(*sgStock, cutting_engine->stock, columns().stock);
        update_stock_toolbar();
        parts_array_to_grid(*sgParts, cutting_engine->parts, columns().parts);
        // Any settings window may be missing, and only the ones that exist are filled.
        if (f_technical_settings_1D_window)
            f_technical_settings_1D_window->show_parameters(cutting_engine->parameters.linear);
        if (f_technical_settings_2D_window)
            f_technical_settings_2D_window->show_parameters(cutting_engine->parameters.rectangular);
        if (f_technical_settings_general_window)
            f_technical_settings_general_window->show_parameters(cutting_engine->parameters);
        show_results();
    }

    // A run entry, carrying the rectangular random seed, is added only when the loaded engine
    // already holds results.
    if (engine_has_2d_or_1d_results())
        add_runs_entry(cutting_engine->parameters.rectangular.random_seed);

    // Parts count as modified whenever the engine has any, so closing offers to save them. Stock
    // starts out unmodified.
    parts_modified = cutting_engine->parts.count() > 0;
    stock_modified = false;

    update_parts_toolbar();
    update_stock_toolbar();
    set_dialog_folders();

    pc_stats_2d->setCurrentIndex(0);
    pc_stats_1d->setCurrentIndex(0);
    update_results_toolbar();
    fill_combo_with_material_types(*cb_material_types, materials_types);
    fill_combo_with_edge_bands(*cb_edge_bands, cutting_engine->edge_bands);
    accept_state = 0;
    update_accept_button();

    setWindowTitle(QString::fromUtf8(program_caption));
}

void Tf_main_window::FormCloseQuery(bool& can_close)
{
    // There is no question when the parts grid is empty. Yes saves, and a failed save keeps the
    // window open. Any answer other than Yes or No keeps it open as well.
    if (parts_modified && !parts_grid_is_empty(*sgParts, columns().parts)) {
        const TModalResult answer =
            MessageDlg(ui_text(ui_texts.parts_changed_save_question), mtConfirmation, mbYesNoCancel);
        if (answer == mrYes) {
            if (!save_parts_list()) {
                can_close = false;
                return;
            }
        } else if (answer != mrNo) {
            can_close = false;
            return;
        }
    }

    destroy_dragged_piece_labels();
    // Stock rows from the first non-fixed row to RowCount()-1 are cleaned, and then the grid is
    // copied into the engine's stock so the later saves see the edits.
    clean_stock_grid_rows(*sgStock, columns().stock, sgStock->FixedRows(), sgStock->RowCount() - 1);
    stock_grid_to_array(cutting_engine->stock, *sgStock, parts_cols_texture_cb->isChecked(), columns().stock);

    const auto folder_writable = [] { return can_write_to_folder(project_files.working_dir.to_utf8().c_str()); };
    // Only a writable working folder clears stock_modified. Otherwise the user sees the error and
    // may pick another folder, and sees the error again if that one still cannot be written;
    // can_close is not changed on this path.
    if (folder_writable()) {
        stock_modified = false;
        return;
    }
    MessageDlg(cannot_save_stock_file_text(), mtError, mbOK);
    choose_working_folder();
    if (!folder_writable())
        MessageDlg(cannot_save_stock_file_text(), mtError, mbOK);
}

void Tf_main_window::FormClose(TCloseAction& action)
{
    (void)action;
    // Histories are saved before the result lists are cleared and the pending records are
    // released.
    save_history_1d();
    save_history_2d();
    keep_unsaved_history_records();

    clear_runs_menu();
    if (cutting_engine->bars_1d)
        cutting_engine->bars_1d->clear();
    if (cutting_engine->sheets_2d)
        cutting_engine->sheets_2d->clear();

    destroy_dragged_piece_labels();
    pending_history_1d.reset();
    pending_history_2d.reset();
    delete hint_window.data();

    // The combo contents go back into the material types and edge bands before the display options
    // and window state are stored.
    add_material_types_from_combo(materials_types, *cb_material_types);
    add_edge_bands_from_combo(cutting_engine->edge_bands, *cb_edge_bands);

    store_display_options();
    save_ui_state();
}

void Tf_main_window::mm_exit_miClick()
{
    // Exit closes the window the way the title bar does, so changed parts
    // are offered for saving and the stock grid reaches the engine before
    // the exit saves write it.
    if (!Close())
        return;
    // Terminate runs only after Close succeeded, and only when an application object exists.
    if (TApplication* application = Application())
        application->Terminate();
}

void Tf_main_window::mm_online_help_miClick()
{
    open_web_page(QString::fromStdString(online_help_address(app_settings.show_results.language)));
}

void Tf_main_window::extensions_miClick()
{
    if (f_export_data_extensions_window)
        f_export_data_extensions_window->ShowModal();
}
