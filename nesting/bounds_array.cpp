/*
 * Empties the memos, or refills them with n default memos (none for n of 0 or less).
 */
#include "nesting/bounds_array.h"

void t_bounds_array::clear()
{
    memos.clear();
    count = 0;
}

void t_bounds_array::allocate(int n)
{
    clear();
    if (n <= 0)
        return;
    memos.assign(size_t(n), t_grid_memo());
    count = n;
}
