/*
 * Builds, resets and counts one cutting pattern; a negative type count becomes zero, and
 * piece_count sums the counts over every part type.
 */
#include "optim1d/activity.h"

#include <algorithm>

TActivity::TActivity(int n) : counts(static_cast<std::size_t>(std::max(n, 0)), 0), part_type_count(std::max(n, 0)) {}

void TActivity::clear()
{
    stock_type = -1;
    std::fill(counts.begin(), counts.end(), 0);
    value = 0;
    remaining_length = 0;
    used_length = 0;
    pricing_value = 0;
}

int TActivity::piece_count() const
{
    int n = 0;
    for (int q : counts)
        n += q;
    return n;
}
