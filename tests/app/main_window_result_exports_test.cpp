// The results toolbar after a small run of sheets and bars: every handler
// on every page reaches its own worker (seen by the first dialog or window
// it opens, which is cancelled, and the print job's title), and the
// pictures, tables and layout prints of the 2D and 1D pages reach their
// files.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

#include "../engine/engine_jobs.h"
#include "exchange/export_dxf_options_1d_window.h"
#include "exchange/export_dxf_options_2d_window.h"
#include "exchange/image_size_window.h"
#include "main_window_fixture.h"
#include "reports/adhesive_labels_settings_windows.h"
#include "reports/print_options_2d_window.h"
#include "reports/reports.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"

namespace {

int pdf_pages(const QString& pdf)
{
    // The wait's result is not checked: if pdfinfo is missing, hangs past 30 seconds or prints no
    // "Pages:" line, the function returns -1, which never equals an expected page count.
    QProcess process;
    process.start("pdfinfo", {pdf});
    process.waitForFinished(30000);
    const QRegularExpressionMatch m =
        QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Builds the option and settings windows that the result handlers show, parents them to the main
// window, and stores each one in its global pointer. The handlers open these windows, and the
// modal callbacks compare what opened with them, for example to tell the two DXF windows apart by
// address.
class result_exports_command_test : public main_window_fixture {
protected:
    result_exports_command_test()
    {
        f_main_window = &window();
        f_export_dxf_options_2d_window = new Tf_export_dxf_options_2d_window(&window());
        f_export_dxf_options_1d_window = new Tf_export_dxf_options_1d_window(&window());
        f_adhesive_labels_parts_settings_window = new Tf_adhesive_labels_parts_settings_window(&window());
        fPrintStatisticsOptions2D = new TfPrintStatisticsOptions2D(&window());
        fPrintStatisticsOptions1D = new TfPrintStatisticsOptions1D(&window());
        f_print_options_2d_window = new Tf_print_options_2d_window(&window());
        f_image_size_window = new Tf_image_size_window(&window());
    }
    // Deletes the windows in the reverse order of creation and nulls each global, so no pointer to
    // a deleted window survives into a later test. f_main_window is only cleared here, not
    // deleted.
    ~result_exports_command_test() override
    {
        delete f_image_size_window;
        f_image_size_window = nullptr;
        delete f_print_options_2d_window;
        f_print_options_2d_window = nullptr;
        delete fPrintStatisticsOptions1D;
        fPrintStatisticsOptions1D = nullptr;
        delete fPrintStatisticsOptions2D;
        fPrintStatisticsOptions2D = nullptr;
        delete f_adhesive_labels_parts_settings_window;
        f_adhesive_labels_parts_settings_window = nullptr;
        delete f_export_dxf_options_1d_window;
        f_export_dxf_options_1d_window = nullptr;
        delete f_export_dxf_options_2d_window;
        f_export_dxf_options_2d_window = nullptr;
        f_main_window = nullptr;
    }

    // Oak parts go onto 1000x800 sheets and become the 2D results. Pine parts, given a width of
    // "0", go onto 3000 bars and become the 1D results. The counts are checked with EXPECT, so a
    // short run is reported but the test goes on. The two grid callbacks are then replaced, so the
    // 1D page's print and save only bump counters and never reach a printer or a file.
    Tf_main_window& window_with_results()
    {
        make_quick(engine_);
        add_part(engine_, "Oak", "700", "500", 3, "door");
        add_part(engine_, "Oak", "300", "200", 2, "shelf");
        add_stock(engine_, "Oak", "1000", "800", 5);
        add_part(engine_, "Pine", "1700", "0", 2, "rail");
        add_part(engine_, "Pine", "450", "0", 5, "post");
        add_stock(engine_, "Pine", "3000", "0", 5);
        engine_.run_all_materials(nullptr, 0, 0);
        EXPECT_TRUE(engine_.sheets_2d && engine_.sheets_2d->count >= 2);
        EXPECT_TRUE(engine_.bars_1d && engine_.bars_1d->count >= 1);
        Tf_main_window& w = window();
        w.show_results();
        QApplication::processEvents();
        // The 1D grid's own print and save, seen by their calls.
        w.print_results_1d_grid = [this] {
            ++grid_prints_;
            // The title is read inside the callback because the case table compares the job title
            // PrintDialog1 held at the moment the grid print was reached.
            print_title_ = window().PrintDialog1->Title();
        };
        w.save_results_1d_grid = [this] { ++grid_saves_; };
        return w;
    }

    // Statistics pages sit inside pc_statistics on the ts_statistics tab. The outer control
    // therefore has to switch to ts_statistics before the inner page can be made current. Every
    // other page is made current directly on pc_results. Each page is made visible first, so a
    // page the results left hidden can still be shown.
    void show_page(TTabSheet* page)
    {
        Tf_main_window& w = window();
        if (page->PageControl() == w.pc_statistics) {
            w.pc_results->setActivePage(w.ts_statistics);
            page->setTabVisible(true);
            w.pc_statistics->setActivePage(page);
        } else {
            page->setTabVisible(true);
            w.pc_results->setActivePage(page);
        }
        ASSERT_TRUE(w.pc_results->ActivePage() == page || w.pc_statistics->ActivePage() == page);
    }

    // The full path of a file with this name in the fixture's folder_.
    QString path(const char* name) const { return QString::fromStdString(folder_.file(name)); }

    // These counters are bumped only by the replaced 1D grid callbacks. Tests compare their change
    // across one handler call, never their absolute value.
    int grid_prints_ = 0;
    int grid_saves_ = 0;
    QString print_title_;
};

// What a handler did on a page: the first dialog it opened (cancelled) or
// the 1D grid's call.
enum class reaction { nothing, modal, save, print, grid_print, grid_save };

// Each case shows its page, calls the handler through its member pointer, and checks for exactly
// one reaction: a new dialog record for modal, save and print rows, a one-step rise in a grid
// counter for grid rows, and nothing at all for the rest.
TEST_F(result_exports_command_test, every_handler_on_every_page_reaches_its_worker)
{
    Tf_main_window& w = window_with_results();
    using handler = void (Tf_main_window::*)();
    // Member-function pointers let one table row name any toolbar or menu command, which the loop
    // then runs as (w.*c.run)().
    const handler print = &Tf_main_window::results_print_tbClick;
    const handler save = &Tf_main_window::results_save_tbClick;
    const handler save_all = &Tf_main_window::results_2d_SaveAllImages_miClick;
    const handler table = &Tf_main_window::results_save_as_table_tbClick;
    const handler tabular = &Tf_main_window::results_view_as_tabular_tbClick;
    const handler dxf = &Tf_main_window::results_to_dxf_tbClick;
    const handler labels_all = &Tf_main_window::results_labels_all_solutions_print_miClick;
    const handler labels_one = &Tf_main_window::results_labels_current_solution_print_miClick;
    const struct {
        const char* name;
        TTabSheet* page;
        handler run;
        reaction what;
        // The window's class, the offered file name's start or the print
        // job's title.
        QString text;
        // Left empty, the title means the job-title check further down is skipped for that row.
        QString title = QString();
    } cases[] = {
        // The 2D results page.
        {"2D print", w.ts_results_2d, print, reaction::modal, "Tf_print_options_2d_window", "Kerfwise - Results"},
        {"2D save", w.ts_results_2d, save, reaction::save, "Sheet_"},
        // The picture dialog opens as the last command left it.
        {"2D save all", w.ts_results_2d, save_all, reaction::save, "Sheet_"},
        {"2D table", w.ts_results_2d, table, reaction::save, "Results_2D_"},
        {"2D tabular", w.ts_results_2d, tabular, reaction::modal, "Tf_tabular_view_window"},
        {"2D DXF", w.ts_results_2d, dxf, reaction::modal, "DXF 2D"},
        {"2D labels", w.ts_results_2d, labels_all, reaction::modal, "Tf_adhesive_labels_parts_settings_window"},
        {"2D sheet labels", w.ts_results_2d, labels_one, reaction::modal, "Tf_adhesive_labels_parts_settings_window"},
        // The 1D results page.
        {"1D print", w.ts_results_1d, print, reaction::grid_print, "", "Kerfwise - Results"},
        {"1D save", w.ts_results_1d, save, reaction::grid_save, ""},
        {"1D save all", w.ts_results_1d, save_all, reaction::nothing, ""},
        {"1D table", w.ts_results_1d, table, reaction::save, "Results_1D_"},
        {"1D tabular", w.ts_results_1d, tabular, reaction::modal, "Tf_tabular_view_window"},
        {"1D DXF", w.ts_results_1d, dxf, reaction::modal, "DXF 1D"},
        {"1D labels", w.ts_results_1d, labels_all, reaction::modal, "Tf_adhesive_labels_parts_settings_window"},
        {"1D bar labels", w.ts_results_1d, labels_one, reaction::modal, "Tf_adhesive_labels_parts_settings_window"},
        // The statistics pages print and save their own reports.
        {"2D statistics print", w.ts_stats_2D, print, reaction::modal, "TfPrintStatisticsOptions2D",
         "Kerfwise - statistics 2D"},
        // The 1D report names its job before its window.
        {"1D statistics print", w.ts_stats_1D, print, reaction::modal, "TfPrintStatisticsOptions1D",
         "Kerfwise - 1D statistics"},
        // The grid prints name their own jobs before their dialog.
        {"extra components print", w.ts_extra_components, print, reaction::print, "Kerfwise - statistics"},
        {"edge bands print", w.ts_edge_bands, print, reaction::print, "Edge bands"},
        {"price print", w.ts_price, print, reaction::print, "Kerfwise - statistics"},
        {"2D statistics save", w.ts_stats_2D, save, reaction::save, "Statistics_2D_"},
        {"1D statistics save", w.ts_stats_1D, save, reaction::save, "Statistics_1D_"},
        {"extra components save", w.ts_extra_components, save, reaction::save, "Extra Components_"},
        {"edge bands save", w.ts_edge_bands, save, reaction::save, "Edge bands_"},
        {"price save", w.ts_price, save, reaction::save, "Price_"},
        // Pages a handler does not list: nothing happens, except the bars'
        // labels, which every page but the 2D one prints.
        {"statistics save all", w.ts_price, save_all, reaction::nothing, ""},
        {"statistics table", w.ts_stats_2D, table, reaction::nothing, ""},
        {"statistics tabular", w.ts_stats_1D, tabular, reaction::nothing, ""},
        {"statistics DXF", w.ts_edge_bands, dxf, reaction::nothing, ""},
        {"statistics one label", w.ts_stats_2D, labels_one, reaction::nothing, ""},
        {"statistics labels", w.ts_price, labels_all, reaction::modal, "Tf_adhesive_labels_parts_settings_window"},
    };
    // All cases share one window and one app_settings, so the state a handler leaves behind
    // carries into the next case and the order of the rows matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show_page(c.page);
        // The selected bar's row, for the Current solution item.
        w.g_results_1d->set_current_cell(1, w.g_results_1d->FixedRows());
        // Dialog records pile up across cases, so the count and the grid counters are taken here
        // and checked afterwards as differences.
        const std::size_t dialogs_before = dialogs_.records().size();
        const int prints_before = grid_prints_, saves_before = grid_saves_;
        // The DXF options windows are told apart by their instance.
        QString shown_window;
        switch (c.what) {
        case reaction::modal:
            // The callback runs while the modal is open, and mrCancel then closes it. A DXF
            // options window is named by comparing its address with the two fixture windows. Any
            // other modal is named by its record's text, which the rows give as the class name.
            dialogs_.expect_modal(mrCancel, [&](TForm& form) {
                shown_window = &form == f_export_dxf_options_2d_window   ? "DXF 2D"
                               : &form == f_export_dxf_options_1d_window ? "DXF 1D"
                                                                         : dialogs_.records().back().text;
            });
            break;
        // Queues a single save-dialog answer. Only the file name the dialog offered is checked
        // afterwards.
        case reaction::save: dialogs_.expect_save(QString()); break;
        case reaction::print: dialogs_.expect_print(QString()); break;
        // Rows of the nothing, grid_print and grid_save kinds queue no dialog, so the record count
        // must stay as it was.
        default: break;
        }
        (w.*c.run)();
        const bool opened = c.what == reaction::modal || c.what == reaction::save || c.what == reaction::print;
        // ASSERT stops this test here, so a missing record can never let records().back() hand
        // over the record of an earlier case.
        ASSERT_EQ(dialogs_.records().size(), dialogs_before + (opened ? 1 : 0));
        EXPECT_EQ(grid_prints_ - prints_before, c.what == reaction::grid_print ? 1 : 0);
        EXPECT_EQ(grid_saves_ - saves_before, c.what == reaction::grid_save ? 1 : 0);
        if (opened) {
            const t_dialog_record& record = dialogs_.records().back();
            if (c.what == reaction::save) {
                // A save row with empty text expects an empty offered name. Every other save row
                // compares only the start of the name, so "Sheet_" matches any name that begins
                // with it.
                EXPECT_TRUE(c.text.isEmpty() ? record.file_name.isEmpty() : record.file_name.startsWith(c.text))
                    << record.file_name.toStdString();
            } else if (c.what == reaction::modal) {
                EXPECT_EQ(shown_window, c.text);
            } else {
                // Print rows compare the record's text directly with the row's text.
                EXPECT_EQ(record.text, c.text);
            }
        }
        if (!c.title.isEmpty()) {
            // Grid prints are checked against the title captured in the replaced callback. Every
            // other row reads PrintDialog1's title after the handler has returned.
            EXPECT_EQ(c.what == reaction::grid_print ? print_title_ : w.PrintDialog1->Title(), c.title);
        }
        // The label items ask for the labels of all results or of one.
        if (c.text == "Tf_adhesive_labels_parts_settings_window") {
            const t_adhesive_labels_settings& layout = app_settings.show_results.demand_labels;
            const bool sheets = c.page == w.ts_results_2d;
            EXPECT_EQ(layout.print_2d, sheets ? 1 : 0);
            EXPECT_EQ(layout.print_1d, sheets ? 0 : 1);
        }
    }
}

// Shows that the accept command is not tied to a results page: run from the price page, it still
// moves accept_state from 1 to 2 and opens no dialog.
TEST_F(result_exports_command_test, accept_works_on_any_page)
{
    Tf_main_window& w = window_with_results();
    show_page(w.ts_price);
    w.accept_state = 1;
    w.results_accept_undo_tbClick();
    EXPECT_EQ(w.accept_state, 2);
    EXPECT_TRUE(dialogs_.records().empty());
}

TEST_F(result_exports_command_test, the_save_button_saves_the_selected_sheets_picture)
{
    Tf_main_window& w = window_with_results();
    show_page(w.ts_results_2d);
    // Selects the second sheet, so the saved picture must be measured against sheets_2d->at(1)
    // rather than the first sheet.
    w.tc_sheets->setCurrentIndex(1);
    dialogs_.expect_save(path("sheet.png"));
    // The save dialog is answered first and the image size window second. The callback sets the
    // largest side to 500 before OK is given.
    dialogs_.expect_modal(mrOk, [](TForm&) { f_image_size_window->eImageLargestSize->setText("500"); });
    w.results_save_tbClick();
    const QImage picture(path("sheet.png"));
    ASSERT_FALSE(picture.isNull());
    const t_solution_fractional_2d& sheet = *engine_.sheets_2d->at(1);
    // The longer side of the sheet becomes the 500 pixels: if the sheet's length exceeds its
    // width, the picture must be 500 wide; otherwise it must be 500 high.
    const bool wide = sheet.sheet.length.to_double() > sheet.sheet.width.to_double();
    EXPECT_EQ(wide ? picture.width() : picture.height(), 500);
    // records()[0] is the save dialog, because it was the first answer queued in this test.
    EXPECT_EQ(dialogs_.records()[0].filter, "JPEG (*.jpeg)|*.jpeg|Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png");

    // The menu item of the current picture does what the button does.
    dialogs_.expect_save(path("current.bmp"));
    // OK with no callback keeps whatever size the image window already shows.
    dialogs_.expect_modal(mrOk);
    w.results_2d_SaveCurrentImage_mi->trigger();
    EXPECT_TRUE(QFile::exists(path("current.bmp")));

    // Cancelling the image size window saves nothing.
    dialogs_.expect_save(path("cancelled.png"));
    // The file name has already been answered here, yet nothing is written, so the picture is
    // saved only after both dialogs have been answered with OK.
    dialogs_.expect_modal(mrCancel);
    w.results_save_tbClick();
    EXPECT_FALSE(QFile::exists(path("cancelled.png")));
}

// One name, "plan.JPEG", is spread over every sheet as plan_0.JPEG, plan_1.JPEG and so on. With 2
// sheets, plan_0 and plan_1 must exist and plan_2 must not, which rules out an extra file.
TEST_F(result_exports_command_test, save_all_images_writes_one_picture_per_sheet)
{
    Tf_main_window& w = window_with_results();
    show_page(w.ts_results_2d);
    dialogs_.expect_save(path("plan.JPEG"));
    dialogs_.expect_modal(mrOk);
    w.results_2d_SaveAllImages_mi->trigger();
    const int count = engine_.sheets_2d->count;
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(QFile::exists(path("plan_") + QString::number(i) + ".JPEG")) << i;
    EXPECT_FALSE(QFile::exists(path("plan_") + QString::number(count) + ".JPEG"));
}

TEST_F(result_exports_command_test, the_table_button_writes_the_page_shown)
{
    Tf_main_window& w = window_with_results();
    show_page(w.ts_results_1d);
    dialogs_.expect_save(path("bars.csv"));
    w.results_save_as_table_tb->click();
    QFile bars(path("bars.csv"));
    ASSERT_TRUE(bars.open(QIODevice::ReadOnly));
    // The 1D table goes to the chosen .csv name, and its contents must include the word "Bar".
    EXPECT_TRUE(bars.readAll().contains("Bar"));

    show_page(w.ts_results_2d);
    // Given a name with no extension, the 2D table is written as "sheets.xlsx".
    dialogs_.expect_save(path("sheets"));
    w.results_save_as_table_tb->click();
    EXPECT_TRUE(QFile::exists(path("sheets.xlsx")));
}

TEST_F(result_exports_command_test, the_print_button_prints_the_sheets_chosen_in_the_dialog)
{
    Tf_main_window& w = window_with_results();
    show_page(w.ts_results_2d);
    const int count = engine_.sheets_2d->count;
    // Two layouts across a page: 3 sheets must give (3+1)/2 = 2 PDF pages, and 2 sheets must give
    // 1 page.
    app_settings.show_results.print_options.sheets_per_page_horizontal = 2;
    dialogs_.expect_modal(mrOk);
    dialogs_.expect_print_all(path("all.pdf"));
    w.results_print_tb->click();
    EXPECT_EQ(pdf_pages(path("all.pdf")), (count + 1) / 2);
    // The print dialog is offered one page number for each sheet, so its max_page equals the sheet
    // count.
    EXPECT_EQ(dialogs_.records().back().print_setup.max_page, count);

    // The options window's own values print: one layout a page now.
    dialogs_.expect_modal(mrNone, [](TForm&) {
        f_print_options_2d_window->udHorizontal->setPosition(1);
        f_print_options_2d_window->bbOk->click();
    });
    dialogs_.expect_print_selection(path("selection.pdf"));
    w.results_print_tb->click();
    EXPECT_EQ(pdf_pages(path("selection.pdf")), 1);
    EXPECT_EQ(app_settings.show_results.print_options.sheets_per_page_horizontal, 1);

    // Cancelling the options window queues no print dialog. all_answered then confirms that every
    // answer queued in the three rounds was used.
    dialogs_.expect_modal(mrCancel);
    w.results_print_tb->click();
    EXPECT_TRUE(dialogs_.all_answered());
}

// For a person to look at: three layouts printed two across a page, and
// one sheet's picture. Written only when KW_SCREENSHOT_DIR names a folder.
TEST_F(result_exports_command_test, screenshots_of_a_layout_print_and_a_picture)
{
    // An empty or unset variable skips the test before anything is built.
    const QString folder = qEnvironmentVariable("KW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KW_SCREENSHOT_DIR is not set";
    make_quick(engine_);
    QDir().mkpath(folder);
    // Three boards of different sizes, all needed: three layouts.
    add_part(engine_, "Oak", "1200", "700", 6, "door").customer.assign_utf8("Smith");
    add_part(engine_, "Oak", "600", "400", 8, "shelf");
    add_part(engine_, "Oak", "720", "560", 6, "side");
    add_stock(engine_, "Oak", "2800", "2070", 1, "board A");
    add_stock(engine_, "Oak", "2440", "1220", 1, "board B");
    add_stock(engine_, "Oak", "2000", "1000", 1, "board C");
    engine_.run_all_materials(nullptr, 0, 0);
    ASSERT_TRUE(engine_.sheets_2d);
    ASSERT_GE(engine_.sheets_2d->count, 3);
    Tf_main_window& w = window();
    w.show_results();
    QApplication::processEvents();
    show_page(w.ts_results_2d);

    app_settings.show_results.print_options.sheets_per_page_horizontal = 2;
    const QString pdf = folder + "/layouts-two-across.pdf";
    dialogs_.expect_modal(mrOk);
    // Pages 1 to 3 are printed two across a page: 3 layouts fill 2 PDF pages, the second holding a
    // single layout.
    dialogs_.expect_print_pages(pdf, 1, 3);
    w.results_print_tb->click();
    EXPECT_EQ(pdf_pages(pdf), 2);
    QProcess render;
    // Renders each PDF page to a PNG at 60 dpi beside the PDF. The tool's exit status is not
    // checked.
    render.start("pdftoppm", {"-png", "-r", "60", pdf, folder + "/layouts-two-across"});
    render.waitForFinished(60000);

    dialogs_.expect_save(folder + "/sheet-picture.png");
    dialogs_.expect_modal(mrOk);
    w.results_save_tb->click();
    EXPECT_TRUE(QFile::exists(folder + "/sheet-picture.png"));
}

}  // namespace
