#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "optim1d/pattern_solver_1d.h"

namespace {

// Working state with the given part types (length, demand) and stock types
// (length, count, price); no kerf, so lengths are taken as they are.
t_pattern_work make_work(const std::vector<std::pair<int, int>>& types,
                         const std::vector<std::tuple<int, int, double>>& stock)
{
    t_pattern_work w;
    for (auto [length, demand] : types)
        w.part_types.push_back({length, demand, 0});
    for (auto [length, count, price] : stock)
        w.stock_types.push_back({length, count, price, 0});
    return w;
}

void add_pattern(t_pattern_work& w, int stock_type, const std::vector<int>& counts)
{
    TActivity a(static_cast<int>(counts.size()));
    a.stock_type = stock_type;
    a.counts = counts;
    w.patterns.push_back(a);
}

std::vector<std::vector<int>> counts_of(const t_pattern_work& w)
{
    std::vector<std::vector<int>> c;
    for (const TActivity& a : w.patterns)
        c.push_back(a.counts);
    return c;
}

std::vector<double> values_of(const t_pattern_work& w)
{
    std::vector<double> v;
    for (const TActivity& a : w.patterns)
        v.push_back(a.value);
    return v;
}

TEST(PatternSearch, EnumerationAndCheapestCoverOfOneBar)
{
    t_pattern_work w = make_work({{300, 1}, {200, 1}, {100, 1}}, {{600, 5, 600}});
    ASSERT_TRUE(TPatternSolver1D::solve_by_enumeration(w));
    EXPECT_EQ(counts_of(w), (std::vector<std::vector<int>>{{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}));
    EXPECT_EQ(values_of(w), (std::vector<double>{0, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(w.patterns[1].used_length, 300);
    EXPECT_DOUBLE_EQ(w.patterns[1].remaining_length, 300);
}

TEST(PatternSearch, CoverPrefersCheaperStock)
{
    // Two pieces of 400 fit one 1000 bar (price 1000) or two 500 bars (price
    // 450 each): the two short bars are cheaper.
    t_pattern_work w = make_work({{400, 2}}, {{500, 9, 450}, {1000, 9, 1000}});
    ASSERT_TRUE(TPatternSolver1D::solve_by_enumeration(w));
    EXPECT_EQ(counts_of(w), (std::vector<std::vector<int>>{{1}, {2}}));
    EXPECT_EQ(values_of(w), (std::vector<double>{2, 0}));
}

TEST(PatternSearch, CoverMultiplicitiesNeverNegative)
{
    // Pattern 0 taken twice over-produces type 0; pattern 1, the last one
    // holding type 0, must then be taken 0 times, not -1 times (which would
    // look one bar cheaper).
    t_pattern_work w = make_work({{10, 1}, {10, 2}, {50, 1}}, {{100, 9, 1}});
    add_pattern(w, 0, {1, 1, 0});
    add_pattern(w, 0, {1, 0, 0});
    add_pattern(w, 0, {0, 0, 1});
    TPatternSolver1D::search_cheapest_cover(w);
    EXPECT_EQ(values_of(w), (std::vector<double>{2, 0, 1}));
}

TEST(PatternSearch, CoverGuardCannotWrapAround)
{
    // Seven part types of demand 1 that all fit one bar: 64 patterns, each
    // allowing multiplicity 0 or 1, so 2^64 combinations, which wrap a
    // 64-bit product to 0. The search must be refused, not started.
    std::vector<std::pair<int, int>> types(7, {10, 1});
    for (int k = 0; k < 7; ++k)
        types[k].first = 10 + k;
    t_pattern_work w = make_work(types, {{1000, 9, 1}});
    EXPECT_FALSE(TPatternSolver1D::solve_by_enumeration(w));
    EXPECT_EQ(w.patterns.size(), 64u);

    // Four such types give 8 patterns and 2^8 combinations: searched.
    t_pattern_work small = make_work({{13, 1}, {12, 1}, {11, 1}, {10, 1}}, {{1000, 9, 1}});
    ASSERT_TRUE(TPatternSolver1D::solve_by_enumeration(small));
    EXPECT_EQ(values_of(small).back(), 1); // all four pieces on one bar
}

TEST(PatternSearch, EnumerationCappedAtAThousandPatterns)
{
    // Ten types of demand 3 on a long bar: 4^9 patterns.
    std::vector<std::pair<int, int>> types;
    for (int k = 0; k < 10; ++k)
        types.push_back({100 + k, 3});
    t_pattern_work w = make_work(types, {{100000, 9, 1}});
    EXPECT_FALSE(TPatternSolver1D::enumerate_patterns(w));
    EXPECT_EQ(w.patterns.size(), 1001u);
}

TEST(PatternSearch, BoundedSearchMaximisesCutLengthWithinStock)
{
    // Only two bars of 1000 are there: the longest fill takes the full
    // pattern (600 + 400) twice rather than (600 + 300).
    t_pattern_work w = make_work({{600, 3}, {400, 2}, {300, 3}}, {{1000, 2, 1000}});
    add_pattern(w, 0, {1, 0, 1});
    add_pattern(w, 0, {1, 1, 0});
    add_pattern(w, 0, {0, 0, 3});
    ASSERT_TRUE(TPatternSolver1D::solve_by_bounded_search(w));
    EXPECT_EQ(values_of(w), (std::vector<double>{0, 2, 0}));

    // With a leaf budget of level x 10000 the search of a large tree fails.
    t_pattern_work big = make_work({{1, 100000}}, {{5, 100000, 1}});
    for (int i = 0; i < 3; ++i)
        add_pattern(big, 0, {1});
    EXPECT_FALSE(TPatternSolver1D::solve_by_bounded_search(big));
}

TEST(PatternSearch, InitialPatternsWrapAroundTheTypes)
{
    t_pattern_work w = make_work({{500, 1}, {300, 3}, {200, 5}}, {{400, 9, 1}, {1000, 9, 1}});
    TPatternSolver1D::make_initial_patterns(w);
    EXPECT_EQ(counts_of(w), (std::vector<std::vector<int>>{{1, 1, 1}, {0, 1, 0}, {0, 0, 2}}));
    EXPECT_EQ(w.patterns[0].stock_type, 1);
    EXPECT_EQ(w.patterns[1].stock_type, 0);
    EXPECT_DOUBLE_EQ(w.patterns[0].remaining_length, 0);
}

TEST(PatternSearch, InitialPatternsUnderWasteLimit)
{
    // G = 50: a stock type qualifies only when it exceeds the piece by 50 or
    // more, and the pattern holds that single piece.
    t_pattern_work w = make_work({{1000, 4}, {1060, 1}}, {{1020, 9, 1}, {1100, 9, 1}});
    w.waste_min = 50;
    TPatternSolver1D::make_initial_patterns(w);
    ASSERT_EQ(w.patterns.size(), 1u);
    EXPECT_EQ(w.patterns[0].stock_type, 1);
    EXPECT_EQ(w.patterns[0].counts, (std::vector<int>{1, 0}));
}

TEST(PatternSearch, InitialPatternJudgesTheRemnantAfterTheCut)
{
    // One part type of 1000 and two stock types; which one the single-piece
    // pattern takes (-1: none). Lengths include the kerf on both sides, so
    // the bar keeps the difference less one kerf.
    struct limit_case {
        const char* name;
        int kerf, waste_max, waste_min;
        std::vector<std::tuple<int, int, double>> stock;
        int stock_type;
    };
    const std::vector<limit_case> cases = {
        {"G: 50 over, but the cut leaves 40", 10, 0, 50, {{1050, 9, 1}, {1100, 9, 1}}, 1},
        {"G: an exact fit leaves nothing", 5, 0, 50, {{1000, 9, 1}}, -1},
        {"L alone: small remnant only", 0, 10, 0, {{1100, 9, 1}, {1005, 9, 1}}, 1},
        {"L and G: a small remnant will do", 0, 10, 200, {{1008, 9, 1}, {1300, 9, 1}}, 0},
        {"L and G: or a large one", 0, 10, 200, {{1100, 9, 1}, {1300, 9, 1}}, 1},
    };
    for (const limit_case& c : cases) {
        t_pattern_work w = make_work({{1000, 3}}, c.stock);
        w.kerf = c.kerf;
        w.waste_max = c.waste_max;
        w.waste_min = c.waste_min;
        TPatternSolver1D::make_initial_patterns(w);
        if (c.stock_type < 0) {
            EXPECT_TRUE(w.patterns.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(w.patterns.size(), 1u) << c.name;
        EXPECT_EQ(w.patterns[0].stock_type, c.stock_type) << c.name;
        EXPECT_EQ(w.patterns[0].counts, (std::vector<int>{1})) << c.name;
    }
}

TEST(PatternSearch, LargeJobsDeclinedWithoutBuildingPatterns)
{
    // 300000 part types of one piece each: more than any pattern list or
    // tableau could take. Both methods must give up at once rather than walk
    // one recursion level per type or build n patterns of n counts.
    std::vector<std::pair<int, int>> types;
    for (int k = 0; k < 300000; ++k)
        types.push_back({1000 + k, 1});
    t_pattern_work w = make_work(types, {{400000, 9, 1}});
    EXPECT_FALSE(TPatternSolver1D::enumerate_patterns(w));

    w.waste_min = 50; // column generation from initial patterns
    TPatternSolver1D::solve_by_column_generation(w);
    EXPECT_TRUE(w.patterns.empty());
}

TEST(PatternSearch, GreedyPricingByDualPerLength)
{
    // Ratios: type 1 (0.5 / 400) beats type 0 (0.6 / 600); type 2 has no
    // positive dual. On 1000: two of type 1, then no room for type 0.
    t_pattern_work w = make_work({{600, 5}, {400, 5}, {100, 5}}, {{1000, 9, 1}});
    TActivity p;
    EXPECT_FALSE(TPatternSolver1D::price_greedy(w, 0, {0.6, 0.5, 0}, p)); // 1.0 does not exceed price 1
    EXPECT_EQ(p.counts, (std::vector<int>{0, 2, 0}));
    EXPECT_TRUE(TPatternSolver1D::price_greedy(w, 0, {0.6, 0.55, 0}, p));
    EXPECT_NEAR(p.pricing_value, 1.1, 1e-12);
}

TEST(PatternSearch, KnapsackPricingFindsTheBestCombination)
{
    // Greedy by ratio would take 2 x 400 (value 1.0); 600 + 400 is worth 1.1.
    t_pattern_work w = make_work({{600, 5}, {400, 5}}, {{1000, 9, 1}});
    TActivity p;
    ASSERT_TRUE(TPatternSolver1D::price_knapsack(w, 0, {0.6, 0.5}, p));
    EXPECT_EQ(p.counts, (std::vector<int>{1, 1}));
    EXPECT_NEAR(p.pricing_value, 1.1, 1e-12);

    // 650 + 210 (worth 1.55) leaves 140 on the bar; with G = 300 that
    // remnant is refused, and so is 4 x 210 (160 left). 650 alone (350 left,
    // 1.2) beats 3 x 210 (370 left, 1.05).
    t_pattern_work limited = make_work({{650, 5}, {210, 5}}, {{1000, 9, 1}});
    ASSERT_TRUE(TPatternSolver1D::price_knapsack(limited, 0, {1.2, 0.35}, p));
    EXPECT_EQ(p.counts, (std::vector<int>{1, 1}));
    limited.waste_min = 300;
    ASSERT_TRUE(TPatternSolver1D::price_knapsack(limited, 0, {1.2, 0.35}, p));
    EXPECT_EQ(p.counts, (std::vector<int>{1, 0}));
}

TEST(PatternSearch, KnapsackDeclinedBeyondItsCap)
{
    t_pattern_work w = make_work({{600, 5}}, {{static_cast<int>(TPatternSolver1D::max_knapsack_length) + 1, 9, 1}});
    TActivity p;
    EXPECT_FALSE(TPatternSolver1D::price_knapsack(w, 0, {10}, p));
}

TEST(PatternSearch, KnapsackStartsAfreshOnEveryCall)
{
    // The buffers are kept between calls; a length reached by an earlier
    // call must not look reached to the next one.
    t_pattern_work w = make_work({{600, 5}, {400, 5}}, {{1000, 9, 1}, {2000, 9, 1}});
    TActivity p;
    ASSERT_TRUE(TPatternSolver1D::price_knapsack(w, 1, {0.7, 0.4}, p));
    EXPECT_EQ(p.counts, (std::vector<int>{2, 2}));
    ASSERT_TRUE(TPatternSolver1D::price_knapsack(w, 0, {0.7, 0.4}, p));
    EXPECT_EQ(p.counts, (std::vector<int>{1, 1}));
    EXPECT_NEAR(p.pricing_value, 1.1, 1e-12);
}

TEST(PatternSearch, KnapsackGivesUpOnBarsTooLongForIt)
{
    // Forty short types on a bar of four million units reach nearly every
    // length: far beyond the step budget. The pricing declines, and the
    // rest of the run no longer tries it, even on a short bar.
    std::vector<std::pair<int, int>> types;
    for (int k = 0; k < 40; ++k)
        types.push_back({1000 + 7 * k, 5});
    t_pattern_work w = make_work(types, {{1000, 9, 1}, {4000000, 9, 1}});
    const std::vector<double> duals(40, 1.0);
    TActivity p;
    EXPECT_FALSE(TPatternSolver1D::price_knapsack(w, 1, duals, p));
    EXPECT_TRUE(w.knapsack_too_costly);
    EXPECT_FALSE(TPatternSolver1D::price_knapsack(w, 0, duals, p));
}

} // namespace
