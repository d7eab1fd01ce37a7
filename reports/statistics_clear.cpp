/*
 * Resets every listed statistics grid to its header rows. It blanks column 1 of the two
 * other-statistics grids, zeroes the five price rows and hides the result tabs. Null controls are
 * skipped throughout.
 */
#include "reports/statistics_clear.h"

#include <QVariant>
#include <initializer_list>

#include "reports/statistics_cells.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"

namespace {

void empty_values(TProfGrid* grid, const QVariant& value)
{
    if (!grid)
        return;
    t_grid_update update(*grid);
    for (int row = 1; row < grid->RowCount(); ++row) {
        grid->set_value(1, row, value);
        // Dropping the kept number stops number_of_cell from returning the old figure once the
        // shown value is blanked.
        grid->set_custom_data(1, row, QVariant());
    }
}

}  // namespace

void clear_statistics(const t_statistics_controls& c)
{
    // The utilized grids keep their header rows alone; the others keep the
    // one header row the row count of 1 leaves.
    for (TProfGrid* grid : {c.pgUtilizedStock1D, c.pgUtilizedParts1D, c.pgReusedWaste1D, c.pgGarbageWaste1D,
                            c.pgMaterialStatistics1D, c.pgUtilizedStock2D, c.pgUtilizedParts2D, c.pgReusedWaste2D,
                            c.pgGarbageWaste2D, c.pgMaterialStatistics2D, c.g_cuts_2d, c.pg_edge_bands,
                            c.pg_extra_components, c.g_results_1d}) {
        if (!grid)
            continue;
        t_grid_update update(*grid);
        set_data_row_count(*grid, 0);
    }
    empty_values(c.pgMiscel1D, QVariant(QString()));
    empty_values(c.pgMiscel2D, QVariant(QString()));
    if (c.pg_price) {
        t_grid_update update(*c.pg_price);
        // Rows 1 to 5 are the rows fill_price_summary writes. Clearing their kept data as well
        // leaves number_of_cell reading the 0 value.
        for (int row = 1; row <= 5; ++row) {
            c.pg_price->set_value(1, row, QVariant(0));
            c.pg_price->set_custom_data(1, row, QVariant());
        }
    }
    for (TTabSheet* page : {c.ts_results_2d, c.ts_results_1d, c.ts_statistics, c.ts_stats_2D, c.ts_stats_1D,
                            c.ts_extra_components, c.ts_edge_bands, c.ts_price})
        if (page)
            page->setTabVisible(false);
}
