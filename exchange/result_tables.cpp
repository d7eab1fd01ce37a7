/*
 * Writes a 2D or 1D result list to a workbook or a CSV file chosen by extension, and wraps each
 * writer in a save command. save_as_table runs the dialog, checks that a workbook name can be
 * fitted, writes under a busy cursor and reports a failure. The write functions fit the name again
 * themselves, so they also work when called with a path directly.
 */
#include "exchange/result_tables.h"

#include <QString>
#include <clocale>

#include "storage/date_time.h"
#include "storage/list_separator.h"
#include "storage/result_list_export.h"
#include "storage/spreadsheet_version.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/file_dialogs.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

char user_decimal_separator()
{
    // A null or empty mark falls back to '.'.
    const char* point = std::localeconv()->decimal_point;
    return point && point[0] ? point[0] : '.';
}

namespace {

bool is_csv(const QString& path)
{
    // Only the ending is tested: "a.CSV" counts as CSV, while "a.csv.xlsx" does not.
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

// The workbook's name as the available spreadsheet format wants it; false
// when there is none.
bool fitted_workbook_name(QString& path)
{
    my_w_string name = to_w_string(path);
    // The name is fitted in its wide-string form, and a failure leaves path as it was.
    if (!fit_excel_file_extension(name))
        return false;
    path = to_qstring(name);
    return true;
}

void report_not_saved(const QString& path)
{
    MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + path, mtError, mbOK);
}

// Steps shared by both lists: the dialog, the format by extension and the
// failure box. write gets the path as fitted.
template <typename Write>
void save_as_table(TSaveDialog& dialog, const char* kind, const Write& write)
{
    dialog.FileName = ui_text(ui_texts.results) + kind + to_qstring(make_timestamp_text());
    dialog.Filter = "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv";
    dialog.DefaultExt = "xlsx";
    if (!dialog.Execute())
        return;
    QString path = dialog.FileName;
    const bool csv = is_csv(path);
    // A non-CSV name that cannot be fitted ends the command with the office message before any
    // file is touched.
    if (!csv && !fitted_workbook_name(path)) {
        MessageDlg(ui_text(ui_texts.office_not_installed), mtError, mbOK);
        return;
    }
    bool written = false;
    {
        // The busy cursor lives only for the write, so it is gone before the failure box opens.
        t_busy_cursor busy;
        written = write(path);
    }
    if (!written)
        report_not_saved(path);
}

}  // namespace

bool write_results_2d_table(const t_list_of_sheets_2d& sheets, const QString& path,
                            const t_columns_settings& columns)
{
    const QByteArray file = path.toUtf8();
    if (is_csv(path))
        return export_csv(sheets, file.constData(), user_list_separator(), '.', true, columns.pieces_2d, true,
                          columns.wastes_2d, true, columns.cuts_2d, -1);
    // The name is fitted on a copy, so the caller's path is untouched. This repeats
    // save_as_table's check, so a direct call is covered too.
    QString fitted = path;
    if (!fitted_workbook_name(fitted))
        return false;
    return export_xlsx(sheets, fitted.toUtf8().constData(), '.', true, columns.pieces_2d, true, columns.wastes_2d,
                       true, columns.cuts_2d, -1);
}

bool write_results_1d_table(const t_list_of_bars& bars, const QString& path, const t_columns_settings& columns)
{
    if (is_csv(path))
        return export_csv(bars, path.toUtf8().constData(), user_list_separator(), user_decimal_separator(),
                          columns.pieces_1d, -1);
    QString fitted = path;
    if (!fitted_workbook_name(fitted))
        return false;
    return export_xlsx(bars, fitted.toUtf8().constData(), user_decimal_separator(), columns.pieces_1d, -1);
}

void save_results_2d_as_table(TSaveDialog& dialog, const t_list_of_sheets_2d* sheets,
                              const t_columns_settings& columns)
{
    // A null list ends the command before the dialog is shown.
    if (!sheets)
        return;
    save_as_table(dialog, "_2D_", [&](const QString& path) {
        return write_results_2d_table(*sheets, path, columns);
    });
}

void save_results_1d_as_table(TSaveDialog& dialog, const t_list_of_bars* bars, const t_columns_settings& columns)
{
    if (!bars)
        return;
    save_as_table(dialog, "_1D_", [&](const QString& path) {
        return write_results_1d_table(*bars, path, columns);
    });
}
