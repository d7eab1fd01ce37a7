/*
 * Helpers over the sheet list: a reset, an identity order, group ids and group counts for equal
 * consecutive sheets along an order, and the widest prepared sheet's width.
 */
#include "nesting/stock_any_array.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

void t_stock_any_array::clear()
{
    items.clear();
    group_ids.clear();
    number_of_groups = 0;
}

void t_stock_any_array::init_order(std::vector<int>& order) const
{
    order.resize(items.size());
    std::iota(order.begin(), order.end(), 0);
}

void t_stock_any_array::assign_group_ids(const std::vector<int>& order, double tolerance)
{
    // The first position gets id 0; each later position repeats the previous id when its sheet
    // equals the previous sheet, and otherwise takes the next id. Example: sheets A A B A give 0 0
    // 1 2.
    group_ids.assign(order.size(), 0);
    int next = 0;
    for (std::size_t i = 1; i < order.size(); ++i)
        group_ids[i] = (*this)[order[i]].equals((*this)[order[i - 1]], tolerance) ? group_ids[i - 1] : ++next;
}

int t_stock_any_array::count_groups(const std::vector<int>& order, double tolerance)
{
    // The count starts at 1 even for an empty order.
    number_of_groups = 1;
    for (std::size_t i = 1; i < order.size(); ++i)
        if (!(*this)[order[i]].equals((*this)[order[i - 1]], tolerance))
            ++number_of_groups;
    return number_of_groups;
}

double t_stock_any_array::max_extent() const
{
    double widest = 0;
    for (const t_stock_any& sheet : items) {
        // Normalised bounds start at 0, so the maximum x is the width.
        if (sheet.normalised_outline)
            widest = std::max(widest, sheet.normalised_outline->bounds.max_corner.x);
        else if (sheet.normalised_circle)
            widest = std::max(widest, sheet.normalised_circle->bounds.max_corner.x);
    }
    return widest;
}
