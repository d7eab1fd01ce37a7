#pragma once

#include <cstdint>
#include <vector>

#include "optim2d/basic_sheet_2d_int.h"

// The working layout a layout optimiser fills for one sheet, kept by the
// single-sheet layer as its result.
class t_augumented_sheet_2d_int : public t_basic_sheet_2d_int {
public:
    // For part count n: n pieces, 6n + 2 cuts, 8n + 4 wastes and n part
    // layers, the most a layout of n parts can use.
    void allocate();
    // Every part layer -1, values and counts 0.
    void reset();
    // Drops the four arrays without touching their records (they were
    // handed on to another owner).
    void forget_arrays();
    void destroy();
    // Copies into the target's own arrays, growing any that is too small.
    void copy_from(const t_augumented_sheet_2d_int& source);

    int32_t used_length = 0;
    int32_t used_width = 0;
    double placed_area = 0.0;
    double largest_waste = 0.0;
    double second_waste = 0.0;
    double third_waste = 0.0;
    double waste_area = 0.0;
    // Per offered part: -1 not placed, k >= 0 placed in copy k of the layout.
    std::vector<int32_t> part_layers;
};
