// Print and Save of the results toolbar by the page shown (the layouts'
// and the 1D grid's workers are elsewhere, the statistics reports here) and
// the label commands of the results page and of the sheet drawing.

#include <QTabBar>
#include <QToolButton>
#include <optional>

#include "app/main_window.h"
#include "app/main_window_arrange.h"
#include "engine/cutting_engine.h"
#include "reports/adhesive_labels_settings_windows.h"
#include "reports/label_commands.h"
#include "reports/reports.h"
#include "storage/app_settings.h"
#include "views/results_1d_view.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/printer.h"
#include "ui/ui_text.h"

void Tf_main_window::connect_report_commands()
{
    // PrintDialog1 serves every Print of results and statistics in this file. The same labels
    // handler is reached from the toolbar button and from the all-solutions menu item.
    PrintDialog1 = std::make_unique<TPrinter>();
    pdStickers = std::make_unique<TPrinter>();
    connect(results_print_tb, &QToolButton::clicked, this, [this] { results_print_tbClick(); });
    connect(results_save_tb, &QToolButton::clicked, this, [this] { results_save_tbClick(); });
    connect(results_adhesive_labels_print_tb, &QToolButton::clicked, this,
            [this] { results_labels_all_solutions_print_miClick(); });
    connect(results_labels_all_solutions_print_mi, &QAction::triggered, this,
            [this] { results_labels_all_solutions_print_miClick(); });
    connect(results_labels_current_solution_print_mi, &QAction::triggered, this,
            [this] { results_labels_current_solution_print_miClick(); });
}

void Tf_main_window::results_print_tbClick()
{
    // The print is chosen by the results page on screen. Pages other than 2D, 1D and statistics
    // make Print do nothing.
    TTabSheet* shown = pc_results->ActivePage();
    if (shown == ts_results_2d) {
        PrintDialog1->set_title(QStringLiteral("Kerfwise - Results"));
        print_sheet_layouts();
        return;
    }
    if (shown == ts_results_1d) {
        PrintDialog1->set_title(QStringLiteral("Kerfwise - Results"));
        // The 1D print is a function object that may be empty. Print on the 1D page then does
        // nothing.
        if (print_results_1d_grid)
            print_results_1d_grid();
        return;
    }
    // On the statistics page, the visible sub-page picks the report. A sub-page that none of the
    // branches names prints nothing.
    if (shown != ts_statistics)
        return;
    const TTabSheet* page = pc_statistics->ActivePage();
    // The operations set their own job titles after these.
    if (page == ts_stats_2D) {
        PrintDialog1->set_title(QStringLiteral("Kerfwise - statistics 2D"));
        print_statistics_2d();
    } else if (page == ts_stats_1D) {
        PrintDialog1->set_title(QStringLiteral("Kerfwise - statistics 1D"));
        print_statistics_1d();
    } else if (page == ts_extra_components) {
        PrintDialog1->set_title(QStringLiteral("Kerfwise - statistics extra components"));
        print_extra_components_grid();
    } else if (page == ts_edge_bands) {
        PrintDialog1->set_title(QStringLiteral("Kerfwise - statistics edge_bands"));
        print_edge_bands_grid();
    } else if (page == ts_price) {
        PrintDialog1->set_title(QStringLiteral("Kerfwise - statistics price"));
        print_price_grid();
    }
}

void Tf_main_window::results_save_tbClick()
{
    TTabSheet* shown = pc_results->ActivePage();
    if (shown == ts_results_2d) {
        save_sheet_image();
        return;
    }
    if (shown == ts_results_1d) {
        if (save_results_1d_grid)
            save_results_1d_grid();
        return;
    }
    // The statistics sub-pages map to the same reports here as in Print, but saved through
    // sd_statistics.
    if (shown != ts_statistics)
        return;
    const TTabSheet* page = pc_statistics->ActivePage();
    if (page == ts_stats_1D)
        save_statistics_1d();
    else if (page == ts_stats_2D)
        save_statistics_2d();
    else if (page == ts_extra_components)
        save_extra_components_grid();
    else if (page == ts_edge_bands)
        save_edge_bands_grid();
    else if (page == ts_price)
        save_price_grid();
}

// Without the statistics options window, the statistics print or save does nothing.
void Tf_main_window::print_statistics_2d()
{
    if (fPrintStatisticsOptions2D)
        ::print_statistics_2d(statistics_controls(), *fPrintStatisticsOptions2D, *PrintDialog1);
}

void Tf_main_window::print_statistics_1d()
{
    if (fPrintStatisticsOptions1D)
        ::print_statistics_1d(statistics_controls(), *fPrintStatisticsOptions1D, *PrintDialog1);
}

void Tf_main_window::print_extra_components_grid()
{
    // The extra components and price grids share the fixed "Kerfwise - statistics" title. The edge
    // bands grid takes its localized name.
    print_statistics_grid(*PrintDialog1, *pg_extra_components, QStringLiteral("Kerfwise - statistics"));
}

void Tf_main_window::print_edge_bands_grid()
{
    print_statistics_grid(*PrintDialog1, *pg_edge_bands, ui_text(ui_texts.edge_bands));
}

void Tf_main_window::print_price_grid()
{
    print_statistics_grid(*PrintDialog1, *pg_price, QStringLiteral("Kerfwise - statistics"));
}

void Tf_main_window::save_statistics_2d()
{
    if (fPrintStatisticsOptions2D)
        ::save_statistics_2d(statistics_controls(), *fPrintStatisticsOptions2D, sd_statistics);
}

void Tf_main_window::save_statistics_1d()
{
    // The 1D statistics save is also given a filler that writes the 1D results as text into a
    // grid.
    if (fPrintStatisticsOptions1D)
        ::save_statistics_1d(statistics_controls(), *fPrintStatisticsOptions1D, sd_statistics,
                             [this](TProfGrid& grid) { fill_results_1d_as_text(grid); });
}

void Tf_main_window::save_extra_components_grid()
{
    save_statistics_grid(*pg_extra_components, sd_statistics, ui_text(ui_texts.extra_components));
}

void Tf_main_window::save_edge_bands_grid()
{
    save_statistics_grid(*pg_edge_bands, sd_statistics, ui_text(ui_texts.edge_bands));
}

void Tf_main_window::save_price_grid()
{
    save_statistics_grid(*pg_price, sd_statistics, ui_text(ui_texts.price));
}

namespace {

// The demand layout and its window, as the result labels use them; null
// before the window exists.
std::optional<t_result_labels> result_labels()
{
    if (!f_adhesive_labels_parts_settings_window)
        return std::nullopt;
    // The demand layout, the parts label window and the company name travel together to every
    // label print.
    return t_result_labels{app_settings.show_results.demand_labels, *f_adhesive_labels_parts_settings_window,
                           app_settings.show_results.my_company.name};
}

}  // namespace

void Tf_main_window::results_labels_all_solutions_print_miClick()
{
    const std::optional<t_result_labels> labels = result_labels();
    if (!labels || !cutting_engine)
        return;
    // Any page other than 2D prints every 1D bar. The sheet or bar list is passed even when it is
    // null.
    if (pc_results->ActivePage() == ts_results_2d)
        print_labels_all_sheets_2d(cutting_engine->sheets_2d.get(), *labels);
    else
        print_labels_all_bars_1d(cutting_engine->bars_1d.get(), *labels);
}

void Tf_main_window::results_labels_current_solution_print_miClick()
{
    const std::optional<t_result_labels> labels = result_labels();
    if (!labels || !cutting_engine)
        return;
    // The 2D case prints the sheet whose tab is selected. On any page other than 2D or 1D, nothing
    // is printed.
    if (pc_results->ActivePage() == ts_results_2d)
        print_labels_one_sheet_2d(cutting_engine->sheets_2d.get(), tc_sheets->currentIndex(), *labels);
    else if (pc_results->ActivePage() == ts_results_1d)
        // The bar the selected row shows, whatever the sort; none without a
        // selected data row.
        print_labels_one_bar_1d(cutting_engine->bars_1d.get(), results_1d_bar_of_row(*g_results_1d, g_results_1d->Row()),
                                *labels);
}

void t_main_window_editing_neighbours::print_piece_stickers(const t_piece_fractional_2d& piece, int count,
                                                            const my_w_string& material)
{
    // Nothing is printed before the parts label window exists.
    if (const std::optional<t_result_labels> labels = result_labels())
        ::print_piece_stickers(piece, count, material, *labels);
}
