#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "optim1d/solution_single_bar_1d.h"

// The result of a linear run or of one strategy. Lengths summed over many
// bars are kept in 64 bits: a few thousand long bars exceed an int.
struct t_solution_global_1d {
    int64_t placed_length = 0;
    int64_t used_length = 0;
    int bars_with_waste = 0;
    std::vector<int> part_stock; // per part index: stock index it is cut from, -1 when unplaced
    std::vector<int> stock_bar;  // per stock index: position in bars, -1 when not cut
    int stock_records = 0;
    int part_records = 0;
    double waste = 0.0;
    double price = 0.0;
    double value = 0.0;
    std::vector<std::unique_ptr<t_solution_single_bar_1d>> bars;

    t_solution_global_1d() = default;
    t_solution_global_1d(const t_solution_global_1d&) = delete;
    t_solution_global_1d& operator=(const t_solution_global_1d&) = delete;

    int bar_count() const { return static_cast<int>(bars.size()); }
    t_solution_single_bar_1d& bar(int i) { return *bars[static_cast<size_t>(i)]; }
    const t_solution_single_bar_1d& bar(int i) const { return *bars[static_cast<size_t>(i)]; }

    // Frees bars and tables; sizes and totals become 0.
    void release();
    // Frees the bars and fills both tables (sized by part_records and
    // stock_records, which must be set first) with -1; totals 0.
    void reset();
    void copy_from(const t_solution_global_1d& other);
    // Moves other's bars to the end of this solution, taking over the table
    // entries this solution leaves unset, and adds the totals.
    void append(t_solution_global_1d& other);
    // Strictly better under the optimization type (0 length, 1 price,
    // 2 value); a complete tie keeps the incumbent.
    bool better_than(const t_solution_global_1d& other, int optimization_type, double tolerance) const;

    // Part index -> stock index, -1 for an index outside the table.
    int stock_of_part(int part_index) const;
    // Sizes the tables and resets: the usual start of a strategy's result.
    void prepare(int part_count, int stock_count);

private:
    void zero_totals();
};
