#pragma once

#include <vector>

#include "nesting/x_grid.h"

// The grids of a run: every part variant's, or every distinct sheet's.
// Built before the search and only read during it.
class TGridArray {
public:
    std::vector<t_x_grid> grids;
    int count = 0;

    t_x_grid& operator[](int i) { return grids[size_t(i)]; }
    const t_x_grid& operator[](int i) const { return grids[size_t(i)]; }

    void clear();
    // n constructed grids; none for n of 0 or less.
    void allocate(int n);
};
