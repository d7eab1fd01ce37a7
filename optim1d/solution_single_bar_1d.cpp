/*
 * Clears a bar's pieces and position tables and zeroes its stock index, lengths, waste, price and
 * value.
 */
#include "optim1d/solution_single_bar_1d.h"

void t_solution_single_bar_1d::release()
{
    pieces.clear();
    start_bottom.clear();
    end_bottom.clear();
    start_top.clear();
    end_top.clear();
    stock_index = 0;
    length = 0;
    placed_length = 0;
    closing.waste = 0.0;
    price = 0.0;
    value = 0.0;
}
