/*
 * Tests how nesting solutions are ranked, copied and extended. Single-sheet layouts are ordered by
 * covered area, then by the top of their bounds, then by their right edge, each within a
 * tolerance. Whole solutions are ordered first by whether anything is placed, then by covered
 * area, sheet area and their layouts in turn. assign must copy layouts and piece outlines deeply
 * and survive self-assignment, and reset sizes part_sheet and sheet_layout_index from the counts.
 * The fixture checks repeat_layout, which copies a layout onto following sheets using parts of the
 * same shapes that are still free.
 */
#include <gtest/gtest.h>

#include "nesting/parts_any_array.h"
#include "nesting/solution_global_any.h"
#include "nesting/stock_any_array.h"
#include "nesting_builders.h"

namespace {

// Builds a layout whose bounds run from the origin to (right, top), so the checks read top as
// bounds.max_corner.y and right as max_corner.x; only the covered area and the bounds are set.
t_solution_single_sheet_any layout(double covered, double top, double right)
{
    t_solution_single_sheet_any l;
    l.covered_area = covered;
    l.bounds.extend_by_rect(0, 0, right, top);
    return l;
}

TEST(SheetLayouts, CompareCoveredAreaThenHeightThenWidth)
{
    // compare returns 1 when a ranks first, -1 when b does and 0 on a tie: more covered area wins,
    // then the lower top, then the smaller right edge. For example 10 and 10.0000005 differ by
    // 5e-7, under the 1e-6 tolerance, so the tops 4 and 5 decide and a wins.
    const struct {
        t_solution_single_sheet_any a;
        t_solution_single_sheet_any b;
        int expected;
    } cases[] = {
        {layout(10, 5, 5), layout(9, 1, 1), 1},
        {layout(9, 1, 1), layout(10, 5, 5), -1},
        // Covered areas within the tolerance fall through to the heights.
        {layout(10, 4, 9), layout(10.0000005, 5, 1), 1},
        {layout(10.0000005, 5, 1), layout(10, 4, 9), -1},
        {layout(10, 5, 3), layout(10, 5.0000005, 4), 1},
        {layout(10, 5, 4), layout(10, 5, 3), -1},
        {layout(10, 5, 4), layout(10, 5, 4.0000005), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.a.compare(c.b, 1e-6), c.expected)
            << c.a.covered_area << "/" << c.a.bounds.max_corner.y << "/" << c.a.bounds.max_corner.x << " vs "
            << c.b.covered_area << "/" << c.b.bounds.max_corner.y << "/" << c.b.bounds.max_corner.x;
}

// Gives the solution a deep copy of l, whose released pointer it takes ownership of through
// append_owned, and adds the layout's pieces and covered area to the running totals.
void add_layout(t_solution_global_any& s, const t_solution_single_sheet_any& l, int pieces)
{
    auto copy = std::make_unique<t_solution_single_sheet_any>();
    copy->assign(l);
    s.layouts.append_owned(copy.release());
    s.placed_count += pieces;
    s.covered_area += l.covered_area;
}

struct solution_spec {
    int placed;
    double covered;
    double sheet_area;
    std::vector<t_solution_single_sheet_any> layouts;
};

// Layouts go in with no pieces and the totals are then overwritten from the spec, so a case can
// give totals that its layouts do not add up to, such as a covered area of 50 with no layouts.
void fill(t_solution_global_any& s, const solution_spec& spec)
{
    for (const t_solution_single_sheet_any& l : spec.layouts)
        add_layout(s, l, 0);
    s.placed_count = spec.placed;
    s.covered_area = spec.covered;
    s.sheet_area = spec.sheet_area;
}

TEST(WholeSolutions, IsBetterThan)
{
    // is_better_than is strict: a solution with nothing placed never wins, even against another
    // empty one, and one with a part placed beats an empty one whatever its areas. Otherwise more
    // covered area wins, equal cover within 1e-6 falls to the smaller sheet area, and then the
    // layouts are compared one by one; one layout against two gives false, as do equal lists.
    const struct {
        const char* name;
        solution_spec candidate;
        solution_spec best;
        bool better;
    } cases[] = {
        {"something beats nothing whatever the areas", {1, 1, 1000, {}}, {0, 50, 1, {}}, true},
        {"nothing never beats", {0, 0, 0, {}}, {1, 1, 1, {}}, false},
        {"nothing against nothing", {0, 0, 0, {}}, {0, 0, 0, {}}, false},
        {"more covered", {2, 30, 500, {}}, {2, 20, 100, {}}, true},
        {"less covered", {2, 20, 100, {}}, {2, 30, 500, {}}, false},
        {"equal cover within tolerance, less sheet", {2, 20.0000005, 90, {}}, {2, 20, 100, {}}, true},
        {"equal cover, more sheet", {2, 20, 100.5, {}}, {2, 20.0000005, 100, {}}, false},
        {"equal, other layout count",
         {2, 20, 100, {layout(20, 1, 1)}},
         {2, 20, 100, {layout(10, 9, 9), layout(10, 9, 9)}}, false},
        {"equal, lower first layout",
         {2, 20, 100, {layout(10, 4, 9), layout(10, 9, 9)}},
         {2, 20, 100, {layout(10, 5, 1), layout(10, 1, 1)}}, true},
        {"equal, later layout decides",
         {2, 20, 100, {layout(10, 5, 5), layout(10, 9, 9)}},
         {2, 20, 100, {layout(10, 5, 5), layout(10, 8, 9)}}, false},
        {"all equal", {2, 20, 100, {layout(10, 5, 5)}}, {2, 20, 100, {layout(10, 5, 5)}}, false},
    };
    for (const auto& c : cases) {
        t_solution_global_any candidate;
        t_solution_global_any best;
        fill(candidate, c.candidate);
        fill(best, c.best);
        EXPECT_EQ(candidate.is_better_than(best, 1e-6), c.better) << c.name;
    }
}

TEST(WholeSolutions, AssignCopiesDeeplyAndResetFollowsTheCounts)
{
    // reset sizes part_sheet to part_count and sheet_layout_index to sheet_count and fills both
    // with sheet_count, so they hold {2, 2, 2} and {2, 2} before part 1 and sheet 0 are set.
    t_solution_global_any source;
    source.sheet_count = 2;
    source.part_count = 3;
    source.reset();
    t_solution_single_sheet_any l = layout(7, 2, 3);
    l.piece_count = 1;
    l.allocate_pieces();
    l.covered_area = 7;
    // The outline gives the deep-copy check below a heap object whose address must differ in the
    // copy.
    l.pieces[0].outline = std::make_unique<t_my_polygon>(rectangle(0, 0, 1, 1));
    add_layout(source, l, 1);
    source.part_sheet[1] = 0;
    source.sheet_layout_index[0] = 0;
    source.sheet_area = 40;

    t_solution_global_any copy;
    copy.assign(source);
    // Assigning a solution to itself must leave it whole; the checks below would fail if it
    // emptied itself before copying.
    copy.assign(copy);
    ASSERT_EQ(copy.layout_count(), 1);
    // Different addresses for the layout and for its piece's outline show that assign copies both
    // instead of sharing them with the source.
    EXPECT_NE(copy.layouts.at(0), source.layouts.at(0));
    EXPECT_NE(copy.layouts.at(0)->pieces[0].outline.get(), source.layouts.at(0)->pieces[0].outline.get());
    EXPECT_EQ(copy.part_sheet, (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(copy.sheet_layout_index, (std::vector<int>{0, 2}));
    EXPECT_EQ(copy.placed_count, 1);
    EXPECT_EQ(copy.covered_area, 7);
    EXPECT_EQ(copy.sheet_area, 40);

    // With new counts, reset drops every layout, zeroes the placed count and covered area and
    // rebuilds both arrays at the new sizes, filled with the new sheet count 4.
    copy.sheet_count = 4;
    copy.part_count = 1;
    copy.reset();
    EXPECT_EQ(copy.layout_count(), 0);
    EXPECT_EQ(copy.part_sheet, (std::vector<int>{4}));
    EXPECT_EQ(copy.sheet_layout_index, (std::vector<int>{4, 4, 4, 4}));
    EXPECT_EQ(copy.placed_count, 0);
    EXPECT_EQ(copy.covered_area, 0);

    // clear empties the arrays and sets sheet_count to 0.
    copy.clear();
    EXPECT_TRUE(copy.part_sheet.empty());
    EXPECT_EQ(copy.sheet_count, 0);
}

// Parts 0-2 are equal squares with a hole, parts 3 and 4 equal discs;
// four equal sheets of area 100. A layout on sheet 0 holds parts 0 and 3.
struct repetition : testing::Test {
    t_parts_any_array parts;
    t_stock_any_array sheets;
    t_solution_global_any w;
    t_solution_single_sheet_any first;
    // Passed unchanged to every repeat_layout call.
    std::vector<int> order = {0, 1, 2, 3};

    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            std::vector<t_hole_any> h;
            // The hole's last argument becomes its index, 10, 11 and 12 for squares 0 to 2, which
            // the copied layouts are checked against.
            h.push_back(polygon_hole(rectangle(1, 1, 1, 1), 10 + i));
            parts.parts.push_back(polygon_part(rectangle(0, 0, 4, 4), {0}, std::move(h)));
        }
        parts.parts.push_back(circle_part(0, 0, 1));
        parts.parts.push_back(circle_part(0, 0, 1));
        for (int i = 0; i < 5; ++i) {
            parts[i].index = i;
            parts[i].id = 100 + i;
        }
        for (int i = 0; i < 4; ++i)
            sheets.items.push_back(polygon_sheet(rectangle(0, 0, 10, 10)));
        w.sheet_count = 4;
        w.part_count = 5;
        // With five parts and four sheets, reset fills part_sheet and sheet_layout_index with 4,
        // the value a part or sheet keeps while unused.
        w.reset();
        first.piece_count = 2;
        first.allocate_pieces();
        first.covered_area = 19;
        first.sheet_index = 0;
        first.pieces[0].part_index = 0;
        first.pieces[0].part_id = 100;
        // The piece carries a copy of square 0's hole; each copy of the layout must take the hole
        // of its own square instead.
        first.pieces[0].holes.push_back(parts[0].holes[0]);
        first.pieces[1].part_index = 3;
        first.pieces[1].part_id = 103;
        // Parts 0 and 3 are recorded on sheet 0 and sheet 0 points at layout 0; add_layout then
        // lifts placed_count to 2 and covered_area to 19.
        w.part_sheet[0] = 0;
        w.part_sheet[3] = 0;
        w.sheet_layout_index[0] = 0;
        add_layout(w, first, 2);
        w.sheet_area = 100;
    }
};

TEST_F(repetition, StopsWhenThePartsRunOutAndUndoesTheFailedCopy)
{
    // The first copy takes square 1 and disc 4; the second finds square 2
    // but no disc left, and gives square 2 back.
    EXPECT_EQ(w.repeat_layout(parts, sheets, first, 3, 0, t_parameters_any(), order), 2);
    EXPECT_EQ(w.part_sheet, (std::vector<int>{0, 1, 4, 0, 1}));
    EXPECT_EQ(w.layout_count(), 2);
    EXPECT_EQ(w.placed_count, 4);
    EXPECT_EQ(w.sheet_layout_index, (std::vector<int>{0, 1, 4, 4}));
    // The copy's disc is part 4 with id 104, since part 3 is already used by the original.
    EXPECT_EQ(w.layouts.at(1)->pieces[1].part_index, 4);
    EXPECT_EQ(w.layouts.at(1)->pieces[1].part_id, 104);
}

TEST_F(repetition, CopiesTheLayoutOntoFollowingSheetsWithTheirOwnParts)
{
    // Without the disc the squares last for three sheets; the fourth copy
    // runs out.
    first.piece_count = 1;
    first.pieces.pop_back();
    first.covered_area = 15;
    // Marking disc 3 unplaced and the placed count as 1 matches a layout holding only square 0.
    w.part_sheet[3] = 4;
    w.placed_count = 1;
    // Four copies are asked for: squares 1 and 2 fill sheets 1 and 2, none is left for sheet 3,
    // and 3 counts the original and its two copies.
    EXPECT_EQ(w.repeat_layout(parts, sheets, first, 4, 0, t_parameters_any(), order), 3);
    EXPECT_EQ(w.part_sheet, (std::vector<int>{0, 1, 2, 4, 4}));
    ASSERT_EQ(w.layout_count(), 3);
    const t_solution_single_sheet_any& second = *w.layouts.at(1);
    EXPECT_EQ(second.sheet_index, 1);
    EXPECT_EQ(second.pieces[0].part_index, 1);
    EXPECT_EQ(second.pieces[0].part_id, 101);
    // Each copy's hole takes the index of its own square's hole, 11 and 12, while the original
    // keeps 10.
    EXPECT_EQ(second.pieces[0].holes[0].index, 11);
    EXPECT_EQ(w.layouts.at(2)->pieces[0].holes[0].index, 12);
    EXPECT_EQ(w.layouts.at(0)->pieces[0].holes[0].index, 10);
    EXPECT_EQ(w.sheet_layout_index, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(w.placed_count, 3);
    // covered_area keeps the 19 added in SetUp, since w's totals are not rebuilt from first, and
    // each copy adds 15; each copy also adds its sheet's area of 100 to the 100 already set.
    EXPECT_NEAR(w.covered_area, 19 + 15 + 15, 1e-12);
    EXPECT_NEAR(w.sheet_area, 300, 1e-12);
}

TEST_F(repetition, RunsOnlyOverTheSheetsThatExist)
{
    first.piece_count = 1;
    first.pieces.pop_back();
    w.part_sheet[3] = 4;
    // With 2 as the fifth argument the copy of square 1 goes to sheet 3, the last one, so the
    // result 2 counts the layout and that single copy though 9 are asked for.
    EXPECT_EQ(w.repeat_layout(parts, sheets, first, 9, 2, t_parameters_any(), order), 2);
    EXPECT_EQ(w.part_sheet[1], 3);
}

}  // namespace
