// The results page: built from the engine's result lists after a run or a
// project load, cleared before a run and whenever the data change, and the
// results toolbar enabled for the page on screen.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <initializer_list>

#include "app/main_window.h"
#include "engine/cutting_engine.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"

namespace {

// Both checks read cutting_engine without a null test, so the engine must exist. A list that
// exists with no entries counts as no results.
bool has_2d_results()
{
    return cutting_engine->sheets_2d && cutting_engine->sheets_2d->count > 0;
}

bool has_1d_results()
{
    return cutting_engine->bars_1d && cutting_engine->bars_1d->count > 0;
}

void remove_sheet_tabs(QTabBar* tabs)
{
    // Signals are blocked while the tabs are removed, so no tab-change handler runs for each
    // removal. The blocker lifts when the function returns.
    const QSignalBlocker quiet(tabs);
    // Tabs are removed from the last one, so the index stays valid until the bar is empty.
    while (tabs->count() > 0)
        tabs->removeTab(tabs->count() - 1);
}

// Everything of clearing the results after the pending history records
// were written.
void discard_results(Tf_main_window& w)
{
    // Both lists are emptied in place when they exist. They are not released.
    if (cutting_engine->bars_1d)
        cutting_engine->bars_1d->clear();
    if (cutting_engine->sheets_2d)
        cutting_engine->sheets_2d->clear();

    remove_sheet_tabs(w.tc_sheets);
    w.clear_statistics();
    w.reset_parts_grid_colours();
    w.destroy_dragged_piece_labels();

    w.run_counter = -1;
    w.StatusBar1->showMessage(QStringLiteral("(-, -)"));
    w.StatusBar1->repaint();

    w.accept_state = 0;
    w.update_accept_button();
    w.update_results_toolbar();
    // With both lists now empty, show_results hides every results tab and the results control.
    w.show_results();
}

}  // namespace

void Tf_main_window::show_results()
{
    t_cutting_engine& engine = *cutting_engine;
    // Every tab is hidden first, so a tab stays visible only when its data exist in this call.
    for (TTabSheet* page : {ts_results_2d, ts_results_1d, ts_statistics, ts_stats_2D, ts_stats_1D, ts_extra_components,
                            ts_edge_bands, ts_price})
        page->setTabVisible(false);

    const bool with_2d = has_2d_results();
    const bool with_1d = has_1d_results();
    // Without 2D or 1D results, the whole results control is hidden. The extra components and edge
    // bands tabs are then not offered either.
    if (!with_2d && !with_1d) {
        pc_results->hide();
        return;
    }
    pc_results->show();

    if (with_2d) {
        ts_results_2d->setTabVisible(true);
        // One tab per sheet, the first selected; shown below.
        results_page_2d->rebuild_tabs();
        ts_stats_2D->setTabVisible(true);
        engine.compute_statistics_2d();
        // pTmp is shown only when which_optimization_engine is 0, the results did not come from a
        // file, and the first sheet is not accepted.
        pTmp->setVisible(engine.parameters.rectangular.which_optimization_engine == 0 && !results_from_file &&
                         !engine.sheets_2d->at(0)->accepted);
        fill_statistics_2d();
        show_sheet();
    }
    if (with_1d) {
        ts_results_1d->setTabVisible(true);
        ts_stats_1D->setTabVisible(true);
        engine.compute_statistics_1d();
        // Identical bars become one entry before the results grid names
        // them by their index.
        merge_identical_bars_1d();
        if (results_1D_pieces_as_text_cb->isChecked())
            fill_results_1d_as_text();
        else
            fill_results_1d_graphic();
        fill_statistics_1d();
    }
    const bool with_extra_components = engine.extra_components_of_parts.count() > 0;
    if (with_extra_components) {
        ts_extra_components->setTabVisible(true);
        fill_extra_components_statistics();
    }
    const bool with_edge_bands = engine.has_2d_pieces_with_edge_bands();
    if (with_edge_bands) {
        ts_edge_bands->setTabVisible(true);
        fill_edge_bands_statistics();
    }
    ts_statistics->setTabVisible(true);
    // The price tab appears only when more than one kind of result is present. For example, 2D
    // sheets with edge bands give 1 + 1 = 2 and show it; 1D bars alone give 1 and do not.
    if (int(with_2d) + int(with_1d) + int(with_extra_components) + int(with_edge_bands) > 1) {
        ts_price->setTabVisible(true);
        fill_price_summary();
    }

    pcMain->setActivePage(tsResults);
    // When both kinds exist, the 2D page comes first.
    pc_results->setActivePage(with_2d ? ts_results_2d : ts_results_1d);
}

// The history records are written before the lists are emptied, and the Runs entries stay.
// clear_all_results also empties the Runs menu.
void Tf_main_window::clear_results()
{
    save_history_1d();
    save_history_2d();
    discard_results(*this);
}

void Tf_main_window::clear_all_results()
{
    save_history_1d();
    save_history_2d();
    clear_runs_menu();
    discard_results(*this);
}

void Tf_main_window::update_results_toolbar()
{
    const bool with_results = has_2d_results() || has_1d_results();
    // With two panels and the data page on top, every results button is disabled, even when
    // results exist.
    const bool data_page_on_top = settings_2_panels_mi->isChecked() && pcMain->currentWidget() == tsData;
    bool save_print = false;
    bool per_result = false;
    bool pictures = false;
    // Save and Print cover every results page. For example, the statistics page with results
    // enables them but leaves the DXF, labels, table and tabular buttons disabled.
    if (with_results && !data_page_on_top) {
        QWidget* page = pc_results->currentWidget();
        save_print = true;
        per_result = page == ts_results_2d || page == ts_results_1d;
        pictures = page == ts_results_2d;
    }
    results_save_tb->setEnabled(save_print);
    results_print_tb->setEnabled(save_print);
    for (QToolButton* button :
         {results_to_dxf_tb, results_adhesive_labels_print_tb, results_save_as_table_tb, results_view_as_tabular_tb})
        button->setEnabled(per_result);
    // The picture items are hidden, not just disabled, away from the 2D page.
    results_2d_SaveCurrentImage_mi->setVisible(pictures);
    results_2d_SaveAllImages_mi->setVisible(pictures);
}
