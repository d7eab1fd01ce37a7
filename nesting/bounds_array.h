#pragma once

#include <vector>

#include "nesting/x_grid.h"

// One placement memo per part variant, indexed like the part grids. Each
// worker owns its own array; the decoder resets the memos before a decode.
class t_bounds_array {
public:
    std::vector<t_grid_memo> memos;
    int count = 0;

    t_grid_memo& operator[](int i) { return memos[size_t(i)]; }
    const t_grid_memo& operator[](int i) const { return memos[size_t(i)]; }

    void clear();
    // n memos at (-1, -1); none for n of 0 or less.
    void allocate(int n);
};
