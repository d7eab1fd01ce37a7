#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/base/random_generator.h"
#include "optim1d/optimizer_global_1d.h"
#include "optim1d/pattern_solver_1d.h"

namespace {

struct job {
    std::vector<std::pair<int, int>> stock;  // length, count
    std::vector<std::pair<int, int>> pieces; // length, count
    int kerf = 0;
    int waste_max = 0;
    int waste_min = 0;
};

struct outcome {
    int bars = 0;
    int placed = 0;
    long long used_length = 0;
    std::vector<double> wastes;
};

// Runs the solver on a job sorted as the global optimiser sorts it, checks
// that the solution is consistent (every piece at most once, bars not
// overfilled, tables and totals matching the bars) and sums it up.
outcome solve(const job& j)
{
    t_part_1d_int_array parts;
    for (auto [length, count] : j.pieces)
        for (int i = 0; i < count; ++i) {
            t_part_1d_int p;
            p.length = length;
            p.index = p.id = parts.count();
            parts.items.push_back(p);
        }
    t_stock_1d_int_array stock;
    for (auto [length, count] : j.stock)
        for (int i = 0; i < count; ++i) {
            t_stock_1d_int s;
            s.length = length;
            s.price = length;
            s.index = s.id = stock.count();
            stock.items.push_back(s);
        }
    parts.sort_by_priority_length();
    stock.sort_by_priority_length_up();

    t_optimizer_global_1d optimizer;
    optimizer.kerf = j.kerf;
    optimizer.waste_max = j.waste_max;
    optimizer.waste_min = j.waste_min;
    optimizer.idle = 0; // as inside a run: the fill strategies stop on an idle optimiser
    t_random_generator generator;
    generator.seed(1);
    t_solution_global_1d solution;
    solution.prepare(parts.count(), stock.count());
    TPatternSolver1D::run(solution, parts, stock, j.kerf, 1, j.waste_max, j.waste_min, optimizer, generator);

    auto length_of = [](const auto& records, int index) {
        for (const auto& r : records.items)
            if (r.index == index)
                return r.length;
        ADD_FAILURE() << "unknown record " << index;
        return 0;
    };

    outcome o;
    std::set<int> seen_parts, seen_stock;
    long long placed_length = 0;
    double waste = 0;
    int with_waste = 0;
    for (int b = 0; b < solution.bar_count(); ++b) {
        const t_solution_single_bar_1d& bar = solution.bar(b);
        EXPECT_TRUE(seen_stock.insert(bar.stock_index).second) << "stock used twice";
        EXPECT_EQ(bar.length, length_of(stock, bar.stock_index));
        EXPECT_EQ(solution.stock_bar[bar.stock_index], b);
        long long sum = 0;
        for (const t_bar_piece_1d& piece : bar.pieces) {
            EXPECT_TRUE(seen_parts.insert(piece.part_index).second) << "piece cut twice";
            EXPECT_EQ(solution.part_stock[piece.part_index], bar.stock_index);
            sum += length_of(parts, piece.part_index);
        }
        const long long consumed = sum + static_cast<long long>(bar.piece_count() - 1) * j.kerf;
        EXPECT_LE(consumed, bar.length) << "bar " << b << " overfilled";
        EXPECT_EQ(bar.placed_length, sum);
        EXPECT_NEAR(bar.closing.waste, std::max(0LL, bar.length - sum - bar.piece_count() * j.kerf), 1e-9);
        placed_length += sum;
        waste += bar.closing.waste;
        with_waste += bar.closing.waste > 1e-6;
        o.used_length += bar.length;
        o.wastes.push_back(bar.closing.waste);
    }
    int marked = 0;
    for (int s : solution.part_stock)
        marked += s != -1;
    EXPECT_EQ(marked, static_cast<int>(seen_parts.size()));
    EXPECT_EQ(solution.placed_length, placed_length);
    EXPECT_EQ(solution.used_length, o.used_length);
    EXPECT_NEAR(solution.waste, waste, 1e-6);
    EXPECT_EQ(solution.bars_with_waste, with_waste);
    o.bars = solution.bar_count();
    o.placed = static_cast<int>(seen_parts.size());
    return o;
}

struct known_case {
    std::string name;
    job input;
    int bars;
    long long used_length;
};

TEST(PatternSolver, KnownOptima)
{
    const std::vector<known_case> cases = {
        {"three pieces fill one bar", {{{600, 3}}, {{300, 1}, {200, 1}, {100, 1}}}, 1, 600},
        // First fit decreasing needs 11 bars here; 9 bars are filled exactly.
        {"first-fit-decreasing trap", {{{60, 20}}, {{31, 6}, {17, 6}, {16, 6}, {13, 12}}}, 9, 540},
        {"kerf between pieces", {{{2000, 5}}, {{996, 4}}, 4}, 2, 4000},
        {"kerf fills the bar exactly", {{{2000, 5}}, {{998, 2}}, 4}, 1, 2000},
        {"kerf does not fit", {{{2000, 5}}, {{999, 2}}, 4}, 2, 4000},
        {"shorter bar is cheaper", {{{700, 3}, {1000, 3}}, {{350, 2}}}, 1, 700},
        // Two 1000 bars would hold the six pieces in three; with only two of
        // them the rest goes to the 600 bars.
        {"long bars run out", {{{600, 5}, {1000, 2}}, {{500, 6}}}, 4, 3200},
        // Three 500s: the cover takes the pattern of two twice, but only one
        // bar of it can be cut; the last piece gets a bar of its own.
        {"odd count", {{{1000, 5}}, {{500, 3}}}, 2, 2000},
        // Too many patterns to enumerate; the LP wants 1.27 bars, so no
        // whole bar can be cut and the final fill places everything.
        {"fractional LP left to the final fill",
         {{{1000, 5}},
          {{100, 1},
           {101, 1},
           {102, 1},
           {103, 1},
           {104, 1},
           {105, 1},
           {106, 1},
           {107, 1},
           {108, 1},
           {109, 1},
           {110, 1},
           {111, 1}}},
         2,
         2000},
        // Twenty lengths pairing up exactly: too many patterns to enumerate,
        // solved by column generation.
        {"pairs by column generation",
         {{{1000, 40}},
          {{101, 3}, {102, 3}, {103, 3}, {104, 3}, {105, 3}, {106, 3}, {107, 3}, {108, 3}, {109, 3}, {110, 3},
           {899, 3}, {898, 3}, {897, 3}, {896, 3}, {895, 3}, {894, 3}, {893, 3}, {892, 3}, {891, 3}, {890, 3}}},
         30,
         30000},
    };
    for (const known_case& c : cases) {
        SCOPED_TRACE(c.name);
        int demanded = 0;
        for (auto [length, count] : c.input.pieces)
            demanded += count;
        outcome o = solve(c.input);
        EXPECT_EQ(o.placed, demanded);
        EXPECT_EQ(o.bars, c.bars);
        EXPECT_EQ(o.used_length, c.used_length);
    }
}

TEST(PatternSolver, WasteLimitsKeepEveryRemnantAcceptable)
{
    // Three 300s would leave 100, which G = 150 forbids: two to a bar.
    outcome o = solve({{{1000, 10}}, {{300, 6}}, 0, 0, 150});
    EXPECT_EQ(o.placed, 6);
    EXPECT_EQ(o.bars, 3);
    for (double w : o.wastes)
        EXPECT_TRUE(w <= 0 || w >= 150) << w;

    // The 1000 bar exceeds the piece by 60 but the blade takes 20, which
    // leaves 40: only the 1100 bar may take it.
    o = solve({{{1000, 5}, {1100, 5}}, {{940, 1}}, 20, 0, 50});
    EXPECT_EQ(o.placed, 1);
    EXPECT_EQ(o.used_length, 1100);

    // The LP cuts half a bar of two pieces; the single piece is left to the
    // least-waste fill.
    o = solve({{{1000, 3}}, {{300, 1}}, 0, 0, 150});
    EXPECT_EQ(o.placed, 1);
    EXPECT_EQ(o.bars, 1);
}

TEST(PatternSolver, LeavesWhatNoBarCanHold)
{
    // The 1200 fits no bar; the others are still solved over patterns.
    outcome o = solve({{{1000, 5}}, {{1200, 1}, {500, 4}}});
    EXPECT_EQ(o.placed, 4);
    EXPECT_EQ(o.bars, 2);

    EXPECT_EQ(solve({{{1000, 1}}, {{600, 2}}}).placed, 1);
}

} // namespace

// Demands that are no multiple of a pattern's count: the cover takes the
// pattern once more than the whole multiples, never once fewer.
TEST(PatternSolver, CoverRoundsUpToMeetADemand)
{
    struct cover_case {
        std::vector<std::vector<int>> patterns; // counts per part type, every pattern priced 1
        std::vector<int> demands;
        std::vector<double> multiplicities;
    };
    const cover_case cases[] = {
        {{{2, 0}, {0, 1}}, {5, 1}, {3, 1}},
        {{{2, 0}, {1, 1}}, {5, 1}, {2, 1}},
        {{{3, 0}, {0, 2}}, {7, 3}, {3, 2}},
    };
    for (const cover_case& c : cases) {
        t_pattern_work w;
        for (int demand : c.demands)
            w.part_types.push_back({100, demand, 0});
        w.stock_types.push_back({1000, 100, 1.0, 0});
        for (const std::vector<int>& counts : c.patterns) {
            TActivity a(static_cast<int>(counts.size()));
            a.stock_type = 0;
            a.counts = counts;
            w.patterns.push_back(a);
        }
        TPatternSolver1D::search_cheapest_cover(w);
        std::vector<double> found;
        for (const TActivity& a : w.patterns)
            found.push_back(a.value);
        EXPECT_EQ(found, c.multiplicities);
    }
}
