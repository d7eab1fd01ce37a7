// The job a new user finds on the first run: cabinet parts of one sheet
// material and frame pieces cut from pipes, ready to be optimised at once.

#include "engine/cutting_engine.h"

namespace {

struct t_example_part {
    int length;
    int width;
    int quantity;
    int8_t grain;          // -1: left at the default, no grain
    int8_t allow_rotation; // -1: left at the default, unset
    const char* label;
    const char* material;
    const char* customer;
};

struct t_example_stock {
    int length;
    int width;
    int quantity;
    int8_t grain;
    const char* label;
    const char* material;
};

constexpr t_example_part example_parts[] = {
    {620, 570, 3, 1, -1, "door", "wood", "Anna"},
    {600, 500, 5, 2, 1, "door", "wood", "Rex"},
    {650, 540, 7, 1, 1, "door", "wood", "Clara"},
    {890, 510, 6, 2, 1, "desk", "wood", "Milo"},
    {740, 680, 3, 2, 1, "desk", "wood", "Tom"},
    {457, 0, 30, -1, 1, "frame", "pipe", "Bella"},
};

constexpr t_example_stock example_stock[] = {
    {3000, 2000, 10, 2, "2D", "wood"},
    {2800, 0, 100, 0, "1D", "pipe"},
};

} // namespace

void t_cutting_engine::load_example_project()
{
    parts.clear();
    for (const t_example_part& row : example_parts) {
        t_part_fractional_or_true_shape& part = parts.items.emplace_back();
        part.length.set_decimal(row.length);
        part.width.set_decimal(row.width);
        part.quantity = row.quantity;
        part.grain = row.grain;
        part.allow_rotation = row.allow_rotation;
        part.label.assign_utf8(row.label);
        part.material.assign_utf8(row.material);
        part.customer.assign_utf8(row.customer);
        part.id = parts.count() - 1;
    }
    stock.clear();
    for (const t_example_stock& row : example_stock) {
        t_stock_fractional_or_true_shape& item = stock.items.emplace_back();
        item.length.set_decimal(row.length);
        item.width.set_decimal(row.width);
        item.quantity = row.quantity;
        item.grain = row.grain;
        item.label.assign_utf8(row.label);
        item.material.assign_utf8(row.material);
        item.id = stock.count() - 1;
    }
    parts.saved = 0;
    stock.saved = 0;
}
