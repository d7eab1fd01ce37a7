#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "optim2d/counted_array.h"
#include "optim2d/trim_2d_int.h"

// One stock sheet in integer units; a stock row of quantity n becomes n records.
struct t_stock_2d_int {
    int32_t length = 0;
    int32_t width = 0;
    uint32_t id = 0;
    t_trim_2d_int trims;
    int32_t priority = 0;  // lower values are used first
    int32_t index = 0;
    // 255: no grain rule; otherwise grain rules apply (0 a sheet without direction).
    uint8_t grain = 255;
    double price = 0.0;

    // Whether both records describe the same sheet, so that one layout can
    // cover both; id and index do not count.
    bool is_same_sheet(const t_stock_2d_int& other) const;
};

class t_stock_array_2d_int : public t_counted_array<t_stock_2d_int> {
public:
    using t_counted_array::t_counted_array;
};
