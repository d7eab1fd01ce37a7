#pragma once

#include <cstdint>

// Trims of the four sheet edges: top (y = 0), left (x = 0), bottom (y = width)
// and right (x = length).
struct t_trim_2d_int {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;

    t_trim_2d_int() = default;
    t_trim_2d_int(int32_t top_, int32_t left_, int32_t bottom_, int32_t right_)
        : top(top_), left(left_), bottom(bottom_), right(right_) {}

    void copy_from(const t_trim_2d_int& source) { *this = source; }
    void set_all(int32_t value) { top = left = bottom = right = value; }
    bool equals(const t_trim_2d_int& other) const
    {
        return top == other.top && left == other.left && bottom == other.bottom && right == other.right;
    }
    bool not_equals(const t_trim_2d_int& other) const { return !equals(other); }
};
