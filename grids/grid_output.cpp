#include "grids/grid_output.h"

#include <QFileInfo>

#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/file_dialogs.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/date_time.h"
#include "storage/list_separator.h"
#include "storage/spreadsheet_version.h"

namespace {

// Whether one of the filter's patterns names the file's extension.
bool extension_is_offered(const QString& path, const QString& filter)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return false;
    for (const auto& pair : split_filter_pairs(filter))
        for (const QString& pattern : pair.second.split(u';', Qt::SkipEmptyParts))
            if (pattern.trimmed().compare(QStringLiteral("*.") + suffix, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

}  // namespace

bool choose_grid_export_file(TSaveDialog& dialog, const QString& name_text)
{
    dialog.FileName = name_text + "_KWF5_" + to_qstring(make_timestamp_text());
    if (!dialog.Execute())
        return false;
    // The writer goes by the extension: a name whose extension is not one
    // of the offered types gets the chosen type's, so that the format
    // written is the one chosen and the name says what the file holds.
    if (!dialog.Filter.isEmpty() && !extension_is_offered(dialog.FileName, dialog.Filter))
        dialog.FileName +=
            u'.' + default_extension_for_filter(dialog.Filter, dialog.FilterIndex, QStringLiteral("xlsx"));
    return true;
}

void export_grid_to_file(t_grid_output& output, TProfGrid& grid, const QString& path)
{
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        t_busy_cursor busy;
        if (!output.export_grid_to_text_file(grid, path, user_list_separator()))
            MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + path, mtError, mbOK);
        return;
    }
    my_w_string fitted = to_w_string(path);
    if (!fit_excel_file_extension(fitted)) {
        MessageDlg(ui_text(ui_texts.office_not_installed), mtError, mbOK);
        return;
    }
    int code = 0;
    {
        t_busy_cursor busy;
        code = output.export_grid_to_excel(grid, to_qstring(fitted));
    }
    if (code != 0)
        output.show_grid_export_error(code, to_qstring(fitted));
}

void print_grid_with_dialog(t_grid_output& output, TProfGrid& grid, const QString& title)
{
    if (output.choose_grid_printer())
        output.print_grid(grid, title);
}
