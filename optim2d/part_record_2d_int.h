#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "optim2d/counted_array.h"

// One demanded piece in integer units; a row of quantity n becomes n records.
struct t_part_2d_int {
    int32_t length = 0;  // along x when not turned
    int32_t width = 0;   // along y when not turned
    // Nonzero: the part may be turned by 90 degrees; 255 when never set.
    uint8_t rotation = 255;
    // 1 when this record already holds the part turned against the caller's.
    uint8_t transposed = 0;
    int32_t index = 0;
    uint32_t id = 0;
    // Number of stock records that can hold the part in some orientation.
    int32_t fit_count = 0;
    // 0 none, 1 and 2 the two directions, 255 never set.
    uint8_t grain = 255;
};

// Grain 1 and 2 exchange when a part is turned; 0 and 255 stay.
uint8_t transposed_grain(uint8_t grain);

class t_parts_array_2d_int : public t_counted_array<t_part_2d_int> {
public:
    using t_counted_array::t_counted_array;

    // Writes every record turned into the same position of target, which must
    // hold at least as many records.
    void copy_transposed(t_parts_array_2d_int& target) const;
};
