/*
 * Numbers a grid's rows in column 0 and colours a row by its enabled flag.
 */
#include "grids/grid_row_look.h"

#include <algorithm>
#include <cstdint>

#include "grids/grid_cells.h"

void renumber_grid_index_column(TProfGrid& grid, int first_row)
{
    first_row = std::max(first_row, grid.FixedRows());
    if (first_row >= grid.RowCount())
        return;
    std::int32_t number = 0;
    if (first_row > grid.FixedRows())
        cell_whole_number(grid, 0, first_row - 1, number);
    for (int row = first_row; row < grid.RowCount(); ++row)
        set_cell_int(grid, 0, row, ++number);
}

void set_grid_row_enabled_look(TProfGrid& grid, int row, bool enabled)
{
    if (!grid.is_data_row(row))
        return;
    grid.set_row_font_color(row, enabled ? clBlack : clSilver);
    // The enabled flag is kept as the row's data, so the look and the stored state change
    // together.
    grid.setRowData(row, QVariant(enabled));
}
