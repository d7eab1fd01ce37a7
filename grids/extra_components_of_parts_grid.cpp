/*
 * Lays out, fills and reads back the extra components grid. Filling writes only names and
 * quantities, then renumbers the index column once all rows exist. Reading rebuilds the list from
 * the data rows' name and quantity cells and skips any row without a name.
 */
#include "grids/extra_components_of_parts_grid.h"

#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/number_texts.h"

namespace {

// Column positions in order; col_count, the enumerator after the last column, is the column count,
// 3.
enum : int { index_col, name_col, quantity_col, col_count };

}  // namespace

void setup_extra_components_of_parts_grid(TProfGrid& grid)
{
    grid.setColCount(col_count);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // Only the header row until the grid is filled.
    grid.setRowCount(1);
    grid.setDefaultRowHeight(17);
    const int widths[col_count] = {25, 100, 100};
    for (int col = 0; col < col_count; ++col) {
        grid.set_column_min_width(col, 10);
        grid.set_column_width(col, widths[col]);
        grid.set_column_sortable(col, col != index_col);
    }
    grid.set_text(index_col, 0, QStringLiteral("#"));
    grid.set_text(name_col, 0, ui_text(ui_texts.name));
    grid.set_text(quantity_col, 0, ui_text(ui_texts.quantity));
}

void fill_extra_components_of_parts_grid(TProfGrid& grid, const t_extra_components_of_parts_array& list)
{
    t_grid_update update(grid);
    // Cut back to the header rows; append_row then adds one row per named item.
    grid.setRowCount(grid.FixedRows());
    for (const t_extra_component_of_parts& item : list.items) {
        if (item.name.is_empty())
            continue;
        const int row = grid.append_row();
        grid.set_text(name_col, row, to_qstring(item.name));
        grid.set_text(quantity_col, row, to_qstring(fractional_to_text(item.quantity)));
    }
    // Numbering comes last because unnamed items get no row: items A, unnamed, B give rows
    // numbered 1 and 2.
    renumber_grid_index_column(grid, grid.FixedRows());
}

void read_extra_components_of_parts_grid(const TProfGrid& grid, t_extra_components_of_parts_array& list)
{
    list.clear();
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const QString name = cell_text(grid, name_col, row);
        if (name.isEmpty())
            continue;
        t_extra_component_of_parts entry;
        entry.name = to_w_string(name);
        // An empty quantity cell leaves the entry's default quantity untouched.
        if (!value_is_empty_or_null(grid, quantity_col, row))
            entry.quantity = text_to_fractional(to_w_string(cell_text(grid, quantity_col, row)).c_str());
        list.items.push_back(entry);
    }
}
