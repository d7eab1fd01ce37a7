#pragma once

#include <vector>

#include "nesting/poll_function.h"
#include "nesting/stock_any.h"

#include <atomic>
#include <cstdint>

class TGridArray;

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
    // The tallest prepared sheet's height in the placement frame.
    double max_height() const;

    // One grid per run of equal consecutive sheets along the order, each
    // sheet recording its grid's index. A sheet that cannot be filled gets
    // no grid (index -1). Calls poll before each further grid and ends at a
    // set stop flag. False when a grid would pass the strip cap.
    bool build_grids(const std::vector<int>& order, double resolution, double tolerance, double x_scale,
                     TGridArray& grids, t_poll_function poll, const std::atomic<std::uint8_t>& stop_flag);
};
