// The statistics pages on the main window: the identical bars merged before
// any grid names them, and the pages after the example job's run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include "../engine/engine_jobs.h"
#include "main_window_fixture.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "views/results_1d_view.h"

namespace {

class statistics_pages_window : public main_window_fixture {
protected:
    statistics_pages_window() { make_quick(engine_); }

    void add_bar(const char* label, int repeats, const char* piece_length)
    {
        auto* bar = new t_solution_fractional_1d();
        bar->quantity = repeats;
        bar->length = frac("3000");
        bar->material = my_w_string(u"Pipe");
        bar->label.assign_utf8(label);
        t_piece_fractional_1d piece;
        piece.length = frac(piece_length);
        bar->pieces.push_back(piece);
        engine_.bars_1d->append_owned(bar);
    }
};

TEST_F(statistics_pages_window, rows_of_the_1d_results_grid_name_bars_of_the_list)
{
    add_bar("a", 1, "700");
    add_bar("b", 1, "500");
    add_bar("a", 2, "700");
    add_bar("c", 1, "900");
    add_bar("a", 1, "700");
    Tf_main_window& w = window();
    w.show_results();
    const t_list_of_bars& bars = *engine_.bars_1d;
    ASSERT_EQ(bars.count, 3);
    EXPECT_EQ(bars.at(0)->quantity, 4);
    const TProfGrid& grid = *w.g_results_1d;
    ASSERT_EQ(grid.RowCount() - grid.FixedRows(), bars.count);
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const int index = results_1d_bar_of_row(grid, row);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, bars.count);
    }
    // The last row names the last bar, also as text, and a second display
    // finds nothing left to merge.
    EXPECT_EQ(results_1d_bar_of_row(grid, grid.RowCount() - 1), bars.count - 1);
    w.show_results();
    EXPECT_EQ(bars.count, 3);
    EXPECT_EQ(grid.RowCount() - grid.FixedRows(), 3);
}

TEST_F(statistics_pages_window, the_example_run_fills_the_shown_pages)
{
    engine_.load_example_project();
    ASSERT_EQ(engine_.run_all_materials([] {}, 1, 0).error_code, 0);
    Tf_main_window& w = window();
    w.show_results();
    for (TTabSheet* page : {w.ts_statistics, w.ts_stats_2D, w.ts_stats_1D})
        EXPECT_TRUE(page->TabVisible()) << page->objectName().toStdString();
    for (TProfGrid* grid : {w.pgUtilizedParts2D, w.pgUtilizedStock2D, w.g_cuts_2d, w.pgMaterialStatistics2D,
                            w.pg_summary_2d, w.pgUtilizedParts1D, w.pgUtilizedStock1D, w.pgMaterialStatistics1D})
        EXPECT_GT(grid->RowCount(), grid->FixedRows());
    EXPECT_FALSE(w.pgMiscel2D->text(1, 1).isEmpty());
    EXPECT_FALSE(w.pgMiscel1D->text(1, 1).isEmpty());
    EXPECT_EQ(w.pgMaterialStatistics2D->text(0, 1), "1");
    EXPECT_TRUE(w.settings_cuts_b->isEnabled());

    // Shown on screen: the 2D page with its tabs, then the 1D page.
    w.pc_results->setActivePage(w.ts_statistics);
    w.pc_statistics->setActivePage(w.ts_stats_2D);
    QApplication::processEvents();
    EXPECT_TRUE(w.ts_stats_2D->isVisible());
    w.pc_statistics->setActivePage(w.ts_stats_1D);
    QApplication::processEvents();
    EXPECT_TRUE(w.ts_stats_1D->isVisible());

    // Clearing the results empties the pages again.
    w.clear_results();
    EXPECT_EQ(w.pgMaterialStatistics2D->RowCount(), w.pgMaterialStatistics2D->FixedRows());
    EXPECT_FALSE(w.ts_statistics->TabVisible());
}

}  // namespace
