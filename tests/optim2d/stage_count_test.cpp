#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layer_harness.h"
#include "layout_checks.h"
#include "optim2d/layout_record_helpers.h"
#include "layout_kind_checks.h"
#include "stage_count.h"

namespace {

t_piece_2d_int piece(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return make_piece_2d(x1, y1, x2, y2);
}

struct stage_case {
    std::string name;
    std::vector<t_piece_2d_int> pieces;
    int32_t kerf;
    bool first_horizontal;
    int expected;
};

// Printed as its name, so that the listed test names hold no raw bytes.
void PrintTo(const stage_case& c, std::ostream* os)
{
    *os << c.name;
}

class minimal_stages_of : public ::testing::TestWithParam<stage_case> {};

TEST_P(minimal_stages_of, hand_made_layouts)
{
    const stage_case& c = GetParam();
    EXPECT_EQ(minimal_stages(c.pieces, c.kerf, c.first_horizontal), c.expected);
}

// Two strips, the upper one holding two pieces side by side.
const std::vector<t_piece_2d_int> two_strips = {piece(0, 0, 50, 100), piece(50, 0, 120, 100), piece(0, 100, 200, 200)};
// One tall piece beside a column of two: nothing parts them across y first.
const std::vector<t_piece_2d_int> column_beside = {piece(0, 0, 100, 200), piece(100, 0, 200, 100),
                                                   piece(100, 100, 200, 200)};
// As column_beside, with the lower piece of the column halved once more.
const std::vector<t_piece_2d_int> nested_twice = {piece(0, 0, 100, 200), piece(100, 0, 300, 100),
                                                  piece(100, 100, 200, 200), piece(200, 100, 300, 200)};
// The second piece is lower than its strip: trimming it is no stage.
const std::vector<t_piece_2d_int> trimmed = {piece(0, 0, 100, 100), piece(100, 0, 200, 60), piece(0, 100, 200, 200)};
// Four pieces turning around a centre: no cut runs through.
const std::vector<t_piece_2d_int> pinwheel = {piece(0, 0, 200, 100), piece(200, 0, 300, 200),
                                              piece(100, 200, 300, 300), piece(0, 100, 100, 300)};

INSTANTIATE_TEST_SUITE_P(
    cases, minimal_stages_of,
    ::testing::Values(stage_case{"no_piece", {}, 0, true, 0}, stage_case{"one_piece", {piece(5, 5, 50, 50)}, 0, true, 0},
                      stage_case{"two_strips", two_strips, 0, true, 2},
                      stage_case{"two_strips_vertical_first", two_strips, 0, false, 3},
                      stage_case{"a_row_across_the_first_stage", {piece(0, 0, 50, 80), piece(60, 0, 90, 80)}, 0,
                                 true, 2},
                      stage_case{"column_beside", column_beside, 0, true, 3},
                      stage_case{"column_beside_vertical_first", column_beside, 0, false, 2},
                      stage_case{"nested_twice", nested_twice, 0, true, 4},
                      stage_case{"nested_twice_vertical_first", nested_twice, 0, false, 3},
                      stage_case{"trim_only_last_cut", trimmed, 0, true, 2},
                      stage_case{"gap_of_one_kerf", {piece(0, 0, 100, 100), piece(103, 0, 200, 100)}, 3, true, 2},
                      stage_case{"gap_below_the_kerf", {piece(0, 0, 100, 100), piece(103, 0, 200, 100)}, 4, true, -1},
                      stage_case{"diagonal_kerf_gap_across_y",
                                 {piece(0, 0, 100, 100), piece(101, 103, 200, 200)},
                                 3,
                                 true,
                                 1},
                      stage_case{"pinwheel", pinwheel, 0, true, -1}),
    [](const ::testing::TestParamInfo<stage_case>& info) { return info.param.name; });

t_cutline_2d_int cut_at_level(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t level)
{
    return make_cutline(x1, y1, x2, y2, 0, level);
}

struct level_case {
    std::string name;
    std::vector<t_cutline_2d_int> cuts;
    int stages;
    std::string fault;  // what the message starts with; empty when the records hold
};

// Printed as its name, so that the listed test names hold no raw bytes.
void PrintTo(const level_case& c, std::ostream* os)
{
    *os << c.name;
}

class cut_levels_of : public ::testing::TestWithParam<level_case> {};

// The pieces of two_strips on a 200 x 200 sheet, without kerf.
TEST_P(cut_levels_of, two_strips)
{
    const level_case& c = GetParam();
    t_basic_sheet_2d_int sheet;
    sheet.length = 200;
    sheet.width = 200;
    sheet.pieces = two_strips;
    sheet.piece_count = 3;
    sheet.cuts = c.cuts;
    sheet.cut_count = static_cast<int32_t>(c.cuts.size());
    const std::string fault = check_cut_levels(sheet, t_stock_2d_int{}, 0, true, c.stages);
    EXPECT_EQ(fault.substr(0, c.fault.size()), c.fault) << fault;
    EXPECT_EQ(fault.empty(), c.fault.empty()) << fault;
}

const t_cutline_2d_int strip_cut = cut_at_level(0, 100, 200, 100, 0);
const t_cutline_2d_int between = cut_at_level(50, 0, 50, 100, 1);
const t_cutline_2d_int end_trim = cut_at_level(120, 0, 120, 100, 1);

INSTANTIATE_TEST_SUITE_P(
    cases, cut_levels_of,
    ::testing::Values(
        level_case{"two_stages", {strip_cut, between, end_trim}, 2, ""},
        level_case{"trim_on_the_level_after", {strip_cut, between, end_trim, cut_at_level(120, 60, 200, 60, 2)}, 2, ""},
        level_case{"against_the_direction", {strip_cut, cut_at_level(50, 0, 50, 100, 0)}, 2,
                   "a cut at (50,0) runs against"},
        level_case{"parting_below_the_stages", {strip_cut, cut_at_level(50, 0, 50, 100, 3)}, 3,
                   "the cuts below level 3"},
        level_case{"beyond_the_stages", {strip_cut, between, cut_at_level(120, 0, 120, 100, 3)}, 2,
                   "a cut at (120,0) lies"},
        // Cut in this order the records are guillotine; stage by stage the
        // short cut of the earlier level runs into nothing from edge to edge.
        level_case{"out_of_stage_order", {cut_at_level(0, 100, 200, 100, 2), between}, 3, "level by level"}),
    [](const ::testing::TestParamInfo<level_case>& info) { return info.param.name; });

}  // namespace
