/*
 * Tests t_solution_global_2d_int, the record of a solution that spans several sheets. append_sheet
 * collects per-sheet solutions made with new. compute_totals sums them and recomputes each sheet's
 * waste and cut figures from its rectangles. copy_from copies the sheets themselves rather than
 * their pointers. is_better_than ranks two solutions under a t_solution_comparison_2d_int rule
 * set, and its cases come from a table in a value-parameterised suite named after each case's
 * description.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "../case_names.h"
#include "optim2d/solution_global_2d_int.h"

namespace {

// Returns a raw heap object, which the tests hand to append_sheet and never free themselves. Its
// single piece counts once toward placed_count.
t_solution_single_sheet_2d_int* solution_sheet_with(int length, int width, double placed_area, int used_length,
                                                    int used_width)
{
    auto* s = new t_solution_single_sheet_2d_int;
    s->length = length;
    s->width = width;
    s->placed_area = placed_area;
    s->used_length = used_length;
    s->used_width = used_width;
    s->pieces.resize(1);
    s->piece_count = 1;
    return s;
}

void add_waste(t_solution_single_sheet_2d_int& s, int x1, int y1, int x2, int y2)
{
    t_waste_2d_int w;
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
    w.length = x2 - x1;
    w.width = y2 - y1;
    s.wastes.push_back(w);
    // waste_count is kept equal to the vector's size after every push.
    s.waste_count = static_cast<int32_t>(s.wastes.size());
}

void add_cut(t_solution_single_sheet_2d_int& s, int x1, int y1, int x2, int y2, int thickness)
{
    t_cutline_2d_int c;
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    c.thickness = thickness;
    s.cuts.push_back(c);
    // cut_count is kept equal to the vector's size after every push.
    s.cut_count = static_cast<int32_t>(s.cuts.size());
}

TEST(solution_global, totals_sum_the_sheets_and_remeasure_their_wastes_and_cuts)
{
    t_solution_global_2d_int g;
    auto* a = solution_sheet_with(100, 50, 3000.0, 60, 50);
    a->waste_area = 1234.0;  // as delivered; recomputed from the rectangles
    a->largest_waste = 2000.0;
    add_waste(*a, 60, 0, 100, 50);  // 2000
    add_waste(*a, 0, 45, 60, 50);   // 300, narrower than 10: garbage
    add_cut(*a, 60, 0, 60, 50, 4);
    add_cut(*a, 0, 45, 60, 45, 4);
    auto* b = solution_sheet_with(200, 100, 10000.0, 100, 100);
    g.append_sheet(a);
    g.append_sheet(b);

    // 10 is the width threshold below which a waste counts as garbage.
    g.compute_totals(10);

    EXPECT_EQ(g.waste_count, 2);
    EXPECT_EQ(g.placed_count, 2);
    EXPECT_EQ(g.cut_count, 2);
    // Placed area is 3000 + 10000 = 13000, and sheet area is 100x50 + 200x100 = 25000, which makes
    // utilisation 52 percent.
    EXPECT_DOUBLE_EQ(g.placed_area, 13000.0);
    EXPECT_DOUBLE_EQ(g.sheet_area, 25000.0);
    EXPECT_DOUBLE_EQ(g.utilisation, 52.0);
    // The global waste_area keeps the delivered sum 1234 + 0, while total_waste_area sums the
    // remeasured rectangles 2000 + 300.
    EXPECT_DOUBLE_EQ(g.waste_area, 1234.0);
    EXPECT_DOUBLE_EQ(g.total_waste_area, 2300.0);
    EXPECT_DOUBLE_EQ(g.largest_waste, 2000.0);
    EXPECT_DOUBLE_EQ(a->waste_area, 2300.0);
    EXPECT_DOUBLE_EQ(a->garbage_waste, 300.0);
    // The cuts are 50 and 60 long, giving 110, and at thickness 4 they take 440.
    EXPECT_EQ(a->cut_length, 110);
    EXPECT_DOUBLE_EQ(a->cut_area, 440.0);
    // The last-sheet figures come from b, the sheet appended last.
    EXPECT_EQ(std::make_tuple(g.last_length, g.last_width, g.last_used_length, g.last_used_width),
              std::make_tuple(200, 100, 100, 100));
}

TEST(solution_global, copies_deeply_and_deletes_a_tail_of_sheets)
{
    t_solution_global_2d_int g;
    g.part_count = 3;
    g.stock_count = 2;
    g.reset_for_attempt();
    // reset_for_attempt gives every one of the part_count parts a placement of -1.
    EXPECT_EQ(g.part_placement, std::vector<int32_t>(3, -1));
    for (int i = 0; i < 3; ++i)
        g.append_sheet(solution_sheet_with(100 + i, 50, 10.0, 1, 1));
    g.part_placement[1] = 7;

    t_solution_global_2d_int copy;
    copy.copy_from(g);
    g.delete_sheets_from(1);
    ASSERT_EQ(g.count, 1);
    ASSERT_EQ(copy.count, 3);
    EXPECT_EQ(copy.sheet_at(2)->length, 102);
    // Different sheet pointers show that copy_from copied the sheets, so deleting g's tail leaves
    // all three in the copy.
    EXPECT_NE(copy.sheet_at(0), g.sheet_at(0));
    EXPECT_EQ(copy.part_placement[1], 7);

    copy.clear();
    EXPECT_EQ(copy.count, 0);
    // clear drops the sheets and also resets the part placements and part_count.
    EXPECT_TRUE(copy.part_placement.empty());
    EXPECT_EQ(copy.part_count, 0);
}

struct better_case {
    const char* what;
    t_solution_comparison_2d_int rules;
    // candidate, then best: placed count, placed area, waste area, sheet
    // area, last length, last width, last used length, last used width,
    // largest waste, waste count
    double c[10];
    double b[10];
    // The expected result of candidate.is_better_than(best).
    bool better;
};

// Test names show the case's description, not its bytes.
void PrintTo(const better_case& c, std::ostream* os)
{
    *os << c.what;
}

void fill(t_solution_global_2d_int& s, const double (&v)[10])
{
    // Counts and lengths are cut from double to int32.
    s.placed_count = static_cast<int32_t>(v[0]);
    s.placed_area = v[1];
    s.waste_area = v[2];
    s.sheet_area = v[3];
    s.last_length = static_cast<int32_t>(v[4]);
    s.last_width = static_cast<int32_t>(v[5]);
    s.last_used_length = static_cast<int32_t>(v[6]);
    s.last_used_width = static_cast<int32_t>(v[7]);
    s.largest_waste = v[8];
    s.waste_count = static_cast<int32_t>(v[9]);
}

class better_test : public ::testing::TestWithParam<better_case> {};

TEST_P(better_test, ranks_as_expected)
{
    const better_case& t = GetParam();
    t_solution_global_2d_int candidate, best;
    fill(candidate, t.c);
    fill(best, t.b);
    EXPECT_EQ(candidate.is_better_than(best, t.rules), t.better) << t.what;
}

const t_solution_comparison_2d_int plain{};
const t_solution_comparison_2d_int compact{1, false, 0};
const t_solution_comparison_2d_int compact_stages_down{1, true, 1};

// Read in order, the cases show the ranking. A solution with nothing placed loses. After that,
// more placed area wins, then less sheet area. On equal sheet area the larger waste wins, because
// less was lost to cuts. Next comes a larger largest waste, then fewer wastes, and a full tie
// keeps best. Compact rules compare the used extent before the largest waste: a 100x200 sheet with
// used widths 150 against 160 wins even with a largest waste of 0 against 9.
INSTANTIATE_TEST_SUITE_P(
    cases, better_test,
    ::testing::Values(
        better_case{"nothing placed never wins", plain, {0, 9, 0, 1, 1, 1, 1, 1, 0, 0}, {1, 1, 9, 9, 1, 1, 1, 1, 0, 0},
                    false},
        better_case{"more placed area wins", plain, {1, 10, 9, 9, 1, 1, 1, 1, 0, 9}, {1, 9, 0, 1, 1, 1, 1, 1, 9, 0},
                    true},
        better_case{"less sheet area wins, though its wastes are larger", plain, {1, 10, 5, 8, 1, 1, 1, 1, 0, 9},
                    {1, 10, 4, 9, 1, 1, 1, 1, 9, 0}, true},
        better_case{"more sheet area loses, though its wastes are smaller", plain, {1, 10, 3, 9, 1, 1, 1, 1, 9, 0},
                    {1, 10, 4, 8, 1, 1, 1, 1, 0, 9}, false},
        // Same sheets, same parts: the smaller waste is the one that lost
        // more to the saw.
        better_case{"on the same sheets less lost to cuts wins", plain, {1, 10, 5, 8, 1, 1, 1, 1, 0, 9},
                    {1, 10, 4, 8, 1, 1, 1, 1, 9, 0}, true},
        better_case{"on the same sheets more lost to cuts loses", plain, {1, 10, 4, 8, 1, 1, 1, 1, 9, 0},
                    {1, 10, 5, 8, 1, 1, 1, 1, 0, 9}, false},
        better_case{"larger largest waste wins", plain, {1, 10, 4, 8, 1, 1, 1, 1, 5, 9},
                    {1, 10, 4, 8, 1, 1, 1, 1, 4, 0}, true},
        better_case{"fewer wastes win", plain, {1, 10, 4, 8, 1, 1, 1, 1, 5, 2}, {1, 10, 4, 8, 1, 1, 1, 1, 5, 3}, true},
        better_case{"a full tie keeps the best", plain, {1, 10, 4, 8, 1, 1, 1, 1, 5, 2},
                    {1, 10, 4, 8, 1, 1, 1, 1, 5, 2}, false},
        better_case{"compact: a sheet wider than long compares used width", compact,
                    {1, 10, 4, 8, 100, 200, 90, 150, 0, 9}, {1, 10, 4, 8, 100, 200, 50, 160, 9, 0}, true},
        better_case{"compact: a sheet longer than wide compares used length", compact,
                    {1, 10, 4, 8, 200, 100, 150, 50, 0, 9}, {1, 10, 4, 8, 200, 100, 160, 40, 9, 0}, true},
        better_case{"compact: square sheets with equal extents end the comparison", compact,
                    {1, 10, 4, 8, 100, 100, 70, 90, 9, 0}, {1, 10, 4, 8, 100, 100, 70, 80, 0, 9}, false},
        better_case{"compact strips: first direction set compares used length", compact_stages_down,
                    {1, 10, 4, 8, 100, 200, 50, 190, 0, 9}, {1, 10, 4, 8, 100, 200, 60, 10, 9, 0}, true}),
    described_case_name<better_case>);

}  // namespace
