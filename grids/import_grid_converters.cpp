#include "grids/import_grid_converters.h"

#include "grids/column_set_grid.h"
#include "grids/grid_row_cleaning.h"
#include "platform/ui/text_conversion.h"
#include "storage/number_texts.h"

namespace {

bool row_is_taken(const TProfGrid& grid, int row, const column_entry& index, const column_entry& length,
                  fractional_double& length_value)
{
    if (!grid.checked(index.position, row) || trimmed_cell_text(grid, length.position, row).isEmpty())
        return false;
    return read_number_cell(grid, length.position, row, length_value);
}

// Reads a number cell into value when the field is mapped and its cell
// holds a number; value stays otherwise.
void read_mapped_number(const TProfGrid& grid, const column_entry& entry, int row, fractional_double& value)
{
    fractional_double read;
    if (entry.position >= 0 && !trimmed_cell_text(grid, entry.position, row).isEmpty() &&
        read_number_cell(grid, entry.position, row, read))
        value = read;
}

void read_mapped_text(const TProfGrid& grid, const column_entry& entry, int row, my_w_string& value)
{
    if (entry.position >= 0)
        value = to_w_string(trimmed_cell_text(grid, entry.position, row));
}

// A whole number cell; false for an unmapped, empty or unreadable one.
bool read_mapped_int(const TProfGrid& grid, const column_entry& entry, int row, int& value)
{
    if (entry.position < 0)
        return false;
    const QString text = trimmed_cell_text(grid, entry.position, row);
    int read = 0;
    if (text.isEmpty() || !text_to_int(to_w_string(text).c_str(), read))
        return false;
    value = read;
    return true;
}

int read_mapped_quantity(const TProfGrid& grid, const column_entry& entry, int row)
{
    return entry.position >= 0 ? read_quantity_cell(grid, entry.position, row) : 1;
}

}  // namespace

bool import_grid_to_parts(t_parts_fractional_or_true_shape_array& parts, const TProfGrid& grid,
                          const t_parts_columns& m)
{
    t_parts_fractional_or_true_shape_array taken;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        t_part_fractional_or_true_shape part;
        if (!row_is_taken(grid, row, m.index, m.length, part.length))
            continue;
        read_mapped_number(grid, m.width, row, part.width);
        part.quantity = read_mapped_quantity(grid, m.quantity, row);
        read_mapped_text(grid, m.material, row, part.material);
        int value = 0;
        if (read_mapped_int(grid, m.allow_rotation, row, value))
            part.allow_rotation = value != 0 ? 1 : 0;
        if (read_mapped_int(grid, m.grain, row, value))
            part.grain = static_cast<int8_t>(value);
        read_mapped_text(grid, m.label, row, part.label);
        read_mapped_text(grid, m.edge_band_top, row, part.edge_band.top_name);
        read_mapped_text(grid, m.edge_band_left, row, part.edge_band.left_name);
        read_mapped_text(grid, m.edge_band_bottom, row, part.edge_band.bottom_name);
        read_mapped_text(grid, m.edge_band_right, row, part.edge_band.right_name);
        read_mapped_number(grid, m.grinding_top, row, part.grinding.top_thick);
        read_mapped_number(grid, m.grinding_left, row, part.grinding.left_thick);
        read_mapped_number(grid, m.grinding_bottom, row, part.grinding.bottom_thick);
        read_mapped_number(grid, m.grinding_right, row, part.grinding.right_thick);
        read_mapped_text(grid, m.customer, row, part.customer);
        part.id = taken.count();
        taken.items.push_back(std::move(part));
    }
    if (taken.count() == 0)
        return false;
    parts.clear();
    parts.items = std::move(taken.items);
    parts.saved = 0;
    return true;
}

bool import_grid_to_stock(t_stock_fractional_or_true_shape_array& stock, const TProfGrid& grid,
                          const t_stock_columns& m)
{
    t_stock_fractional_or_true_shape_array taken;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        t_stock_fractional_or_true_shape item;
        if (!row_is_taken(grid, row, m.index, m.length, item.length))
            continue;
        read_mapped_number(grid, m.width, row, item.width);
        item.quantity = read_mapped_quantity(grid, m.quantity, row);
        read_mapped_text(grid, m.material, row, item.material);
        int value = 0;
        if (read_mapped_int(grid, m.grain, row, value))
            item.grain = static_cast<int8_t>(value);
        read_mapped_text(grid, m.label, row, item.label);
        read_mapped_number(grid, m.trim_top, row, item.trim.top_thick);
        read_mapped_number(grid, m.trim_left, row, item.trim.left_thick);
        read_mapped_number(grid, m.trim_bottom, row, item.trim.bottom_thick);
        read_mapped_number(grid, m.trim_right, row, item.trim.right_thick);
        if (read_mapped_int(grid, m.priority, row, value))
            item.priority = value;
        fractional_double price;
        read_mapped_number(grid, m.price, row, price);
        item.price = price.to_double();
        item.id = taken.count();
        taken.items.push_back(std::move(item));
    }
    if (taken.count() == 0)
        return false;
    stock.clear();
    stock.items = std::move(taken.items);
    stock.saved = 0;
    return true;
}
