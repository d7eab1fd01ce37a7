#pragma once

#include <vector>

#include "nesting/stock_any.h"

// The sheets of a nesting run with the order and grouping helpers of the
// preparation and the sheet loop.
class t_stock_any_array {
public:
    std::vector<t_stock_any> items;
    // Per position in the sheet order: equal consecutive sheets share an
    // id; ids count up from 0.
    std::vector<int> group_ids;
    int number_of_groups = 0;

    int count() const { return static_cast<int>(items.size()); }
    t_stock_any& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const t_stock_any& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    void clear();
    // order[i] = i for every sheet.
    void init_order(std::vector<int>& order) const;
    void assign_group_ids(const std::vector<int>& order, double tolerance);
    // Runs of equal consecutive sheets in the order (1 for no sheets); also
    // stored in number_of_groups.
    int count_groups(const std::vector<int>& order, double tolerance);
    // The widest prepared sheet's width in the placement frame; 0 without
    // prepared sheets.
    double max_extent() const;
};
