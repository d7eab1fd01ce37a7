#pragma once

#include "nesting/x_grid.h"
#include "optim2d/counted_array.h"

// One placement memo per part variant, indexed like the part grids. Each
// worker owns its own array; the decoder resets the memos before a decode.
class t_bounds_array : public t_counted_array<t_grid_memo> {
public:
    void clear() { destroy(); }
    // n memos at (-1, -1); none for n of 0 or less.
    void allocate(int n) { reset(n); }
};
