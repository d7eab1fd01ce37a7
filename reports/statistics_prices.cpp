/*
 * Fills the extra-components and edge-bands grids row by row from the engine's arrays, each row
 * keeping its entry index. The price table is then built from what those fills and the
 * other-statistics fills left in the grids. It reads those cells through number_of_cell rather
 * than the source arrays, so it must be filled after the grids it sums.
 */
#include "reports/statistics_prices.h"

#include "reports/statistics_cells.h"

namespace {

const t_extra_component* catalogue_entry(const t_extra_components_array& catalogue, const my_w_string& name)
{
    // A linear search that returns the first exact name match, so a duplicate name later in the
    // catalogue is never used.
    for (const t_extra_component& component : catalogue.items)
        if (component.name.equals(name))
            return &component;
    return nullptr;
}

// The priced column's numbers over the data rows whose cell is filled.
double column_sum(const TProfGrid* grid, int col)
{
    double sum = 0.0;
    if (!grid)
        return sum;
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row)
        if (!grid->cell_is_empty(col, row))
            sum += number_of_cell(*grid, col, row);
    return sum;
}

// The number of the value row when the grid's marker row is filled.
double filled_value(const TProfGrid* grid, int marker_row, int value_row)
{
    if (!grid || grid->cell_is_empty(1, marker_row))
        return 0.0;
    return number_of_cell(*grid, 1, value_row);
}

}  // namespace

void fill_extra_components_statistics(TProfGrid& grid, const t_extra_components_of_parts_array& demanded,
                                      const t_extra_components_array& catalogue)
{
    t_grid_update update(grid);
    set_data_row_count(grid, demanded.count());
    for (int i = 0; i < demanded.count(); ++i) {
        const t_extra_component_of_parts& entry = demanded.items[static_cast<std::size_t>(i)];
        const int row = grid.FixedRows() + i;
        grid.set_text(1, row, text_of(entry.name));
        grid.set_text(3, row, size_text(entry.quantity));
        if (const t_extra_component* component = catalogue_entry(catalogue, entry.name)) {
            grid.set_text(2, row, text_of(component->unit));
            // For example, 2.5 units at 4.0 per unit gives 10.0, stored as a number so column_sum
            // can add it.
            grid.set_value(4, row, QVariant(entry.quantity.to_double() * component->price));
        }
        // Row i keeps i, so after a user sort the row still maps back to demanded.items[i].
        keep_entry_index(grid, row, i);
    }
    renumber_rows(grid);
}

void fill_edge_bands_statistics(TProfGrid& grid, const t_edge_bands_fractional_array& used)
{
    t_grid_update update(grid);
    set_data_row_count(grid, used.count());
    for (int i = 0; i < used.count(); ++i) {
        const t_edge_band_fractional& band = used.items[static_cast<std::size_t>(i)];
        const int row = grid.FixedRows() + i;
        grid.set_text(1, row, text_of(band.name));
        grid.set_text(2, row, size_text(band.quantity));
        grid.set_text(3, row, double_text(band.price));
        // The price is also kept as a double because the cell itself holds only its text.
        keep_number(grid, 3, row, band.price);
        keep_entry_index(grid, row, i);
    }
    renumber_rows(grid);
}

void fill_price_summary(const t_statistics_controls& c)
{
    TProfGrid* grid = c.pg_price;
    if (!grid)
        return;
    t_grid_update update(*grid);
    const double edge_bands = column_sum(c.pg_edge_bands, 3);
    const double extra_components = column_sum(c.pg_extra_components, 4);
    // The price of the placed pieces (1D row 8, 2D row 9), when the
    // percentage rows show that the grid was filled.
    const double linear = filled_value(c.pgMiscel1D, 5, 8);
    const double rectangular = filled_value(c.pgMiscel2D, 6, 9);
    const double values[] = {rectangular, linear, edge_bands, extra_components,
                             rectangular + linear + edge_bands + extra_components};
    int row = 1;
    for (double value : values) {
        // The kept data is cleared first so that number_of_cell reads this value, not an older
        // kept double.
        grid->set_custom_data(1, row, QVariant());
        // Rows 1 to 5 get 2D, 1D, edge bands, extra components and their total; for example, 10,
        // 5, 2 and 3 give 20 in row 5.
        grid->set_value(1, row++, QVariant(value));
    }
}
