/*
 * Exports the shown results page to DXF: the 2D page writes sheet layouts and the 1D page writes
 * bar layouts. The matching options window is filled from the settings and shown modally. On OK
 * its values go back into the settings before the save dialog opens, so cancelling the file dialog
 * still keeps the new options. On any other page, or with no engine or no options window, the
 * command ends and nothing is shown. A failed write shows one error that names the path.
 */
#include "app/main_window.h"

#include "engine/cutting_engine.h"
#include "exchange/dxf_bar_layouts.h"
#include "exchange/dxf_sheet_layouts.h"
#include "exchange/export_dxf_options_1d_window.h"
#include "exchange/export_dxf_options_2d_window.h"
#include "storage/app_settings.h"
#include "storage/date_time.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/page_control.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "views/results_page_2d.h"

void Tf_main_window::results_to_dxf_tbClick()
{
    export_results_dxf();
}

void Tf_main_window::export_results_dxf()
{
    TTabSheet* page = pc_results->ActivePage();
    const bool sheets = page == ts_results_2d;
    // sheets is true only on the 2D page, and the second test makes sure the 1D branch below runs
    // only on the 1D page.
    if (!cutting_engine || (!sheets && page != ts_results_1d))
        return;
    // The cast gives both branches of the conditional one pointer type, so either window can be
    // tested for null.
    if (!(sheets ? static_cast<TForm*>(f_export_dxf_options_2d_window) : f_export_dxf_options_1d_window))
        return;
    // A confirmed window changes the settings even when no file follows.
    t_dxf_export_options_2d& options_2d = app_settings.show_results.dxf_export_options_2d;
    t_dxf_export_options_1d& options_1d = app_settings.show_results.dxf_export_options_1d;
    if (sheets) {
        f_export_dxf_options_2d_window->show_options(options_2d);
        if (f_export_dxf_options_2d_window->ShowModal() != mrOk)
            return;
        f_export_dxf_options_2d_window->read_options(options_2d);
    } else {
        f_export_dxf_options_1d_window->show_options(options_1d);
        if (f_export_dxf_options_1d_window->ShowModal() != mrOk)
            return;
        f_export_dxf_options_1d_window->read_options(options_1d);
    }
    // The proposed file name is DXF_ followed by the timestamp text, and the user may change it in
    // the dialog.
    sdDXF.FileName = "DXF_" + to_qstring(make_timestamp_text());
    if (!sdDXF.Execute())
        return;
    const QString path = sdDXF.FileName;
    const my_w_string file = to_w_string(path);
    bool written = false;
    {
        // The busy cursor lives only for this block, so it is gone before the error box appears.
        t_busy_cursor busy;
        if (sheets) {
            if (options_2d.export_all_diagrams) {
                // An engine without a sheet list exports an empty list instead of dereferencing
                // null. Every call shares the same static empty list.
                static const t_list_of_sheets_2d no_sheets;
                const t_list_of_sheets_2d* all = cutting_engine->sheets_2d.get();
                written = export_sheet_layouts_dxf(file, all ? *all : no_sheets, options_2d);
            } else {
                const t_solution_fractional_2d* sheet = results_page_2d->selected_sheet();
                // No sheet tab is selected only when there is no sheet.
                if (!sheet)
                    return;
                written = export_sheet_layout_dxf(file, *sheet, options_2d);
            }
        } else {
            static const t_list_of_bars no_bars;
            // Handles a missing bar list the same way the sheet branch handles a missing sheet
            // list.
            const t_list_of_bars* bars = cutting_engine->bars_1d.get();
            written = export_bar_layouts_dxf(file, bars ? *bars : no_bars, options_1d);
        }
    }
    if (!written)
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + path, mtError, mbOK);
}
