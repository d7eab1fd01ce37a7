/*
 * Tests two steps of the strip layout. find_common_strip_size decides, from parts and stock
 * records, whether strips run along x, along y or not at all. build_strip_sheet turns a
 * t_strip_bar into a single-sheet solution with pieces, wastes and cuts. The bar lists each piece
 * as a part index with a start and end along the usable length. Small helpers build the sheets,
 * parts and bars, and expect_rect and expect_cut compare a result field by field.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <tuple>
#include <vector>

#include "../case_names.h"
#include "optim2d/strip_sheet_2d_int.h"

namespace {

t_stock_2d_int sheet_of(int length, int width, t_trim_2d_int trims = {})
{
    t_stock_2d_int s;
    s.length = length;
    s.width = width;
    s.trims = trims;
    return s;
}

t_parts_array_2d_int parts_of(const std::vector<std::pair<int, int>>& sizes)
{
    t_parts_array_2d_int parts(static_cast<int>(sizes.size()));
    for (int i = 0; i < parts.count; ++i) {
        parts[i].length = sizes[static_cast<size_t>(i)].first;
        parts[i].width = sizes[static_cast<size_t>(i)].second;
        // Ids start at 100, so part 1 has id 101, as the layout test checks.
        parts[i].id = static_cast<uint32_t>(100 + i);
        parts[i].index = i;
    }
    return parts;
}

t_stock_array_2d_int stock_array_of(const std::vector<t_stock_2d_int>& sheets)
{
    t_stock_array_2d_int stock(static_cast<int>(sheets.size()));
    for (int i = 0; i < stock.count; ++i)
        stock[i] = sheets[static_cast<size_t>(i)];
    return stock;
}

struct kind_case {
    const char* what;
    std::vector<std::pair<int, int>> parts;
    std::vector<t_stock_2d_int> stock;
    t_strip_kind_2d_int kind;
};

// Test names show the case's description, not its bytes.
void PrintTo(const kind_case& c, std::ostream* os)
{
    *os << c.what;
}

class strip_kind_test : public ::testing::TestWithParam<kind_case> {};

TEST_P(strip_kind_test, decides_the_kind)
{
    const kind_case& c = GetParam();
    EXPECT_EQ(find_common_strip_size(parts_of(c.parts), stock_array_of(c.stock)), c.kind) << c.what;
}

// Trims run top, left, bottom, right. Case 1 leaves 620 - 10 - 10 = 600, the part width. Case 3
// compares usable widths, not sheet widths: 600 on both sheets. In case 4, 520 - 10 - 10 = 500
// matches the part length while the widths differ.
INSTANTIATE_TEST_SUITE_P(
    cases, strip_kind_test,
    ::testing::Values(
        kind_case{"width within top and bottom trims", {{300, 600}, {450, 600}}, {sheet_of(2500, 620, {10, 0, 10, 0})},
                  strip_kind_common_width},
        kind_case{"a later record with other trims", {{300, 600}}, {sheet_of(2500, 620, {10, 0, 10, 0}),
                  sheet_of(2500, 620, {20, 0, 10, 0})}, strip_kind_none},
        kind_case{"other widths, same usable width", {{300, 600}}, {sheet_of(2500, 620, {10, 0, 10, 0}),
                  sheet_of(2000, 600)}, strip_kind_common_width},
        kind_case{"common length within left and right trims", {{500, 120}, {500, 80}},
                  {sheet_of(520, 2000, {0, 10, 0, 10})}, strip_kind_common_length},
        kind_case{"parts of two widths and two lengths", {{500, 120}, {400, 80}}, {sheet_of(500, 120)},
                  strip_kind_none},
        kind_case{"no usable size at all", {{0, 0}}, {sheet_of(0, 0)}, strip_kind_none}),
    described_case_name<kind_case>);

t_strip_bar bar_of(int stock_index, int length, double waste, const std::vector<std::tuple<int, double, double>>& p)
{
    t_strip_bar bar;
    bar.stock_index = stock_index;
    bar.length = length;
    bar.waste = waste;
    // Each tuple gives the part index and its start and end along the bar.
    for (auto [part, start, end] : p)
        bar.pieces.push_back({part, start, end});
    return bar;
}

void expect_rect(int x1, int y1, int x2, int y2, const t_waste_2d_int& w, const char* what)
{
    EXPECT_EQ(std::make_tuple(w.x1, w.y1, w.x2, w.y2), std::make_tuple(x1, y1, x2, y2)) << what;
    // Checks that the stored size agrees with the corners, not only the corners.
    EXPECT_EQ(w.length, x2 - x1) << what;
    EXPECT_EQ(w.width, y2 - y1) << what;
}

void expect_cut(int x1, int y1, int x2, int y2, int thickness, int level, const t_cutline_2d_int& c, const char* what)
{
    EXPECT_EQ(std::make_tuple(c.x1, c.y1, c.x2, c.y2, c.thickness, c.level),
              std::make_tuple(x1, y1, x2, y2, thickness, level))
        << what;
}

// Sheet 1000 x 120 with trims top 10, left 3 (narrower than the kerf),
// bottom 10, right 20; kerf 4; two pieces of 300 and 200 on a bar of 977.
struct strip_fixture {
    // The usable length is 1000 - 3 - 20 = 977, the bar length below.
    t_stock_2d_int stock = sheet_of(1000, 120, {10, 3, 10, 20});
    t_parts_array_2d_int parts = parts_of({{300, 100}, {200, 100}});
    // The second piece starts one kerf after the first (300 + 4 = 304). The waste is 977 - 504 - 4
    // = 469, what is left after the end cut.
    t_strip_bar bar = bar_of(4, 977, 469.0, {{0, 0.0, 300.0}, {1, 304.0, 504.0}});
};

TEST(strip_sheet, lays_pieces_wastes_and_cuts_of_a_strip_along_x)
{
    strip_fixture f;
    std::unique_ptr<t_solution_single_sheet_2d_int> s(
        build_strip_sheet(strip_kind_common_width, f.bar, f.stock, f.parts, 100, 4, t_strip_cuts::saw));

    EXPECT_EQ(s->stock_index, 4);
    EXPECT_EQ(s->length, 1000);
    EXPECT_EQ(s->width, 120);
    ASSERT_EQ(s->piece_count, 2);
    // Sheet coordinates add the left trim 3 and the top trim 10 to the bar positions, so 0..300
    // becomes 3..303 and 304..504 becomes 307..507.
    EXPECT_EQ(std::make_tuple(s->pieces[0].x1, s->pieces[0].y1, s->pieces[0].x2, s->pieces[0].y2),
              std::make_tuple(3, 10, 303, 110));
    EXPECT_EQ(std::make_tuple(s->pieces[1].x1, s->pieces[1].x2, s->pieces[1].part_id), std::make_tuple(307, 507, 101u));

    ASSERT_EQ(s->waste_count, 3);
    // The end waste starts one kerf past the last piece (507 + 4 = 511) and takes the full sheet
    // height, so trims beyond it are part of it.
    expect_rect(511, 0, 1000, 120, s->wastes[0], "end waste");
    EXPECT_EQ(s->wastes[0].trim_strip, 0);
    // The trim wastes keep what the kerf leaves of the trims of 10: the top one ends at 10 - 4 =
    // 6, and the bottom one starts at 110 + 4 = 114. Both span only the used length, 3 to 507.
    expect_rect(3, 0, 507, 6, s->wastes[1], "top trim");
    EXPECT_EQ(s->wastes[1].trim_strip, 1);
    expect_rect(3, 114, 507, 120, s->wastes[2], "bottom trim");

    ASSERT_EQ(s->cut_count, 5);
    // A cut's coordinates give the low edge of its kerf; the end cut at 507 takes 507 to 511 and
    // the top trim cut takes y 6 to 10.
    expect_cut(0, 0, 0, 120, 3, 0, s->cuts[0], "left trim cut takes the whole narrow trim from the edge");
    expect_cut(507, 0, 507, 120, 4, 0, s->cuts[1], "end cut");
    expect_cut(3, 6, 507, 6, 4, 0, s->cuts[2], "top trim cut");
    expect_cut(3, 110, 507, 110, 4, 0, s->cuts[3], "bottom trim cut");
    // The cut between pieces runs only across the strip's height, y 10 to 110, not the full sheet.
    expect_cut(303, 10, 303, 110, 4, 0, s->cuts[4], "cut between pieces");
    EXPECT_TRUE(s->relative_cuts.empty());

    // 300 x 100 + 200 x 100 = 50000; used length and width are the far edges of the last piece and
    // of the strip.
    EXPECT_DOUBLE_EQ(s->placed_area, 50000.0);
    EXPECT_EQ(s->used_length, 507);
    EXPECT_EQ(s->used_width, 110);
}

TEST(strip_sheet, strips_along_y_are_the_transposed_layout)
{
    strip_fixture f;
    // The fixture's sheet and parts with length and width swapped and the trims turned, {10, 3,
    // 10, 20} to {3, 10, 20, 10}. Every coordinate of the y layout must equal the x layout's with
    // x and y exchanged, for both saw and n-stage cuts.
    t_stock_2d_int turned = sheet_of(120, 1000, {3, 10, 20, 10});
    t_parts_array_2d_int turned_parts = parts_of({{100, 300}, {100, 200}});
    for (t_strip_cuts cuts : {t_strip_cuts::saw, t_strip_cuts::n_stages}) {
        std::unique_ptr<t_solution_single_sheet_2d_int> x(
            build_strip_sheet(strip_kind_common_width, f.bar, f.stock, f.parts, 100, 4, cuts));
        std::unique_ptr<t_solution_single_sheet_2d_int> y(
            build_strip_sheet(strip_kind_common_length, f.bar, turned, turned_parts, 100, 4, cuts));
        EXPECT_EQ(y->length, 120);
        EXPECT_EQ(y->width, 1000);
        ASSERT_EQ(x->piece_count, y->piece_count);
        for (int i = 0; i < x->piece_count; ++i) {
            const auto& a = x->pieces[static_cast<size_t>(i)];
            const auto& b = y->pieces[static_cast<size_t>(i)];
            EXPECT_EQ(std::make_tuple(a.y1, a.x1, a.y2, a.x2, a.width, a.length),
                      std::make_tuple(b.x1, b.y1, b.x2, b.y2, b.length, b.width));
        }
        ASSERT_EQ(x->waste_count, y->waste_count);
        for (int i = 0; i < x->waste_count; ++i) {
            const auto& a = x->wastes[static_cast<size_t>(i)];
            const auto& b = y->wastes[static_cast<size_t>(i)];
            EXPECT_EQ(std::make_tuple(a.y1, a.x1, a.y2, a.x2, a.trim_strip),
                      std::make_tuple(b.x1, b.y1, b.x2, b.y2, b.trim_strip));
        }
        auto same_transposed = [](const std::vector<t_cutline_2d_int>& p, const std::vector<t_cutline_2d_int>& q) {
            ASSERT_EQ(p.size(), q.size());
            for (size_t i = 0; i < p.size(); ++i)
                EXPECT_EQ(std::make_tuple(p[i].y1, p[i].x1, p[i].y2, p[i].x2, p[i].thickness, p[i].level),
                          std::make_tuple(q[i].x1, q[i].y1, q[i].x2, q[i].y2, q[i].thickness, q[i].level));
        };
        same_transposed(x->cuts, y->cuts);
        same_transposed(x->relative_cuts, y->relative_cuts);
    }
}

TEST(strip_sheet, relative_cuts_of_n_stage_runs_measure_from_the_material_they_cut)
{
    strip_fixture f;
    std::unique_ptr<t_solution_single_sheet_2d_int> s(
        build_strip_sheet(strip_kind_common_width, f.bar, f.stock, f.parts, 100, 4, t_strip_cuts::n_stages));
    ASSERT_EQ(s->relative_cut_count, 5);
    expect_cut(0, 0, 0, 120, 3, 0, s->relative_cuts[0], "left trim");
    // Here positions count from the material that the cut divides: 300 and 200 are the piece
    // lengths. 504 = 300 + 4 + 200 is the used length of the strip.
    expect_cut(300, 10, 300, 110, 4, 2, s->relative_cuts[1], "after the first piece");
    expect_cut(200, 0, 200, 120, 4, 0, s->relative_cuts[2], "end, after the last piece");
    expect_cut(3, 6, 504, 6, 4, 1, s->relative_cuts[3], "top trim");
    expect_cut(3, 110, 504, 110, 4, 1, s->relative_cuts[4], "bottom trim");
}

TEST(strip_sheet, nested_runs_get_no_saw_cuts)
{
    strip_fixture f;
    std::unique_ptr<t_solution_single_sheet_2d_int> s(
        build_strip_sheet(strip_kind_common_width, f.bar, f.stock, f.parts, 100, 4, t_strip_cuts::nested));
    // Nested runs still get their wastes, only no cut records.
    EXPECT_EQ(s->cut_count, 0);
    EXPECT_EQ(s->waste_count, 3);
}

TEST(strip_sheet, a_bar_without_waste_leaves_the_right_trim_as_its_end_strip)
{
    // Usable 990 of 1000, right trim 10 > kerf 4; the pieces use the bar up.
    t_stock_2d_int stock = sheet_of(1000, 100, {0, 0, 0, 10});
    t_parts_array_2d_int parts = parts_of({{493, 100}, {489, 100}});
    t_strip_bar bar = bar_of(0, 990, 0.0, {{0, 0.0, 493.0}, {1, 497.0, 986.0}});
    std::unique_ptr<t_solution_single_sheet_2d_int> s(
        build_strip_sheet(strip_kind_common_width, bar, stock, parts, 100, 4, t_strip_cuts::saw));
    ASSERT_EQ(s->waste_count, 1);
    // With no bar waste, the right trim from 990 to 1000 becomes the only waste and is flagged as
    // a trim strip.
    expect_rect(990, 0, 1000, 100, s->wastes[0], "right trim");
    EXPECT_EQ(s->wastes[0].trim_strip, 1);
    ASSERT_EQ(s->cut_count, 2);
    expect_cut(986, 0, 986, 100, 4, 0, s->cuts[0], "end cut");
}

TEST(strip_sheet, a_last_piece_one_kerf_short_of_the_end_gets_an_end_cut_but_no_waste)
{
    // 996 + 4 = 1000: the end cut fills the rest exactly, so no waste remains.
    t_stock_2d_int stock = sheet_of(1000, 100);
    t_parts_array_2d_int parts = parts_of({{996, 100}});
    t_strip_bar bar = bar_of(0, 1000, 0.0, {{0, 0.0, 996.0}});
    std::unique_ptr<t_solution_single_sheet_2d_int> s(
        build_strip_sheet(strip_kind_common_width, bar, stock, parts, 100, 4, t_strip_cuts::saw));
    EXPECT_EQ(s->waste_count, 0);
    ASSERT_EQ(s->cut_count, 1);
    expect_cut(996, 0, 996, 100, 4, 0, s->cuts[0], "end cut");
}

TEST(strip_sheet, a_cut_at_the_far_edge_never_reaches_past_the_sheet)
{
    // Bottom trim 2 and the end 3 short of the sheet edge, kerf 4.
    t_stock_2d_int stock = sheet_of(500, 102, {0, 0, 2, 0});
    t_parts_array_2d_int parts = parts_of({{497, 100}});
    t_strip_bar bar = bar_of(0, 500, 0.0, {{0, 0.0, 497.0}});
    std::unique_ptr<t_solution_single_sheet_2d_int> s(
        build_strip_sheet(strip_kind_common_width, bar, stock, parts, 100, 4, t_strip_cuts::saw));
    ASSERT_EQ(s->cut_count, 2);
    // Kerfs thinner than 4 show each cut is clipped to the sheet: 497 + 3 = 500 and 100 + 2 = 102.
    expect_cut(497, 0, 497, 102, 3, 0, s->cuts[0], "end cut");
    expect_cut(0, 100, 497, 100, 2, 0, s->cuts[1], "bottom trim cut");
}

}  // namespace
