// The results toolbar's statistics branches and the parts grid's Label
// button on the real main window, printed to PDF files.
//
// With KERFWISE_SCREENSHOT_DIR set, the edge bands and price pages of a
// job with priced bands are saved there as edge-bands-and-price.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QToolButton>
#include <cstdlib>

#include "../engine/engine_jobs.h"
#include "main_window_fixture.h"
#include "app/program_parts_windows.h"
#include "reports/reports.h"
#include "ui/page_control.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"

namespace {

// Runs the external pdftotext tool to standard output ("-") and waits up to 30 seconds. It returns
// an empty string when the tool writes nothing. -layout keeps each table row on one line for
// printed_line_with.
QString pdf_text(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class main_window_reports : public main_window_fixture {
protected:
    main_window_reports()
    {
        // The print and label commands reach these windows through globals, so they are created
        // before any test runs.
        f_main_window = &window();
        // The windows are parented to the main window. Deleting them first in the destructor
        // detaches them from it, so the window does not delete them a second time.
        fPrintStatisticsOptions2D = new TfPrintStatisticsOptions2D(&window());
        fPrintStatisticsOptions1D = new TfPrintStatisticsOptions1D(&window());
        f_adhesive_labels_parts_settings_window = new Tf_adhesive_labels_parts_settings_window(&window());
        f_adhesive_labels_stock_settings_window = new Tf_adhesive_labels_stock_settings_window(&window());
        set_parts_neighbour_windows(&parts_windows);
    }
    ~main_window_reports() override
    {
        // Globals are cleared in the reverse order of setup, so none is left pointing at a deleted
        // window.
        set_parts_neighbour_windows(nullptr);
        delete f_adhesive_labels_stock_settings_window;
        f_adhesive_labels_stock_settings_window = nullptr;
        delete f_adhesive_labels_parts_settings_window;
        f_adhesive_labels_parts_settings_window = nullptr;
        delete fPrintStatisticsOptions1D;
        fPrintStatisticsOptions1D = nullptr;
        delete fPrintStatisticsOptions2D;
        fPrintStatisticsOptions2D = nullptr;
        f_main_window = nullptr;
    }

    QString path(const char* name) const { return QString::fromStdString(folder_.file(name)); }

    // The statistics page shown with the given page of it.
    void show_statistics_page(TTabSheet* page)
    {
        Tf_main_window& w = window();
        // The statistics tab and the given page are both made visible and active, because print
        // and save act on the page that is shown.
        w.ts_statistics->setTabVisible(true);
        page->setTabVisible(true);
        w.pc_results->setActivePage(w.ts_statistics);
        w.pc_statistics->setActivePage(page);
    }

    t_program_parts_windows parts_windows;
};

TEST_F(main_window_reports, print_and_save_follow_the_statistics_page_shown)
{
    Tf_main_window& w = window();
    // Marker texts in the first data rows let the test find each grid in the printed PDF and the
    // saved CSV.
    w.pg_price->set_text(1, w.pg_price->FixedRows(), "PRICEMARK");
    w.pgMiscel1D->set_text(1, w.pgMiscel1D->FixedRows(), "MISC1DMARK");

    show_statistics_page(w.ts_price);
    const QString price_pdf = path("price.pdf");
    // The price page prints straight to the print dialog, with no options window.
    dialogs_.expect_print(price_pdf);
    w.results_print_tbClick();
    EXPECT_EQ(w.PrintDialog1->Title(), "Kerfwise - statistics");
    EXPECT_TRUE(pdf_text(price_pdf).contains("PRICEMARK"));

    show_statistics_page(w.ts_stats_1D);
    const QString report_pdf = path("1d.pdf");
    dialogs_.expect_modal(mrOk, [](TForm&) {
        // In the 1D options window only the Miscel section stays checked.
        for (const auto& section : fPrintStatisticsOptions1D->sections())
            section.box->setChecked(section.box == fPrintStatisticsOptions1D->cbMiscel1D);
    });
    dialogs_.expect_print(report_pdf);
    w.results_print_tbClick();
    EXPECT_EQ(w.PrintDialog1->Title(), "Kerfwise - 1D statistics");
    EXPECT_TRUE(pdf_text(report_pdf).contains("MISC1DMARK"));

    const QString csv = path("misc.csv");
    // Saving asks for the file name before the options window, the reverse of printing, and the
    // .csv name picks CSV.
    dialogs_.expect_save(csv);
    dialogs_.expect_modal(mrOk);
    w.results_save_tbClick();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("MISC1DMARK"));

    show_statistics_page(w.ts_edge_bands);
    // Even a cancelled save records the suggested name, which starts with the page's name.
    dialogs_.expect_save(QString());
    w.results_save_tbClick();
    EXPECT_TRUE(dialogs_.records().back().file_name.startsWith("Edge bands_"));
}

TEST_F(main_window_reports, every_statistics_page_has_its_print_and_save)
{
    Tf_main_window& w = window();
    const struct {
        TTabSheet* page;
        bool options_window;
        QString title;
        QString name;
    } pages[] = {{w.ts_stats_2D, true, "Kerfwise - statistics 2D", "Statistics_2D_"},
                 {w.ts_stats_1D, true, "Kerfwise - 1D statistics", "Statistics_1D_"},
                 {w.ts_extra_components, false, "Kerfwise - statistics", "Extra Components_"},
                 {w.ts_edge_bands, false, "Edge bands", "Edge bands_"},
                 {w.ts_price, false, "Kerfwise - statistics", "Price_"}};
    // Each page is cancelled at its first window or dialog, so nothing is written, but the title
    // and the suggested name are still checked.
    for (const auto& c : pages) {
        show_statistics_page(c.page);
        // Cancelled at the first window or dialog: nothing printed or saved.
        if (c.options_window)
            dialogs_.expect_modal(mrCancel);
        else
            dialogs_.expect_print(QString());
        w.results_print_tbClick();
        EXPECT_EQ(w.PrintDialog1->Title(), c.title) << c.title.toStdString();
        dialogs_.expect_save(QString());
        w.results_save_tbClick();
        EXPECT_TRUE(dialogs_.records().back().file_name.startsWith(c.name)) << c.name.toStdString();
        EXPECT_EQ(dialogs_.records().back().filter, "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv");
    }
    // The 1D results page prints and saves its grid instead.
    w.ts_results_1d->setTabVisible(true);
    w.pc_results->setActivePage(w.ts_results_1d);
    ASSERT_EQ(w.pc_results->ActivePage(), w.ts_results_1d);
    dialogs_.expect_print(QString());
    w.results_print_tbClick();
    EXPECT_EQ(w.PrintDialog1->Title(), "Kerfwise - Results");
    dialogs_.expect_save(QString());
    w.results_save_tbClick();
    EXPECT_TRUE(dialogs_.records().back().file_name.startsWith("Results_KWF5_"));
}

// The printed line that holds the text, or an empty one.
QString printed_line_with(const QString& printed, const QString& text)
{
    // simplified() collapses the layout's spacing to single spaces, so callers can compare the
    // line with strings like "Maple 1210 605".
    for (const QString& line : printed.split(QLatin1Char('\n')))
        if (line.contains(text))
            return line.simplified();
    return QString();
}

TEST_F(main_window_reports, edge_band_costs_reach_their_page_the_price_total_and_the_prints)
{
    // The tolerance is 5, Maple costs 0.5 and PVC costs 2.0. The one 600 x 400 piece cannot rotate
    // and has Maple on two edges, PVC on one and an unknown band on the last.
    make_quick(engine_);
    engine_.parameters.rectangular.edge_band_tollerance = frac("5");
    for (auto [name, price] : {std::pair{"Maple", 0.5}, std::pair{"PVC", 2.0}}) {
        t_edge_band_fractional& band = engine_.edge_bands.items.emplace_back();
        band.name.assign_utf8(name);
        band.price = price;
    }
    t_part_fractional_or_true_shape& part = add_part(engine_, "Oak", "600", "400", 1);
    part.allow_rotation = 0;
    part.edge_band = t_edge_bands_4_edges_type(u"Maple", u"PVC", u"Maple", u"Ghost");
    add_stock(engine_, "Oak", "1000", "1000", 1).price = 30.0;
    ASSERT_EQ(engine_.run_all_materials(nullptr, 0, 0).error_code, 0);
    Tf_main_window& w = window();
    w.show_results();

    // Length used (sides plus tolerance) times the price per unit of length;
    // a band the catalogue lacks costs nothing.
    const struct {
        const char* name;
        const char* length;
        double cost;
        const char* printed;
    } bands[] = {{"Maple", "1210", 605.0, "Maple 1210 605"},
                 {"PVC", "405", 810.0, "PVC 405 810"},
                 {"Ghost", "405", 0.0, "Ghost 405 0"}};
    const TProfGrid& grid = *w.pg_edge_bands;
    ASSERT_EQ(grid.RowCount() - grid.FixedRows(), 3);
    for (int i = 0; i < 3; ++i) {
        const int row = grid.FixedRows() + i;
        EXPECT_EQ(grid.text(1, row), bands[i].name);
        EXPECT_EQ(grid.text(2, row), bands[i].length);
        EXPECT_EQ(grid.text(3, row), QString::number(bands[i].cost)) << bands[i].name;
    }
    ASSERT_TRUE(w.ts_price->TabVisible());
    const TProfGrid& price = *w.pg_price;
    const double rectangular = price.value(1, 1).toDouble();
    EXPECT_GT(rectangular, 0.0);
    // Row 3 holds the edge bands total, 605 + 810 = 1415, and row 5 holds the grand total, which
    // adds it to the rectangular cost in row 1.
    EXPECT_DOUBLE_EQ(price.value(1, 3).toDouble(), 1415.0);
    EXPECT_DOUBLE_EQ(price.value(1, 5).toDouble(), rectangular + 1415.0);

    show_statistics_page(w.ts_edge_bands);
    const QString bands_pdf = path("bands.pdf");
    dialogs_.expect_print(bands_pdf);
    w.results_print_tbClick();
    const QString printed_bands = pdf_text(bands_pdf);
    for (const auto& band : bands)
        EXPECT_TRUE(printed_line_with(printed_bands, band.name).endsWith(band.printed)) << printed_bands.toStdString();

    show_statistics_page(w.ts_price);
    const QString price_pdf = path("price.pdf");
    dialogs_.expect_print(price_pdf);
    w.results_print_tbClick();
    const QString printed_price = pdf_text(price_pdf);
    EXPECT_TRUE(printed_line_with(printed_price, "Edge bands").contains("1415")) << printed_price.toStdString();
    EXPECT_TRUE(printed_line_with(printed_price, "Total").contains(price.text(1, 5))) << printed_price.toStdString();
    EXPECT_NE(price.text(1, 5), price.text(1, 1));

    // Screenshots are taken only when the variable names a folder, and events are processed before
    // each grab so the page shown is painted.
    if (const char* folder = std::getenv("KERFWISE_SCREENSHOT_DIR")) {
        w.pcMain->setCurrentWidget(w.tsResults);
        show_statistics_page(w.ts_edge_bands);
        QApplication::processEvents();
        const QPixmap bands_page = w.grab();
        show_statistics_page(w.ts_price);
        QApplication::processEvents();
        const QPixmap price_page = w.grab();
        EXPECT_TRUE(save_one_above_the_other(bands_page, price_page, QDir(folder).filePath("edge-bands-and-price.png")));
    }
}

TEST_F(main_window_reports, the_parts_label_button_prints_the_demand_labels)
{
    Tf_main_window& w = window();
    TProfGrid& grid = *w.sgParts;
    const t_parts_columns& p = app_settings.ui_settings.columns.parts;
    grid.setRowCount(grid.FixedRows() + 2);
    const char* lengths[] = {"600", "700"};
    // A width of 0 makes RAIL count as a 1D piece, which the settings window shows as 1D: 1 beside
    // 2D: 2 for the two DOORs.
    const char* widths[] = {"400", "0"};
    const char* labels[] = {"DOOR", "RAIL"};
    const int quantities[] = {2, 1};
    for (int r = 0; r < 2; ++r) {
        const int row = grid.FixedRows() + r;
        grid.set_text(0, row, QString::number(r + 1));
        grid.set_text(p.length.position, row, lengths[r]);
        grid.set_text(p.width.position, row, widths[r]);
        grid.set_text(p.quantity.position, row, QString::number(quantities[r]));
        grid.set_text(p.label.position, row, labels[r]);
        // The use box is set only where the cell has one.
        if (grid.has_check_box(p.use_it.position, row))
            grid.set_checked(p.use_it.position, row, true);
    }
    // The labels button is enabled only after the toolbar is refreshed for the typed rows.
    w.update_parts_toolbar();
    ASSERT_TRUE(w.parts_labels_print_tb->isEnabled());
    app_settings.show_results.my_company.name = my_w_string(u"ACME Joinery");
    const QString pdf = path("parts.pdf");
    dialogs_.expect_modal(mrOk, [](TForm&) {
        Tf_adhesive_labels_parts_settings_window& labels = *f_adhesive_labels_parts_settings_window;
        EXPECT_EQ(labels.lNr2D->text(), "2");
        EXPECT_EQ(labels.lNr1D->text(), "1");
    });
    dialogs_.expect_print(pdf);
    w.parts_labels_print_tb->click();
    EXPECT_EQ(w.pdStickers->Title(), "Adhesive labels-PIECES");
    const QString text = pdf_text(pdf);
    // One label per piece, so DOOR appears twice, RAIL once, and the company name on all three
    // labels.
    EXPECT_EQ(text.count("DOOR"), 2);
    EXPECT_EQ(text.count("RAIL"), 1);
    EXPECT_EQ(text.count("ACME Joinery"), 3);
}

TEST_F(main_window_reports, projects_take_their_label_layouts_from_the_windows_and_show_them_there)
{
    Tf_main_window& w = window();
    f_adhesive_labels_parts_settings_window->udRows->setPosition(4);
    f_adhesive_labels_stock_settings_window->udColumns->setPosition(2);
    const QString service = path("service.xml");
    dialogs_.expect_save(service);
    // Saving everything copies the layouts from the two windows into the settings.
    w.save_everything();
    EXPECT_EQ(app_settings.show_results.demand_labels.num_rows, 4);
    EXPECT_EQ(app_settings.show_results.inventory_labels.num_cols, 2);

    // Opening shows the layouts in their windows.
    f_adhesive_labels_parts_settings_window->udRows->setPosition(9);
    app_settings.show_results.demand_labels.num_rows = 6;
    dialogs_.expect_open(service);
    w.load_everything();
    EXPECT_EQ(f_adhesive_labels_parts_settings_window->udRows->Position(), 6);
    EXPECT_EQ(f_adhesive_labels_stock_settings_window->udColumns->Position(), 2);
}

}  // namespace
