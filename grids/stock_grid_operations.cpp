/*
 * Moves stock between the engine's stock list and the stock grid, and checks and cleans the grid's
 * values. stock_array_to_grid and append_stock_item_row write list items into rows, and
 * stock_grid_to_array reads rows back into a list. clean_stock_grid_rows normalises a range of
 * rows and hands it to delete_unusable_rows. Every writer runs with the grid's change handlers off
 * and inside a batch update, and renumbers the index column after rows change. A row counts as
 * empty by its number and text columns alone.
 */
#include "grids/stock_grid_operations.h"

#include <algorithm>
#include <cstdint>

#include "core/base/text_to_fractional.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/grid_value_checks.h"
#include "grids/parts_grid_operations.h"
#include "ui/text_conversion.h"
#include "storage/number_texts.h"
#include "translations/ui_texts.h"

namespace {

using S = t_stock_columns;

// Writes every column of one item into row. The enabled check box and the row's look both follow
// use_it, and the grain goes through set_grain_cell with the shared pictures rather than as text.
void write_stock_row(TProfGrid& grid, int row, const t_stock_fractional_or_true_shape& item, const S& c,
                     const t_grain_pictures& pictures)
{
    set_fraction_cell(grid, c.length.position, row, item.length);
    set_fraction_cell(grid, c.width.position, row, item.width);
    set_cell_int(grid, c.quantity.position, row, item.quantity);
    set_cell_w_text(grid, c.material.position, row, item.material);
    set_grain_cell(grid, c.grain.position, row, static_cast<uint8_t>(item.grain), pictures);
    set_cell_w_text(grid, c.label.position, row, item.label);
    grid.set_value(c.price.position, row, QVariant(item.price));
    set_fraction_cell(grid, c.trim_top.position, row, item.trim.top_thick);
    set_fraction_cell(grid, c.trim_left.position, row, item.trim.left_thick);
    set_fraction_cell(grid, c.trim_bottom.position, row, item.trim.bottom_thick);
    set_fraction_cell(grid, c.trim_right.position, row, item.trim.right_thick);
    set_cell_int(grid, c.priority.position, row, item.priority);
    grid.set_checked(c.index.position, row, item.use_it != 0);
    set_grid_row_enabled_look(grid, row, item.use_it != 0);
}

fractional_double fraction_of(const TProfGrid& grid, int col, int row)
{
    return text_to_fractional(cell_w_text(grid, col, row).c_str());
}

bool is_zero_text(const QString& text)
{
    // Only an empty text or exactly "0" counts as zero; "0.0" or " 0" make the cell non-empty for
    // stock_grid_row_is_empty.
    return text.isEmpty() || text == QStringLiteral("0");
}

// Pass 1 of the cleaning on one row.
void normalise_stock_row(TProfGrid& grid, int row, const S& c, const t_grain_pictures& pictures)
{
    // A blank length becomes 0, so every cleaned row has a value in the length column.
    if (cell_is_blank(grid, c.length.position, row))
        set_cell_int(grid, c.length.position, row, 0);

    normalise_quantity_cell(grid, c.quantity.position, row);

    const int price = c.price.position;
    // Price ends as 0 when it is blank, not a number or negative; for example, "-3" and "abc" both
    // become 0.
    if (cell_is_blank(grid, price, row))
        set_cell_int(grid, price, row, 0);
    double x = 0.0;
    if (!variant_to_double(QVariant(cell_text(grid, price, row)), x) || x < 0.0)
        set_cell_int(grid, price, row, 0);

    trim_cell(grid, c.material.position, row);
    trim_cell(grid, c.label.position, row);

    for (const column_entry* side : {&c.trim_top, &c.trim_left, &c.trim_bottom, &c.trim_right})
        clear_bad_side_cell(grid, side->position, row);

    const int priority = c.priority.position;
    // Priority is handled differently: a blank becomes 0, but a value that isn't a whole number or
    // is negative is cleared to an empty value rather than set to 0.
    if (cell_is_blank(grid, priority, row))
        set_cell_int(grid, priority, row, 0);
    std::int32_t n = 0;
    if (!cell_whole_number(grid, priority, row, n) || n < 0)
        grid.set_value(priority, row, QVariant());

    normalise_grain_cell(grid, c.grain.position, row, pictures);
}

}  // namespace

void stock_array_to_grid(TProfGrid& grid, const t_stock_fractional_or_true_shape_array& stock, const S& c)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // All data rows are dropped first. An empty list leaves one blank row with its enabled box
    // checked, so the grid still has a row to type in.
    grid.setRowCount(grid.FixedRows());
    if (stock.count() == 0) {
        grid.setRowCount(grid.FixedRows() + 1);
        grid.set_checked(c.index.position, grid.FixedRows(), true);
    } else {
        const t_grain_pictures pictures;
        grid.setRowCount(grid.FixedRows() + stock.count());
        // Otherwise the grid gets one row per item, in list order, starting at the first data row.
        for (int i = 0; i < stock.count(); ++i)
            write_stock_row(grid, grid.FixedRows() + i, stock[i], c, pictures);
    }
    renumber_grid_index_column(grid, grid.FixedRows());
}

void append_stock_item_row(TProfGrid& grid, const t_stock_fractional_or_true_shape& item, const S& c)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // A grid whose rows are all empty reuses its last row instead of appending. A new row is added
    // when any row holds data or when there is no data row at all.
    if (!stock_grid_is_empty(grid, c) || grid.RowCount() == grid.FixedRows())
        grid.append_row();
    const int row = grid.RowCount() - 1;
    const t_grain_pictures pictures;
    write_stock_row(grid, row, item, c, pictures);
    // Renumbering starts at the written row; the rows above keep their numbers.
    renumber_grid_index_column(grid, row);
}

void reset_stock_grid(TProfGrid& grid)
{
    reset_parts_grid(grid);
}

void stock_grid_to_array(t_stock_fractional_or_true_shape_array& stock, const TProfGrid& grid, bool grain_on,
                         const S& c)
{
    stock.clear();
    const int data_rows = grid.RowCount() - grid.FixedRows();
    // The list is cleared first, so a grid with no data rows yields an empty list.
    if (data_rows <= 0)
        return;
    stock.items.reserve(static_cast<std::size_t>(data_rows));
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const my_w_string length = cell_w_text(grid, c.length.position, row);
        // Rows whose length is blank, or reads as zero, are skipped and get no id.
        if (length.is_empty())
            continue;
        t_stock_fractional_or_true_shape item;
        item.length = text_to_fractional(length.c_str());
        if (item.length.is_zero())
            continue;
        const auto has_text = [&](const column_entry& entry) { return !cell_text(grid, entry.position, row).isEmpty(); };
        if (has_text(c.width))
            item.width = fraction_of(grid, c.width.position, row);
        std::int32_t n = 0;
        // Width, quantity, price and priority keep the item's defaults when their cell is blank or
        // not a valid number; material and label are copied as they are.
        if (has_text(c.quantity) && cell_whole_number(grid, c.quantity.position, row, n))
            item.quantity = n;
        item.material = cell_w_text(grid, c.material.position, row);
        item.label = cell_w_text(grid, c.label.position, row);
        double price = 0.0;
        if (has_text(c.price) && variant_to_double(grid.value(c.price.position, row), price))
            item.price = price;
        item.trim.top_thick = fraction_of(grid, c.trim_top.position, row);
        item.trim.left_thick = fraction_of(grid, c.trim_left.position, row);
        item.trim.bottom_thick = fraction_of(grid, c.trim_bottom.position, row);
        item.trim.right_thick = fraction_of(grid, c.trim_right.position, row);
        if (has_text(c.priority) && cell_whole_number(grid, c.priority.position, row, n))
            item.priority = n;
        item.use_it = grid.checked(c.index.position, row) ? 1 : 0;
        // With the grain option on, a negative grain in the custom data is raised to 0; with the
        // option off, every item gets -1.
        if (grain_on)
            item.grain = static_cast<int8_t>(std::max(grain_of_custom_data(grid, c.grain.position, row), 0));
        else
            item.grain = -1;
        // Ids count the kept rows from 0, not the grid rows. With rows 1 to 3 where row 2 has no
        // length, the items get ids 0 and 1.
        item.id = stock.count();
        stock.items.push_back(std::move(item));
    }
}

bool stock_grid_row_is_empty(const TProfGrid& grid, int row, const S& c)
{
    // All nine number columns must be empty or "0", and material and label must be empty; the
    // grain and the enabled box are not checked.
    for (const column_entry* number : {&c.length, &c.width, &c.quantity, &c.priority, &c.price, &c.trim_top,
                                       &c.trim_left, &c.trim_bottom, &c.trim_right})
        if (!is_zero_text(cell_text(grid, number->position, row)))
            return false;
    return cell_text(grid, c.material.position, row).isEmpty() && cell_text(grid, c.label.position, row).isEmpty();
}

bool stock_grid_is_empty(const TProfGrid& grid, const S& c)
{
    // Also returns true when there is no data row.
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        if (!stock_grid_row_is_empty(grid, row, c))
            return false;
    return true;
}

int clean_stock_grid_rows(TProfGrid& grid, const S& c, int first_row, int last_row)
{
    // The range is clamped to the data rows: with one fixed row and 10 rows, 0..20 becomes 1..9.
    // An inverted range returns 0 without touching the grid.
    first_row = std::max(first_row, grid.FixedRows());
    last_row = std::min(last_row, grid.RowCount() - 1);
    if (first_row > last_row)
        return 0;
    t_grid_change_handlers_off handlers(grid);
    const t_grain_pictures pictures;
    int code = 0;
    {
        t_grid_update update(grid);
        // Every row in the range is normalised before delete_unusable_rows receives the range
        // along with the length, width and quantity columns.
        for (int row = first_row; row <= last_row; ++row)
            normalise_stock_row(grid, row, c, pictures);
        code = delete_unusable_rows(grid, first_row, last_row, c.length.position, c.width.position,
                                    c.quantity.position);
        // The index column is renumbered from the first data row only when delete_unusable_rows
        // returns a non-zero code; that code is also the function's result.
        if (code != 0)
            renumber_grid_index_column(grid, grid.FixedRows());
    }
    return code;
}

bool check_stock_cell_value(const QString& text, int column, const S& c)
{
    // An empty text is always accepted here; blank cells are filled in by the cleaning pass.
    if (text.isEmpty())
        return true;
    if (column == c.length.position)
        return check_positive_fraction(text);
    // Any column positioned between trim_top and trim_right counts as a trim; a negative trim_top
    // position turns this test off.
    const bool trim = c.trim_top.position >= 0 && column >= c.trim_top.position && column <= c.trim_right.position;
    if (column == c.width.position || trim)
        return check_non_negative_fraction(text);
    if (column == c.quantity.position)
        return check_quantity(text, true);
    // Priority must parse as an integer that is at least 0, and price as a number that is at least
    // 0; each refusal goes through refuse_with_text with the typed text.
    if (column == c.priority.position) {
        std::int32_t n = 0;
        if (!variant_to_int(QVariant(text), n))
            return refuse_with_text(ui_texts.invalid_number, text);
        if (n < 0)
            return refuse_with_text(ui_texts.value_at_least_zero, text);
        return true;
    }
    if (column == c.price.position) {
        double x = 0.0;
        if (!variant_to_double(QVariant(text), x))
            return refuse_with_text(ui_texts.invalid_number, text);
        if (x < 0.0)
            return refuse_with_text(ui_texts.value_at_least_zero, text);
        return true;
    }
    // Material, label, grain and every other column are accepted as typed.
    return true;
}

void delete_empty_stock_rows(TProfGrid& grid, const S& c)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // The index column is renumbered only when delete_rows_where returns true.
    if (delete_rows_where(grid, [&](int row) { return stock_grid_row_is_empty(grid, row, c); }))
        renumber_grid_index_column(grid, grid.FixedRows());
}

void delete_selected_stock_rows(TProfGrid& grid)
{
    delete_selected_grid_rows(grid);
}
