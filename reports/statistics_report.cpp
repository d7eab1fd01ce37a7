/*
 * Turns the statistics pages into printed or saved reports. The options windows' check boxes pick
 * tab-and-grid sections in a fixed order. Printing sends them to print_grid or to one
 * t_grid_print_job with the captions as headers. Saving stacks them into a new grid through
 * report_grid_of and writes it as CSV or a workbook. Each command runs its modal steps (options
 * window, print or save dialog) and does nothing more when one is cancelled or no section is
 * checked. The save commands ask for the file before showing the options window.
 */
#include "reports/statistics_report.h"

#include <QCheckBox>

#include "grids/grid_export.h"
#include "grids/results_1d_grid_operations.h"
#include "reports/print_statistics_options_windows.h"
#include "storage/date_time.h"
#include "storage/list_separator.h"
#include "storage/spreadsheet_version.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/file_dialogs.h"
#include "ui/page_control.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_print.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "views/grid_append.h"

namespace {

// Used both as the distance between a title and its grid and as the gap above every section after
// the first.
constexpr double section_distance = 1.0 / 30.0;

void add_if_checked(std::vector<t_report_section>& sections, const QCheckBox* box, const TTabSheet* tab,
                    const TProfGrid* grid)
{
    // The box is dereferenced without a check, so every check box passed must exist. Tab and grid
    // are stored as given.
    if (box->isChecked())
        sections.push_back({tab, grid});
}

// The print settings of the report's grids: narrow margins on every side.
t_grid_print_settings report_print_settings()
{
    t_grid_print_settings settings;
    // 0.05 on all four sides, shared by the single-grid prints and by every section of a
    // multi-section job.
    settings.margin_left = settings.margin_top = settings.margin_right = settings.margin_bottom = 0.05;
    return settings;
}

}  // namespace

std::vector<t_report_section> checked_sections_2d(const t_statistics_controls& c,
                                                  const TfPrintStatisticsOptions2D& w, t_report_order order)
{
    std::vector<t_report_section> s;
    add_if_checked(s, w.cbUtilizedParts2D, c.tsUtilizedParts2D, c.pgUtilizedParts2D);
    add_if_checked(s, w.cbUtilizedStock2D, c.tsUtilizedStock2D, c.pgUtilizedStock2D);
    add_if_checked(s, w.cbGarbageWaste2D, c.tsGarbageWaste2D, c.pgGarbageWaste2D);
    add_if_checked(s, w.cbReusedWaste2D, c.tsReusedWaste2D, c.pgReusedWaste2D);
    add_if_checked(s, w.cbMaterialStatistics2D, c.tsMaterialStatistics2D, c.pgMaterialStatistics2D);
    add_if_checked(s, w.cbTaieturi2D, c.tsTaieturi2D, c.g_cuts_2d);
    // The summary goes before the other-statistics section when saving and after it when printing.
    // Exactly one of the two checks adds it.
    if (order == t_report_order::save)
        add_if_checked(s, w.cb_summary, c.ts_summary, c.pg_summary_2d);
    add_if_checked(s, w.cbMiscel2D, c.tsMiscel2D, c.pgMiscel2D);
    if (order == t_report_order::print)
        add_if_checked(s, w.cb_summary, c.ts_summary, c.pg_summary_2d);
    return s;
}

std::vector<t_report_section> checked_sections_1d(const t_statistics_controls& c,
                                                  const TfPrintStatisticsOptions1D& w)
{
    std::vector<t_report_section> s;
    add_if_checked(s, w.cb_results, c.ts_results_1d, c.g_results_1d);
    add_if_checked(s, w.cbUtilizedParts1D, c.tsUtilizedParts1D, c.pgUtilizedParts1D);
    add_if_checked(s, w.cbUtilizedStock1D, c.tsUtilizedStock1D, c.pgUtilizedStock1D);
    add_if_checked(s, w.cbGarbageWaste1D, c.tsGarbageWaste1D, c.pgGarbageWaste1D);
    add_if_checked(s, w.cbReusedWaste1D, c.tsReusedWaste1D, c.pgReusedWaste1D);
    add_if_checked(s, w.cbMaterialStatistics1D, c.tsMaterialStatistics1D, c.pgMaterialStatistics1D);
    add_if_checked(s, w.cbMiscel1D, c.tsMiscel1D, c.pgMiscel1D);
    return s;
}

void prepare_statistics_print_dialog(TPrinter& printer)
{
    TPrintDialogSetup& setup = printer.dialog_setup;
    // The page range is fixed at 1 to 1, with the selection range preset.
    setup.min_page = setup.max_page = setup.from_page = setup.to_page = 1;
    setup.print_range = prSelection;
    setup.print_to_file = true;
    setup.selection = true;
    setup.page_numbers = false;
}

void print_report_sections(TPrinter& printer, const std::vector<t_report_section>& sections)
{
    if (sections.empty())
        return;
    const t_grid_print_settings settings = report_print_settings();
    // One section bypasses the job, so it prints just like a single-grid print.
    if (sections.size() == 1) {
        print_grid(printer, *sections.front().grid, settings);
        return;
    }
    t_printer_pages pages(printer);
    t_grid_print_job job(pages);
    // If the job cannot start, nothing is printed and end is never called.
    if (!job.begin())
        return;
    bool first = true;
    for (const t_report_section& section : sections) {
        // The title goes with its grid, so that a page never ends on a
        // title whose rows start on the next one.
        t_grid_print_settings titled = settings;
        titled.header = section.tab->Caption();
        titled.header_distance = section_distance;
        // The first section starts at the top; each later one is pushed down by section_distance.
        job.print(*section.grid, titled, first ? 0.0 : section_distance);
        first = false;
    }
    job.end();
}

void print_statistics_2d(const t_statistics_controls& controls, TfPrintStatisticsOptions2D& window,
                         TPrinter& printer)
{
    // Cancelling here returns before the title or the dialog settings are touched.
    if (window.ShowModal() != mrOk)
        return;
    printer.set_title(QStringLiteral("Kerfwise - 2D statistics"));
    const std::vector<t_report_section> sections = checked_sections_2d(controls, window, t_report_order::print);
    if (sections.empty())
        return;
    prepare_statistics_print_dialog(printer);
    if (!run_print_dialog(printer))
        return;
    print_report_sections(printer, sections);
}

void print_statistics_1d(const t_statistics_controls& controls, TfPrintStatisticsOptions1D& window,
                         TPrinter& printer)
{
    // Unlike the 2D command, the title is set before the options window, so it changes even when
    // that window is cancelled.
    printer.set_title(QStringLiteral("Kerfwise - 1D statistics"));
    if (window.ShowModal() != mrOk)
        return;
    const std::vector<t_report_section> sections = checked_sections_1d(controls, window);
    if (sections.empty())
        return;
    prepare_statistics_print_dialog(printer);
    if (!run_print_dialog(printer))
        return;
    print_report_sections(printer, sections);
}

void print_statistics_grid(TPrinter& printer, const TProfGrid& grid, const QString& title)
{
    // The dialog settings and title are applied before the dialog runs, so it shows the one-page
    // selection setup.
    prepare_statistics_print_dialog(printer);
    printer.set_title(title);
    if (!run_print_dialog(printer))
        return;
    print_grid(printer, grid, report_print_settings());
}

std::unique_ptr<TProfGrid> report_grid_of(const std::vector<t_report_section>& sections,
                                          const t_fill_results_1d_text& fill_text, const TProfGrid* results_1d)
{
    // The report starts with one row and no fixed rows; that row takes the first caption.
    auto report = std::make_unique<TProfGrid>(1, 1, 0, 0);
    report->set_column_width(0, 75);
    report->setMultiLineCells(true);
    for (const t_report_section& section : sections) {
        // The caption goes into the last row: the starting row for the first section, then the
        // second of the two empty rows added after the previous section. This leaves one blank row
        // between sections.
        report->set_text(0, report->RowCount() - 1, section.tab->Caption());
        // Only the 1D results grid is rebuilt, and only when a filler is given. The 2D build
        // passes neither, so its sections are copied as they stand.
        if (results_1d && section.grid == results_1d && fill_text) {
            // Whatever the page shows, the saved results are text.
            TProfGrid text(results_1d->ColCount(), 1, results_1d->FixedCols(), results_1d->FixedRows());
            // A text grid shaped like the results grid, given its headers and one data row before
            // fill_text fills it.
            text.setRowCount(results_1d->FixedRows() + 1);
            set_results_1d_grid_headers(text);
            fill_text(text);
            append_grid_rows(*report, text);
        } else {
            append_grid_rows(*report, *section.grid);
        }
        report->append_row();
        report->append_row();
    }
    return report;
}

std::unique_ptr<TProfGrid> build_statistics_report_2d(const t_statistics_controls& controls,
                                                      TfPrintStatisticsOptions2D& window)
{
    if (window.ShowModal() != mrOk)
        return nullptr;
    const std::vector<t_report_section> sections = checked_sections_2d(controls, window, t_report_order::save);
    if (sections.empty())
        return nullptr;
    // The busy cursor covers only the build, after the modal window has closed.
    t_busy_cursor busy;
    return report_grid_of(sections);
}

std::unique_ptr<TProfGrid> build_statistics_report_1d(const t_statistics_controls& controls,
                                                      TfPrintStatisticsOptions1D& window,
                                                      const t_fill_results_1d_text& fill_text)
{
    if (window.ShowModal() != mrOk)
        return nullptr;
    const std::vector<t_report_section> sections = checked_sections_1d(controls, window);
    if (sections.empty())
        return nullptr;
    t_busy_cursor busy;
    return report_grid_of(sections, fill_text, controls.g_results_1d);
}

bool choose_statistics_file(TSaveDialog& dialog, const QString& default_name)
{
    // The timestamp is appended to the given prefix; for example, a prefix ending in _2D_ is
    // followed directly by the stamp.
    dialog.FileName = default_name + to_qstring(make_timestamp_text());
    dialog.Filter = QStringLiteral("Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv");
    dialog.DefaultExt = QStringLiteral("xlsx");
    return dialog.Execute();
}

void write_statistics_file(const TProfGrid& grid, const QString& path)
{
    // The extension test ignores case, so a .CSV name also writes delimited text.
    if (path.toLower().endsWith(QStringLiteral(".csv"))) {
        bool written = false;
        {
            // The inner block ends the busy cursor before any error message is shown.
            t_busy_cursor busy;
            written = export_grid_to_text_file(grid, path, QChar(user_list_separator()));
        }
        if (!written)
            MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + path, mtError, mbOK);
        return;
    }
    my_w_string fitted = to_w_string(path);
    // The fitted path may differ from the chosen one; that fitted path is the one both written and
    // reported.
    if (!fit_excel_file_extension(fitted)) {
        MessageDlg(ui_text(ui_texts.office_not_installed), mtError, mbOK);
        return;
    }
    int code = 0;
    {
        t_busy_cursor busy;
        code = export_grid_to_excel(grid, to_qstring(fitted));
    }
    // Every result code, success included, is handed on together with the fitted path.
    show_grid_export_error(code, to_qstring(fitted));
}

void save_statistics_2d(const t_statistics_controls& controls, TfPrintStatisticsOptions2D& window,
                        TSaveDialog& dialog)
{
    // The file is chosen before the options window; cancelling either one writes nothing.
    if (!choose_statistics_file(dialog, ui_text(ui_texts.statistics) + QStringLiteral("_2D_")))
        return;
    const std::unique_ptr<TProfGrid> report = build_statistics_report_2d(controls, window);
    if (report)
        write_statistics_file(*report, dialog.FileName);
}

void save_statistics_1d(const t_statistics_controls& controls, TfPrintStatisticsOptions1D& window,
                        TSaveDialog& dialog, const t_fill_results_1d_text& fill_text)
{
    if (!choose_statistics_file(dialog, ui_text(ui_texts.statistics) + QStringLiteral("_1D_")))
        return;
    // A null report means the options window was cancelled or nothing was checked.
    const std::unique_ptr<TProfGrid> report = build_statistics_report_1d(controls, window, fill_text);
    if (report)
        write_statistics_file(*report, dialog.FileName);
}

void save_statistics_grid(const TProfGrid& grid, TSaveDialog& dialog, const QString& name_text)
{
    // Single grids skip any options window and are written as they are shown.
    if (choose_statistics_file(dialog, name_text + QStringLiteral("_")))
        write_statistics_file(grid, dialog.FileName);
}
