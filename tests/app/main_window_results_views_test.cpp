// The results views in the real main window after a small run of sheets
// and bars: the first sheet shown, tabs and zoom changing the drawing and
// the scroll bars, one picture row per bar, and Tabular naming the bar of
// the selected row after a sort.
//
// With KERFWISE_SCREENSHOT_DIR set, the window's results pages are saved
// there as results-sheets-and-bars.png.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTabBar>
#include <QToolButton>
#include <cstdlib>
#include <functional>

#include "../engine/engine_jobs.h"
#include "exchange/export_cuts_options_advanced_window.h"
#include "storage/cut_list_text.h"
#include "main_window_fixture.h"
#include "ui/image_control.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "ui/scroll_bar.h"
#include "ui/text_conversion.h"
#include "views/results_1d_view.h"
#include "views/tabular_view_window.h"

namespace {

class results_views_test : public main_window_fixture {
protected:
    // Adding 2000 stock beside the 3000 gives the Pine parts two bar lengths. The ASSERTs require
    // at least two sheets and two bars before the test goes on.
    void run_small_job()
    {
        make_quick(engine_);
        add_part(engine_, "Oak", "700", "500", 3, "door");
        add_part(engine_, "Oak", "300", "200", 2, "shelf");
        add_stock(engine_, "Oak", "1000", "800", 5);
        add_part(engine_, "Pine", "1700", "0", 2, "rail");
        add_part(engine_, "Pine", "450", "0", 5, "post");
        add_stock(engine_, "Pine", "3000", "0", 5);
        add_stock(engine_, "Pine", "2000", "0", 5);
        engine_.run_all_materials(nullptr, 0, 0);
        ASSERT_TRUE(engine_.sheets_2d && engine_.sheets_2d->count >= 2);
        ASSERT_TRUE(engine_.bars_1d && engine_.bars_1d->count >= 2);
    }

    Tf_main_window& results_window()
    {
        Tf_main_window& w = window();
        // A fixed size, settled by processing events, gives the sheet picture and the scroll
        // ranges the same starting point in every test.
        w.resize(1100, 760);
        QApplication::processEvents();
        return w;
    }
};

TEST_F(results_views_test, TheResultsPagesShowTheRunsSheetsAndBars)
{
    run_small_job();
    Tf_main_window& w = results_window();
    // With the sheet index switched on, the tabs are labelled "#1", "#2" and so on.
    w.results_2D_show_sheet_index_mi->setChecked(true);
    w.show_results();

    ASSERT_EQ(w.tc_sheets->count(), engine_.sheets_2d->count);
    EXPECT_EQ(w.tc_sheets->currentIndex(), 0);
    EXPECT_EQ(w.tc_sheets->tabText(0), "#1");
    const QImage first = w.im_sheet->picture().copy();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), w.im_sheet->size());
    // At the starting scale the horizontal scroll range is 10. At 200% both ranges become the
    // picture's size plus 10; for example, an 800-pixel-wide picture gives 810.
    EXPECT_EQ(w.sb_sheet_horizontal->Max(), 10);

    w.tc_sheets->setCurrentIndex(1);
    const QImage second = w.im_sheet->picture().copy();
    EXPECT_NE(second, first);

    w.results_2D_scale_cb->setCurrentText("200%");
    EXPECT_DOUBLE_EQ(w.sheet_view.sheet_zoom, 200.0);
    EXPECT_EQ(w.sb_sheet_horizontal->Max(), w.im_sheet->width() + 10);
    EXPECT_EQ(w.sb_sheet_vertical->Max(), w.im_sheet->height() + 10);
    EXPECT_NE(w.im_sheet->picture(), second);

    w.pc_results->setActivePage(w.ts_results_1d);
    w.results_1D_pieces_as_text_cb->setChecked(false);
    w.results_1D_show_piece_sizes_cbClick();
    const int pieces = app_settings.ui_settings.columns.results_1d.pieces.position;
    // The grid has one fixed heading row plus one row per bar. Before any sort, row r shows bar
    // r-1.
    ASSERT_EQ(w.g_results_1d->RowCount(), 1 + engine_.bars_1d->count);
    for (int row = 1; row < w.g_results_1d->RowCount(); ++row) {
        EXPECT_FALSE(w.g_results_1d->cell(pieces, row).picture.isNull()) << row;
        EXPECT_EQ(results_1d_bar_of_row(*w.g_results_1d, row), row - 1);
    }

    // The option boxes refill the grid in their form.
    w.results_1D_pieces_as_text_cb->click();
    EXPECT_TRUE(w.g_results_1d->cell(pieces, 1).picture.isNull());
    EXPECT_FALSE(w.g_results_1d->text(pieces, 1).isEmpty());
    w.results_1D_pieces_as_text_cb->click();
    EXPECT_FALSE(w.g_results_1d->cell(pieces, 1).picture.isNull());

    if (const char* folder = std::getenv("KERFWISE_SCREENSHOT_DIR")) {
        w.pc_results->setActivePage(w.ts_results_2d);
        w.results_2D_scale_cb->setCurrentIndex(0);
        w.tc_sheets->setCurrentIndex(0);
        QApplication::processEvents();
        // Grabs the sheets page at the first scale entry and first sheet, then the bars page, and
        // stacks the two images in one file.
        const QPixmap sheets = w.grab();
        w.pc_results->setActivePage(w.ts_results_1d);
        QApplication::processEvents();
        const QPixmap bars = w.grab();
        EXPECT_TRUE(save_one_above_the_other(sheets, bars, QDir(folder).filePath("results-sheets-and-bars.png")));
    }
}

TEST_F(results_views_test, TabularShowsTheBarOfTheSelectedRowAfterASort)
{
    run_small_job();
    Tf_main_window& w = results_window();
    w.show_results();
    w.pc_results->setActivePage(w.ts_results_1d);
    const int length = app_settings.ui_settings.columns.results_1d.length.position;
    // After the sort, row 2 may show a bar other than index 1, so the expected bar is read through
    // results_1d_bar_of_row, and the tabular window must show that same bar.
    w.g_results_1d->sort_by_column(length, false);
    w.g_results_1d->set_current_cell(length, 2);
    const int bar = results_1d_bar_of_row(*w.g_results_1d, 2);
    ASSERT_GE(bar, 0);

    const t_solution_fractional_1d* shown = nullptr;
    dialogs_.expect_modal(mrCancel, [&](TForm& form) {
        auto& tabular = static_cast<Tf_tabular_view_window&>(form);
        shown = tabular.source_bar;
        EXPECT_EQ(tabular.source_index, bar);
        EXPECT_EQ(tabular.source_mode, tabular_mode_bar_1d);
    });
    w.results_view_as_tabular_tb->click();
    EXPECT_EQ(shown, engine_.bars_1d->at(bar));
}

TEST_F(results_views_test, TabularOnTheSheetsPageShowsTheSelectedSheet)
{
    run_small_job();
    Tf_main_window& w = results_window();
    w.show_results();
    w.tc_sheets->setCurrentIndex(1);
    dialogs_.expect_modal(mrOk, [&](TForm& form) {
        auto& tabular = static_cast<Tf_tabular_view_window&>(form);
        EXPECT_EQ(tabular.source_sheet, engine_.sheets_2d->at(1));
        // On the sheets page the mode is the 2D engine's number plus one, so engine 0 gives mode
        // 1. The index must match the selected tab, which is 1.
        EXPECT_EQ(tabular.source_mode, engine_.parameters.rectangular.which_optimization_engine + 1);
        EXPECT_EQ(tabular.source_index, 1);
    });
    w.results_view_as_tabular_tbClick();
}

TEST_F(results_views_test, TabularExportsAndPrintsThePiecesFromTheProgram)
{
    run_small_job();
    Tf_main_window& w = results_window();
    w.show_results();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (TTabSheet* results : {w.ts_results_2d, w.ts_results_1d}) {
        const QString name = results == w.ts_results_2d ? "sheet" : "bar";
        SCOPED_TRACE(name.toStdString());
        w.pc_results->setActivePage(results);
        const QString csv = folder.filePath(name + ".csv");
        const QString pdf = folder.filePath(name + ".pdf");
        // Both answers are queued inside the callback, while the tabular window is open, just
        // before the buttons that open their dialogs are clicked.
        dialogs_.expect_modal(mrOk, [&](TForm& form) {
            auto& tabular = static_cast<Tf_tabular_view_window&>(form);
            dialogs_.expect_save(csv);
            tabular.tb_export->click();
            dialogs_.expect_print(pdf);
            tabular.tb_print->click();
            // The other pages have no table to print or export.
            for (TTabSheet* page : {tabular.ts_wastes_2d, tabular.ts_cuts_2d, tabular.ts_cuts_relative_2d}) {
                // Pages the tabular window hides for this result are skipped rather than switched
                // to.
                if (!page->TabVisible())
                    continue;
                tabular.pc_main->setActivePage(page);
                EXPECT_FALSE(tabular.tb_export->isEnabled()) << page->Caption().toStdString();
                EXPECT_FALSE(tabular.tb_print->isEnabled()) << page->Caption().toStdString();
            }
        });
        w.results_view_as_tabular_tbClick();
        EXPECT_TRUE(dialogs_.all_answered());

        QFile written(csv);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // More than one newline means the CSV holds a heading line and at least one line of
        // pieces.
        EXPECT_GT(written.readAll().count('\n'), 1);
        EXPECT_GT(QFile(pdf).size(), 0);
    }
}

// The cut-list templates window, made as start-up makes it; the main window
// deletes it.
Tf_export_cuts_options_advanced_window& make_cut_list_templates_window(Tf_main_window& w)
{
    f_export_cuts_options_advanced_window = new Tf_export_cuts_options_advanced_window(&w);
    return *f_export_cuts_options_advanced_window;
}

// The Cuts grid's cut lists, one per row.
QStringList cut_list_cells(const Tf_main_window& w)
{
    QStringList cells;
    // Column 6 of each row after the heading row is the cut list, and row i belongs to sheet i-1.
    for (int row = 1; row < w.g_cuts_2d->RowCount(); ++row)
        cells << w.g_cuts_2d->text(6, row);
    return cells;
}

// The templates window as a person uses it: a new X prefix typed, then OK
// or Cancel.
std::function<void(TForm&)> type_x_prefix(const QString& prefix, TModalResult button)
{
    // The lambda copies the prefix and the button, so it can run after the caller's arguments are
    // gone.
    return [prefix, button](TForm& form) {
        auto& templates = static_cast<Tf_export_cuts_options_advanced_window&>(form);
        templates.e_X_coord_prefix->setText(prefix);
        (button == mrOk ? templates.bb_ok : templates.bb_cancel)->click();
    };
}

TEST_F(results_views_test, TheCutsTabsSettingsButtonRefillsTheCutsGridOnlyAfterOk)
{
    Tf_main_window& w = results_window();
    make_cut_list_templates_window(w);
    // Without sheets the button does nothing.
    w.settings_cuts_b->click();
    EXPECT_TRUE(dialogs_.records().empty());

    run_small_job();
    w.show_results();
    const QStringList before = cut_list_cells(w);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(before.first().contains("X"));

    dialogs_.expect_modal(mrNone, [&](TForm& form) {
        auto& templates = static_cast<Tf_export_cuts_options_advanced_window&>(form);
        // The templates window previews the first sheet, with kind 0.
        EXPECT_EQ(templates.preview_sheet(), engine_.sheets_2d->at(0));
        EXPECT_EQ(templates.preview_kind(), 0);
        type_x_prefix("CX", mrCancel)(form);
    });
    w.settings_cuts_b->click();
    // Cancel leaves every cut list exactly as it was before.
    EXPECT_EQ(cut_list_cells(w), before);

    dialogs_.expect_modal(mrNone, type_x_prefix("CX", mrOk));
    w.settings_cuts_b->click();
    const QStringList after = cut_list_cells(w);
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        my_w_string expected;
        // Each row's expected text is built straight from its sheet with the saved settings, so OK
        // must have refilled every row and not only the row shown.
        build_cut_list_text_2d(*engine_.sheets_2d->at(i), expected, app_settings.show_results.export_cuts_settings,
                               engine_.parameters.rectangular.which_optimization_engine, 0);
        EXPECT_EQ(after[i], to_qstring(expected));
        EXPECT_TRUE(after[i].contains("CX")) << i;
    }
}

TEST_F(results_views_test, TabularWritesTheCutProgramWithTheTemplatesConfirmedInTheTemplatesWindow)
{
    run_small_job();
    Tf_main_window& w = results_window();
    make_cut_list_templates_window(w);
    w.show_results();
    w.pc_results->setActivePage(w.ts_results_2d);
    w.tc_sheets->setCurrentIndex(1);
    const t_solution_fractional_2d* sheet = engine_.sheets_2d->at(1);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString written = folder.filePath("cuts.txt");
    dialogs_.expect_modal(mrCancel, [&](TForm& form) {
        auto& tabular = static_cast<Tf_tabular_view_window&>(form);
        tabular.pc_main->setActivePage(tabular.ts_cuts_2d);
        // Cancelled: no file is asked for.
        dialogs_.expect_modal(mrNone, type_x_prefix("Z", mrCancel));
        tabular.tb_advanced_exportClick();
        EXPECT_EQ(dialogs_.records().size(), 2u);
        dialogs_.expect_modal(mrNone, [&](TForm& templates_form) {
            auto& templates = static_cast<Tf_export_cuts_options_advanced_window&>(templates_form);
            EXPECT_EQ(templates.preview_sheet(), sheet);
            EXPECT_EQ(templates.preview_kind(), 0);
            type_x_prefix("PX", mrOk)(templates_form);
        });
        // The second try confirms "PX" with OK, so the save answer is queued for the file dialog
        // that follows.
        dialogs_.expect_save(written);
        tabular.tb_advanced_exportClick();
    });
    w.results_view_as_tabular_tbClick();

    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    my_utf8_string expected;
    build_cut_list_text_2d_utf8(*sheet, expected, app_settings.show_results.export_cuts_settings,
                                engine_.parameters.rectangular.which_optimization_engine, 0);
    // The file must match, byte for byte, the UTF-8 cut list run through cut_program_file_bytes
    // for the selected sheet.
    EXPECT_EQ(text, QByteArray::fromStdString(cut_program_file_bytes(expected.c_str())));
    EXPECT_TRUE(text.startsWith("PX")) << text.constData();
    // The Cuts grid follows the templates the window confirmed, though the
    // tabular window was cancelled.
    EXPECT_TRUE(cut_list_cells(w).first().contains("PX"));
}

TEST_F(results_views_test, TabularWithoutABarDoesNothing)
{
    Tf_main_window& w = results_window();
    w.pc_results->setActivePage(w.ts_results_1d);
    // No run has been made, so there is no bar to show and the command opens nothing.
    w.results_view_as_tabular_tbClick();
    EXPECT_TRUE(dialogs_.records().empty());
}

}  // namespace
