#pragma once

#include <limits>

// The absolute value of an int. The one int without a positive twin gives
// the largest int instead of overflowing.
constexpr int abs_int(int x)
{
    if (x == std::numeric_limits<int>::min())
        return std::numeric_limits<int>::max();
    return x < 0 ? -x : x;
}
