/*
 * Fills the grids of the 1D statistics page from the engine's results. fill_statistics_1d first
 * merges bars of identical layout in the engine's bar list, then fills each page whose grid
 * pointer is set and skips the null ones. The reused and disposed waste grids share one filler.
 * Every filler keeps a t_grid_update alive while it writes. Each data row also keeps the index of
 * the list entry it shows, in its row data or in the index column of the utilized grids.
 */
#include "reports/statistics_1d.h"

#include "grids/parts_grid_operations.h"
#include "grids/stock_grid_operations.h"
#include "reports/statistics_cells.h"

namespace {

// Data rows start after the fixed rows: with one fixed row, entry 0 lands in row 1. Column 1 is
// the length, 2 the material, 3 the quantity stored as an int value.
void fill_waste_1d(TProfGrid& grid, const t_statistical_waste_array_1d& wastes)
{
    t_grid_update update(grid);
    set_data_row_count(grid, wastes.count());
    for (int i = 0; i < wastes.count(); ++i) {
        const t_statistical_waste_1d& waste = wastes[i];
        const int row = grid.FixedRows() + i;
        grid.set_text(1, row, size_text_fixed(waste.length, 3));
        grid.set_text(2, row, text_of(waste.material));
        grid.set_value(3, row, QVariant(static_cast<int>(waste.quantity)));
        keep_entry_index(grid, row, i);
    }
    renumber_rows(grid);
}

}  // namespace

// Example: bars A (qty 1), B, A2 with A's layout (qty 2) give A (qty 3), B, and the return value
// is 1. Every node serves in turn as the kept bar; only nodes after it are compared.
int merge_identical_bars_1d(t_list_of_bars& bars)
{
    int merged = 0;
    for (t_list_single_link::t_node* first = bars.head; first; first = first->next) {
        t_solution_fractional_1d& kept = *t_list_of_bars::item(first);
        // previous trails node, so remove_node can unlink node from its predecessor; after a
        // removal previous stays, because it is still the node before the next one.
        t_list_single_link::t_node* previous = first;
        t_list_single_link::t_node* node = first->next;
        while (node) {
            t_solution_fractional_1d* bar = t_list_of_bars::item(node);
            // A node whose bar is null is passed over and never merged.
            if (!bar || !kept.same_layout(*bar)) {
                previous = node;
                node = node->next;
                continue;
            }
            kept.quantity += bar->quantity;
            delete bar;
            // The node stops pointing at the deleted bar before it is unlinked; the loop goes on
            // with the node that remove_node returns.
            node->item = nullptr;
            node = bars.remove_node(node, previous);
            ++merged;
        }
    }
    return merged;
}

// Unlike the 2D version, the engine is not const, because the merge changes its bar list in place.
void fill_statistics_1d(const t_statistics_controls& c, t_cutting_engine& engine, const t_app_settings& settings)
{
    if (engine.bars_1d)
        merge_identical_bars_1d(*engine.bars_1d);
    const t_columns_settings& columns = settings.ui_settings.columns;
    if (c.pgUtilizedStock1D)
        fill_utilized_stock_1d(*c.pgUtilizedStock1D, engine.used_stock_1d, columns.utilized_stock_1d);
    if (c.pgUtilizedParts1D)
        fill_utilized_parts_1d(*c.pgUtilizedParts1D, engine.used_parts_1d, columns.utilized_parts_1d);
    if (c.pgReusedWaste1D)
        fill_reused_waste_1d(*c.pgReusedWaste1D, engine.reusable_waste_1d);
    if (c.pgGarbageWaste1D)
        fill_garbage_waste_1d(*c.pgGarbageWaste1D, engine.garbage_waste_1d);
    if (c.pgMaterialStatistics1D)
        fill_material_statistics_1d(*c.pgMaterialStatistics1D, engine.utilization_1d);
    if (c.pgMiscel1D)
        fill_miscellaneous_1d(*c.pgMiscel1D, engine.totals_1d, settings.show_results);
}

// stock_array_to_grid lays out the rows; then row FixedRows()+i gets index i in the cell of the
// index column chosen by the column settings.
void fill_utilized_stock_1d(TProfGrid& grid, const t_stock_fractional_or_true_shape_array& used,
                            const t_stock_columns& columns)
{
    t_grid_update update(grid);
    stock_array_to_grid(grid, used, columns);
    for (int i = 0; i < used.count(); ++i)
        keep_entry_index_in_cell(grid, columns.index.position, grid.FixedRows() + i, i);
}

void fill_utilized_parts_1d(TProfGrid& grid, const t_parts_fractional_or_true_shape_array& placed,
                            const t_parts_columns& columns)
{
    t_grid_update update(grid);
    parts_array_to_grid(grid, placed, columns);
    for (int i = 0; i < placed.count(); ++i)
        keep_entry_index_in_cell(grid, columns.index.position, grid.FixedRows() + i, i);
}

void fill_reused_waste_1d(TProfGrid& grid, const t_statistical_waste_array_1d& wastes)
{
    fill_waste_1d(grid, wastes);
}

void fill_garbage_waste_1d(TProfGrid& grid, const t_statistical_waste_array_1d& wastes)
{
    fill_waste_1d(grid, wastes);
}

// Columns 1 to 9: material, parts size, parts percent (3 decimals), reused waste, disposed waste,
// stock size, parts and stock prices (3 decimals), and part count stored as a value.
void fill_material_statistics_1d(TProfGrid& grid, const t_material_utilization_array_1d& utilization)
{
    t_grid_update update(grid);
    set_data_row_count(grid, utilization.count());
    for (int i = 0; i < utilization.count(); ++i) {
        const t_material_utilization_1d& m = utilization[i];
        const int row = grid.FixedRows() + i;
        grid.set_text(1, row, text_of(m.material));
        grid.set_text(2, row, size_text(m.size_of_parts));
        grid.set_text(3, row, fixed_text(m.size_of_parts_percent, 3));
        grid.set_text(4, row, size_text(m.reused_waste));
        grid.set_text(5, row, size_text(m.garbage_waste));
        grid.set_text(6, row, size_text(m.size_of_stock));
        grid.set_text(7, row, fixed_text(m.price_of_parts, 3));
        grid.set_text(8, row, fixed_text(m.price_of_stock, 3));
        grid.set_value(9, row, QVariant(m.count_parts));
        keep_entry_index(grid, row, i);
    }
    renumber_rows(grid);
}

// Writes column 1 only and leaves the row count as it is; the row names are assumed to be set
// already.
void fill_miscellaneous_1d(TProfGrid& grid, const t_totals_1d& t, const t_settings_show_results& digits)
{
    t_grid_update update(grid);
    const QString values[] = {
        size_text(t.size_of_parts),
        size_text(fractional_double(t.count_parts)),
        size_text(t.size_of_stock),
        size_text_fixed(t.reused_waste, digits.num_digits),
        fixed_text(t.reused_waste_percent, digits.num_digits_percent),
        size_text_fixed(t.garbage_waste, digits.num_digits),
        fixed_text(t.garbage_waste_percent, digits.num_digits_percent),
        fixed_text(t.price_of_parts, digits.num_digits_price),
        fixed_text(t.price_of_stock, digits.num_digits_price),
        double_text(t.running_time) + "s",
    };
    // Values go to rows 1 to 10 in array order, so the price of parts, eighth in the array, lands
    // in row 8. Reordering the array means moving the keep_number row to match.
    int row = 1;
    for (const QString& value : values)
        grid.set_text(1, row++, value);
    // The price table adds this number, not its rounded text.
    keep_number(grid, 1, 8, t.price_of_parts);
}
