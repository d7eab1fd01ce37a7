/*
 * Tests the linear optimiser's data types directly, without going through the facade. Small
 * builders create part and stock records. fill writes chosen totals and remnants into a
 * t_solution_global_1d so that better_than can be checked one rule at a time. Other tests check
 * append and copy on whole solutions, the geometry a part record derives from its end angles, the
 * orders the sort methods produce, and how runs of equal records merge into counted entries with
 * an index map.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "optim1d/merged_arrays_1d.h"
#include "optim1d/part_record_1d_int.h"
#include "optim1d/solution_global_1d.h"
#include "optim1d/stock_1d_int.h"

namespace {

// Sets only geometry, identity and ranking. The defaults give a square-ended part with index 0, no
// priority and no value.
t_part_1d_int part_record(int length, double a1 = 90, double a2 = 90, int index = 0, int priority = 0, double value = 0)
{
    t_part_1d_int p;
    p.length = length;
    p.angle_1 = a1;
    p.angle_2 = a2;
    p.index = index;
    p.priority = priority;
    p.value = value;
    return p;
}

// Stock counterpart of part_record: price 1, priority 0 and index 0 unless the case says
// otherwise.
t_stock_1d_int stock(int length, double price = 1.0, int priority = 0, int index = 0)
{
    t_stock_1d_int s;
    s.length = length;
    s.price = price;
    s.priority = priority;
    s.index = index;
    return s;
}

// A solution with the given totals and one bar per remnant.
struct t_totals {
    int64_t placed, used;
    double price, value, waste;
    int bars_with_waste;
    // fill makes one bar per entry, with that entry as its closing waste, so the number of entries
    // sets the bar count whatever bars_with_waste says.
    std::vector<double> remnants;
};

// Totals are written as given and never recomputed from the bars, so each case keeps them
// consistent itself; for example, waste 50 goes with remnants {40, 10}.
void fill(t_solution_global_1d& s, const t_totals& t)
{
    s.placed_length = t.placed;
    s.used_length = t.used;
    s.price = t.price;
    s.value = t.value;
    s.waste = t.waste;
    s.bars_with_waste = t.bars_with_waste;
    for (double r : t.remnants) {
        auto b = std::make_unique<t_solution_single_bar_1d>();
        b->closing.waste = r;
        s.bars.push_back(std::move(b));
    }
}

} // namespace

// Each row ties on every rule before the one its name gives. For example, "then fewer wasted bars"
// has equal placed, used and waste (800, 1000, 50), so 1 wasted bar beats 2.
TEST(SolutionComparison, FirstRuleThatDiffersDecides)
{
    struct t_case {
        const char* name;
        int type;
        t_totals a, b;
        bool a_wins, b_wins;
    };
    const std::vector<t_case> cases = {
        {"more placed length wins", 0, {900, 2000, 0, 0, 0, 0, {0}}, {800, 1000, 0, 0, 0, 0, {0}}, true, false},
        {"less used length", 0, {800, 1000, 0, 0, 0, 0, {0}}, {800, 2000, 0, 0, 0, 0, {0}}, true, false},
        {"then more waste", 0, {800, 1000, 0, 0, 50, 1, {50}}, {800, 1000, 0, 0, 20, 1, {20}}, true, false},
        {"then fewer wasted bars", 0, {800, 1000, 0, 0, 50, 1, {50, 0}}, {800, 1000, 0, 0, 50, 2, {25, 25}}, true,
         false},
        {"then larger remnant", 0, {800, 1000, 0, 0, 50, 2, {40, 10}}, {800, 1000, 0, 0, 50, 2, {25, 25}}, true,
         false},
        {"complete tie keeps the incumbent", 0, {800, 1000, 0, 0, 50, 1, {50}}, {800, 1000, 0, 0, 50, 1, {50}},
         false, false},
        {"type 1: dearer loses despite less length", 1, {800, 1000, 9, 0, 0, 0, {0}}, {800, 2000, 5, 0, 0, 0, {0}},
         false, true},
        {"type 2: more value wins despite more length", 2, {800, 2000, 0, 7, 0, 0, {0}},
         {800, 1000, 0, 3, 0, 0, {0}}, true, false},
        {"type 0 ignores price", 0, {800, 1000, 9, 0, 0, 0, {0}}, {800, 2000, 5, 0, 0, 0, {0}}, true, false},
        {"price within tolerance falls through", 1, {800, 1000, 5.000001, 0, 0, 0, {0}},
         {800, 2000, 5, 0, 0, 0, {0}}, true, false},
    };
    for (const t_case& c : cases) {
        t_solution_global_1d a, b;
        fill(a, c.a);
        fill(b, c.b);
        // Both directions are asserted, so a tie that let either side win, or a rule that let both
        // win, fails the row.
        EXPECT_EQ(a.better_than(b, c.type, 1e-5), c.a_wins) << c.name;
        EXPECT_EQ(b.better_than(a, c.type, 1e-5), c.b_wins) << c.name;
    }
}

// A solution with no bars loses even with placed_length 1000000, and two bar-less solutions tie.
TEST(SolutionComparison, SolutionWithoutBarsNeverWins)
{
    t_solution_global_1d empty, some;
    fill(some, {1, 10000, 1e9, 0, 9000, 1, {9000}});
    empty.placed_length = 1000000;
    EXPECT_FALSE(empty.better_than(some, 0, 1e-5));
    EXPECT_TRUE(some.better_than(empty, 0, 1e-5));
    t_solution_global_1d other_empty;
    EXPECT_FALSE(empty.better_than(other_empty, 0, 1e-5));
}

// prepare(3, 5) sizes part_stock to 3 and stock_bar to 5, all -1. Entries the test leaves alone
// read -1 in the expected tables.
TEST(SolutionGlobal, AppendShiftsBarPositionsAndKeepsExistingEntries)
{
    t_solution_global_1d target, other;
    target.prepare(3, 5);
    other.prepare(3, 5);
    fill(target, {100, 2000, 2, 0, 10, 1, {10, 0}});
    target.stock_bar[0] = 0;
    target.stock_bar[1] = 1;
    target.part_stock[0] = 1;
    fill(other, {50, 1000, 1, 0, 5, 1, {5}});
    other.stock_bar[3] = 0;
    other.stock_bar[1] = 0; // already set in target: must stay
    other.part_stock[0] = 3;
    other.part_stock[2] = 3;

    // Other's bar lands after target's two bars, so its stock_bar[3] = 0 becomes 2. Its
    // stock_bar[1] and part_stock[0] are dropped because target already set them, while
    // part_stock[2] = 3 is copied unshifted. Totals add up: 100+50, 2000+1000, 10+5.
    target.append(other);
    EXPECT_EQ(target.bar_count(), 3);
    EXPECT_EQ(other.bar_count(), 0);
    EXPECT_EQ(target.stock_bar, (std::vector<int>{0, 1, -1, 2, -1}));
    EXPECT_EQ(target.part_stock, (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(target.placed_length, 150);
    EXPECT_EQ(target.used_length, 3000);
    EXPECT_EQ(target.bars_with_waste, 2);
    EXPECT_DOUBLE_EQ(target.waste, 15);
    EXPECT_DOUBLE_EQ(target.price, 3);
    EXPECT_DOUBLE_EQ(target.bar(2).closing.waste, 5);
}

// Changing b's piece after copy_from leaves a's piece unchanged, so pieces are not shared. A self
// copy must not lose bars.
TEST(SolutionGlobal, CopyIsDeepAndReleaseZeroesSizes)
{
    t_solution_global_1d a, b;
    a.prepare(2, 2);
    fill(a, {10, 20, 0, 0, 0, 0, {4}});
    a.bar(0).pieces.push_back({1, 0, 0, 1});
    b.copy_from(a);
    b.bar(0).pieces[0].part_index = 0;
    EXPECT_EQ(a.bar(0).pieces[0].part_index, 1);
    EXPECT_EQ(b.part_records, 2);
    b.copy_from(b); // self copy keeps everything
    EXPECT_EQ(b.bar_count(), 1);
    b.release();
    EXPECT_EQ(b.bar_count(), 0);
    EXPECT_EQ(b.part_records, 0);
    EXPECT_TRUE(b.part_stock.empty());
}

// In every row the fold is the smallest of each end angle and its supplement: for 45/120 that is
// min(45, 45, 120, 60) = 45. The overlap for width 50 adds 50/tan(fold) per angled end, so 45/135
// gives 50 + 50 = 100, and square ends add nothing.
TEST(PartRecord, SharpestFoldAndOverlap)
{
    struct t_case {
        double a1, a2, fold, overlap_50;
    };
    const t_case cases[] = {
        {45, 120, 45, 50 + 50 / std::tan(60 * std::numbers::pi / 180)},
        {90, 100, 80, 50 / std::tan(80 * std::numbers::pi / 180)},
        {90, 90, 90, 0},
        {45, 90, 45, 50},
        {45, 135, 45, 100},
    };
    for (const t_case& c : cases) {
        const t_part_1d_int p = part_record(1000, c.a1, c.a2);
        EXPECT_DOUBLE_EQ(p.sharpest_fold(1e-6), c.fold) << c.a1 << "/" << c.a2;
        EXPECT_NEAR(p.angle_overlap(50, 1e-6), c.overlap_50, 1e-9) << c.a1 << "/" << c.a2;
    }
}

// Index and priority differ between a and b, and angle_1 differs by 5e-7, yet they are equal. A
// value of 2.1 or an angle of 89 makes them differ.
TEST(PartRecord, EqualityIgnoresIdentityButNotValueOrAngles)
{
    t_part_1d_int a = part_record(500, 45, 90, 1, 3, 2.0);
    t_part_1d_int b = part_record(500, 45.0000005, 90, 7, 0, 2.0);
    EXPECT_TRUE(a.equals(b));
    b.value = 2.1;
    EXPECT_TRUE(a.differs(b));
    b = a;
    b.angle_2 = 89;
    EXPECT_TRUE(a.differs(b));
}

// 600, 600, 500, 600 gives three runs because only neighbours merge: the last 600 starts a new
// run. An empty array gives 0.
TEST(StockArray, CountsLengthRuns)
{
    t_stock_1d_int_array a;
    EXPECT_EQ(a.count_length_runs(), 0);
    for (int l : {600, 600, 500, 600})
        a.items.push_back(stock(l));
    EXPECT_EQ(a.count_length_runs(), 3);
}

// Priority 0 comes first, longest first within it, and the two 500s keep index order 0 then 1. The
// priority 1 part of 900 comes last even though it is longest.
TEST(PartArray, SortByPriorityLengthBreaksTiesByIndex)
{
    t_part_1d_int_array a;
    a.items = {part_record(300, 90, 90, 2), part_record(500, 90, 90, 0), part_record(500, 90, 90, 1),
               part_record(900, 90, 90, 3, 1)};
    a.sort_by_priority_length();
    std::vector<std::pair<int, int>> got;
    for (const auto& p : a.items)
        got.push_back({p.length, p.index});
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{500, 0}, {500, 1}, {300, 2}, {900, 3}}));
}

// The 5000 record priced 8.000001 ties on price with the 8 within the comparison the sorts use.
// Rounding below hides which 5000 comes first, so that order is not checked.
TEST(StockArray, OrdersSortByTheirKeys)
{
    // length, price, priority, index
    const std::vector<t_stock_1d_int> input = {stock(6000, 12, 0, 0), stock(5000, 8, 0, 1), stock(6000, 9, 0, 2),
                                               stock(4000, 8, 1, 3), stock(5000, 8.000001, 0, 4)};
    struct t_case {
        const char* name;
        void (t_stock_1d_int_array::*sort)();
        std::vector<int> lengths;
        std::vector<double> prices;
    };
    const t_case cases[] = {
        {"length down, price up", &t_stock_1d_int_array::sort_by_length_price, {6000, 6000, 5000, 5000, 4000},
         {9, 12, 8, 8, 8}},
        {"priority, length up", &t_stock_1d_int_array::sort_by_priority_length_up, {5000, 5000, 6000, 6000, 4000},
         {8, 8, 9, 12, 8}},
        {"priority, length down", &t_stock_1d_int_array::sort_by_priority_length_down,
         {6000, 6000, 5000, 5000, 4000}, {9, 12, 8, 8, 8}},
        {"priority, price", &t_stock_1d_int_array::sort_by_priority_price, {5000, 5000, 6000, 6000, 4000},
         {8, 8, 9, 12, 8}},
        // unit prices: 6000/12 = .002, 5000/8 = .0016, 6000/9 = .0015
        {"priority, unit price", &t_stock_1d_int_array::sort_by_priority_unit_price,
         {6000, 5000, 5000, 6000, 4000}, {9, 8, 8, 12, 8}},
    };
    for (const t_case& c : cases) {
        t_stock_1d_int_array a;
        a.items = input;
        (a.*c.sort)();
        std::vector<int> lengths;
        std::vector<double> prices;
        for (const auto& s : a.items) {
            lengths.push_back(s.length);
            // Rounding turns 8.000001 into 8, so both 5000 records report the same price.
            prices.push_back(std::round(s.price));
        }
        EXPECT_EQ(lengths, c.lengths) << c.name;
        EXPECT_EQ(prices, c.prices) << c.name;
    }
}

// 200000 records with only two lengths make very long runs of equal keys. The check only asks that
// lengths never decrease.
TEST(PartArray, SortsLargeEqualRunsWithoutDeepRecursion)
{
    t_part_1d_int_array a;
    for (int i = 0; i < 200000; ++i)
        a.items.push_back(part_record(i % 3 == 0 ? 500 : 700, 90, 90, i));
    a.sort_by_length();
    for (int i = 1; i < a.count(); ++i)
        ASSERT_LE(a[i - 1].length, a[i].length);
}

// Only neighbouring equal records merge, in input order: the two square 500s form entry 0 (first
// 0, count 2), the 45-degree 500 is entry 1, and the 400 is entry 2.
TEST(MergedArrays, RunsOfEqualRecordsBecomeEntries)
{
    t_part_1d_int_array parts;
    parts.items = {part_record(500, 90, 90, 3), part_record(500, 90, 90, 1), part_record(500, 45, 90, 0),
                   part_record(400, 90, 90, 5)};
    t_part_1d_array_merged merged;
    std::vector<int> map;
    merged.build(parts, map);
    ASSERT_EQ(merged.count(), 3);
    EXPECT_EQ(merged.items[0].count, 2);
    EXPECT_EQ(merged.items[1].count, 1);
    EXPECT_EQ(merged.items[2].count, 1);
    EXPECT_EQ(merged.items[0].first, 0);
    EXPECT_EQ(merged.items[1].first, 2);
    EXPECT_EQ(merged.items[2].first, 3);
    EXPECT_EQ(merged.items[1].angle_1, 45);
    // The map is indexed by each part's index field and sized to the largest index plus one. Index
    // 0 maps to entry 1, 1 and 3 to entry 0, 5 to entry 2, and the absent 2 and 4 to -1.
    EXPECT_EQ(map, (std::vector<int>{1, 0, -1, 0, -1, 2}));

    t_stock_1d_int_array stocks;
    t_stock_1d_array_merged merged_stock;
    // Building from an empty array also clears a map left over from the earlier build.
    merged_stock.build(stocks, map);
    EXPECT_EQ(merged_stock.count(), 0);
    EXPECT_TRUE(map.empty());
    stocks.items = {stock(6000, 1, 0, 0), stock(6000, 1, 0, 1), stock(6000, 1, 1, 2)};
    merged_stock.build(stocks, map);
    ASSERT_EQ(merged_stock.count(), 2); // priority splits the run
    EXPECT_EQ(merged_stock.items[0].count, 2);
    EXPECT_EQ(merged_stock.items[1].first, 2);
}
