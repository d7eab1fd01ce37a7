#include "grids/stock_grid_operations.h"

#include "grids/column_set_grid.h"
#include "grids/grid_row_cleaning.h"
#include "platform/ui/text_conversion.h"
#include "storage/number_texts.h"

namespace {

using S = t_stock_columns;

constexpr column_entry S::*trim_columns[] = {&S::trim_top, &S::trim_left, &S::trim_bottom, &S::trim_right};
constexpr column_entry S::*number_columns[] = {&S::length,   &S::width,       &S::quantity,   &S::price,
                                               &S::trim_top, &S::trim_left,   &S::trim_bottom, &S::trim_right,
                                               &S::priority};

int index_col(const t_stock_columns& c)
{
    return std::max(c.index.position, 0);
}

template <typename Item>
auto& trim_value(Item& item, int side)
{
    auto& t = item.trim;
    return side == 0 ? t.top_thick : side == 1 ? t.left_thick : side == 2 ? t.bottom_thick : t.right_thick;
}

void item_to_row(TProfGrid& grid, int row, const t_stock_fractional_or_true_shape& item, const t_stock_columns& c)
{
    set_row_number_and_enabled(grid, index_col(c), row, item.use_it != 0);
    set_cell_number(grid, c.length.position, row, item.length);
    set_cell_number(grid, c.width.position, row, item.width);
    grid.set_text(c.quantity.position, row, QString::number(item.quantity));
    set_cell_w_text(grid, c.material.position, row, item.material);
    set_cell_w_text(grid, c.label.position, row, item.label);
    for (int side = 0; side < 4; ++side)
        set_cell_number(grid, (c.*trim_columns[side]).position, row, trim_value(item, side));
    grid.set_text(c.priority.position, row, QString::number(item.priority));
    fractional_double price;
    price.whole = item.price;
    set_cell_number(grid, c.price.position, row, price);
    if (c.grain.position >= 0)
        grid.set_custom_data(c.grain.position, row, grain_picture_of(item.grain));
}

}  // namespace

void setup_stock_grid_columns(TProfGrid& grid, const t_stock_columns& c)
{
    setup_data_grid_columns(grid, grid_column_count(c), index_col(c), positions_of(c, number_columns),
                            {index_col(c)});
}

void setup_stock_grid_header(TProfGrid& grid, bool index_flag, bool, bool, bool, const t_stock_columns& c)
{
    setup_two_row_header(grid, index_flag, index_col(c), {positions_of(c, trim_columns)},
                         {&c.width, &c.trim_top, &c.trim_left, &c.trim_bottom, &c.trim_right, &c.priority, &c.grain});
}

void stock_array_to_grid(TProfGrid& grid, const t_stock_fractional_or_true_shape_array& stock,
                         const t_stock_columns& c)
{
    refill_data_rows(grid, index_col(c), stock.count(), [&](int row, int i) { item_to_row(grid, row, stock[i], c); });
}

void stock_grid_to_array(t_stock_fractional_or_true_shape_array& stock, const TProfGrid& grid, bool grain_option,
                         const t_stock_columns& c)
{
    stock.clear();
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        t_stock_fractional_or_true_shape item;
        if (!read_number_cell(grid, c.length.position, row, item.length) || item.length.is_zero())
            continue;
        read_number_cell(grid, c.width.position, row, item.width);
        item.quantity = read_quantity_cell(grid, c.quantity.position, row);
        item.material = cell_w_text(grid, c.material.position, row);
        item.label = cell_w_text(grid, c.label.position, row);
        fractional_double price;
        if (!trimmed_cell_text(grid, c.price.position, row).isEmpty() &&
            read_number_cell(grid, c.price.position, row, price))
            item.price = price.to_double();
        for (int side = 0; side < 4; ++side)
            read_number_cell(grid, (c.*trim_columns[side]).position, row, trim_value(item, side));
        int priority = 0;
        text_to_int(to_w_string(trimmed_cell_text(grid, c.priority.position, row)).c_str(), priority);
        item.priority = priority;
        item.grain = grain_option ? static_cast<int8_t>(grain_of_picture(grid.custom_data(c.grain.position, row)))
                                  : int8_t(-1);
        item.use_it = grid.checked(index_col(c), row) ? 1 : 0;
        item.id = stock.count();
        stock.items.push_back(std::move(item));
    }
}

int clean_stock_grid_rows(TProfGrid& grid, const t_stock_columns& c, int first_row, int last_row)
{
    t_grid_row_cleaning cleaning(grid, index_col(c), c.length.position, c.width.position, c.quantity.position);
    cleaning.text_columns = {c.material.position, c.label.position};
    cleaning.reset_columns = positions_of(c, trim_columns);
    cleaning.reset_columns.push_back(c.price.position);
    cleaning.whole_column = c.priority.position;
    cleaning.grain_column = c.grain.position;
    return cleaning.run(first_row, last_row);
}

bool stock_grid_is_empty(const TProfGrid& grid, const t_stock_columns& c)
{
    return data_rows_empty(grid, index_col(c));
}

void reset_stock_grid(TProfGrid& grid)
{
    t_grid_change_handlers_off quiet(grid);
    reset_to_one_blank_row(grid, 0);
}

void apply_stock_column_layout(TProfGrid& grid, const t_stock_columns& c)
{
    apply_column_layout(grid, c);
}
