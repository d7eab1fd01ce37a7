#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "layer_harness.h"
#include "layout_checks.h"
#include "layout_kind_checks.h"

namespace {

using corner_set = std::set<std::pair<int, int>>;

sheet_job generate_strip_job(int32_t seed)
{
    sheet_job job = generate_sheet_job(seed);
    t_random_generator rng;
    rng.seed(seed * 7 + 3);
    auto draw = [&](uint32_t lo, uint32_t hi) { return static_cast<int32_t>(rng.next_in_range(lo, hi + 1)); };
    t_parameters_2d_int& p = job.parameters;
    p.number_of_stages = draw(1, 4);
    p.first_direction = draw(0, 2);
    p.only_same_size_in_a_strip = static_cast<uint8_t>(draw(0, 2) == 0);
    p.size_tolerance = draw(0, 40);
    p.single_piece_strips = draw(0, 3) == 0;
    p.cut_all_strips_first = static_cast<uint8_t>(draw(0, 1));
    if (draw(0, 4) == 0)
        p.maximal_cut_length = std::max(job.sheet.length, job.sheet.width) * 3 / 4;
    return job;
}

layer_outcome lay_out_strips(const sheet_job& job, int32_t seed)
{
    t_optimizer_ss_2d_int layer;
    layer.parameters = job.parameters;
    layer.stagnation_limit = 3;
    return run_layer(layer, job.sheet, job.parts, 0, seed, layout_n_stages);
}

corner_set corners_of(const t_augumented_sheet_2d_int& layout)
{
    corner_set corners;
    for (int i = 0; i < layout.piece_count; ++i)
        corners.insert({layout.pieces[i].x1, layout.pieces[i].y1});
    return corners;
}

std::vector<t_part_2d_int> parts_from_groups(std::initializer_list<std::tuple<int, int, int>> groups,
                                             uint8_t rotation = 0)
{
    std::vector<t_part_2d_int> parts;
    for (auto [length, width, count] : groups)
        for (int c = 0; c < count; ++c)
            parts.push_back(make_part_2d(length, width, rotation, static_cast<int32_t>(parts.size())));
    return parts;
}

class generated_strip_layouts : public ::testing::TestWithParam<int32_t> {};

TEST_P(generated_strip_layouts, hold_every_invariant)
{
    const sheet_job job = generate_strip_job(GetParam());
    SCOPED_TRACE(describe_job(job));
    const t_parts_array_2d_int offered = offered_parts(job);
    const layer_outcome outcome = lay_out_strips(job, GetParam());
    const t_augumented_sheet_2d_int& layout = outcome.layout;
    ASSERT_EQ(outcome.solution_calls, 1);

    EXPECT_EQ(check_pieces_and_cuts(layout, job.sheet, job.parameters.kerf), "");
    EXPECT_EQ(check_cut_order(layout), "");
    EXPECT_EQ(check_parts_used(layout, offered), "");
    EXPECT_EQ(check_rotated_flags(layout, offered), "");
    EXPECT_EQ(check_wastes(layout), "");
    EXPECT_EQ(check_totals(layout, offered.count, true), "");
    const bool horizontal_first = job.parameters.first_direction != 1;
    EXPECT_EQ(check_stages(layout, job.parameters.kerf, horizontal_first, job.parameters.number_of_stages), "");
    EXPECT_EQ(check_cut_levels(layout, job.sheet, job.parameters.kerf, horizontal_first, job.parameters.number_of_stages), "");

    const layer_outcome again = lay_out_strips(job, GetParam());
    EXPECT_EQ(corners_of(again.layout), corners_of(layout));
    EXPECT_EQ(again.layout.cut_count, layout.cut_count);
}

INSTANTIATE_TEST_SUITE_P(seeds, generated_strip_layouts, ::testing::Range(1, 81));

// Six equal 300 x 200 parts on a 1000 x 600 sheet. One stage parts pieces
// only by the first stage's cuts: one piece to a strip, three fit. Two stages
// lay a row of pieces into each strip; three let the whole sheet take a block
// of rows and columns, whose rows are parted on the third.
TEST(n_stages_known, the_stages_bound_the_blocks)
{
    const std::vector<t_part_2d_int> parts = parts_from_groups({{300, 200, 6}});
    struct expectation {
        int32_t stages;
        corner_set corners;
        int32_t deepest_level;
    };
    const expectation cases[] = {
        {1, {{0, 0}, {0, 200}, {0, 400}}, 1},
        {2, {{0, 0}, {300, 0}, {600, 0}, {0, 200}, {300, 200}, {600, 200}}, 1},
        {3, {{0, 0}, {0, 200}, {0, 400}, {300, 0}, {300, 200}, {300, 400}}, 2},
    };
    for (const expectation& e : cases) {
        SCOPED_TRACE(e.stages);
        t_optimizer_ss_2d_int layer;
        layer.parameters.number_of_stages = e.stages;
        const layer_outcome outcome = run_layer(layer, make_sheet_2d(1000, 600), parts, 0, 1, layout_n_stages);
        EXPECT_EQ(corners_of(outcome.layout), e.corners);
        int32_t deepest = 0;
        for (int i = 0; i < outcome.layout.cut_count; ++i)
            deepest = std::max(deepest, outcome.layout.cuts[i].level);
        EXPECT_EQ(deepest, e.deepest_level);
        EXPECT_EQ(check_cut_order(outcome.layout), "");
        EXPECT_EQ(check_stages(outcome.layout, 0, true, e.stages), "");
    }
}

// The first direction decides whether the first strips run along x or y;
// direction 2 lays out as direction 0. With one stage each strip holds one
// 200 x 300 piece: two strips across the sheet's width, five along its length.
TEST(n_stages_known, first_direction_chooses_the_strips)
{
    const std::vector<t_part_2d_int> parts = parts_from_groups({{200, 300, 6}});
    const corner_set rows = {{0, 0}, {0, 300}};
    const corner_set columns = {{0, 0}, {200, 0}, {400, 0}, {600, 0}, {800, 0}};
    const std::pair<int32_t, corner_set> cases[] = {{0, rows}, {1, columns}, {2, rows}};
    for (const auto& [direction, corners] : cases) {
        SCOPED_TRACE(direction);
        t_optimizer_ss_2d_int layer;
        layer.parameters.number_of_stages = 1;
        layer.parameters.first_direction = direction;
        const layer_outcome outcome = run_layer(layer, make_sheet_2d(1000, 600), parts, 0, 1, layout_n_stages);
        EXPECT_EQ(corners_of(outcome.layout), corners);
        EXPECT_EQ(check_stages(outcome.layout, 0, direction != 1, 1), "");
    }
}

// With one stage the rest of a strip beside its block stays free; with two
// it takes a smaller part, as the smallest rectangle that holds it.
TEST(n_stages_known, one_stage_leaves_the_rest_of_each_strip_free)
{
    const std::vector<t_part_2d_int> parts = parts_from_groups({{600, 300, 1}, {300, 200, 2}});
    const std::pair<int32_t, corner_set> cases[] = {
        {1, {{0, 0}, {0, 300}}},
        {2, {{0, 0}, {600, 0}, {0, 300}}},
    };
    for (const auto& [stages, corners] : cases) {
        SCOPED_TRACE(stages);
        t_optimizer_ss_2d_int layer;
        layer.parameters.number_of_stages = stages;
        const layer_outcome outcome = run_layer(layer, make_sheet_2d(1000, 600), parts, 0, 1, layout_n_stages);
        EXPECT_EQ(corners_of(outcome.layout), corners);
    }
}

// A last-stage strip beside a block of two 500 x 300 parts is 500 long; a
// part whose length differs from it by more than the tolerance stays out of
// it when only same sizes may share a strip.
TEST(n_stages_known, only_same_size_in_a_strip_respects_the_tolerance)
{
    const std::vector<t_part_2d_int> parts = parts_from_groups({{500, 300, 2}, {450, 250, 1}});
    struct expectation {
        uint8_t only_same;
        int32_t tolerance;
        int32_t pieces;
    };
    const expectation cases[] = {{0, 0, 3}, {1, 10, 2}, {1, 50, 3}};
    for (const expectation& e : cases) {
        SCOPED_TRACE(testing::Message() << int(e.only_same) << " within " << e.tolerance);
        t_optimizer_ss_2d_int layer;
        layer.parameters.number_of_stages = 2;
        layer.parameters.only_same_size_in_a_strip = e.only_same;
        layer.parameters.size_tolerance = e.tolerance;
        const layer_outcome outcome = run_layer(layer, make_sheet_2d(1000, 600), parts, 0, 1, layout_n_stages);
        EXPECT_EQ(outcome.layout.piece_count, e.pieces);
        EXPECT_EQ(outcome.layout.part_layers[2] == 0, e.pieces == 3);
    }
}

// A block that fills its strip's whole length in one column gets the cuts
// between its pieces on the strip's own stage.
TEST(n_stages_known, a_column_as_long_as_its_strip_cuts_on_the_strips_stage)
{
    t_optimizer_ss_2d_int layer;
    layer.parameters.number_of_stages = 2;
    const layer_outcome outcome =
        run_layer(layer, make_sheet_2d(1000, 600), parts_from_groups({{1000, 200, 3}}), 0, 1, layout_n_stages);
    const t_augumented_sheet_2d_int& layout = outcome.layout;
    ASSERT_EQ(layout.piece_count, 3);
    ASSERT_GT(layout.cut_count, 0);
    for (int i = 0; i < layout.cut_count; ++i) {
        EXPECT_TRUE(is_cut_horizontal(layout.cuts[i]));
        EXPECT_EQ(layout.cuts[i].level, 0);
    }
    EXPECT_EQ(check_cut_order(layout), "");
}

TEST(n_stages_ranking, compactness_follows_the_first_direction)
{
    t_tovr_2d_int_chromosome_n_stages shorter;
    shorter.waste_type = 1;
    shorter.used_length = 500;
    shorter.used_width = 900;
    t_tovr_2d_int_chromosome_n_stages narrower = shorter;
    narrower.used_length = 900;
    narrower.used_width = 500;
    for (uint8_t direction : {1, 2}) {
        shorter.first_direction = narrower.first_direction = direction;
        EXPECT_TRUE(t_tovr_2d_int_chromosome_n_stages::is_better(shorter, narrower)) << int(direction);
    }
    shorter.first_direction = narrower.first_direction = 0;
    EXPECT_TRUE(t_tovr_2d_int_chromosome_n_stages::is_better(narrower, shorter));
    shorter.waste_type = narrower.waste_type = 0;
    EXPECT_EQ(t_tovr_2d_int_chromosome_n_stages::compare(narrower, shorter), 0);
}

// Which rectangles take only one row or column of pieces: with one stage all;
// with two, those a split made; with more, those two stages short of the end.
TEST(n_stages_rules, the_last_stage)
{
    struct last_case {
        int32_t stage;
        uint8_t strip;
        int32_t stages;
        bool last;
    };
    const last_case cases[] = {
        {0, 0, 1, true},  {0, 1, 1, true},  {2, 1, 1, true},  {0, 0, 2, false}, {0, 1, 2, true},
        {1, 1, 2, true},  {0, 0, 3, false}, {0, 1, 3, false}, {1, 1, 3, true},  {2, 1, 3, true},
        {1, 1, 4, false}, {2, 1, 4, true},  {3, 1, 4, true},  {2, 1, 5, false}, {3, 1, 5, true},
    };
    for (const last_case& c : cases)
        EXPECT_EQ(t_tovr_2d_int_chromosome_n_stages::is_last_stage(c.stage, c.strip, c.stages), c.last)
            << "stage " << c.stage << ", strip " << int(c.strip) << ", of " << c.stages;
}

}  // namespace
