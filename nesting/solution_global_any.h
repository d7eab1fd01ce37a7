#pragma once

#include <vector>

#include "core/base/owning_list.h"
#include "nesting/solution_single_sheet_any.h"

class t_parameters_any;
class t_parts_any_array;
class t_stock_any_array;

// A whole nesting solution: the sheet layouts in the order the sheets were
// filled, which sheet holds each part and which layout each sheet has. The
// sheet count marks an unplaced part and an unused sheet.
class t_solution_global_any {
public:
    int placed_count = 0;
    std::vector<int> part_sheet;
    std::vector<int> sheet_layout_index;
    int sheet_count = 0;
    int part_count = 0;
    double covered_area = 0;
    double sheet_area = 0;
    t_owning_list<t_solution_single_sheet_any> layouts;

    t_solution_global_any() = default;
    t_solution_global_any(const t_solution_global_any&) = delete;
    t_solution_global_any& operator=(const t_solution_global_any&) = delete;

    int layout_count() const { return layouts.count; }

    // No layouts, no index arrays, counts and sums 0.
    void clear();
    // No layouts, every part unplaced and every sheet unused, sums 0; the
    // index arrays follow the counts, which are set before.
    void reset();
    void assign(const t_solution_global_any& source);

    // Repeats layout L (on the sheet at position b of the sheet order) on
    // the sheets that follow b in the order, while the equal parts last,
    // until count sheets hold it. Returns how many sheets hold it, b
    // included. A copy that finds a piece without an unplaced equal part
    // is undone and ends the repetition.
    int repeat_layout(t_parts_any_array& parts, const t_stock_any_array& sheets,
                      const t_solution_single_sheet_any& layout, int count, int b,
                      const t_parameters_any& parameters, const std::vector<int>& sheet_order);

    // Whether this solution beats the best one: something placed beats
    // nothing, then more covered area, then less sheet area, then the first
    // layout that compares better.
    bool is_better_than(const t_solution_global_any& best, double tolerance) const;
};
