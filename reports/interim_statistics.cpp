/*
 * Fills the statistics grids from utilisation results and the run's totals, and clears them again.
 * Per-material and list grids get one data row per entry through make_rows and write_row, numbered
 * from 1 in column 0. The miscellaneous and price grids keep their row names in column 0 and get
 * values only in column 1 through write_values, so the order of each value list must match those
 * rows. Each fill writes while a t_grid_update for the grid is alive, and a null grid pointer is
 * skipped.
 */
#include "reports/interim_statistics.h"

#include <QString>
#include <algorithm>
#include <initializer_list>

#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"
#include "storage/number_texts.h"

namespace {

QString size_text(const fractional_double& value)
{
    // Fractional sizes go through fractional_to_text, the same formatter the labels use.
    return to_qstring(fractional_to_text(value));
}

QString real_text(double value)
{
    // Fixed two decimals with a dot, not the user's locale: 12.5 gives "12.50".
    return QString::number(value, 'f', 2);
}

// Data rows for count entries (one blank row for none), emptied.
void make_rows(TProfGrid* grid, int count)
{
    // A grid always keeps at least one data row: with one fixed row, count 0 gives RowCount 2,
    // count 3 gives RowCount 4.
    grid->setRowCount(grid->FixedRows() + std::max(count, 1));
    // All data rows are cleared after resizing, so text left from an earlier, longer fill cannot
    // show in rows that survive the resize.
    grid->clear_rows(grid->FixedRows(), grid->RowCount() - 1);
}

// Values of a grid whose column 0 names its rows, from row 1 on.
void write_values(TProfGrid* grid, std::initializer_list<QString> values)
{
    // Values fill rows in list order from the first data row; values past RowCount are dropped,
    // and rows past the end of the list keep their old text.
    int row = grid->FixedRows();
    for (const QString& value : values) {
        if (row >= grid->RowCount())
            break;
        grid->set_text(1, row++, value);
    }
}

void write_row(TProfGrid* grid, int row, std::initializer_list<QString> values)
{
    // Column 0 gets the 1-based entry number: the first data row shows "1".
    grid->set_text(0, row, QString::number(row - grid->FixedRows() + 1));
    int col = 1;
    for (const QString& value : values) {
        // Values past ColCount are dropped rather than written.
        if (col >= grid->ColCount())
            break;
        grid->set_text(col++, row, value);
    }
}

}  // namespace

void fill_statistics_2d(const t_statistics_controls& c, const t_material_utilization_array_2d& utilization,
                        const t_totals_2d& totals)
{
    if (TProfGrid* grid = c.pgMaterialStatistics2D) {
        t_grid_update update(*grid);
        make_rows(grid, utilization.count());
        for (int i = 0; i < utilization.count(); ++i) {
            const t_material_utilization_2d& m = utilization[i];
            // Columns after the number: material, parts size, parts percent, reused waste, garbage
            // waste, stock size, cut length, parts price, stock price, part count.
            write_row(grid, grid->FixedRows() + i,
                      {to_qstring(m.material), size_text(m.size_of_parts), real_text(m.size_of_parts_percent),
                       size_text(m.reused_waste), size_text(m.garbage_waste), size_text(m.size_of_stock),
                       size_text(m.length_of_cuts), real_text(m.price_of_parts), real_text(m.price_of_stock),
                       QString::number(m.count_parts)});
        }
    }
    if (TProfGrid* grid = c.pgMiscel2D) {
        t_grid_update update(*grid);
        // Twelve values; the 1D list below has ten, lacking the parts percent and the length of
        // cuts.
        write_values(grid, {size_text(totals.size_of_parts), real_text(totals.size_of_parts_percent),
                            QString::number(totals.count_parts), size_text(totals.size_of_stock),
                            size_text(totals.reused_waste), real_text(totals.reused_waste_percent),
                            size_text(totals.garbage_waste), real_text(totals.garbage_waste_percent),
                            real_text(totals.price_of_parts), real_text(totals.price_of_stock),
                            size_text(totals.length_of_cuts), real_text(totals.running_time)});
    }
}

void fill_statistics_1d(const t_statistics_controls& c, const t_material_utilization_array_1d& utilization,
                        const t_totals_1d& totals)
{
    if (TProfGrid* grid = c.pgMaterialStatistics1D) {
        t_grid_update update(*grid);
        make_rows(grid, utilization.count());
        for (int i = 0; i < utilization.count(); ++i) {
            const t_material_utilization_1d& m = utilization[i];
            // Nine values: the same as the 2D rows without the cut length column.
            write_row(grid, grid->FixedRows() + i,
                      {to_qstring(m.material), size_text(m.size_of_parts), real_text(m.size_of_parts_percent),
                       size_text(m.reused_waste), size_text(m.garbage_waste), size_text(m.size_of_stock),
                       real_text(m.price_of_parts), real_text(m.price_of_stock), QString::number(m.count_parts)});
        }
    }
    if (TProfGrid* grid = c.pgMiscel1D) {
        t_grid_update update(*grid);
        write_values(grid, {size_text(totals.size_of_parts), QString::number(totals.count_parts),
                            size_text(totals.size_of_stock), size_text(totals.reused_waste),
                            real_text(totals.reused_waste_percent), size_text(totals.garbage_waste),
                            real_text(totals.garbage_waste_percent), real_text(totals.price_of_parts),
                            real_text(totals.price_of_stock), real_text(totals.running_time)});
    }
}

void fill_extra_components_statistics(const t_statistics_controls& c,
                                      const t_extra_components_of_parts_array& components)
{
    TProfGrid* grid = c.pg_extra_components;
    if (!grid)
        return;
    t_grid_update update(*grid);
    make_rows(grid, components.count());
    for (int i = 0; i < components.count(); ++i) {
        // The items are indexed through a size_t cast because count() returns an int.
        const t_extra_component_of_parts& component = components.items[static_cast<std::size_t>(i)];
        // Column 2 is left blank; the quantity goes in column 3.
        write_row(grid, grid->FixedRows() + i, {to_qstring(component.name), QString(), size_text(component.quantity)});
    }
}

void fill_edge_bands_statistics(const t_statistics_controls& c, const t_edge_bands_fractional_array& used)
{
    TProfGrid* grid = c.pg_edge_bands;
    if (!grid)
        return;
    t_grid_update update(*grid);
    make_rows(grid, used.count());
    for (int i = 0; i < used.count(); ++i) {
        const t_edge_band_fractional& band = used.items[static_cast<std::size_t>(i)];
        write_row(grid, grid->FixedRows() + i,
                  {to_qstring(band.name), size_text(band.quantity), real_text(band.price * band.quantity.to_double())});
    }
}

void fill_price_summary(const t_statistics_controls& c, double price_2d, double price_1d, double price_edge_bands,
                        double price_extra_components)
{
    if (TProfGrid* grid = c.pg_price) {
        t_grid_update update(*grid);
        // The total row is the plain sum of the four prices passed in.
        write_values(grid, {real_text(price_2d), real_text(price_1d), real_text(price_edge_bands),
                            real_text(price_extra_components),
                            real_text(price_2d + price_1d + price_edge_bands + price_extra_components)});
    }
}

void clear_statistics(const t_statistics_controls& c, TProfGrid& results_1d)
{
    // results_1d is taken by reference, so it is always cleared; the control pointers may be null
    // and are skipped.
    for (TProfGrid* grid : {c.pgUtilizedParts2D, c.pgUtilizedStock2D, c.g_cuts_2d, c.pgReusedWaste2D,
                            c.pgGarbageWaste2D, c.pgMaterialStatistics2D, c.pg_summary_2d, c.pgUtilizedParts1D,
                            c.pgUtilizedStock1D, c.pgReusedWaste1D, c.pgGarbageWaste1D, c.pgMaterialStatistics1D,
                            c.pg_extra_components, c.pg_edge_bands, &results_1d}) {
        if (!grid)
            continue;
        t_grid_update update(*grid);
        make_rows(grid, 0);
    }
    // Only column 1 is blanked and the row count is kept, so the row names in column 0 stay.
    for (TProfGrid* grid : {c.pgMiscel2D, c.pgMiscel1D, c.pg_price}) {
        if (!grid)
            continue;
        t_grid_update update(*grid);
        for (int row = grid->FixedRows(); row < grid->RowCount(); ++row)
            grid->set_text(1, row, QString());
    }
    // None of the fill functions here shows these pages again.
    for (TTabSheet* page : {c.ts_extra_components, c.ts_edge_bands, c.ts_price})
        if (page)
            page->setTabVisible(false);
}
