/*
 * Tests the sheet-layout operations on small guillotine layouts: putting cuts into a cutting order
 * and checking that order, dropping repeated cuts, mirroring and shifting, adding trim strips and
 * removing empty wastes, growing waste storage, building nested and relative cuts, normalising
 * skylines, and the comparators and sorts used on pieces and cuts. Local builders wrap the harness
 * makers, sheet_with keeps every count field equal to its vector's size, and expect_same_layout
 * compares two sheets element by element. Most tests start from hand_layout and verify results
 * with the layout_checks.h functions, which return an empty string when they find no problem.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layer_harness.h"
#include "layout_checks.h"
#include "optim2d/optim2d.h"

namespace {

// The default thickness of 4 matches the kerf of hand_layout and the kerf passed to the checks.
t_cutline_2d_int cut(int x1, int y1, int x2, int y2, int thickness = 4, int level = 0)
{
    return make_cutline(x1, y1, x2, y2, thickness, level);
}

t_piece_2d_int piece_of_part(int x1, int y1, int x2, int y2, int part = 0)
{
    return make_piece_2d(x1, y1, x2, y2, part);
}

t_waste_2d_int waste(int x1, int y1, int x2, int y2)
{
    return make_waste_rectangle(x1, y1, x2, y2);
}

t_basic_sheet_2d_int sheet_with(int length, int width, std::vector<t_piece_2d_int> pieces,
                                std::vector<t_cutline_2d_int> cuts, std::vector<t_waste_2d_int> wastes = {})
{
    t_basic_sheet_2d_int sheet;
    sheet.length = length;
    sheet.width = width;
    // Each count is read before its vector is moved out, because a moved-from vector need not keep
    // its size.
    sheet.piece_count = static_cast<int>(pieces.size());
    sheet.pieces = std::move(pieces);
    sheet.cut_count = static_cast<int>(cuts.size());
    sheet.cuts = std::move(cuts);
    sheet.waste_count = static_cast<int>(wastes.size());
    sheet.wastes = std::move(wastes);
    return sheet;
}

bool same_cut(const t_cutline_2d_int& a, const t_cutline_2d_int& b)
{
    // Every coordinate plus thickness and level must match; the side field is not compared.
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.thickness == b.thickness &&
           a.level == b.level;
}

void expect_same_layout(const t_basic_sheet_2d_int& a, const t_basic_sheet_2d_int& b)
{
    // The counts are asserted first, so the loops below never index past the end of the shorter
    // sheet's vectors.
    ASSERT_EQ(a.piece_count, b.piece_count);
    ASSERT_EQ(a.cut_count, b.cut_count);
    ASSERT_EQ(a.waste_count, b.waste_count);
    for (int i = 0; i < a.piece_count; ++i) {
        EXPECT_EQ(a.pieces[i].x1, b.pieces[i].x1);
        EXPECT_EQ(a.pieces[i].y1, b.pieces[i].y1);
        EXPECT_EQ(a.pieces[i].x2, b.pieces[i].x2);
        EXPECT_EQ(a.pieces[i].y2, b.pieces[i].y2);
    }
    for (int i = 0; i < a.cut_count; ++i)
        EXPECT_TRUE(same_cut(a.cuts[i], b.cuts[i])) << "cut " << i;
    for (int i = 0; i < a.waste_count; ++i) {
        EXPECT_EQ(a.wastes[i].x1, b.wastes[i].x1);
        EXPECT_EQ(a.wastes[i].y1, b.wastes[i].y1);
        EXPECT_EQ(a.wastes[i].x2, b.wastes[i].x2);
        EXPECT_EQ(a.wastes[i].y2, b.wastes[i].y2);
        // Trims take part in the comparison, so the mirror tests also prove that trims come back
        // to their original sides.
        EXPECT_TRUE(a.wastes[i].trims.equals(b.wastes[i].trims));
    }
}

// A guillotine layout of 1000 x 500, kerf 4: a full-length cut at y = 300,
// the upper band split at x = 600, the right upper part split at y = 150,
// and a trimmed strip at the right of the lower band.
t_basic_sheet_2d_int hand_layout()
{
    // The offcut lies right of the x = 900 cut in the lower band, starting one kerf past each cut:
    // 900+4 = 904 and 300+4 = 304. Its trims give the mirror tests a value to follow.
    t_waste_2d_int offcut = waste(904, 304, 1000, 500);
    offcut.trims.right = 7;
    offcut.trims.bottom = 3;
    return sheet_with(1000, 500,
                      {piece_of_part(0, 0, 600, 300, 0), piece_of_part(604, 0, 1000, 150, 1),
                       piece_of_part(604, 154, 1000, 300, 2), piece_of_part(0, 304, 900, 500, 3)},
                      {cut(0, 300, 1000, 300), cut(600, 0, 600, 300), cut(604, 150, 1000, 150),
                       cut(900, 304, 900, 500)},
                      {offcut});
}

TEST(order_cuts, puts_any_permutation_into_a_valid_order)
{
    const t_basic_sheet_2d_int reference = hand_layout();
    std::vector<int> order{3, 2, 1, 0};
    do {
        t_basic_sheet_2d_int sheet = reference;
        for (int i = 0; i < 4; ++i)
            sheet.cuts[i] = reference.cuts[order[i]];
        // The region passed is the whole 1000 x 500 sheet, so every cut must be placed relative to
        // it.
        ASSERT_TRUE(order_cuts(sheet, 0, 0, 1000, 500));
        EXPECT_EQ(check_cut_order(sheet), "");
        // Depth first: the upper band is finished before the lower one.
        EXPECT_TRUE(same_cut(sheet.cuts[0], reference.cuts[0]));
        EXPECT_TRUE(same_cut(sheet.cuts[1], reference.cuts[1]));
        EXPECT_TRUE(same_cut(sheet.cuts[2], reference.cuts[2]));
        EXPECT_TRUE(same_cut(sheet.cuts[3], reference.cuts[3]));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(order_cuts, a_cut_that_divides_nothing_leaves_the_order_alone)
{
    t_basic_sheet_2d_int sheet = hand_layout();
    sheet.cuts[0] = hand_layout().cuts[3];
    sheet.cuts[3] = hand_layout().cuts[0];
    // The x = 200 cut lies inside the first piece's region and runs only from y 100 to 200, so it
    // splits no region; order_cuts must return false and leave even the swapped cuts where they
    // are.
    sheet.cuts.push_back(cut(200, 100, 200, 200));
    sheet.cut_count = 5;
    const t_basic_sheet_2d_int before = sheet;
    EXPECT_FALSE(order_cuts(sheet, 0, 0, 1000, 500));
    expect_same_layout(sheet, before);
}

TEST(order_cuts, vertical_first_when_the_horizontal_cut_spans_only_part)
{
    // A vertical cut across the whole height comes before the horizontal cut
    // of its left part, even though that one lies higher.
    t_basic_sheet_2d_int sheet =
        sheet_with(1000, 500, {}, {cut(0, 100, 600, 100), cut(600, 0, 600, 500), cut(604, 250, 1000, 250)});
    // The y = 100 cut spans only x 0..600, so it can come only after the x = 600 cut, which spans
    // the full height, has made that part.
    ASSERT_TRUE(order_cuts(sheet, 0, 0, 1000, 500));
    EXPECT_EQ(sheet.cuts[0].x1, 600);
    EXPECT_EQ(sheet.cuts[1].y1, 100);
    EXPECT_EQ(sheet.cuts[2].y1, 250);
    EXPECT_EQ(check_cut_order(sheet), "");
}

TEST(cut_order_check, rejects_a_cut_made_too_early)
{
    t_basic_sheet_2d_int sheet = hand_layout();
    // After the swap, the x = 600 cut, which spans only y 0..300, comes before the y = 300 cut
    // that creates that band.
    std::swap(sheet.cuts[0], sheet.cuts[1]);
    EXPECT_NE(check_cut_order(sheet), "");
}

TEST(remove_repeated_cuts, keeps_one_of_twins_and_drops_contained_cuts)
{
    t_basic_sheet_2d_int sheet = sheet_with(1000, 1000, {},
                                            {cut(0, 300, 500, 300), cut(100, 300, 200, 300), cut(100, 301, 200, 301),
                                             cut(0, 300, 500, 300, 9), cut(40, 0, 40, 200), cut(40, 50, 40, 250),
                                             cut(70, 10, 70, 20), cut(70, 10, 70, 20)});
    // Worked: cuts 0 and 3 differ only in thickness, so one is kept; cut 1 lies within cut 0 on y
    // = 300 and goes; cuts 6 and 7 are identical, so one goes. That leaves 8 - 3 = 5.
    remove_repeated_cuts(sheet);
    ASSERT_EQ(sheet.cut_count, 5);
    // Twins differing only in thickness count as one: the first stays.
    EXPECT_EQ(sheet.cuts[0].y1, 300);
    EXPECT_EQ(sheet.cuts[0].x2, 500);
    EXPECT_EQ(sheet.cuts[0].thickness, 4);
    // On another line the short cut stays.
    EXPECT_EQ(sheet.cuts[1].y1, 301);
    // Overlapping but not contained vertical cuts both stay.
    EXPECT_EQ(sheet.cuts[2].y2, 200);
    EXPECT_EQ(sheet.cuts[3].y2, 250);
    EXPECT_EQ(sheet.cuts[4].x1, 70);
}

TEST(mirror, mirror_y_moves_cut_material_to_the_larger_side)
{
    t_basic_sheet_2d_int sheet = sheet_with(2000, 1000, {piece_of_part(0, 0, 100, 200)}, {cut(0, 300, 2000, 300)});
    mirror_y(sheet, 1000);
    // The cut occupies y 300..304, so its mirror starts at 1000 - 300 - 4 = 696. The piece at y
    // 0..200 becomes 800..1000.
    EXPECT_EQ(sheet.cuts[0].y1, 696);
    EXPECT_EQ(sheet.cuts[0].y2, 696);
    EXPECT_EQ(sheet.pieces[0].y1, 800);
    EXPECT_EQ(sheet.pieces[0].y2, 1000);
}

TEST(mirror, twice_gives_the_original_and_keeps_the_layout_valid)
{
    const t_basic_sheet_2d_int reference = hand_layout();
    t_stock_2d_int stock;
    stock.length = 1000;
    stock.width = 500;
    // Pass 0 mirrors in x and pass 1 in y, each on a fresh copy of the reference.
    for (int axis = 0; axis < 2; ++axis) {
        t_basic_sheet_2d_int sheet = reference;
        if (axis == 0)
            mirror_x(sheet, 1000);
        else
            mirror_y(sheet, 500);
        EXPECT_EQ(check_pieces_and_cuts(sheet, stock, 4), "");
        EXPECT_EQ(check_wastes(sheet), "");
        // The mirrored cuts still divide the sheet once reordered.
        t_basic_sheet_2d_int ordered = sheet;
        EXPECT_TRUE(order_cuts(ordered, 0, 0, 1000, 500));
        EXPECT_EQ(check_cut_order(ordered), "");
        if (axis == 0) {
            // Mirroring in x moves the right trim of 7 to the left side and leaves the right trim
            // at 0.
            EXPECT_EQ(sheet.wastes[0].trims.left, 7);
            EXPECT_EQ(sheet.wastes[0].trims.right, 0);
            mirror_x(sheet, 1000);
        } else {
            // Mirroring in y moves the bottom trim of 3 to the top.
            EXPECT_EQ(sheet.wastes[0].trims.top, 3);
            mirror_y(sheet, 500);
        }
        // A second mirror on the same axis must restore the reference exactly, trims included.
        expect_same_layout(sheet, reference);
    }
}

TEST(shift, shifting_then_mirroring_across_the_larger_sheet_equals_mirroring)
{
    t_basic_sheet_2d_int shifted = hand_layout();
    shift_x(shifted, 30);
    shift_y(shifted, 20);
    // Worked: 604+30 = 634, 150+20 = 170 and 1000+30 = 1030. Mirroring x across 1030 gives
    // 1030-(x+30) = 1000-x, which is the same as mirroring the unshifted sheet across 1000.
    EXPECT_EQ(shifted.pieces[1].x1, 634);
    EXPECT_EQ(shifted.cuts[2].y1, 170);
    EXPECT_EQ(shifted.wastes[0].x2, 1030);
    mirror_x(shifted, 1030);
    mirror_y(shifted, 520);
    t_basic_sheet_2d_int mirrored = hand_layout();
    mirror_x(mirrored, 1000);
    mirror_y(mirrored, 500);
    expect_same_layout(shifted, mirrored);
}

TEST(shift, non_positive_distances_change_nothing)
{
    t_basic_sheet_2d_int sheet = hand_layout();
    // Zero and negative distances must both leave the sheet unchanged.
    shift_x(sheet, 0);
    shift_y(sheet, -5);
    expect_same_layout(sheet, hand_layout());
}

// One stock size together with the four trim strips expected for it, in order.
struct trim_case {
    int length;
    int width;
    std::vector<t_waste_2d_int> strips;
};

TEST(add_trim_wastes, full_strips_run_along_the_longer_side)
{
    // With trims of 10, the strips on the two ends of the longer side span the full shorter side,
    // and the other two fill the gap between them: on 2000 x 1000 the left and right strips run
    // over y 0..1000, while the top and bottom strips run over x 10..1990.
    const trim_case cases[] = {
        {2000,
         1000,
         {waste(0, 0, 10, 1000), waste(1990, 0, 2000, 1000), waste(10, 0, 1990, 10), waste(10, 990, 1990, 1000)}},
        {1000,
         2000,
         {waste(0, 0, 1000, 10), waste(0, 1990, 1000, 2000), waste(0, 10, 10, 1990), waste(990, 10, 1000, 1990)}},
    };
    for (const trim_case& c : cases) {
        t_stock_2d_int stock;
        stock.length = c.length;
        stock.width = c.width;
        stock.trims.set_all(10);
        t_basic_sheet_2d_int sheet =
            sheet_with(c.length, c.width, {}, {}, {waste(100, 100, 200, 200), waste(300, 300, 400, 400)});
        add_trim_wastes(sheet, stock);
        // The four strips are placed first, and the two existing wastes move to indices 4 and 5
        // with their order kept.
        ASSERT_EQ(sheet.waste_count, 6);
        for (size_t i = 0; i < c.strips.size(); ++i) {
            EXPECT_EQ(sheet.wastes[i].x1, c.strips[i].x1) << c.length << " strip " << i;
            EXPECT_EQ(sheet.wastes[i].y1, c.strips[i].y1) << c.length << " strip " << i;
            EXPECT_EQ(sheet.wastes[i].x2, c.strips[i].x2) << c.length << " strip " << i;
            EXPECT_EQ(sheet.wastes[i].y2, c.strips[i].y2) << c.length << " strip " << i;
            EXPECT_EQ(sheet.wastes[i].length, c.strips[i].length);
            EXPECT_EQ(sheet.wastes[i].width, c.strips[i].width);
            EXPECT_EQ(sheet.wastes[i].trim_strip, 1);
        }
        EXPECT_EQ(sheet.wastes[4].x1, 100);
        EXPECT_EQ(sheet.wastes[5].x1, 300);
        EXPECT_EQ(check_wastes(sheet), "");
    }
}

TEST(add_trim_wastes, only_positive_trims_make_strips)
{
    t_stock_2d_int stock;
    stock.length = 500;
    stock.width = 400;
    // Only the second constructor argument is positive, and it yields a single strip over x 0..5
    // across the full width of 400.
    stock.trims = t_trim_2d_int(0, 5, 0, 0);
    t_basic_sheet_2d_int sheet = sheet_with(500, 400, {}, {});
    add_trim_wastes(sheet, stock);
    ASSERT_EQ(sheet.waste_count, 1);
    EXPECT_EQ(sheet.wastes[0].x2, 5);
    EXPECT_EQ(sheet.wastes[0].y2, 400);
}

TEST(remove_empty_wastes, keeps_the_order_of_the_others)
{
    t_basic_sheet_2d_int sheet =
        sheet_with(100, 100, {}, {}, {waste(0, 0, 0, 10), waste(1, 1, 5, 5), waste(3, 3, 9, 3), waste(6, 6, 9, 9)});
    // This fifth waste sits beyond waste_count. Of the four counted ones, the zero-width
    // (0,0,0,10) and zero-height (3,3,9,3) wastes go, leaving two in their original order.
    sheet.wastes.push_back(waste(0, 0, 0, 0));
    remove_empty_wastes(sheet);
    ASSERT_EQ(sheet.waste_count, 2);
    EXPECT_EQ(sheet.wastes[0].x1, 1);
    EXPECT_EQ(sheet.wastes[1].x1, 6);
}

TEST(waste_slots, prepend_and_grow)
{
    t_basic_sheet_2d_int sheet = sheet_with(100, 100, {}, {}, {waste(1, 1, 5, 5)});
    // Two slots go in front, each with parent -1, so the count becomes 1+2 = 3 and the old waste
    // moves to index 2.
    prepend_waste_slots(sheet, 2);
    EXPECT_EQ(sheet.waste_count, 3);
    EXPECT_EQ(sheet.wastes[0].parent, -1);
    EXPECT_EQ(sheet.wastes[2].x1, 1);
    // Growing the capacity adds 4 vector entries (3+4 = 7) but leaves waste_count unchanged.
    grow_waste_capacity(sheet, 4);
    EXPECT_EQ(sheet.waste_count, 3);
    EXPECT_EQ(sheet.wastes.size(), 7u);
}

TEST(build_nested_cuts, cuts_around_pieces_stay_on_the_sheet)
{
    t_solution_single_sheet_2d_int sheet;
    sheet.length = 1000;
    sheet.width = 500;
    sheet.pieces = {piece_of_part(0, 0, 300, 200), piece_of_part(500, 300, 998, 499)};
    sheet.piece_count = 2;
    sheet.cuts = {cut(1, 1, 1, 9)};
    sheet.cut_count = 1;
    // The existing cut is replaced rather than kept. The corner piece needs 2 cuts and the inner
    // piece 4, giving a count of 6, while the vector holds 8 entries.
    build_nested_cuts(sheet, 4);
    ASSERT_EQ(sheet.cut_count, 6);
    EXPECT_EQ(sheet.cuts.size(), 8u);
    // The corner piece gets only its right and bottom cuts.
    EXPECT_EQ(sheet.cuts[0].side, 4);
    EXPECT_EQ(sheet.cuts[0].x1, 300);
    EXPECT_EQ(sheet.cuts[1].side, 1);
    EXPECT_EQ(sheet.cuts[1].x1, 300);
    EXPECT_EQ(sheet.cuts[1].x2, 0);
    // Two units from the right edge and one from the bottom: thinner cuts.
    EXPECT_EQ(sheet.cuts[2].side, 3);
    // The top cut of the second piece sits one kerf above it: 300 - 4 = 296.
    EXPECT_EQ(sheet.cuts[2].y1, 296);
    EXPECT_EQ(sheet.cuts[3].side, 4);
    // Only 1000 - 998 = 2 units remain on the right and 500 - 499 = 1 below, so those cuts take
    // just that thickness.
    EXPECT_EQ(sheet.cuts[3].thickness, 2);
    EXPECT_EQ(sheet.cuts[4].side, 1);
    EXPECT_EQ(sheet.cuts[4].thickness, 1);
    EXPECT_EQ(sheet.cuts[5].side, 2);
    // The left cut sits one kerf left of x = 500, at 496, and runs from y 499 up to 300.
    EXPECT_EQ(sheet.cuts[5].x1, 496);
    EXPECT_EQ(sheet.cuts[5].y1, 499);
    EXPECT_EQ(sheet.cuts[5].y2, 300);
}

TEST(build_nested_cuts, a_piece_nearer_than_a_kerf_to_the_top_or_left_edge_is_cut_from_the_edge)
{
    // A left trim of 3 and a top trim of 2 under a kerf of 4; the second
    // piece lies exactly one kerf in.
    t_solution_single_sheet_2d_int sheet;
    sheet.length = 1000;
    sheet.width = 500;
    sheet.pieces = {piece_of_part(3, 2, 300, 200), piece_of_part(4, 300, 300, 400)};
    sheet.piece_count = 2;
    build_nested_cuts(sheet, 4);
    ASSERT_EQ(sheet.cut_count, 8);
    // Top, right, bottom, left of each piece: the near cuts start on the
    // edge and take only the trim.
    EXPECT_TRUE(same_cut(sheet.cuts[0], cut(3, 0, 300, 0, 2)));
    EXPECT_TRUE(same_cut(sheet.cuts[3], cut(0, 200, 0, 2, 3)));
    // The second piece's left gap equals the kerf, so it gets a full 4-unit cut from x = 0, and
    // its top cut sits at 300 - 4 = 296.
    EXPECT_TRUE(same_cut(sheet.cuts[4], cut(4, 296, 300, 296, 4)));
    EXPECT_TRUE(same_cut(sheet.cuts[7], cut(0, 400, 0, 300, 4)));
    t_stock_2d_int stock;
    stock.length = 1000;
    stock.width = 500;
    stock.trims = t_trim_2d_int(2, 3, 0, 0);
    EXPECT_EQ(check_pieces_and_cuts(sheet, stock, 4), "");
}

TEST(build_relative_cuts, later_cuts_of_the_same_parity_are_measured_from_earlier_ones)
{
    t_solution_single_sheet_2d_int sheet;
    sheet.length = 1000;
    sheet.width = 500;
    sheet.cuts = {cut(0, 300, 1000, 300, 4, 0), cut(600, 0, 600, 300, 4, 1), cut(700, 0, 700, 300, 4, 1),
                  cut(0, 400, 1000, 400, 4, 0)};
    sheet.cut_count = 4;
    // Worked: cut 2 at x = 700 follows the level-1 cut at 600, so it is stored as 100. Cut 3 at y
    // = 400 skips the level-1 cuts and is measured from y = 300, also giving 100. The kerf is not
    // subtracted in either case.
    build_relative_cuts(sheet);
    ASSERT_EQ(sheet.relative_cut_count, 4);
    EXPECT_EQ(sheet.relative_cuts[0].y1, 300);
    EXPECT_EQ(sheet.relative_cuts[1].x1, 600);
    // The second strip cut is measured from the first one in the same strip.
    EXPECT_EQ(sheet.relative_cuts[2].x1, 100);
    EXPECT_EQ(sheet.relative_cuts[2].x2, 100);
    // A level-0 cut after level-1 cuts is only measured from level-0 cuts.
    EXPECT_EQ(sheet.relative_cuts[3].y1, 100);
    // Only relative_cuts receive the relative values; the absolute cuts stay as they were.
    EXPECT_EQ(sheet.cuts[3].y1, 400);
}

TEST(normalise_skyline, merges_equal_heights_and_clips)
{
    std::vector<t_skyline_segment> segments{{0, 100, 50}, {100, 50, 50}, {150, 0, 20}, {150, 60, 70}, {210, 90, -3}};
    int32_t count = 5;
    normalise_skyline(segments, count, 1000, 60);
    // Empty and negative segments are swallowed by their predecessors.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(segments[0].start, 0);
    // The segments {start, length, height} at 0 and 100 share height 50 and merge into one segment
    // of length 100+50 = 150.
    EXPECT_EQ(segments[0].length, 150);
    EXPECT_EQ(segments[0].height, 50);
    EXPECT_EQ(segments[1].start, 150);
    // The 70-high segment comes out at 60, the value of the last argument.
    EXPECT_EQ(segments[1].height, 60);
    EXPECT_EQ(segments[1].length, 60);

    std::vector<t_skyline_segment> long_one{{0, 100, 50}, {100, 80, 50}};
    count = 2;
    normalise_skyline(long_one, count, 150, 100);
    ASSERT_EQ(count, 1);
    // The two equal-height segments merge into one of length 180, which is clipped to the length
    // of 150 passed in.
    EXPECT_EQ(long_one[0].length, 150);
}

TEST(compare_pieces_nested, rows_first_then_columns_never_equal)
{
    const t_piece_2d_int a = piece_of_part(0, 0, 100, 100);
    const t_piece_2d_int right = piece_of_part(200, 50, 300, 150);
    const t_piece_2d_int below = piece_of_part(50, 200, 150, 300);
    // The piece to the right starts at y = 50, inside a's rows 0..100, so it counts as the same
    // row and the columns decide; the piece below starts at y = 200, past a's rows.
    EXPECT_EQ(compare_pieces_nested(a, right), -1);
    EXPECT_EQ(compare_pieces_nested(right, a), 1);
    EXPECT_EQ(compare_pieces_nested(a, below), -1);
    EXPECT_EQ(compare_pieces_nested(below, a), 1);
    // A piece compared with itself yields 1, so this comparator never reports two pieces as equal.
    EXPECT_EQ(compare_pieces_nested(a, a), 1);
}

TEST(sort_cuts_by_level, orders_levels_and_keeps_mixed_directions_stable)
{
    t_basic_sheet_2d_int sheet = sheet_with(1000, 1000, {},
                                            {cut(500, 0, 500, 300, 4, 1), cut(0, 200, 1000, 200, 4, 0),
                                             cut(100, 0, 100, 300, 4, 1), cut(0, 100, 1000, 100, 4, 0),
                                             cut(0, 50, 100, 50, 4, 1)});
    sort_cuts_by_level(sheet);
    // Level 0 sorts first, by y (100 before 200). The three level-1 cuts follow, and the vertical
    // ones among them come out by x even though the x = 500 cut came first in the input.
    EXPECT_EQ(sheet.cuts[0].y1, 100);
    EXPECT_EQ(sheet.cuts[1].y1, 200);
    EXPECT_EQ(sheet.cuts[2].level, 1);
    EXPECT_EQ(sheet.cuts[3].level, 1);
    EXPECT_EQ(sheet.cuts[4].level, 1);
    // Vertical cuts of one level by position; the horizontal one among them
    // compares equal to both and is never moved past them out of turn.
    EXPECT_EQ(sheet.cuts[2].x1, 100);
    EXPECT_EQ(sheet.cuts[3].x1, 500);
}

TEST(tolerant_sort, survives_comparators_that_are_not_orders)
{
    std::vector<int> values;
    // Multiplying by 37 modulo 101 gives 200 mixed values, with repeats.
    for (int i = 0; i < 200; ++i)
        values.push_back((i * 37) % 101);
    // Never equal, not antisymmetric: must still terminate in range.
    tolerant_sort(values, [](int a, int b) { return a < b ? -1 : 1; });
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // A comparator that always says "less" must only keep all 200 elements; the order it gives is
    // not checked.
    tolerant_sort(values, [](int, int) { return -1; });
    EXPECT_EQ(values.size(), 200u);
}

}  // namespace
