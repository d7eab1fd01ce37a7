/*
 * Prints or saves the 1D results grid. Printing resets the printer's dialog settings before each
 * run. Saving proposes a name, and write_results_1d_grid then picks the writer by the lowercased
 * extension, runs it under a busy cursor and names the file in an error box when it fails.
 */
#include "exchange/results_1d_grid_output.h"

#include <QChar>

#include "grids/grid_export.h"
#include "storage/date_time.h"
#include "storage/list_separator.h"
#include "storage/spreadsheet_version.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/file_dialogs.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_picture.h"
#include "ui/prof_grid_print.h"
#include "ui/save_bitmap.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

namespace {

void report_failure(const QString& path)
{
    MessageDlg(ui_text(ui_texts.cannot_save_the_file) + QStringLiteral(": ") + path, mtError, mbOK);
}

}  // namespace

void print_results_1d_grid(TPrinter& printer, const TProfGrid& grid)
{
    TPrintDialogSetup& setup = printer.dialog_setup;
    // Resetting first drops whatever an earlier print left in the printer's setup, so only the
    // values set below apply.
    setup = TPrintDialogSetup();
    setup.min_page = 1;
    setup.max_page = 1;
    setup.from_page = 1;
    setup.to_page = 1;
    setup.print_range = prSelection;
    setup.print_to_file = true;
    setup.selection = true;
    setup.page_numbers = false;
    // A cancelled dialog prints nothing.
    if (!run_print_dialog(printer))
        return;
    t_busy_cursor busy;
    print_grid(printer, grid, t_grid_print_settings());
}

void save_results_1d_grid(const TProfGrid& grid, TSaveDialog& dialog)
{
    dialog.FileName = ui_text(ui_texts.results) + QStringLiteral("_KWF5_") + to_qstring(make_timestamp_text());
    dialog.Filter = QStringLiteral(
        "JPEG (*.jpeg)|*.jpeg|PNG (*.png)|*.png|Bitmap (*.bmp)|*.bmp|Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv");
    dialog.DefaultExt = QStringLiteral("xlsx");
    if (!dialog.Execute())
        return;
    // The chosen name is passed on as it is; the extension check and any fitting happen in the
    // writer.
    write_results_1d_grid(grid, dialog.FileName);
}

void write_results_1d_grid(const TProfGrid& grid, const QString& path)
{
    // The path is lowercased only for matching, so ".PNG" and ".png" both match; the path as given
    // is still used for writing and messages.
    const QString lower = path.toLower();
    if (lower.endsWith(QStringLiteral(".jpeg")) || lower.endsWith(QStringLiteral(".png")) ||
        lower.endsWith(QStringLiteral(".bmp"))) {
        bool saved = false;
        {
            t_busy_cursor busy;
            const QImage picture = prof_grid_picture(grid);
            // A null picture counts as a failed save, and the writer is not called.
            saved = !picture.isNull() && save_bitmap_by_extension(picture, path);
        }
        if (!saved)
            report_failure(path);
    } else if (lower.endsWith(QStringLiteral(".xlsx"))) {
        my_w_string fitted = to_w_string(path);
        // A name that cannot be fitted gets the office message instead of the failure box, and
        // nothing is written.
        if (!fit_excel_file_extension(fitted)) {
            MessageDlg(ui_text(ui_texts.office_not_installed), mtError, mbOK);
            return;
        }
        int result = grid_export_done;
        {
            t_busy_cursor busy;
            result = export_grid_to_excel(grid, to_qstring(fitted));
        }
        if (result != grid_export_done)
            report_failure(to_qstring(fitted));
    } else if (lower.endsWith(QStringLiteral(".csv"))) {
        bool saved = false;
        {
            t_busy_cursor busy;
            saved = export_grid_to_text_file(grid, path, QChar(user_list_separator()));
        }
        if (!saved)
            report_failure(path);
    }
}
