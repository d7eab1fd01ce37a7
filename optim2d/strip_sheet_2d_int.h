#pragma once

#include <cstdint>
#include <vector>

#include "optim2d/part_record_2d_int.h"
#include "optim2d/solution_single_sheet_2d_int.h"
#include "optim2d/stock_2d_int.h"

// A job is a strip problem when every part shares one size that is exactly
// the usable size of every sheet across the strip.
enum t_strip_kind_2d_int : int32_t {
    strip_kind_none = 0,
    strip_kind_common_width = 1,   // strips run along x
    strip_kind_common_length = 2,  // strips run along y
};

t_strip_kind_2d_int find_common_strip_size(const t_parts_array_2d_int& parts, const t_stock_array_2d_int& stock);

// One bar of a linear result as the strip hand-over needs it: pieces in
// cutting order with their start and end along the bar.
struct t_strip_bar_piece {
    int32_t part_index = 0;
    double start = 0.0;
    double end = 0.0;
};

struct t_strip_bar {
    int32_t stock_index = 0;
    int32_t length = 0;  // usable length of the sheet along the strip
    double waste = 0.0;  // remnant after the last cut
    std::vector<t_strip_bar_piece> pieces;
};

enum class t_strip_cuts { saw, nested, n_stages };

// Lays one bar out on its stock sheet: pieces, trim and end wastes and, unless
// the run is nested, the saw cuts (and for n-stages runs the relative cuts).
// The sheet keeps the full stock size, so every coordinate lies on it.
t_solution_single_sheet_2d_int* build_strip_sheet(t_strip_kind_2d_int kind, const t_strip_bar& bar,
                                                  const t_stock_2d_int& stock, const t_parts_array_2d_int& parts,
                                                  int32_t strip_width, int32_t kerf, t_strip_cuts cuts);
