// Statistics reports: the section windows and their stored boxes, the
// printed report in the print order, the saved report grid and its files.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "../engine/engine_jobs.h"
#include "../gui_support/scripted_responder.h"
#include "../translations/ui_text_table_guard.h"
#include "platform/workbook_reader.h"
#include "reports/reports.h"
#include "report_test_support.h"
#include "statistics_pages.h"
#include "storage/app_settings.h"
#include "translations/ui_language.h"
#include "ui/file_dialogs.h"
#include "ui/printer.h"
#include "ui/ui_text.h"

namespace {

using t_boxes_2d = std::vector<QCheckBox*>;

// Each test starts from English texts, default settings, column tables and pages shaped by set_up.
// Headings and captions are therefore those the program shows at start-up.
class statistics_report : public ::testing::Test {
protected:
    statistics_report()
    {
        // The language is loaded before set_up, because set_up writes the texts into the grids.
        // The heading test repeats this pair for each language.
        load_ui_language("English");
        app_settings.ui_settings.set_defaults();
        // The column tables and their visibility are prepared before set_up shapes the grids from
        // the column settings.
        init_grid_column_tables();
        set_default_grid_columns_visibility();
        pages.set_up(app_settings.ui_settings.columns);
        // Every grid gets one data row whose first shown data cell names it.
        const std::pair<TProfGrid*, const char*> named[] = {
            {pages.c.pgUtilizedParts2D, "MARKPARTS2D"}, {pages.c.pgUtilizedStock2D, "MARKSTOCK2D"},
            {pages.c.pgGarbageWaste2D, "MARKGARBAGE2D"}, {pages.c.pgReusedWaste2D, "MARKREUSED2D"},
            {pages.c.pgMaterialStatistics2D, "MARKMATERIAL2D"}, {pages.c.g_cuts_2d, "MARKCUTS2D"},
            {pages.c.pgMiscel2D, "MARKMISC2D"}, {pages.c.pg_summary_2d, "MARKSUMMARY2D"},
            {pages.c.g_results_1d, "MARKRESULTS1D"}, {pages.c.pgMiscel1D, "MARKMISC1D"},
            {pages.c.pg_price, "MARKPRICE"}, {pages.c.pg_edge_bands, "MARKBANDS"},
            {pages.c.pg_extra_components, "MARKEXTRA"}};
        for (const auto& [grid, mark] : named) {
            // The row count is set relative to FixedRows, so the mark row is the first data row
            // whatever the header height. row is the index of that new row.
            grid->setRowCount(grid->FixedRows() + 1);
            const int row = grid->FixedRows();
            grid->set_text(grid->first_visible_data_col(), row, QString::fromLatin1(mark));
        }
        // Keeps a wider count and raises a narrower one to three. The 1D results test writes to
        // column 1 of a grid that must match this column count.
        pages.c.g_results_1d->setColCount(std::max(pages.c.g_results_1d->ColCount(), 3));
    }

    // Leaves only the named boxes checked.
    static void check_only(const t_print_statistics_options_window& window, const std::vector<QCheckBox*>& boxes)
    {
        // Walks every section of the window, so any box not in the list is unchecked. An empty
        // list leaves nothing checked, which the print and save paths treat as nothing to do.
        for (const auto& section : window.sections())
            section.box->setChecked(std::find(boxes.begin(), boxes.end(), section.box) != boxes.end());
    }

    // Gives file paths in a private folder and the stored settings that the section windows read
    // and write.
    private_store store;
    // Declared after store, so the grids are built after it and destroyed before it.
    statistics_pages pages;
};

// Where each text stands in the printed text (-1 when missing).
std::vector<int> positions(const QString& text, const QStringList& parts)
{
    // Holds the first occurrence of each part only. The order checks then compare neighbouring
    // entries.
    std::vector<int> at;
    for (const QString& part : parts)
        at.push_back(text.indexOf(part));
    return at;
}

TEST_F(statistics_report, sections_print_in_table_order_under_their_tab_captions)
{
    TfPrintStatisticsOptions2D window;
    TPrinter printer;
    const QString pdf = store.path("report.pdf");
    t_scripted_responder dialogs;
    // The first answer closes the section window with OK. The print dialog is then answered with
    // the PDF path.
    dialogs.expect_modal(mrOk);
    dialogs.expect_print(pdf);
    print_statistics_2d(pages.c, window, printer);

    EXPECT_EQ(printer.Title(), "Kerfwise - 2D statistics");
    EXPECT_EQ(printer.dialog_setup.print_range, prSelection);
    EXPECT_FALSE(printer.dialog_setup.page_numbers);
    EXPECT_EQ(printer.dialog_setup.max_page, 1);
    const QString text = pdf_text(pdf);
    // Each section title is followed by its grid's mark, in section order: parts, sheets,
    // disposed, reused, material, cuts, miscellaneous, summary. Four of the titles are taken from
    // the tab captions rather than written out.
    const std::vector<int> at =
        positions(text, {"Utilized parts", "MARKPARTS2D", "Utilized sheets", "MARKSTOCK2D", "Disposed waste",
                         "MARKGARBAGE2D", "Reused waste", "MARKREUSED2D", pages.c.tsMaterialStatistics2D->Caption(),
                         "MARKMATERIAL2D", pages.c.tsTaieturi2D->Caption(), "MARKCUTS2D",
                         pages.c.tsMiscel2D->Caption(), "MARKMISC2D", pages.c.ts_summary->Caption(),
                         "MARKSUMMARY2D"});
    // Every entry must be found and must lie after the one before it. A missing section and a
    // swapped pair both fail, and i names the failing entry.
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_GE(at[i], 0) << i;
        if (i > 0) {
            EXPECT_GT(at[i], at[i - 1]) << i;
        }
    }
}

TEST_F(statistics_report, one_section_prints_alone_without_a_title)
{
    TfPrintStatisticsOptions2D window;
    check_only(window, {window.cb_summary});
    TPrinter printer;
    const QString pdf = store.path("one.pdf");
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    dialogs.expect_print(pdf);
    print_statistics_2d(pages.c, window, printer);
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains("MARKSUMMARY2D"));
    // With one section there is no title, so the caption must appear nowhere. No other section's
    // mark may appear either.
    EXPECT_FALSE(text.contains("Summary"));
    EXPECT_FALSE(text.contains("MARKMISC2D"));
}

TEST_F(statistics_report, results_and_miscellaneous_of_1d_in_one_job)
{
    TfPrintStatisticsOptions1D window;
    check_only(window, {window.cb_results, window.cbMiscel1D});
    TPrinter printer;
    const QString pdf = store.path("1d.pdf");
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    dialogs.expect_print(pdf);
    print_statistics_1d(pages.c, window, printer);
    EXPECT_EQ(printer.Title(), "Kerfwise - 1D statistics");
    const QString text = pdf_text(pdf);
    const std::vector<int> at = positions(
        text, {pages.c.ts_results_1d->Caption(), "MARKRESULTS1D", "Other statistics", "MARKMISC1D"});
    // Starts at 1 because each check compares with the entry before. A missing later entry (-1)
    // fails its comparison, and the first entry's presence is checked below.
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_GT(at[i], at[i - 1]) << i;
    EXPECT_GE(at[0], 0);
}

TEST_F(statistics_report, nothing_checked_or_cancelled_prints_nothing)
{
    TfPrintStatisticsOptions2D window;
    TPrinter printer;
    const QString pdf = store.path("none.pdf");
    {
        // No box: no print dialog at all (the responder fails on one).
        t_scripted_responder dialogs;
        // The callback unchecks every box while the window is shown, so the window answers OK with
        // nothing chosen.
        dialogs.expect_modal(mrOk, [&](TForm&) { check_only(window, {}); });
        print_statistics_2d(pages.c, window, printer);
    }
    check_only(window, {window.cbMiscel2D});
    {
        t_scripted_responder dialogs;
        // With a box checked, cancelling the section window must end the job.
        dialogs.expect_modal(mrCancel);
        print_statistics_2d(pages.c, window, printer);
    }
    {
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrOk);
        // An empty answer to the print dialog ends the job with no file written.
        dialogs.expect_print(QString());
        print_statistics_2d(pages.c, window, printer);
    }
    // None of the three ways may have produced the PDF.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(statistics_report, a_long_grid_breaks_pages_with_its_headers_repeated)
{
    TProfGrid& grid = *pages.c.pgMiscel2D;
    // Two hundred data rows in column 1, enough to need at least two pages.
    grid.setRowCount(grid.FixedRows() + 200);
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        grid.set_text(1, row, QStringLiteral("line%1").arg(row));
    // The mark goes into row 0, the heading row that every printed page must repeat.
    grid.set_text(1, 0, QStringLiteral("HEADERMISC"));
    TfPrintStatisticsOptions2D window;
    // A second section is checked so the long grid prints among others rather than alone.
    check_only(window, {window.cbMiscel2D, window.cbReusedWaste2D});
    TPrinter printer;
    const QString pdf = store.path("long.pdf");
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    dialogs.expect_print(pdf);
    print_statistics_2d(pages.c, window, printer);
    const int count = pdf_pages(pdf);
    ASSERT_GE(count, 2);
    // Pages are split at form feeds. SkipEmptyParts drops the empty piece after the last one, so
    // each remaining piece is one page.
    const QStringList page_texts = pdf_text(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(page_texts.size(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(page_texts[i].contains("HEADERMISC")) << "page " << i;
    // The last data row, FixedRows() + 199, must be printed, so no rows are lost at the end.
    EXPECT_TRUE(pdf_text(pdf).contains(QStringLiteral("line%1").arg(grid.RowCount() - 1)));
}

TEST_F(statistics_report, single_grids_print_under_their_job_titles)
{
    const struct {
        TProfGrid* grid;
        QString title;
        const char* mark;
    } cases[] = {{pages.c.pg_extra_components, "Kerfwise - statistics", "MARKEXTRA"},
                 {pages.c.pg_edge_bands, ui_text(ui_texts.edge_bands), "MARKBANDS"},
                 {pages.c.pg_price, "Kerfwise - statistics", "MARKPRICE"}};
    // Each grid prints directly, with no section window. The only dialog is therefore the print
    // dialog, and record 0 carries the job title.
    for (const auto& c : cases) {
        TPrinter printer;
        const QString pdf = store.path(QString::fromLatin1(c.mark) + ".pdf");
        t_scripted_responder dialogs;
        dialogs.expect_print(pdf);
        print_statistics_grid(printer, *c.grid, c.title);
        EXPECT_EQ(dialogs.records().at(0).text, c.title);
        EXPECT_TRUE(pdf_text(pdf).contains(c.mark)) << c.mark;
    }
}

// --- the section windows ------------------------------------------------------

TEST_F(statistics_report, windows_start_checked_without_a_stored_key)
{
    TfPrintStatisticsOptions2D window2d;
    TfPrintStatisticsOptions1D window1d;
    // With no stored keys every box starts checked: eight sections in the 2D window and seven in
    // the 1D window.
    EXPECT_EQ(window2d.checked_count(), 8);
    EXPECT_EQ(window1d.checked_count(), 7);
}

TEST_F(statistics_report, stored_values_are_read_until_one_of_another_type)
{
    // Only the 2D cuts key is stored, as 0. The 1D window reads keys of its own, so its count
    // stays seven.
    store.write("<value name=\"PrintStatisticsCuts2D\" type=\"integer\">0</value>\n");
    {
        TfPrintStatisticsOptions2D window2d;
        TfPrintStatisticsOptions1D window1d;
        EXPECT_FALSE(window2d.cbTaieturi2D->isChecked());
        EXPECT_EQ(window2d.checked_count(), 7);
        EXPECT_EQ(window1d.checked_count(), 7);
        window2d.cbTaieturi2D->setChecked(false);
    }
    // Read in table order: the first two as stored, the third of another
    // type ends the reading, the rest keep their start.
    store.write("<value name=\"PrintStatisticsUtilizedParts2D\" type=\"integer\">0</value>\n"
                "<value name=\"PrintStatisticsUtilizedStock2D\" type=\"integer\">5</value>\n"
                "<value name=\"PrintStatisticsGarbageWaste2D\" type=\"string\">no</value>\n"
                "<value name=\"PrintStatisticsReusedWaste2D\" type=\"integer\">0</value>\n");
    TfPrintStatisticsOptions2D window;
    // Parts stored 0 is unchecked. Sheets stored 5 counts as checked, since any nonzero value
    // does. Disposed, stored as a string, stops the reading, so disposed and reused (stored 0)
    // keep their checked start.
    EXPECT_FALSE(window.cbUtilizedParts2D->isChecked());
    EXPECT_TRUE(window.cbUtilizedStock2D->isChecked());
    EXPECT_TRUE(window.cbGarbageWaste2D->isChecked());
    EXPECT_TRUE(window.cbReusedWaste2D->isChecked());
}

TEST_F(statistics_report, cancel_restores_the_boxes_and_destruction_writes_them)
{
    {
        TfPrintStatisticsOptions1D window;
        window.cbMiscel1D->setChecked(false);
        t_scripted_responder dialogs;
        // The first showing closes with OK and changes nothing. On the second, the callback flips
        // two boxes and clicks Cancel, which must restore the values from when that showing began.
        dialogs.expect_modal(mrOk);
        dialogs.expect_modal(mrCancel, [&](TForm&) {
            window.cbMiscel1D->setChecked(true);
            window.cb_results->setChecked(false);
            window.bbCancel->click();
        });
        EXPECT_EQ(window.ShowModal(), mrOk);
        EXPECT_EQ(window.ShowModal(), mrCancel);
        EXPECT_FALSE(window.cbMiscel1D->isChecked());
        EXPECT_TRUE(window.cb_results->isChecked());
    }
    // At the closing brace above, the window wrote its boxes: miscellaneous as integer 0 and
    // results as integer 1.
    QFile file(store.store_file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(stored.contains("name=\"PrintStatisticsMiscellaneous1D\" type=\"integer\">0<"));
    EXPECT_TRUE(stored.contains("name=\"PrintResults1D\" type=\"integer\">1<"));
    // A new window reads them back, so six of its seven boxes are checked.
    TfPrintStatisticsOptions1D again;
    EXPECT_FALSE(again.cbMiscel1D->isChecked());
    EXPECT_EQ(again.checked_count(), 6);
}

TEST_F(statistics_report, texts_follow_the_language_at_every_showing)
{
    ui_text_table_guard guard;
    TfPrintStatisticsOptions2D window;
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    dialogs.expect_modal(mrOk);
    window.ShowModal();
    EXPECT_EQ(window.windowTitle(), "Save/Print");
    EXPECT_EQ(window.cbTaieturi2D->text(), "Cuts");
    // The global texts change between the two showings. The second showing must use the new texts,
    // so they are applied at each ShowModal and not only once at construction.
    std::strcpy(ui_texts.cuts, "Schnitte");
    std::strcpy(ui_texts.cancel, "Abbrechen");
    window.ShowModal();
    EXPECT_EQ(window.cbTaieturi2D->text(), "Schnitte");
    EXPECT_EQ(window.bbCancel->text(), "Abbrechen");
}

// --- saving ----------------------------------------------------------------------

TEST_F(statistics_report, the_report_grid_stacks_titles_headers_rows_and_two_empty_rows)
{
    TfPrintStatisticsOptions2D window;
    check_only(window, {window.cb_summary, window.cbMiscel2D});
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    // Builds the report grid without saving it; the modal answer closes the section window.
    const std::unique_ptr<TProfGrid> report = build_statistics_report_2d(pages.c, window);
    ASSERT_TRUE(report);
    const TProfGrid& summary = *pages.c.pg_summary_2d;
    const TProfGrid& misc = *pages.c.pgMiscel2D;
    // Saving puts the summary before the other statistics.
    EXPECT_EQ(report->FixedRows(), 0);
    EXPECT_EQ(report->text(0, 0), "Summary");
    // Row 1 is the summary's heading row, copied over and set bold and italic.
    EXPECT_EQ(report->text(0, 1), summary.text(0, 0));
    EXPECT_TRUE(report->cell(0, 1).bold && report->cell(0, 1).italic);
    // Title at row 0, summary rows from 1, then one empty row. With a summary of 2 rows, rows 1–2
    // hold it, row 3 is empty and the miscellaneous title sits at row 4.
    const int misc_title = 1 + summary.RowCount() + 1;
    for (int row = 1 + summary.RowCount(); row < misc_title; ++row)
        for (int col = 0; col < report->ColCount(); ++col)
            EXPECT_TRUE(report->text(col, row).isEmpty());
    EXPECT_EQ(report->text(0, misc_title), "Other statistics");
    // The report ends with two empty rows.
    EXPECT_EQ(report->RowCount(), misc_title + 1 + misc.RowCount() + 2);
}

TEST_F(statistics_report, the_1d_results_are_saved_as_text_whatever_the_page_shows)
{
    TfPrintStatisticsOptions1D window;
    check_only(window, {window.cb_results});
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    int fills = 0;
    const std::unique_ptr<TProfGrid> report =
        build_statistics_report_1d(pages.c, window, [&](TProfGrid& grid) {
            ++fills;
            EXPECT_EQ(grid.ColCount(), pages.c.g_results_1d->ColCount());
            EXPECT_EQ(grid.FixedRows(), pages.c.g_results_1d->FixedRows());
            const int row = grid.RowCount() - 1;
            grid.set_text(1, row, "BAR TEXT");
        });
    ASSERT_TRUE(report);
    EXPECT_EQ(fills, 1);
    bool found = false;
    for (int row = 0; row < report->RowCount(); ++row)
        found = found || report->text(1, row) == "BAR TEXT";
    EXPECT_TRUE(found);
    // The on-screen mark must not reach the report, so the results rows come only from the
    // callback.
    for (int row = 0; row < report->RowCount(); ++row)
        EXPECT_NE(report->text(1, row), "MARKRESULTS1D");
}

class statistics_save : public statistics_report {
protected:
    // Saves the 2D report with only the summary checked to the path the
    // dialog answers.
    void save_summary(const QString& answer, int filter_index = 0)
    {
        TfPrintStatisticsOptions2D window;
        check_only(window, {window.cb_summary});
        TSaveDialog dialog;
        t_scripted_responder dialogs;
        // The save dialog is answered first and the section window second, the order in which the
        // save asks them.
        dialogs.expect_save(answer, filter_index);
        dialogs.expect_modal(mrOk);
        save_statistics_2d(pages.c, window, dialog);
        // The proposed name starts with the 2D prefix, followed by digits that begin with 20. The
        // default extension is xlsx.
        EXPECT_TRUE(dialogs.records().at(0).file_name.startsWith("Statistics_2D_20"));
        EXPECT_EQ(dialogs.records().at(0).default_ext, "xlsx");
    }
};

TEST_F(statistics_save, a_csv_report_holds_bom_titles_copied_headers_and_two_empty_rows)
{
    const QString path = store.path("report.csv");
    save_summary(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Split at LF after the three BOM bytes. Five CRLF lines leave a sixth, empty piece after the
    // last LF.
    const QList<QByteArray> lines = bytes.mid(3).split('\n');
    // Title, the summary's header row, its data row, two empty rows; every
    // line ends with CR LF.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("Summary"));
    // The summary's header row is copied, and its first heading is #.
    EXPECT_TRUE(lines[1].startsWith("#"));
    EXPECT_TRUE(lines[2].contains("MARKSUMMARY2D"));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    // The first empty row holds only separators and the trailing CR, so the separator count plus
    // one equals its length.
    EXPECT_TRUE(lines[3].count(',') + lines[3].count(';') + 1 == lines[3].size());
    EXPECT_TRUE(lines[5].isEmpty());
}

TEST_F(statistics_save, an_upper_case_csv_name_is_written_as_text)
{
    // The extension is matched without regard to case, so this name is also written as CSV text.
    const QString path = store.path("REPORT.CSV");
    save_summary(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF" "Summary"));
}

TEST_F(statistics_save, a_workbook_reads_back_and_a_bare_name_becomes_one)
{
    // A name with no extension is saved as an .xlsx workbook, and its first sheet is read back.
    save_summary(store.path("report"));
    const QString path = store.path("report.xlsx");
    ASSERT_TRUE(QFile::exists(path));
    t_workbook_table table;
    std::string error;
    ASSERT_TRUE(read_workbook_first_sheet(path.toStdString(), table, error, '.')) << error;
    ASSERT_GE(table.size(), 3u);
    EXPECT_EQ(table[0][0], "Summary");
    EXPECT_EQ(table[1][0], "#");
    bool found = false;
    for (const std::string& cell : table[2])
        found = found || cell == "MARKSUMMARY2D";
    EXPECT_TRUE(found);
}

TEST_F(statistics_save, a_target_that_cannot_be_written_is_reported)
{
    // The folder does not exist, so the write fails. The message dialog must name the path, and no
    // file may appear.
    const QString path = store.path("missing/folder/report.csv");
    TfPrintStatisticsOptions2D window;
    TSaveDialog dialog;
    t_scripted_responder dialogs;
    dialogs.expect_save(path);
    dialogs.expect_modal(mrOk);
    dialogs.expect_message(mrOk);
    save_statistics_2d(pages.c, window, dialog);
    EXPECT_EQ(dialogs.records().back().text, "Cannot save the file: " + path);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(statistics_save, every_cancel_writes_nothing)
{
    TfPrintStatisticsOptions2D window;
    TSaveDialog dialog;
    const QString path = store.path("cancelled.csv");
    {
        t_scripted_responder dialogs;
        // An empty answer to the save dialog ends the save before the section window is shown.
        dialogs.expect_save(QString());
        save_statistics_2d(pages.c, window, dialog);
    }
    {
        t_scripted_responder dialogs;
        dialogs.expect_save(path);
        dialogs.expect_modal(mrCancel);
        save_statistics_2d(pages.c, window, dialog);
    }
    {
        t_scripted_responder dialogs;
        dialogs.expect_save(path);
        // OK with every box unchecked must also write nothing.
        dialogs.expect_modal(mrOk, [&](TForm&) { check_only(window, {}); });
        save_statistics_2d(pages.c, window, dialog);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(statistics_save, a_single_grid_is_saved_as_it_stands)
{
    TSaveDialog dialog;
    const QString path = store.path("price.csv");
    // A single grid is saved without a section window, so the save dialog is the only dialog.
    t_scripted_responder dialogs;
    dialogs.expect_save(path);
    save_statistics_grid(*pages.c.pg_price, dialog, ui_text(ui_texts.price));
    EXPECT_TRUE(dialogs.records().at(0).file_name.startsWith("Price_20"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("MARKPRICE"));
}

// A word of a printed PDF and its box, with the size of its page, in
// points.
struct pdf_word {
    // Page number as pdftotext gives it.
    int page = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    QString text;
    // Stays zero when no page row was read for this page.
    double page_width = 0;
    double page_height = 0;
};

std::vector<pdf_word> pdf_words(const QString& path)
{
    std::vector<pdf_word> words;
    std::map<int, std::pair<double, double>> page_sizes;
    // pdftotext -tsv writes one tab-separated row per page, block, line and word. Fields 6 to 9
    // are left, top, width and height, and field 11 is the text.
    const QString tsv = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-tsv"), path, QStringLiteral("-")});
    for (const QString& line : tsv.split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Rows with fewer than twelve fields are skipped. The column-name row fails both level
        // checks below.
        if (f.size() < 12)
            continue;
        // Level 1 rows are pages, level 5 rows words; the others are blocks
        // and lines.
        if (f[0] == QLatin1String("1"))
            page_sizes[f[1].toInt()] = {f[8].toDouble(), f[9].toDouble()};
        // Word rows whose text starts with ### are markers, not printed words.
        if (f[0] != QLatin1String("5") || f[11].startsWith(QLatin1String("###")))
            continue;
        // The right edge is left plus width, and the bottom is top plus height.
        const double left = f[6].toDouble();
        const double top = f[7].toDouble();
        // Ligatures of the font come out as one character each.
        words.push_back({f[1].toInt(), left, top, left + f[8].toDouble(), top + f[9].toDouble(),
                         f[11].normalized(QString::NormalizationForm_KC)});
    }
    // Sizes are joined after the loop, so this step does not depend on a page's row coming before
    // its words.
    for (pdf_word& w : words)
        if (const auto size = page_sizes.find(w.page); size != page_sizes.end()) {
            w.page_width = size->second.first;
            w.page_height = size->second.second;
        }
    return words;
}

// Prints every section of the report with the grids as the program sets
// them up, in the language of the moment.
QString print_every_section(statistics_pages& pages, const QString& pdf, bool one_d)
{
    // The window keeps its stored or starting boxes. With no stored keys every section prints.
    TPrinter printer;
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk);
    dialogs.expect_print(pdf);
    if (one_d) {
        TfPrintStatisticsOptions1D window;
        print_statistics_1d(pages.c, window, printer);
    } else {
        TfPrintStatisticsOptions2D window;
        print_statistics_2d(pages.c, window, printer);
    }
    return pdf;
}

// On paper a heading cut by its column cannot be read: every word of every
// heading must be printed whole, apart from its neighbours, on the page.
TEST_F(statistics_report, every_heading_prints_whole_in_every_section)
{
    ui_text_table_guard table_guard;
    for (const char* language : {"English", "German"}) {
        // set_up runs again after each load, so the grid headings are those of that language.
        load_ui_language(language);
        pages.set_up(app_settings.ui_settings.columns);
        for (const bool one_d : {false, true}) {
            SCOPED_TRACE(std::string(language) + (one_d ? " 1D" : " 2D"));
            const QString pdf = print_every_section(pages, store.path(QStringLiteral("headings.pdf")), one_d);
            const std::vector<pdf_word> words = pdf_words(pdf);
            ASSERT_FALSE(words.empty());
            QStringList printed;
            for (const pdf_word& w : words)
                printed << w.text;
            // Padded with spaces so that the contains check below matches whole words only.
            const QString all = QLatin1Char(' ') + printed.join(QLatin1Char(' ')) + QLatin1Char(' ');

            const std::vector<TProfGrid*> grids =
                one_d ? std::vector<TProfGrid*>{pages.c.pgUtilizedParts1D, pages.c.pgUtilizedStock1D,
                                                pages.c.pgGarbageWaste1D, pages.c.pgReusedWaste1D,
                                                pages.c.pgMaterialStatistics1D, pages.c.pgMiscel1D}
                      : std::vector<TProfGrid*>{pages.c.pgUtilizedParts2D, pages.c.pgUtilizedStock2D,
                                                pages.c.pgGarbageWaste2D, pages.c.pgReusedWaste2D,
                                                pages.c.pgMaterialStatistics2D, pages.c.g_cuts_2d,
                                                pages.c.pgMiscel2D, pages.c.pg_summary_2d};
            // Each word of every shown heading cell must appear as a whole printed word. A heading
            // cut inside its cell loses part of a word and fails.
            for (const TProfGrid* grid : grids)
                for (int row = 0; row < grid->FixedRows(); ++row)
                    for (int col = 0; col < grid->ColCount(); ++col) {
                        if (!grid->column_visible(col))
                            continue;
                        for (const QString& word : grid->text(col, row).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                            EXPECT_TRUE(all.contains(QLatin1Char(' ') + word + QLatin1Char(' ')))
                                << word.toStdString() << " of " << grid->text(col, row).toStdString();
                    }

            // A word cut by its cell runs under its neighbour's text or off
            // the grid: no two words overlap and none leaves the margins.
            const double page_width = 595.0;
            for (std::size_t i = 0; i < words.size(); ++i) {
                const pdf_word& a = words[i];
                EXPECT_GE(a.left, page_width * 0.05 - 1) << a.text.toStdString();
                EXPECT_LE(a.right, page_width * 0.95 + 1) << a.text.toStdString();
                for (std::size_t j = i + 1; j < words.size(); ++j) {
                    const pdf_word& b = words[j];
                    // A positive overlap both across and down means the two boxes intersect. The
                    // 0.5 point allowance lets boxes that only touch pass.
                    const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
                    const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                    EXPECT_FALSE(a.page == b.page && across > 0.5 && down > 0.5)
                        << a.text.toStdString() << " over " << b.text.toStdString();
                }
            }
        }
    }
}

// Whatever the length of the section before it, a section's title is
// printed on the page of its grid's first rows, never alone at a page's foot.
TEST_F(statistics_report, a_title_stays_with_the_first_rows_of_its_grid)
{
    TfPrintStatisticsOptions2D window;
    check_only(window, {window.cbReusedWaste2D, window.cbMaterialStatistics2D});
    const QString title = pages.c.tsMaterialStatistics2D->Caption();
    TProfGrid& before = *pages.c.pgReusedWaste2D;
    // Rows enough to bring the next title down over the whole foot of the
    // first page.
    for (int rows = 30; rows <= 56; ++rows) {
        SCOPED_TRACE(rows);
        // The count is set from scratch each round, so rows of the previous round do not pile up.
        before.setRowCount(before.FixedRows() + rows);
        for (int row = before.FixedRows(); row < before.RowCount(); ++row)
            before.set_text(1, row, QStringLiteral("r%1").arg(row));
        TPrinter printer;
        const QString pdf = store.path(QStringLiteral("title%1.pdf").arg(rows));
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrOk);
        dialogs.expect_print(pdf);
        print_statistics_2d(pages.c, window, printer);
        const QStringList page_texts = pdf_text(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        int pages_with_title = 0;
        for (const QString& page : page_texts) {
            const QStringList lines = page.split(QLatin1Char('\n'));
            // A title line is one whose trimmed text equals the caption exactly. The caption
            // inside a longer line does not count.
            const bool has_title =
                std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed() == title; });
            if (!has_title)
                continue;
            ++pages_with_title;
            // The page with the title must also hold the grid's first data row, which carries the
            // mark.
            EXPECT_TRUE(page.contains(QStringLiteral("MARKMATERIAL2D")));
        }
        // Exactly one page has the title: it is neither left alone at a foot nor printed twice.
        EXPECT_EQ(pages_with_title, 1);
    }
}

// A job whose sixty parts go on one sheet: its cut list and its summary
// are each one row far taller than a page. On paper every line of those
// rows must be there once, within the page's margins.
TEST_F(statistics_report, rows_taller_than_a_page_print_every_line_once)
{
    app_settings.show_results.set_defaults();
    t_cutting_engine engine;
    make_quick(engine);
    // Sixty distinct sizes, 200+7i by 100+3i, from 200×100 up to 613×277.
    for (int i = 0; i < 60; ++i)
        add_part(engine, "Oak", std::to_string(200 + 7 * i).c_str(), std::to_string(100 + 3 * i).c_str(), 1);
    // Three 2800 by 2070 sheets. The piece count asserted below requires all sixty parts to land
    // on one sheet.
    add_stock(engine, "Oak", "2800", "2070", 3);
    // An error code of 0 means every material ran.
    ASSERT_EQ(engine.run_all_materials([] {}, 1, 0).error_code, 0);
    engine.compute_statistics_2d();
    fill_statistics_2d(pages.c, engine, app_settings);
    // The column widths the main window gives these grids.
    TProfGrid& cuts = *pages.c.g_cuts_2d;
    TProfGrid& summary = *pages.c.pg_summary_2d;
    for (TProfGrid* grid : {pages.c.pgUtilizedParts2D, pages.c.pgUtilizedStock2D, pages.c.pgReusedWaste2D,
                            pages.c.pgGarbageWaste2D, pages.c.pgMaterialStatistics2D, &cuts})
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->set_column_width(col, 70);
    // Column 6 holds the cut list, whose lines are gathered below.
    cuts.set_column_width(6, 300);
    for (int col = 0; col < pages.c.pgMiscel2D->ColCount(); ++col)
        pages.c.pgMiscel2D->set_column_width(col, 200);
    for (int col = 0; col < summary.ColCount(); ++col)
        summary.set_column_width(col, col >= 6 ? 150 : 70);

    // The lines that must be printed: every cut, the pieces and the
    // offcuts of every layout, as the grids hold them.
    std::map<QStringList, int> expected;
    int cut_lines = 0;
    bool end_line = false;
    // count is optional; it tallies the lines of one column as a size check.
    const auto expect_lines = [&](const TProfGrid& grid, int col, int* count) {
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            for (const QString& line : grid.text(col, row).split(QLatin1Char('\n'))) {
                // Cut lists end their lines with carriage returns too.
                const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (words.isEmpty())
                    continue;
                // Lines are compared as word lists, so a difference in spacing between the grid
                // and the PDF does not matter.
                ++expected[words];
                if (count)
                    ++*count;
                end_line = end_line || line.contains(QStringLiteral("End of the sheet"));
            }
    };
    expect_lines(cuts, 6, &cut_lines);
    ASSERT_TRUE(end_line) << "the cut list ends its sheet";
    int piece_lines = 0;
    int waste_lines = 0;
    expect_lines(summary, 6, &piece_lines);
    expect_lines(summary, 7, &waste_lines);
    // Sixty piece lines show that the single summary row holds every part.
    ASSERT_EQ(piece_lines, 60) << "one sheet holds every part";
    ASSERT_GT(cut_lines, 60) << "a cut list longer than a page";
    ASSERT_GT(waste_lines, 40) << "a list of offcuts longer than a page";

    const QString pdf = print_every_section(pages, store.path(QStringLiteral("tall.pdf")), false);
    const std::vector<pdf_word> words = pdf_words(pdf);
    ASSERT_FALSE(words.empty());

    // Printed lines: the words of a page at one height, left to right.
    std::map<std::pair<int, int>, std::vector<const pdf_word*>> printed_lines;
    for (const pdf_word& w : words)
        printed_lines[{w.page, static_cast<int>(std::lround(w.top))}].push_back(&w);
    std::map<QStringList, int> found;
    for (auto& [at, line] : printed_lines) {
        std::sort(line.begin(), line.end(), [](const pdf_word* a, const pdf_word* b) { return a->left < b->left; });
        // At each position the longest expected line that matches wins and its words are consumed.
        // Words that match nothing, such as headings, are stepped over one at a time.
        for (std::size_t i = 0; i < line.size();) {
            std::size_t matched = 0;
            for (const auto& [expected_words, count] : expected) {
                const auto n = static_cast<std::size_t>(expected_words.size());
                // Lines no longer than the best match so far, or running past the end, are
                // skipped.
                if (i + n > line.size() || n <= matched)
                    continue;
                bool same = true;
                for (std::size_t k = 0; k < n && same; ++k)
                    same = line[i + k]->text == expected_words[static_cast<qsizetype>(k)];
                if (same)
                    matched = n;
            }
            if (matched == 0) {
                ++i;
                continue;
            }
            QStringList key;
            for (std::size_t k = 0; k < matched; ++k)
                key << line[i + k]->text;
            ++found[key];
            i += matched;
        }
    }
    // Each line must be found exactly as often as the grids hold it. A line dropped or printed
    // twice at a page break fails.
    for (const auto& [line, count] : expected)
        EXPECT_EQ(found[line], count) << line.join(' ').toStdString();

    // Nothing beyond the margins of a twentieth of the page.
    for (const pdf_word& w : words) {
        // The page height must have been read, or the margin checks below would test against zero.
        ASSERT_GT(w.page_height, 0) << "no size read for page " << w.page;
        const double width = w.page_width;
        const double height = w.page_height;
        EXPECT_GE(w.left, width * 0.05 - 1) << w.text.toStdString();
        EXPECT_LE(w.right, width * 0.95 + 1) << w.text.toStdString();
        EXPECT_GE(w.top, height * 0.05 - 1) << w.text.toStdString() << " on page " << w.page;
        EXPECT_LE(w.bottom, height * 0.95 + 1) << w.text.toStdString() << " on page " << w.page;
    }
}

}  // namespace
