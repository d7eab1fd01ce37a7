/*
 * Checks the guillotine layout of one sheet in two ways. Eighty seeded jobs, each with a random
 * sheet size, trims, kerf, search level, break and cut limits and groups of parts, are laid out.
 * Each must pass the geometric checks, account for every offered part, and come out the same when
 * run again with the same seed. Hand-made jobs then pin exact outcomes: a part equal to the sheet,
 * a turned one, an exact tiling, a trimmed sheet with kerf, and parts that stop one kerf short of
 * untrimmed edges. Every run goes through run_layer, whose solution callback captures the layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "layer_harness.h"
#include "layout_checks.h"
#include "layout_kind_checks.h"

namespace {

// A job drawn from a seed: a sheet with some trims, groups of identical
// parts of mixed sizes, some of which may turn, and mixed settings.
sheet_job generate_job(int32_t seed)
{
    t_random_generator rng;
    rng.seed(seed);
    // Passes hi + 1 as the range end to next_in_range; every table lookup below uses draw(0, n -
    // 1) for a table of n entries.
    auto draw = [&](uint32_t lo, uint32_t hi) { return static_cast<int32_t>(rng.next_in_range(lo, hi + 1)); };
    sheet_job job;
    const int32_t length = draw(300, 2500);
    const int32_t width = draw(300, 2000);
    // Zero is listed twice, so untrimmed edges take two of the five entries; each of the four
    // edges draws its own entry.
    const int32_t trim_choices[] = {0, 0, 2, 10, 25};
    job.sheet = make_sheet_2d(length, width,
                              t_trim_2d_int(trim_choices[draw(0, 4)], trim_choices[draw(0, 4)],
                                            trim_choices[draw(0, 4)], trim_choices[draw(0, 4)]));
    const int32_t kerfs[] = {0, 3, 6};
    job.parameters.kerf = kerfs[draw(0, 2)];
    // Level 6 also seeds random pairs besides the five sorted ones.
    const int32_t levels[] = {1, 2, 6};
    job.parameters.level = levels[draw(0, 2)];
    job.parameters.waste_type = draw(0, 1);
    // Break minimums are set only when this draw from 0..3 gives 0; otherwise they keep their
    // defaults.
    if (draw(0, 3) == 0) {
        job.parameters.minimal_break_length = draw(0, 30);
        job.parameters.minimal_break_width = draw(0, 30);
    }
    if (draw(0, 4) == 0)
        job.parameters.maximal_cut_length = std::max(length, width) * 3 / 4;
    const int32_t groups = draw(1, 12);
    for (int32_t g = 0; g < groups; ++g) {
        // Part sides range from 20 to half of each sheet side, e.g. a 300 by 300 sheet gives sides
        // from 20 to 150.
        const int32_t part_length = draw(20, length / 2);
        const int32_t part_width = draw(20, width / 2);
        const uint8_t rotation = static_cast<uint8_t>(draw(0, 1));
        // Every copy in a group shares size, rotation and fit_count, so groups make duplicate
        // parts. Each copy still gets its own index, its position in job.parts, which make_part_2d
        // also turns into the id 1000 + index.
        const int32_t fit = draw(1, 3);
        const int32_t count = draw(1, 6);
        for (int32_t c = 0; c < count; ++c) {
            t_part_2d_int part =
                make_part_2d(part_length, part_width, rotation, static_cast<int32_t>(job.parts.size()));
            part.fit_count = fit;
            job.parts.push_back(part);
        }
    }
    return job;
}

layer_outcome lay_out(const sheet_job& job, int32_t seed)
{
    t_optimizer_ss_2d_int layer;
    layer.parameters = job.parameters;
    // Uses the job's settings, order kind 0 and a stagnation limit of 3; the repeat run at the end
    // of hold_every_invariant passes the same seed and expects the same layout.
    layer.stagnation_limit = 3;
    return run_layer(layer, job.sheet, job.parts, 0, seed);
}

// Flattens each piece's corners, part and turn flag into a tuple, so two layouts can be compared
// as ordered lists with one EXPECT_EQ.
std::vector<std::tuple<int, int, int, int, int, int>> piece_list(const t_augumented_sheet_2d_int& layout)
{
    std::vector<std::tuple<int, int, int, int, int, int>> list;
    for (int i = 0; i < layout.piece_count; ++i) {
        const t_piece_2d_int& p = layout.pieces[i];
        list.emplace_back(p.x1, p.y1, p.x2, p.y2, p.part_index, p.rotated);
    }
    return list;
}

class generated_layouts : public ::testing::TestWithParam<int32_t> {};

TEST_P(generated_layouts, hold_every_invariant)
{
    const sheet_job job = generate_job(GetParam());
    SCOPED_TRACE(describe_job(job));
    const t_parts_array_2d_int offered = offered_parts(job);

    const layer_outcome outcome = lay_out(job, GetParam());
    const t_augumented_sheet_2d_int& layout = outcome.layout;
    // A single layer run must report its solution exactly once; everything below reads the layout
    // that callback stored.
    ASSERT_EQ(outcome.solution_calls, 1);
    EXPECT_EQ(layout.length, job.sheet.length);
    EXPECT_EQ(layout.width, job.sheet.width);
    // Each check returns an empty string when it holds, and otherwise a message naming the first
    // offending cut, piece or waste.
    EXPECT_EQ(check_pieces_and_cuts(layout, job.sheet, job.parameters.kerf), "");
    EXPECT_EQ(check_cut_order(layout), "");
    EXPECT_EQ(check_parts_used(layout, offered), "");
    EXPECT_EQ(check_wastes(layout), "");

    double placed_area = 0.0;
    std::set<int32_t> placed_parts;
    for (int i = 0; i < layout.piece_count; ++i) {
        const t_piece_2d_int& p = layout.pieces[i];
        placed_area += static_cast<double>(p.length) * p.width;
        placed_parts.insert(p.part_index);
        // With a cut length limit set, no placed piece may have a side longer than that limit.
        if (job.parameters.maximal_cut_length > 0) {
            EXPECT_LE(p.length, job.parameters.maximal_cut_length);
            EXPECT_LE(p.width, job.parameters.maximal_cut_length);
        }
    }
    // The layout's own placed_area must equal the sum of length times width over its pieces.
    EXPECT_DOUBLE_EQ(layout.placed_area, placed_area);
    // part_layers is indexed by offered part: placed parts must read 0 and unplaced ones any other
    // value.
    for (int32_t j = 0; j < offered.count; ++j) {
        const int32_t layer = layout.part_layers[static_cast<size_t>(j)];
        if (placed_parts.count(j))
            EXPECT_EQ(layer, 0) << "part " << j;
        else
            EXPECT_NE(layer, 0) << "part " << j;
    }
    // Something always goes onto a sheet on which some part fits alone,
    // unless the cut length limit forbids every first cut across the sheet.
    const int32_t limit = job.parameters.maximal_cut_length;
    // A first cut across the whole sheet is at least as long as the shorter side, so a smaller
    // limit may block every layout; e.g. a 2000 by 400 sheet with limit 1500 still allows one.
    const bool limit_allows = limit == 0 || limit >= std::min(job.sheet.length, job.sheet.width);
    bool any_fits = false;
    // A waste spanning the whole sheet, with x1 and y1 left as constructed, is the room each part
    // is tested against; a part is tested turned only when its rotation allows it.
    t_waste_2d_int whole;
    whole.x2 = whole.length = job.sheet.length;
    whole.y2 = whole.width = job.sheet.width;
    for (const t_part_2d_int& part : job.parts)
        any_fits = any_fits || part_fits_in_waste(part, whole, 0, job.sheet, job.parameters) ||
                   (part.rotation && part_fits_in_waste(part, whole, 1, job.sheet, job.parameters));
    if (limit_allows && any_fits) {
        EXPECT_GT(layout.piece_count, 0);
    }

    // The same job with the same seed must give the same pieces in the same order, and the same
    // cut and waste counts.
    const layer_outcome again = lay_out(job, GetParam());
    EXPECT_EQ(piece_list(again.layout), piece_list(layout));
    EXPECT_EQ(again.layout.cut_count, layout.cut_count);
    EXPECT_EQ(again.layout.waste_count, layout.waste_count);
}

// Seeds 1 to 80, since Range excludes its end.
INSTANTIATE_TEST_SUITE_P(seeds, generated_layouts, ::testing::Range(1, 81));

TEST(guillotine_known, one_part_equal_to_the_sheet_without_kerf)
{
    t_optimizer_ss_2d_int layer;
    // With no kerf or trims, a part the size of the sheet is placed at the origin, needs no cut
    // and leaves no waste.
    const layer_outcome outcome = run_layer(layer, make_sheet_2d(1000, 500), {make_part_2d(1000, 500, 0, 0)});
    ASSERT_EQ(outcome.layout.piece_count, 1);
    const t_piece_2d_int& p = outcome.layout.pieces[0];
    EXPECT_EQ(std::make_tuple(p.x1, p.y1, p.x2, p.y2), std::make_tuple(0, 0, 1000, 500));
    EXPECT_EQ(outcome.layout.cut_count, 0);
    EXPECT_EQ(outcome.layout.waste_count, 0);
    EXPECT_EQ(outcome.layout.part_layers[0], 0);
    EXPECT_DOUBLE_EQ(outcome.layout.waste_area, 0.0);
}

TEST(guillotine_known, a_turned_part_equal_to_the_sheet)
{
    t_optimizer_ss_2d_int layer;
    // A 500 by 1000 part that may turn fits the 1000 by 500 sheet only when rotated, so the piece
    // must be flagged as turned and span the whole sheet.
    const layer_outcome outcome = run_layer(layer, make_sheet_2d(1000, 500), {make_part_2d(500, 1000, 1, 0)});
    ASSERT_EQ(outcome.layout.piece_count, 1);
    EXPECT_EQ(outcome.layout.pieces[0].rotated, 1);
    EXPECT_EQ(outcome.layout.pieces[0].x2, 1000);
    EXPECT_EQ(outcome.layout.pieces[0].y2, 500);
}

TEST(guillotine_known, parts_that_tile_the_sheet_exactly)
{
    t_optimizer_ss_2d_int layer;
    std::vector<t_part_2d_int> parts;
    // Six 500 by 200 parts cover 1000 by 600 exactly, two across by three down, giving the grid of
    // corners below and a placed_area of 600000.
    for (int i = 0; i < 6; ++i)
        parts.push_back(make_part_2d(500, 200, 0, i));
    const layer_outcome outcome = run_layer(layer, make_sheet_2d(1000, 600), parts);
    const t_augumented_sheet_2d_int& layout = outcome.layout;
    ASSERT_EQ(layout.piece_count, 6);
    EXPECT_EQ(layout.waste_count, 0);
    EXPECT_DOUBLE_EQ(layout.placed_area, 600000.0);
    std::set<std::pair<int, int>> corners;
    for (int i = 0; i < 6; ++i)
        corners.insert({layout.pieces[i].x1, layout.pieces[i].y1});
    EXPECT_EQ(corners, (std::set<std::pair<int, int>>{{0, 0}, {0, 200}, {0, 400}, {500, 0}, {500, 200}, {500, 400}}));
    EXPECT_EQ(check_cut_order(layout), "");
    // The exact fill ends the search before any generation: one report.
    EXPECT_EQ(outcome.progress_calls, 1);
}

TEST(guillotine_known, trimmed_sheet_with_kerf_filled_by_one_block)
{
    // Pieces start at 10 and are spaced 4 apart on both axes (498 to 502, 298 to 302), and every
    // remaining waste must be marked as a trim strip, so the four parts use all the usable
    // material.
    const sheet_job job = trimmed_fill_job();
    t_optimizer_ss_2d_int layer;
    layer.parameters = job.parameters;
    const layer_outcome outcome = run_layer(layer, job.sheet, job.parts);
    const t_augumented_sheet_2d_int& layout = outcome.layout;
    ASSERT_EQ(layout.piece_count, 4);
    EXPECT_EQ(pieces_of(layout),
              (rect_set{{10, 10, 498, 298}, {10, 302, 498, 590}, {502, 10, 990, 298}, {502, 302, 990, 590}}));
    for (int i = 0; i < layout.waste_count; ++i)
        EXPECT_EQ(layout.wastes[i].trim_strip, 1) << "waste " << i;
    EXPECT_EQ(check_cut_order(layout), "");
    EXPECT_EQ(check_pieces_and_cuts(layout, job.sheet, job.parameters.kerf), "");
    EXPECT_EQ(check_wastes(layout), "");
}

TEST(guillotine_known, parts_reaching_untrimmed_edges_need_no_cut_there)
{
    t_optimizer_ss_2d_int layer;
    // With kerf 4 and no trims, parts that reach the far edges exactly need no cut there.
    layer.parameters.kerf = 4;
    // One kerf short of the sheet: the kerf of the two cuts along the far
    // edges fits exactly.
    const layer_outcome short_one = run_layer(layer, make_sheet_2d(1000, 500), {make_part_2d(996, 496, 0, 0)});
    ASSERT_EQ(short_one.layout.piece_count, 1);
    EXPECT_EQ(short_one.layout.pieces[0].x1, 0);
    EXPECT_EQ(short_one.layout.pieces[0].y1, 0);
    // 996 + 4 = 1000 and 496 + 4 = 500, so one cut along each far edge fits exactly, giving two
    // cuts.
    ASSERT_EQ(short_one.layout.cut_count, 2);
    EXPECT_EQ(check_cut_order(short_one.layout), "");

    // As large as the sheet: placed whole, nothing to cut, nothing left.
    const layer_outcome whole = run_layer(layer, make_sheet_2d(1000, 500), {make_part_2d(1000, 500, 0, 0)});
    ASSERT_EQ(whole.layout.piece_count, 1);
    const t_piece_2d_int& p = whole.layout.pieces[0];
    EXPECT_EQ(std::make_tuple(p.x1, p.y1, p.x2, p.y2), std::make_tuple(0, 0, 1000, 500));
    EXPECT_EQ(whole.layout.cut_count, 0);
    EXPECT_EQ(whole.layout.waste_count, 0);
    EXPECT_DOUBLE_EQ(whole.layout.waste_area, 0.0);

    // Two parts with one kerf between them fill the length exactly.
    const layer_outcome pair =
        run_layer(layer, make_sheet_2d(1000, 500), {make_part_2d(498, 500, 0, 0), make_part_2d(498, 500, 0, 1)});
    ASSERT_EQ(pair.layout.piece_count, 2);
    // 498 + 4 + 498 = 1000: the one cut starts at x = 498, and its kerf ends at 502, where the
    // second part begins.
    ASSERT_EQ(pair.layout.cut_count, 1);
    EXPECT_EQ(pair.layout.cuts[0].x1, 498);
    EXPECT_EQ(pair.layout.waste_count, 0);
    EXPECT_DOUBLE_EQ(pair.layout.waste_area, 0.0);
    EXPECT_EQ(check_pieces_and_cuts(pair.layout, make_sheet_2d(1000, 500), 4), "");
}

}  // namespace
