/*
 * Builds every statistics tab and grid into one t_statistics_controls, so the report code can run
 * against it outside the main window. The constructor creates each tab with the page control as
 * its parent. It creates each grid as an object held in owned and writes its pointer into the
 * matching field of c. set_up then shapes the columns and writes the texts; it reads the grids
 * through c, so it only works after construction. grids() hands out plain pointers that stay valid
 * only while this object lives.
 */
#pragma once
// Every tab and grid of the statistics pages, as the main window holds
// them, set up as the program sets them up.

#include <memory>
#include <vector>

#include "reports/statistics_texts.h"
#include "storage/app_settings.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"

class statistics_pages {
public:
    statistics_pages()
    {
        // Each entry is the address of a field of c, so the loop writes the new tab straight into
        // that field; a field not listed here is left as c holds it. The list has 23 tabs.
        TTabSheet** tabs[] = {&c.tsResults, &c.tsUtilizedParts2D, &c.tsUtilizedParts1D, &c.tsUtilizedStock2D,
                              &c.tsUtilizedStock1D, &c.tsTaieturi2D, &c.tsReusedWaste2D, &c.tsReusedWaste1D,
                              &c.tsGarbageWaste2D, &c.tsGarbageWaste1D, &c.tsMaterialStatistics2D,
                              &c.tsMaterialStatistics1D, &c.ts_summary, &c.tsMiscel2D, &c.tsMiscel1D,
                              &c.ts_extra_components, &c.ts_edge_bands, &c.ts_price, &c.ts_results_2d,
                              &c.ts_results_1d, &c.ts_statistics, &c.ts_stats_2D, &c.ts_stats_1D};
        for (TTabSheet** tab : tabs)
            *tab = new TTabSheet(&pages, "design");
        TProfGrid** grids[] = {&c.pgUtilizedParts2D, &c.pgUtilizedStock2D, &c.g_cuts_2d, &c.pgReusedWaste2D,
                               &c.pgGarbageWaste2D, &c.pgMaterialStatistics2D, &c.pg_summary_2d, &c.pgMiscel2D,
                               &c.pgUtilizedParts1D, &c.pgUtilizedStock1D, &c.pgReusedWaste1D,
                               &c.pgGarbageWaste1D, &c.pgMaterialStatistics1D, &c.pgMiscel1D,
                               &c.pg_extra_components, &c.pg_edge_bands, &c.pg_price, &c.g_results_1d};
        // The 18 grids are owned here and c only gets their raw pointers. Those pointers stay
        // valid as long as owned keeps its elements.
        for (TProfGrid** grid : grids) {
            owned.push_back(std::make_unique<TProfGrid>());
            *grid = owned.back().get();
        }
    }

    // The grids shaped and their texts written, as at start-up.
    void set_up(const t_columns_settings& columns)
    {
        // Columns are shaped first. The texts are then applied with the same column settings, to
        // the grids as shaped.
        setup_statistics_grid_columns(c, columns);
        apply_statistics_texts(c, columns);
    }

    // Pointers come back in the order the constructor created the grids. Callers must not delete
    // them, since owned still holds each one.
    std::vector<TProfGrid*> grids() const
    {
        std::vector<TProfGrid*> all;
        for (const auto& grid : owned)
            all.push_back(grid.get());
        return all;
    }

    // Declared before c and owned, so it exists when the constructor body passes its address to
    // each tab. It is destroyed after both of them.
    TPageControl pages;
    t_statistics_controls c;
    std::vector<std::unique_ptr<TProfGrid>> owned;
};
