/*
 * Runs adhesive label print jobs. A t_label_command carries preset counts, print boxes, a title,
 * an optional printer and a print callback; run_label_command seeds the layout from it, lets the
 * user edit the layout in the settings window, asks for a printer, titles the job and hands the
 * callback a t_printer_label_pages and a context of layout, company and today's date. The
 * print_labels_* and print_piece_stickers functions only build such commands for all or one bar or
 * sheet, or for copies of one piece.
 */
#include "reports/label_commands.h"

#include <QDate>
#include <QLocale>

#include "reports/adhesive_labels_settings_window.h"
#include "ui/dialog_responder.h"
#include "ui/printer.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

// Each member forwards directly to the wrapped printer, so begin, new_page and end follow its
// document calls.
TCanvas& t_printer_label_pages::canvas()
{
    return printer_.Canvas();
}

int t_printer_label_pages::page_width()
{
    return printer_.PageWidth();
}

int t_printer_label_pages::page_height()
{
    return printer_.PageHeight();
}

bool t_printer_label_pages::begin()
{
    return printer_.BeginDoc();
}

bool t_printer_label_pages::new_page()
{
    return printer_.NewPage();
}

void t_printer_label_pages::end()
{
    printer_.EndDoc();
}

bool t_printer_label_pages::printing()
{
    return printer_.Printing();
}

my_w_string label_date_text()
{
    // The date is read when the job starts, in the current locale's short format.
    return to_w_string(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

bool edit_label_settings(t_adhesive_labels_settings_window& window, t_adhesive_labels_settings& layout)
{
    window.show_settings(layout);
    // Any result but OK returns false before read_settings, so the layout is written back only on
    // OK.
    if (window.ShowModal() != mrOk)
        return false;
    window.read_settings(layout);
    return true;
}

void print_labels_on(TPrinter& printer, const t_adhesive_labels_settings& layout, const my_w_string& company,
                     const std::function<void(t_label_pages&, const t_label_context&)>& print)
{
    t_printer_label_pages pages(printer);
    // The context is built once per job, so every label of the job carries the same date.
    const t_label_context context{layout, company, label_date_text()};
    print(pages, context);
}

bool run_label_command(const t_label_command& command, t_adhesive_labels_settings& layout,
                       t_adhesive_labels_settings_window& window, const my_w_string& company)
{
    // The command's counts and print boxes overwrite the layout before the window opens, so the
    // window shows them whatever the layout held.
    layout.label_count_1d = command.count_1d;
    layout.label_count_2d = command.count_2d;
    layout.print_1d = command.print_1d ? 1 : 0;
    layout.print_2d = command.print_2d ? 1 : 0;
    if (!edit_label_settings(window, layout))
        return false;
    // The job ends when every kind the command prints has its box cleared: a 2D command ends if
    // the user cleared print_2d, even with print_1d checked.
    if (!(command.prints_1d && layout.print_1d) && !(command.prints_2d && layout.print_2d))
        return false;
    // Built on every call; used only when the command brings no printer, and it lives only until
    // this function returns.
    TPrinter fresh;
    TPrinter& printer = command.printer ? *command.printer : fresh;
    // A cancelled print dialog returns before the title is set or anything is printed.
    if (!run_print_dialog(printer))
        return false;
    printer.set_title(command.title);
    print_labels_on(printer, layout, company, command.print);
    return true;
}

namespace {

QString indexed_title(const QString& word, int index)
{
    // The word "Sheet" and index 3 give the label caption, "-Sheet#3"; the index is the list index
    // as passed.
    return ui_text(ui_texts.adhesive_labels) + QStringLiteral("-") + word + QStringLiteral("#") +
           QString::number(index);
}

}  // namespace

void print_labels_all_bars_1d(const t_list_of_bars* bars, const t_result_labels& labels)
{
    if (!bars)
        return;
    t_label_command command;
    command.count_1d = count_all_bars_piece_labels(*bars);
    command.print_1d = command.prints_1d = true;
    command.title = ui_text(ui_texts.adhesive_labels);
    command.print = [bars](t_label_pages& pages, const t_label_context& context) {
        print_all_bars_piece_labels(pages, *bars, context);
    };
    // The result of the command is not used; a cancelled window or dialog simply prints nothing.
    run_label_command(command, labels.layout, labels.window, labels.company);
}

void print_labels_one_bar_1d(const t_list_of_bars* bars, int index, const t_result_labels& labels)
{
    // The index is checked against the list before at() is called.
    if (!bars || index < 0 || index >= bars->count)
        return;
    const t_solution_fractional_1d* bar = bars->at(index);
    t_label_command command;
    command.count_1d = count_bar_piece_labels(*bar);
    command.print_1d = command.prints_1d = true;
    command.title = indexed_title(ui_text(ui_texts.bar), index);
    command.print = [bar](t_label_pages& pages, const t_label_context& context) {
        print_bar_piece_labels(pages, *bar, context);
    };
    run_label_command(command, labels.layout, labels.window, labels.company);
}

void print_labels_all_sheets_2d(const t_list_of_sheets_2d* sheets, const t_result_labels& labels)
{
    if (!sheets)
        return;
    t_label_command command;
    command.count_2d = count_all_sheets_piece_labels(*sheets);
    command.print_2d = command.prints_2d = true;
    command.title = ui_text(ui_texts.adhesive_labels);
    command.print = [sheets](t_label_pages& pages, const t_label_context& context) {
        print_all_sheets_piece_labels(pages, *sheets, context);
    };
    run_label_command(command, labels.layout, labels.window, labels.company);
}

void print_labels_one_sheet_2d(const t_list_of_sheets_2d* sheets, int index, const t_result_labels& labels)
{
    if (!sheets || index < 0 || index >= sheets->count)
        return;
    const t_solution_fractional_2d* sheet = sheets->at(index);
    t_label_command command;
    command.count_2d = count_sheet_piece_labels(*sheet);
    command.print_2d = command.prints_2d = true;
    command.title = indexed_title(ui_text(ui_texts.sheet), index);
    command.print = [sheet](t_label_pages& pages, const t_label_context& context) {
        print_sheet_piece_labels(pages, *sheet, context);
    };
    run_label_command(command, labels.layout, labels.window, labels.company);
}

void print_piece_stickers(const t_piece_fractional_2d& piece, int count, const my_w_string& material,
                          const t_result_labels& labels)
{
    t_label_command command;
    command.count_2d = count;
    command.print_2d = command.prints_2d = true;
    command.title = ui_text(ui_texts.adhesive_labels);
    // Piece and material are captured by reference; this holds because run_label_command calls the
    // callback before print_piece_stickers returns.
    command.print = [&piece, count, &material](t_label_pages& pages, const t_label_context& context) {
        print_piece_label_copies(pages, piece, count, material, context);
    };
    run_label_command(command, labels.layout, labels.window, labels.company);
}
