#include "grids/grid_export.h"

#include <QRegularExpression>
#include <clocale>
#include <xlsxwriter.h>

#include "platform/atomic_file.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_export_rows.h"
#include "ui/ui_text.h"
#include "storage/xlsx_file.h"

namespace {

// The characters that the table import trims from an unquoted field.
bool blank_or_control(QChar c)
{
    return c.unicode() <= u' ' || c.unicode() == 0x7F;
}

QString quoted_field(const QString& text, QChar separator)
{
    QString field = text;
    // Outer blanks would be trimmed on the way back in: a material would
    // then no longer match its catalogue entry.
    const bool quote = !field.isEmpty() && (field.contains(u'\n') || field.contains(u'\r') ||
                                            field.contains(separator) || field.contains(u'"') ||
                                            blank_or_control(field.front()) || blank_or_control(field.back()));
    if (quote)
        field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
    // Every line break is stored as CR LF, inside a field too.
    field.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    field.replace(u'\n', QStringLiteral("\r\n"));
    return field;
}

// A data cell that reads whole as a plain decimal ("457", "-2", "12.5", or
// with the user's decimal mark) goes to the workbook as a number, as a
// spreadsheet takes such typed text. Leading zeros, exponents, fractions
// and thousands marks stay text, so labels like "007" keep their look.
bool plain_number(const QString& text, double& value)
{
    static const QRegularExpression pattern(QStringLiteral("^-?(0|[1-9][0-9]*)(?:([.,])[0-9]+)?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    QString point = text;
    if (match.hasCaptured(2)) {
        const char* user_mark = std::localeconv()->decimal_point;
        const QChar mark = point[match.capturedStart(2)];
        if (mark != u'.' && !(user_mark && mark == QLatin1Char(user_mark[0])))
            return false;
        point[match.capturedStart(2)] = u'.';
    }
    bool ok = false;
    value = point.toDouble(&ok);
    return ok;
}

std::string to_std(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

bool export_grid_to_text_file(const TProfGrid& grid, const QString& path, QChar separator)
{
    QString text;
    for_each_export_row(grid, [&](int, bool, const std::vector<t_grid_export_field>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += separator;
            text += quoted_field(fields[i].text, separator);
        }
        text += QStringLiteral("\r\n");
    });
    const std::string bytes = "\xEF\xBB\xBF" + to_std(text);
    return !path.isEmpty() && write_file_atomically(path.toStdString(), bytes);
}

int export_grid_to_excel(const TProfGrid& grid, const QString& path)
{
    // The new file replaces the old one whole; one marked read-only stays,
    // whoever runs the program.
    if (!file_may_be_replaced(path.toStdString()))
        return grid_export_cannot_delete;

    const bool written = write_workbook_file(path.toStdString(), [&](lxw_workbook& book, lxw_worksheet& sheet) {
        lxw_format* bold = workbook_add_format(&book);
        format_set_bold(bold);
        lxw_format* italic = workbook_add_format(&book);
        format_set_italic(italic);
        lxw_format* bold_italic = workbook_add_format(&book);
        format_set_bold(bold_italic);
        format_set_italic(bold_italic);

        lxw_row_t sheet_row = 0;
        for_each_export_row(grid, [&](int, bool header, const std::vector<t_grid_export_field>& fields) {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const t_grid_export_field& field = fields[i];
                const auto col = static_cast<lxw_col_t>(i);
                if (field.what == t_grid_export_field::kind::number) {
                    worksheet_write_number(&sheet, sheet_row, col, static_cast<double>(field.number), nullptr);
                    continue;
                }
                if (field.what != t_grid_export_field::kind::text)
                    continue;
                lxw_format* format = nullptr;
                if (header || (field.bold && !field.italic))
                    format = bold;
                else if (field.bold)
                    format = bold_italic;
                else if (field.italic)
                    format = italic;
                double number = 0.0;
                if (!header && plain_number(field.text, number))
                    worksheet_write_number(&sheet, sheet_row, col, number, format);
                else
                    worksheet_write_string(&sheet, sheet_row, col, to_std(field.text).c_str(), format);
            }
            ++sheet_row;
        });
    });
    return written ? grid_export_done : grid_export_cannot_save;
}

void show_grid_export_error(int result, const QString& path)
{
    QString text;
    switch (result) {
    case grid_export_cannot_save:
        text = ui_text(ui_texts.cannot_save_the_file) + QStringLiteral(": ") + path;
        break;
    case grid_export_no_server:
        text = QStringLiteral("Cannot start Excel server");
        break;
    case grid_export_cannot_delete:
        text = QStringLiteral("Cannot delete existing file: ") + path;
        break;
    default:
        return;
    }
    MessageDlg(text, mtError, mbOK);
}
