/*
 * Keeps a linear result as a list of owned bars plus two index tables and running totals. prepare
 * sets the table sizes and calls reset, which clears the bars and totals and fills both tables
 * with -1; release also drops the sizes. copy_from deep-copies another result, append moves
 * another result's bars onto this one and merges its tables and totals, and better_than ranks two
 * results against each other.
 */
#include "optim1d/solution_global_1d.h"

#include <algorithm>

#include "core/base/tolerance.h"

void t_solution_global_1d::zero_totals()
{
    placed_length = 0;
    used_length = 0;
    bars_with_waste = 0;
    waste = 0.0;
    price = 0.0;
    value = 0.0;
}

void t_solution_global_1d::release()
{
    bars.clear();
    zero_totals();
    part_stock.clear();
    stock_bar.clear();
    stock_records = 0;
    part_records = 0;
}

void t_solution_global_1d::reset()
{
    bars.clear();
    // Negative record counts give empty tables rather than a huge size_t.
    part_stock.assign(static_cast<size_t>(std::max(part_records, 0)), -1);
    stock_bar.assign(static_cast<size_t>(std::max(stock_records, 0)), -1);
    zero_totals();
}

void t_solution_global_1d::prepare(int part_count, int stock_count)
{
    part_records = part_count;
    stock_records = stock_count;
    reset();
}

void t_solution_global_1d::copy_from(const t_solution_global_1d& other)
{
    // Copying into itself would otherwise release the bars before reading them.
    if (&other == this)
        return;
    release();
    bars.reserve(other.bars.size());
    for (const auto& b : other.bars)
        bars.push_back(std::make_unique<t_solution_single_bar_1d>(*b));
    placed_length = other.placed_length;
    used_length = other.used_length;
    bars_with_waste = other.bars_with_waste;
    waste = other.waste;
    price = other.price;
    value = other.value;
    stock_records = other.stock_records;
    part_records = other.part_records;
    part_stock = other.part_stock;
    stock_bar = other.stock_bar;
}

void t_solution_global_1d::append(t_solution_global_1d& other)
{
    // Bar positions in other's stock_bar count from other's first bar; adding this result's bar
    // count before the move re-points them, e.g. with 3 bars here, other's bar 0 becomes bar 3.
    const int offset = bar_count();
    for (auto& b : other.bars)
        bars.push_back(std::move(b));
    // other keeps its tables and totals but is left with no bars.
    other.bars.clear();
    const size_t stocks = std::min(stock_bar.size(), other.stock_bar.size());
    for (size_t i = 0; i < stocks; ++i)
        if (stock_bar[i] == -1 && other.stock_bar[i] != -1)
            stock_bar[i] = other.stock_bar[i] + offset;
    // part_stock holds stock indices, not bar positions, so it is taken without offset; entries
    // this result already set win over other's.
    const size_t parts = std::min(part_stock.size(), other.part_stock.size());
    for (size_t i = 0; i < parts; ++i)
        if (part_stock[i] == -1 && other.part_stock[i] != -1)
            part_stock[i] = other.part_stock[i];
    placed_length += other.placed_length;
    used_length += other.used_length;
    bars_with_waste += other.bars_with_waste;
    waste += other.waste;
    price += other.price;
    value += other.value;
}

static double largest_remnant(const t_solution_global_1d& s)
{
    // Starts at 0, so no bars give 0 and negative waste never lowers it.
    double largest = 0.0;
    for (const auto& b : s.bars)
        largest = std::max(largest, b->closing.waste);
    return largest;
}

// Keys in order: non-empty, more placed length, lower price (type 1) or higher value (type 2),
// less used length, larger waste, fewer bars with waste, then a largest remnant bigger by more
// than tolerance; a tie on one key falls to the next. E.g. with equal placed length 5000 and type
// 0, used length 6000 beats 6200.
bool t_solution_global_1d::better_than(const t_solution_global_1d& other, int optimization_type,
                                       double tolerance) const
{
    if (bars.empty())
        return false;
    if (other.bars.empty())
        return true;
    if (placed_length != other.placed_length)
        return placed_length > other.placed_length;
    if (optimization_type == 1 && !equal_within(price, other.price, tolerance))
        return price < other.price;
    if (optimization_type == 2 && !equal_within(value, other.value, tolerance))
        return value > other.value;
    if (used_length != other.used_length)
        return used_length < other.used_length;
    if (!equal_within(waste, other.waste, tolerance))
        return waste > other.waste;
    if (bars_with_waste != other.bars_with_waste)
        return bars_with_waste < other.bars_with_waste;
    return largest_remnant(*this) - largest_remnant(other) > tolerance;
}

int t_solution_global_1d::stock_of_part(int part_index) const
{
    if (part_index < 0 || static_cast<size_t>(part_index) >= part_stock.size())
        return -1;
    return part_stock[static_cast<size_t>(part_index)];
}
