/*
 * Empties the array, then sizes it to n default-constructed grids, leaving it empty for n of 0 or
 * less.
 */
#include "nesting/grid_array.h"

void TGridArray::clear()
{
    grids.clear();
    count = 0;
}

void TGridArray::allocate(int n)
{
    clear();
    if (n <= 0)
        return;
    grids.resize(size_t(n));
    count = n;
}
