#include "grids/results_1d_grid_operations.h"

#include "grids/column_set_grid.h"
#include "platform/ui/text_conversion.h"
#include "storage/app_settings.h"
#include "translations/column_headings.h"

namespace {

using R = t_results_1d_columns;

void show_entry(TProfGrid& grid, const column_entry& entry, bool visible)
{
    if (entry.position >= 0)
        grid.set_column_visible(entry.position, visible);
}

}  // namespace

void setup_results_1d_grid_columns(TProfGrid& grid, const t_results_1d_columns& c)
{
    t_grid_update update(grid);
    grid.setColCount(grid_column_count(c));
    grid.setRowCount(std::max(grid.RowCount(), 2));
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.set_column_format(col, TColumnFormat::text);
        grid.set_column_min_width(col, 20);
        grid.set_column_sortable(col, col != c.index.position);
        grid.set_column_read_only(col, true);
    }
    for (const column_entry* entry : {&c.length, &c.width, &c.quantity, &c.waste, &c.waste_percent, &c.price,
                                      &c.mass, &c.area})
        if (entry->position >= 0)
            grid.set_column_format(entry->position, TColumnFormat::number);
    compare_by_column_formats(grid);
}

void set_results_1d_columns_visibility(TProfGrid& grid, bool material, bool label, bool waste, bool waste_percent,
                                       bool price, const t_results_1d_columns& c)
{
    t_grid_update update(grid);
    show_entry(grid, c.material, material);
    show_entry(grid, c.label, label);
    show_entry(grid, c.waste, waste);
    show_entry(grid, c.waste_percent, waste_percent);
    show_entry(grid, c.price, price);
}

void set_results_1d_grid_headers(TProfGrid& grid)
{
    const t_results_1d_columns& c = app_settings.ui_settings.columns.results_1d;
    t_grid_update update(grid);
    for (const column_entry* entry :
         {&c.length, &c.material, &c.quantity, &c.label, &c.waste, &c.waste_percent, &c.price, &c.pieces})
        if (entry->position >= 0)
            grid.set_text(entry->position, 0,
                          qstring_from_utf8(results_1d_column_heading(c, entry->position).c_str()));
}
