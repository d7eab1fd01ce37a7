/*
 * Tests the x-interval row behind the nesting grids: merging overlapping and touching spans, the
 * union with a shifted copy of another row, inserting and removing by position, and rounding
 * lengths into integer x units. The random trials compare the row with a pointwise membership
 * check in half units, so a gap of one unit between spans can't hide. Each test builds its rows
 * directly, through the intervals vector or append, so no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "nesting/grid_x_row.h"
#include "x_grid_support.h"

namespace {

// Sets the intervals as given, without append, so merge can be handed overlapping or touching
// input.
t_grid_x_row row_of(const std::vector<t_x_interval>& spans)
{
    t_grid_x_row row;
    row.intervals = spans;
    return row;
}

// Whether the union of the closed spans holds the point (in half units, so
// that a gap of one unit shows).
bool holds(const std::vector<t_x_interval>& spans, int64_t half_units)
{
    // Doubling the bounds instead of halving the point keeps this in integers: for spans {0,1} and
    // {2,3}, h = 3 (1.5 units) lies in neither, so the one-unit gap counts as uncovered.
    for (const t_x_interval& s : spans)
        if (2 * s.lo <= half_units && half_units <= 2 * s.hi)
            return true;
    return false;
}

// Each span starts at least one unit past the previous end (hi + 1 + gap), so the spans come out
// sorted and apart; a count of 0 gives an empty row and a length of 0 a zero-width span.
std::vector<t_x_interval> random_merged(std::mt19937& rng)
{
    std::uniform_int_distribution<int> gap(0, 4), length(0, 5), count(0, 6);
    t_grid_x_row row;
    t_x_units at = gap(rng);
    for (int n = count(rng); n > 0; --n) {
        const t_x_units hi = at + length(rng);
        row.append(at, hi);
        at = hi + 1 + gap(rng);
    }
    return row.intervals;
}

} // namespace

// A shared endpoint joins two closed spans, but {0,1} and {2,3} stay apart because 1 < x < 2 is
// uncovered.
TEST(GridXRow, MergeJoinsOverlappingAndTouchingSpans)
{
    struct {
        const char* name;
        std::vector<t_x_interval> before, after;
    } cases[] = {
        {"touching", {{0, 2}, {2, 5}}, {{0, 5}}},
        {"overlapping", {{0, 4}, {3, 6}}, {{0, 6}}},
        {"contained, then reaching past", {{0, 10}, {2, 3}, {4, 12}}, {{0, 12}}},
        {"a gap of one unit stays", {{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}},
        {"zero width at a start", {{5, 5}, {5, 7}}, {{5, 7}}},
        {"zero widths apart", {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        t_grid_x_row row = row_of(c.before);
        row.merge();
        // The case name in the message tells which table row failed.
        EXPECT_EQ(row.intervals, c.after) << c.name;
    }
}

TEST(GridXRow, AddShiftedGivesTheUnionOfBothStrips)
{
    // The fixed seed makes every trial repeat exactly; the shift range moves the other row both
    // left and right of the own row.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> shift(-8, 20);
    for (int trial = 0; trial < 500; ++trial) {
        const std::vector<t_x_interval> own = random_merged(rng);
        const std::vector<t_x_interval> other = random_merged(rng);
        const t_x_units s = shift(rng);
        t_grid_x_row row = row_of(own);
        row.add_shifted(row_of(other), s);
        // The expected union is built by hand from the other row moved by s.
        std::vector<t_x_interval> moved;
        for (const t_x_interval& o : other)
            moved.push_back({o.lo + s, o.hi + s});
        for (size_t i = 0; i < row.intervals.size(); ++i) {
            ASSERT_LE(row.intervals[i].lo, row.intervals[i].hi);
            if (i > 0) {
                // Touching spans must also have been joined: each span has to end strictly before
                // the next one starts.
                ASSERT_LT(row.intervals[i - 1].hi, row.intervals[i].lo) << "sorted, merged, not touching";
            }
        }
        // Checks membership at every half unit from -20 to 59.5 units.
        for (int64_t h = -40; h < 120; ++h)
            ASSERT_EQ(holds(row.intervals, h), holds(own, h) || holds(moved, h))
                << "trial " << trial << " at " << h / 2.0;
    }
}

TEST(GridXRow, AddShiftedOfItself)
{
    t_grid_x_row row = row_of({{0, 2}, {10, 12}});
    // The argument is the row being changed; the expected {0,3} and {10,13} are the union with the
    // row as it was before the call.
    row.add_shifted(row, 1);
    EXPECT_EQ(row.intervals, (std::vector<t_x_interval>{{0, 3}, {10, 13}}));
}

TEST(GridXRow, InsertAndRemoveByPosition)
{
    t_grid_x_row row;
    row.append(10, 11);
    // append_shifted moves {0,1} by 30 to {30,31}; insert_at puts {20,21} at index 1, prepends at
    // 0, and index 99, past the end, lands at the back.
    row.append_shifted({0, 1}, 30);
    row.insert_at(1, {0, 1}, 20);
    row.insert_at(0, {0, 1}, 0);
    row.insert_at(99, {0, 1}, 40);
    EXPECT_EQ(row.intervals, (std::vector<t_x_interval>{{0, 1}, {10, 11}, {20, 21}, {30, 31}, {40, 41}}));
    row.remove_at(2);
    // With four spans left, indices 4 and -1 leave the row unchanged, as the next expectation
    // shows.
    row.remove_at(4);
    row.remove_at(-1);
    EXPECT_EQ(row.intervals, (std::vector<t_x_interval>{{0, 1}, {10, 11}, {30, 31}, {40, 41}}));
    row.remove_at(3);
    row.append(50, 51);
    EXPECT_EQ(row.intervals.back(), (t_x_interval{50, 51})) << "appending after removing the last span";
    row.clear();
    EXPECT_TRUE(row.empty());
}

TEST(GridXRow, UnitsOfLengthsRoundHalfUpAndStayInRange)
{
    struct {
        double value, scale;
        t_x_units units;
    } cases[] = {
        {2.5, 1, 3}, {-2.5, 1, -2}, {0.49999, 1, 0}, {1.25, 1e8, 125000000}, {1e30, 1, max_x_units},
        {-1e30, 1, -max_x_units}, {50, 1e8, 5000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(x_units_of(c.value, c.scale), c.units) << c.value << " x " << c.scale;
    // NaN maps to the lower limit.
    EXPECT_EQ(x_units_of(std::nan(""), 1), -max_x_units);
}
