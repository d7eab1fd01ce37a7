#pragma once

#include "nesting/x_grid.h"
#include "optim2d/counted_array.h"

// The grids of a run: every part variant's, or every distinct sheet's.
// Built before the search and only read during it.
class TGridArray : public t_counted_array<t_x_grid> {
public:
    void clear() { destroy(); }
    // n constructed grids; none for n of 0 or less.
    void allocate(int n) { reset(n); }
};
