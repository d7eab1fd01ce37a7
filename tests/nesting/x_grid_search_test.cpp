/*
 * Tests the position search on x grids. collides says whether a part grid placed at a column and
 * row overlaps a sheet grid and, when it does, gives a jump column and next row to try.
 * find_position finds the lowest row and then the leftmost column where the part fits, carrying a
 * memo between searches. Both are checked against a brute-force test of freedom at every column
 * where freedom can begin or end. Generated sheets are then filled part by part, on copies of
 * const grids, both on one thread and on several.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "nesting/bounds_array.h"
#include "nesting/grid_array.h"
#include "nesting/x_grid.h"
#include "x_grid_support.h"

using namespace grid_test;

namespace {

// Free by the definition: every span of the part, shifted, overlaps no span
// of the sheet's strip by more than a touching end, and has a sheet span at
// or to its right (past the last one lies the outside of the sheet).
bool brute_free(const t_x_grid& sheet, const t_x_grid& part, t_x_units column, int row)
{
    // Strips of the part with no spans impose nothing, even off the sheet; any other strip must
    // land on a sheet strip.
    for (int i = 0; i < part.row_count; ++i) {
        const std::vector<t_x_interval>& own = part.rows[size_t(i)].intervals;
        if (own.empty())
            continue;
        const int t = row + i;
        if (t < 0 || t >= sheet.row_count)
            return false;
        for (const t_x_interval& p : own) {
            const t_x_units lo = column + p.lo;
            const t_x_units hi = column + p.hi;
            bool closed_on_the_right = false;
            for (const t_x_interval& s : sheet.rows[size_t(t)].intervals) {
                // Spans overlap only when each starts strictly before the other ends, so spans
                // that share just an end point are free.
                if (s.hi > lo && s.lo < hi)
                    return false;
                closed_on_the_right = closed_on_the_right || s.hi > lo;
            }
            // With no sheet span ending right of lo the part lies past the sheet's right side.
            if (!closed_on_the_right)
                return false;
        }
    }
    return true;
}

// Every column where freedom can begin or end in this row: the first free
// column of a run is always one of them.
std::vector<t_x_units> candidate_columns(const t_x_grid& sheet, const t_x_grid& part, int row)
{
    // last is the largest column at which the part still fits within the sheet's width.
    const t_x_units last = sheet.width_units - part.width_units;
    std::set<t_x_units> found{0, last};
    auto add = [&](t_x_units c) {
        for (t_x_units d : {c - 1, c, c + 1})
            if (d >= 0 && d <= last)
                found.insert(d);
    };
    for (int i = 0; i < part.row_count && row + i < sheet.row_count; ++i)
        for (const t_x_interval& s : sheet.rows[size_t(row + i)].intervals) {
            for (const t_x_interval& p : part.rows[size_t(i)].intervals) {
                // A part span starts to clear or meet a sheet span where one's end reaches the
                // other's start, and a probe where it reaches the sheet span's end; the neighbours
                // one unit either side catch both sides of each change.
                add(s.hi - p.lo);
                add(s.lo - p.hi);
            }
            for (const t_grid_probe& probe : part.probes)
                if (probe.row == i)
                    add(s.hi - probe.column);
        }
    return {found.begin(), found.end()};
}

struct t_found {
    bool found = false;
    t_x_units column = 0;
    int row = 0;

    bool operator==(const t_found&) const = default;
};

t_found brute_find(const t_x_grid& sheet, const t_x_grid& part, int limit)
{
    // Rows go up from 0 and candidates come in increasing order from the std::set, so the first
    // free one is the lowest, then leftmost, position up to limit.
    for (int row = 0; row <= limit; ++row)
        for (t_x_units c : candidate_columns(sheet, part, row))
            if (brute_free(sheet, part, c, row))
                return {true, c, row};
    return {};
}

t_found search(const t_x_grid& sheet, const t_x_grid& part, t_grid_memo& memo, int limit)
{
    t_found f;
    // find_position treats limit as the highest row to try; on success the test expects it to hold
    // the row found.
    f.found = sheet.find_position(part, memo, limit, f.column, f.row);
    if (f.found) {
        EXPECT_EQ(limit, f.row) << "the row limit comes back as the row found";
    }
    return f;
}

t_found search_from_scratch(const t_x_grid& sheet, const t_x_grid& part, int limit)
{
    // Each call starts from a fresh memo, so nothing from earlier searches carries over.
    t_grid_memo memo{0, -1};
    return search(sheet, part, memo, limit);
}

t_x_grid sheet_grid(const t_my_polygon& outline, const std::vector<t_hole_any>& defects, double pitch)
{
    t_x_grid grid;
    // Sheets are rasterised in sheet mode at the shared scale.
    EXPECT_TRUE(grid.rasterise(outline, defects, pitch, 1e-6, grid_mode_sheet, scale));
    return grid;
}

struct t_world {
    std::vector<t_x_grid> sheets;
    TGridArray parts;
};

// Sheets of about 24 x 24 (generated, with defects, one already holding a
// few parts) and a rectangle sheet; parts of 2 to 8 across: stars with
// holes, their mirror images, circles and rectangles.
t_world make_world(double pitch)
{
    t_world w;
    std::mt19937 rng(11);
    std::vector<t_my_polygon> shapes;
    std::vector<std::vector<t_hole_any>> holes;
    for (int i = 0; i < 5; ++i) {
        t_my_polygon p = random_star(rng, 0, 0, 1.5 + i * 0.6, 6 + i, 0.6);
        normalise(p);
        holes.emplace_back();
        if (i >= 3) {
            const t_real_point m = p.bounds.center();
            holes.back().push_back(hole(make_circle(m.x, m.y, 0.35 * (1.5 + i * 0.6)), true));
        }
        shapes.push_back(std::move(p));
    }
    w.parts.allocate(9);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(w.parts[i].rasterise(shapes[size_t(i)], holes[size_t(i)], pitch, 1e-6, grid_mode_part, scale));
    // compute_rightmost runs below for every part, this mirrored one included.
    w.parts[5].mirror_across_x(w.parts[3]);
    EXPECT_TRUE(w.parts[6].rasterise(make_circle(1.7, 1.7, 1.7), {}, pitch, 1e-6, grid_mode_part, scale));
    EXPECT_TRUE(w.parts[7].rasterise(rectangle(0, 0, 6.5, 1.2), {}, pitch, 1e-6, grid_mode_part, scale));
    EXPECT_TRUE(w.parts[8].rasterise(rectangle(0, 0, 1.1, 4.3), {}, pitch, 1e-6, grid_mode_part, scale));
    for (int i = 0; i < w.parts.count; ++i)
        w.parts[i].compute_rightmost();

    for (int i = 0; i < 2; ++i) {
        t_my_polygon outline = random_star(rng, 0, 0, 13, 9 + i, 0.5);
        normalise(outline);
        const t_real_point m = outline.bounds.center();
        std::vector<t_hole_any> defects;
        defects.push_back(hole(make_circle(m.x + 3, m.y - 2, 1.3), false));
        defects.push_back(hole(random_star(rng, m.x - 4, m.y + 3, 2, 6, 0.5), false));
        w.sheets.push_back(sheet_grid(outline, defects, pitch));
    }
    // Sheet 2 is sheet 0 with parts 4 and 7 stamped at x 9 and 6.2, in the strips holding heights
    // 8 and 12, so searches there meet earlier placements as well as defects.
    t_x_grid used = w.sheets[0];
    used.stamp(w.parts[4], x_units_of(9, scale), int(8 / pitch));
    used.stamp(w.parts[7], x_units_of(6.2, scale), int(12 / pitch));
    w.sheets.push_back(used);
    std::vector<t_hole_any> defects;
    defects.push_back(hole(rectangle(7, 0, 2, 3), false));
    defects.push_back(hole(make_circle(15, 6, 2.2), false));
    // A 24 x 10 rectangle sheet with a rectangular and a round defect.
    w.sheets.push_back(sheet_grid(rectangle(0, 0, 24, 10), defects, pitch));
    return w;
}

} // namespace

TEST(XGridSearch, CollidesAgreesWithBruteForceAndItsHintsSkipNothing)
{
    for (double pitch : {1.0, 0.45}) {
        const t_world w = make_world(pitch);
        for (size_t s = 0; s < w.sheets.size(); ++s)
            for (int p = 0; p < w.parts.count; ++p) {
                const t_x_grid& sheet = w.sheets[s];
                const t_x_grid& part = w.parts[p];
                // Only rows where the whole part fits are tried, and the candidate columns include
                // every column where the brute-force answer can change.
                for (int row = 0; row <= sheet.row_count - part.row_count; ++row) {
                    const std::vector<t_x_units> columns = candidate_columns(sheet, part, row);
                    std::vector<bool> free(columns.size());
                    for (size_t i = 0; i < columns.size(); ++i)
                        free[i] = brute_free(sheet, part, columns[i], row);
                    for (size_t i = 0; i < columns.size(); ++i) {
                        const t_x_units c = columns[i];
                        t_x_units jump = 0;
                        int next_row = 0;
                        const bool hit = sheet.collides(part, c, row, jump, next_row);
                        const std::string where = "pitch " + std::to_string(pitch) + " sheet " +
                                                  std::to_string(s) + " part " + std::to_string(p) + " row " +
                                                  std::to_string(row) + " column " + std::to_string(c);
                        ASSERT_EQ(hit, !free[i]) << where;
                        if (!hit)
                            continue;
                        // A hit must move the search on: either next_row is positive or jump lies
                        // right of c.
                        ASSERT_TRUE(next_row > 0 || jump > c) << where;
                        // No free candidate may lie between c and jump, and with next_row positive
                        // none may lie anywhere further along the row, so following the hint skips
                        // no free place.
                        for (size_t k = i + 1; k < columns.size() && (next_row > 0 || columns[k] < jump); ++k)
                            ASSERT_FALSE(free[k])
                                << where << ": the hint skips the free column " << columns[k];
                    }
                }
            }
    }
}

TEST(XGridSearch, FindPositionFindsTheLowestThenLeftmostFreePlace)
{
    for (double pitch : {1.0, 0.45}) {
        const t_world w = make_world(pitch);
        for (size_t s = 0; s < w.sheets.size(); ++s)
            for (int p = 0; p < w.parts.count; ++p) {
                const t_x_grid& sheet = w.sheets[s];
                const int limit = sheet.row_count - w.parts[p].row_count;
                EXPECT_EQ(search_from_scratch(sheet, w.parts[p], limit), brute_find(sheet, w.parts[p], limit))
                    << "pitch " << pitch << " sheet " << s << " part " << p;
            }
    }
}

namespace {

struct t_placement {
    int variant = 0;
    t_found at;

    bool operator==(const t_placement&) const = default;
};

// Places the parts one after another as a decode does, on its own copy of
// the sheet and with its own memos, checking each search against one from
// scratch and against a lower row limit.
std::vector<t_placement> fill_sheet(const t_x_grid& shared_sheet, const TGridArray& parts, int rounds, bool check)
{
    t_x_grid sheet;
    // Working on its own copy of the sheet leaves the shared grid untouched, which the threaded
    // test depends on.
    sheet.assign(shared_sheet);
    t_bounds_array memos;
    memos.allocate(parts.count);
    std::vector<t_placement> placed;
    for (int step = 0; step < rounds * parts.count; ++step) {
        // With nine parts, a stride of 7 visits each part once per round in a mixed order.
        const int v = (step * 7) % parts.count;
        const t_x_grid& part = parts[v];
        const int limit = sheet.row_count - part.row_count;
        // Parts taller than the sheet have no row to try.
        if (limit < 0)
            continue;
        // The memo as it stood before this search lets the same search be replayed with other
        // limits.
        const t_grid_memo before = memos[v];
        const t_found f = search(sheet, part, memos[v], limit);
        if (check) {
            EXPECT_EQ(f, search_from_scratch(sheet, part, limit)) << "step " << step;
            if (f.found) {
                t_grid_memo again = before;
                // From the same starting memo, a limit one row below the found row must find
                // nothing and a limit equal to it must find the same place, so the memo changes no
                // answer.
                EXPECT_FALSE(search(sheet, part, again, f.row - 1).found) << "step " << step;
                again = before;
                EXPECT_EQ(search(sheet, part, again, f.row), f) << "step " << step;
            }
        }
        if (!f.found)
            continue;
        // The stamped part becomes an obstacle for every later search.
        sheet.stamp(part, f.column, f.row);
        placed.push_back({v, f});
    }
    return placed;
}

} // namespace

TEST(XGridSearch, SearchFromTheMemoFindsWhatASearchFromScratchFinds)
{
    for (double pitch : {1.0, 0.45}) {
        const t_world w = make_world(pitch);
        for (const t_x_grid& sheet : w.sheets) {
            const std::vector<t_placement> placed = fill_sheet(sheet, w.parts, 4, true);
            // More than five placements make sure the memo comparisons covered a number of
            // searches.
            EXPECT_GT(placed.size(), 5u);
        }
    }
}

TEST(XGridSearch, SharedGridsGiveTheSameLayoutsOnEveryThread)
{
    const t_world w = make_world(1.0);
    // A single run on sheet 2, the sheet already holding parts, is the result every thread must
    // reproduce.
    const std::vector<t_placement> alone = fill_sheet(w.sheets[2], w.parts, 3, false);
    std::vector<std::vector<t_placement>> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&, t] { results[t] = fill_sheet(w.sheets[2], w.parts, 3, false); });
    for (std::thread& t : threads)
        t.join();
    for (const std::vector<t_placement>& r : results)
        EXPECT_EQ(r, alone);
}

TEST(XGridSearch, TouchingIsNoCollision)
{
    // A sheet exactly as wide as the part: the part touches both zero-width
    // spans of the sheet's sides.
    t_x_grid sheet = sheet_grid(rectangle(0, 0, 10, 3), {}, 1);
    t_x_grid part;
    ASSERT_TRUE(part.rasterise(rectangle(0, 0, 10, 2), {}, 1, 1e-6, grid_mode_part, scale));
    t_grid_memo memo{0, -1};
    // Three strips against a part of two leave rows 0 and 1 to try.
    int limit = 1;
    t_x_units column = -1;
    int row = -1;
    ASSERT_TRUE(sheet.find_position(part, memo, limit, column, row));
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 0);

    // Side by side: the second copy starts where the first one ends.
    sheet = sheet_grid(rectangle(0, 0, 20, 2), {}, 1);
    sheet.stamp(part, 0, 0);
    t_x_units jump = 0;
    int next_row = 0;
    // The part's width of 10 is 10000000 x units. Starting exactly there it only touches the first
    // copy; one unit left overlaps it and jumps to its end; one unit right reaches past the
    // sheet's right side at 20000000.
    EXPECT_FALSE(sheet.collides(part, 10000000, 0, jump, next_row));
    EXPECT_TRUE(sheet.collides(part, 9999999, 0, jump, next_row));
    EXPECT_EQ(jump, 10000000);
    EXPECT_EQ(next_row, 0);
    EXPECT_TRUE(sheet.collides(part, 10000001, 0, jump, next_row)) << "over the right side";
    EXPECT_TRUE(next_row > 0 || jump > sheet.width_units - part.width_units);
}

TEST(XGridSearch, ColumnsBeyondThirtyTwoBitsAreFound)
{
    // A sheet 30 wide at 1e8 units per length unit, free only right of 25.
    constexpr double wide = 1e8;
    std::vector<t_hole_any> defects;
    defects.push_back(hole(rectangle(0, 0, 25, 4), false));
    t_x_grid sheet, part;
    ASSERT_TRUE(sheet.rasterise(rectangle(0, 0, 30, 4), defects, 1, 1e-6, grid_mode_sheet, wide));
    ASSERT_TRUE(part.rasterise(rectangle(0, 0, 2, 2), {}, 1, 1e-6, grid_mode_part, wide));
    // A default-constructed memo serves here, and it is reused across both searches.
    t_grid_memo memo;
    int limit = sheet.row_count - part.row_count;
    t_x_units column = 0;
    int row = -1;
    ASSERT_TRUE(sheet.find_position(part, memo, limit, column, row));
    // 25 at 1e8 units per length unit is 2500000000, beyond INT32_MAX.
    EXPECT_EQ(column, 2500000000);
    EXPECT_GT(column, INT32_MAX);
    EXPECT_EQ(row, 0);
    sheet.stamp(part, column, row);
    // After stamping, the next free place is at x 27, right of the first copy.
    ASSERT_TRUE(sheet.find_position(part, memo, limit = 2, column, row));
    EXPECT_EQ(column, 2700000000);
    t_x_units jump = 0;
    int next_row = 0;
    // At x 29 the part would end at 31, past the sheet's width of 30.
    EXPECT_TRUE(sheet.collides(part, 2900000000, 0, jump, next_row));
    EXPECT_TRUE(next_row > 0 || jump > sheet.width_units - part.width_units);
}
