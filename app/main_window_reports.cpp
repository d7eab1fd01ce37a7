// The statistics reports of the results toolbar: Print and Save on the
// statistics pages, and the options windows that choose the sections.

#include <QToolButton>

#include "app/main_window.h"
#include "reports/reports.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/printer.h"
#include "ui/ui_text.h"

void Tf_main_window::connect_report_commands()
{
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
    if (pc_results->ActivePage() != ts_statistics)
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
    if (pc_results->ActivePage() != ts_statistics)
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

void Tf_main_window::results_labels_all_solutions_print_miClick() {}

void Tf_main_window::results_labels_current_solution_print_miClick() {}
