#pragma once

#include <cstdint>
#include <vector>

#include "optim1d/bar_piece_1d.h"

// One cut bar of a linear result.
struct t_solution_single_bar_1d {
    std::vector<t_bar_piece_1d> pieces; // cutting order from the bar's leading end
    int stock_index = 0;                // the stock record's index
    int length = 0;
    int64_t placed_length = 0; // sum of the pieces' lengths
    t_bar_closing_1d closing;
    double price = 0.0;
    double value = 0.0;
    // Start and end of each piece on the bar's bottom and top faces; filled
    // only on the bars of a finished run, -1.0 where not computed.
    std::vector<double> start_bottom, end_bottom, start_top, end_top;

    int piece_count() const { return static_cast<int>(pieces.size()); }
    bool has_positions() const { return !start_bottom.empty(); }

    void release();
};
