/*
 * Sets up the 1D results grid: its column count, its one fixed row and one fixed column, the text
 * format and sortability of its columns, the visibility of the five optional columns and the
 * captions of row 0. Each column is found by its position in the column set.
 */
#include "grids/results_1d_grid_operations.h"

#include <string>

#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

void setup_results_1d_grid_columns(TProfGrid& grid, const t_results_1d_columns& c)
{
    grid.setColCount(c.count_placed());
    // At least two rows, so the one fixed header row has a row below it; a grid that already has
    // more rows keeps them.
    if (grid.RowCount() < 2)
        grid.setRowCount(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.set_column_sortable(col, true);
        grid.set_column_min_width(col, 10);
    }
    for (const column_entry* text : {&c.material, &c.label})
        if (text->position >= 0)
            grid.set_column_format(text->position, TColumnFormat::text);
    for (const column_entry* fixed : {&c.index, &c.pieces})
        if (fixed->position >= 0)
            grid.set_column_sortable(fixed->position, false);
}

void set_results_1d_columns_visibility(TProfGrid& grid, bool material, bool label, bool waste, bool waste_percent,
                                       bool price, const t_results_1d_columns& c)
{
    const struct {
        const column_entry& entry;
        bool shown;
    } columns[] = {{c.material, material}, {c.label, label}, {c.waste, waste}, {c.waste_percent, waste_percent},
                   {c.price, price}};
    t_grid_update update(grid);
    for (const auto& column : columns)
        if (column.entry.position >= 0)
            grid.set_column_visible(column.entry.position, column.shown);
}

void set_results_1d_grid_headers(TProfGrid& grid)
{
    const t_ui_texts& t = ui_texts;
    // The captions follow the grid's fixed order, not the column set's positions; the loop writes
    // exactly these nine into columns 0 to 8.
    const std::string captions[] = {"#",    t.length, t.material, t.quantity,           t.label,
                                    t.waste, std::string(t.waste) + " %", t.price, t.pieces};
    t_grid_update update(grid);
    for (int col = 0; col < 9; ++col)
        grid.set_text(col, 0, qstring_from_utf8(captions[col].c_str()));
}
