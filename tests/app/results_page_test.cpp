// The results page built from the engine's results: which pages show, the
// sheet tabs, the results toolbar in both panel layouts, and clearing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "../case_names.h"
#include "../engine/engine_jobs.h"
#include "main_window_fixture.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"

namespace {

// Each test gets a main window over engine_, which starts as a quick job with empty result lists.
class results_page : public main_window_fixture {
protected:
    results_page() { make_quick(engine_); }

    // A sheet standing for repeats identical sheets, with one piece.
    void add_result_sheet(int repeats, const char16_t* band = u"")
    {
        // Handed to the results list through append_owned, so this helper never deletes it.
        auto* sheet = new t_solution_fractional_2d();
        sheet->quantity = repeats;
        sheet->sheet.length = frac("1000");
        sheet->sheet.width = frac("600");
        t_piece_fractional_2d piece;
        piece.length = frac("400");
        piece.width = frac("300");
        // The piece sits at (400, 300) on the 1000 by 600 sheet, fully inside it.
        piece.bottom_x = frac("400");
        piece.bottom_y = frac("300");
        piece.id = 0;
        // The band, if given, goes on the first edge only; the page tests need just one banded
        // edge.
        piece.edge_band = t_edge_bands_4_edges_type(band, u"", u"", u"");
        sheet->pieces.push_back(piece);
        engine_.sheets_2d->append_owned(sheet);
    }

    void add_result_bar(int repeats)
    {
        // A 3000 bar with a single 700 piece; size_of_parts matches that one piece.
        auto* bar = new t_solution_fractional_1d();
        bar->quantity = repeats;
        bar->length = frac("3000");
        bar->size_of_parts = frac("700");
        bar->material = my_w_string(u"Pipe");
        t_piece_fractional_1d piece;
        piece.length = frac("700");
        piece.id = 0;
        bar->pieces.push_back(piece);
        engine_.bars_1d->append_owned(bar);
    }

    std::vector<std::string> visible_pages()
    {
        Tf_main_window& w = window();
        // Pages are listed in this fixed order, so the expectations check order as well as
        // membership.
        std::vector<std::string> names;
        for (TTabSheet* page : {w.ts_results_2d, w.ts_results_1d, w.ts_statistics, w.ts_stats_2D, w.ts_stats_1D,
                                w.ts_extra_components, w.ts_edge_bands, w.ts_price})
            if (page->TabVisible())
                names.push_back(page->objectName().toStdString());
        return names;
    }

    std::vector<QString> sheet_tabs()
    {
        std::vector<QString> captions;
        for (int i = 0; i < window().tc_sheets->count(); ++i)
            captions.push_back(window().tc_sheets->tabText(i));
        return captions;
    }
};

TEST_F(results_page, bars_only_show_the_1d_pages)
{
    add_result_bar(2);
    add_result_bar(1);
    Tf_main_window& w = window();
    w.show_results();
    EXPECT_EQ(visible_pages(), (std::vector<std::string>{"ts_results_1d", "ts_statistics", "ts_stats_1D"}));
    EXPECT_EQ(w.pc_results->currentWidget(), w.ts_results_1d);
    EXPECT_EQ(w.pcMain->currentWidget(), w.tsResults);
    // One row per distinct bar (the two equal bars became one of both
    // counts) with its picture in the pieces column, or its summary when the
    // pieces are shown as text.
    const TProfGrid& grid = *w.g_results_1d;
    ASSERT_EQ(grid.RowCount(), grid.FixedRows() + 1);
    // The 2 and 1 bars were merged into one entry of quantity 3.
    EXPECT_EQ(engine_.bars_1d->at(0)->quantity, 3);
    // The column index comes from the settings, since the columns can be moved.
    const int pieces = app_settings.ui_settings.columns.results_1d.pieces.position;
    EXPECT_FALSE(grid.cell(pieces, grid.FixedRows()).picture.isNull());
    w.results_1D_pieces_as_text_cb->click();
    EXPECT_TRUE(grid.text(pieces, grid.FixedRows()).contains("700")) << grid.text(pieces, grid.FixedRows()).toStdString();

    // The statistics: one row per material, the totals beside their names.
    const TProfGrid& materials = *w.pgMaterialStatistics1D;
    ASSERT_EQ(materials.RowCount(), materials.FixedRows() + 1);
    EXPECT_EQ(materials.text(1, materials.FixedRows()), "Pipe");
    // 2100 is the three bars times the 700 piece on each.
    EXPECT_EQ(materials.text(2, materials.FixedRows()), "2100");
    EXPECT_EQ(w.pgMiscel1D->text(1, w.pgMiscel1D->FixedRows()), "2100");

    // Extra components of the parts make two pages: the price page shows.
    engine_.extra_components_of_parts.items.push_back({});
    engine_.extra_components_of_parts.items.back().name = my_w_string(u"hinge");
    // Showing again rebuilds which pages are visible.
    w.show_results();
    EXPECT_EQ(visible_pages(), (std::vector<std::string>{"ts_results_1d", "ts_statistics", "ts_stats_1D",
                                                         "ts_extra_components", "ts_price"}));
}

TEST_F(results_page, sheets_with_bands_show_the_band_and_price_pages)
{
    // A banded piece makes both the edge band page and the price page show.
    add_result_sheet(1, u"White");
    window().show_results();
    EXPECT_EQ(visible_pages(), (std::vector<std::string>{"ts_results_2d", "ts_statistics", "ts_stats_2D",
                                                         "ts_edge_bands", "ts_price"}));
    EXPECT_EQ(window().pc_results->currentWidget(), window().ts_results_2d);
}

TEST_F(results_page, grouped_sheets_are_captioned_with_their_count)
{
    add_result_sheet(3);
    add_result_sheet(1);
    add_result_sheet(2);
    window().show_results();
    // Quantities 3, 1 and 2 give "#1 (x3)", "#2" and "#3 (x2)": the count is added only above 1.
    EXPECT_EQ(sheet_tabs(), (std::vector<QString>{"#1 (x3)", "#2", "#3 (x2)"}));
    EXPECT_EQ(window().tc_sheets->currentIndex(), 0);
    // Shown again, the tabs are rebuilt, not added to.
    window().show_results();
    EXPECT_EQ(sheet_tabs().size(), 3u);
}

TEST_F(results_page, no_results_hide_the_page_control)
{
    // With both result lists empty, the results page control stays hidden.
    window().show_results();
    EXPECT_FALSE(window().pc_results->isVisible());
}

TEST_F(results_page, hand_editing_only_for_own_unaccepted_guillotine_layouts)
{
    add_result_sheet(1);
    Tf_main_window& w = window();
    // The panel shows only when the results were computed here, the sheet is not accepted and
    // engine 0 is chosen; each case below breaks one of these.
    w.results_from_file = false;
    w.show_results();
    EXPECT_TRUE(w.pTmp->isVisible());
    w.results_from_file = true;
    w.show_results();
    EXPECT_FALSE(w.pTmp->isVisible());
    w.results_from_file = false;
    engine_.sheets_2d->at(0)->accepted = 1;
    w.show_results();
    EXPECT_FALSE(w.pTmp->isVisible());
    engine_.sheets_2d->at(0)->accepted = 0;
    engine_.parameters.rectangular.which_optimization_engine = 1;
    w.show_results();
    EXPECT_FALSE(w.pTmp->isVisible());
}

// One row of the toolbar table: a layout, a results page and the expected state of each control.
struct toolbar_case {
    std::string what;
    bool two_panels;
    bool data_page_on_top;
    // 0 results 2D, 1 results 1D, 2 statistics.
    int results_page;
    // Save, Print, DXF, Labels, Save as table, Tabular, picture entries.
    std::vector<bool> expected;
};

// Gives gtest the case's name to print in place of raw bytes.
void PrintTo(const toolbar_case& c, std::ostream* out)
{
    *out << c.what;
}

// Every parameter gets a fresh results_page fixture.
class results_toolbar : public results_page, public ::testing::WithParamInterface<toolbar_case> {};

TEST_P(results_toolbar, follows_the_page_on_screen)
{
    const toolbar_case& c = GetParam();
    add_result_sheet(1);
    add_result_bar(1);
    Tf_main_window& w = window();
    // The menu check alone does not relayout; apply_panel_layout acts on it.
    w.settings_2_panels_mi->setChecked(c.two_panels);
    w.apply_panel_layout();
    w.show_results();
    // Indexed by results_page: 0, 1 and 2.
    TTabSheet* pages[] = {w.ts_results_2d, w.ts_results_1d, w.ts_statistics};
    w.pc_results->setActivePage(pages[c.results_page]);
    w.pcMain->setActivePage(c.data_page_on_top ? w.tsData : w.tsResults);
    // Entries follow the order of expected: six buttons, then the two picture entries, which count
    // as shown only together.
    const std::vector<bool> state = {w.results_save_tb->isEnabled(),
                                     w.results_print_tb->isEnabled(),
                                     w.results_to_dxf_tb->isEnabled(),
                                     w.results_adhesive_labels_print_tb->isEnabled(),
                                     w.results_save_as_table_tb->isEnabled(),
                                     w.results_view_as_tabular_tb->isEnabled(),
                                     w.results_2d_SaveCurrentImage_mi->isVisible() &&
                                         w.results_2d_SaveAllImages_mi->isVisible()};
    EXPECT_EQ(state, c.expected);
}

// Everything on, for the 2D results page.
const std::vector<bool> all_on = {true, true, true, true, true, true, true};
// The 1D page saves and prints but has no pictures to save.
const std::vector<bool> all_but_pictures = {true, true, true, true, true, true, false};
// Statistics only save and print.
const std::vector<bool> save_and_print = {true, true, false, false, false, false, false};
// With the data page on top, nothing of the results toolbar is live.
const std::vector<bool> all_off = {false, false, false, false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    BothLayouts, results_toolbar,
    ::testing::Values(toolbar_case{"two_pages_results_2d", true, false, 0, all_on},
                      toolbar_case{"two_pages_results_1d", true, false, 1, all_but_pictures},
                      toolbar_case{"two_pages_statistics", true, false, 2, save_and_print},
                      toolbar_case{"two_pages_data_on_top", true, true, 0, all_off},
                      toolbar_case{"side_by_side_results_2d", false, false, 0, all_on},
                      // Side by side the data page is never "on top".
                      toolbar_case{"side_by_side_data_page_chosen", false, true, 1, all_but_pictures},
                      toolbar_case{"side_by_side_statistics", false, false, 2, save_and_print}),
    described_case_name<toolbar_case>);

TEST_F(results_page, toolbar_is_off_without_results)
{
    // No results were added, so every button should be off.
    Tf_main_window& w = window();
    w.update_results_toolbar();
    for (QToolButton* button : {w.results_save_tb, w.results_print_tb, w.results_to_dxf_tb,
                                w.results_adhesive_labels_print_tb, w.results_save_as_table_tb,
                                w.results_view_as_tabular_tb})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(results_page, clear_all_results_empties_the_runs_menu_and_the_status)
{
    Tf_main_window& w = window();
    add_result_sheet(1);
    add_result_bar(1);
    w.show_results();
    w.add_runs_entry(4);
    w.add_runs_entry(5);
    w.StatusBar1->showMessage("(10, 20)");
    // Values that clear_all_results must reset and clear_results must not.
    w.run_counter = 17;
    w.accept_state = 1;

    // Only the result lists are emptied; both runs entries stay.
    w.clear_results();
    EXPECT_EQ(w.runs_mi->Count(), 2);
    EXPECT_EQ(engine_.sheets_2d->count, 0);

    add_result_sheet(1);
    w.show_results();
    w.StatusBar1->showMessage("(10, 20)");
    // Clears the runs menu, the status text, the counters, the tabs and both result lists.
    w.clear_all_results();
    EXPECT_EQ(w.runs_mi->Count(), 0);
    // "(-, -)" is the status shown when there is no position to show.
    EXPECT_EQ(w.StatusBar1->currentMessage(), "(-, -)");
    EXPECT_EQ(w.run_counter, -1);
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_EQ(w.tc_sheets->count(), 0);
    EXPECT_EQ(engine_.sheets_2d->count, 0);
    EXPECT_EQ(engine_.bars_1d->count, 0);
    EXPECT_FALSE(w.pc_results->isVisible());
    // The 1D results grid keeps its header row alone.
    EXPECT_EQ(w.g_results_1d->RowCount(), 1);
}

}  // namespace
