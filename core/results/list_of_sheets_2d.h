#pragma once

#include <cstdint>

#include "core/base/owning_list.h"
#include "core/results/solution_fractional_2d.h"

// The sheets of a run.
class t_list_of_sheets_2d : public t_owning_list<t_solution_fractional_2d> {
public:
    // Whether the list holds merged layouts with repeat counts.
    uint8_t grouped = 0;

    void clear() override
    {
        t_owning_list::clear();
        grouped = 0;
    }
    // Merges each sheet into the first earlier one of the same layout, which
    // takes over its repeat count. Returns grouped.
    uint8_t group_identical_sheets();
    // Spreads repeat counts into that many sheets of count 1, in list
    // order, as long as the list stays within max_expanded_sheets; a sheet
    // whose copies would pass the bound keeps its count (the list is then
    // still grouped), so a damaged count cannot exhaust memory. Returns
    // whether anything changed.
    bool expand_repeated_sheets();

    static constexpr int max_expanded_sheets = 10000;
};
