#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <tuple>
#include <vector>

#include "layer_harness.h"
#include "layout_checks.h"
#include "layout_kind_checks.h"

namespace {

// A chromosome over the parts with genes set, ready to decode on the sheet.
t_tovr_2d_int_chromosome_nested chromosome_for(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                               std::vector<int32_t> order, std::vector<uint8_t> rotation)
{
    t_tovr_2d_int_chromosome_nested c;
    c.part_count = parts.count;
    c.length = sheet.length;
    c.width = sheet.width;
    c.capacity = parts.count;
    c.allocate_with_layout();
    c.order = std::move(order);
    c.rotation_genes = std::move(rotation);
    return c;
}

t_tovr_2d_int_chromosome_nested decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet, int32_t kerf,
                                       std::vector<int32_t> order, std::vector<uint8_t> rotation)
{
    t_tovr_2d_int_chromosome_nested c = chromosome_for(parts, sheet, std::move(order), std::move(rotation));
    std::vector<t_piece_2d_int> work(static_cast<size_t>(parts.count));
    c.decode(parts, sheet, work, kerf);
    std::swap(c.pieces, work);
    return c;
}

// Decoding alone, many random orders on small sheets with a kerf: each
// placement read from the skylines must keep a kerf from all earlier ones.
class decoded_orders : public ::testing::TestWithParam<int32_t> {};

TEST_P(decoded_orders, keep_the_kerf_between_all_pieces)
{
    t_random_generator rng;
    rng.seed(GetParam());
    auto draw = [&](uint32_t lo, uint32_t hi) { return static_cast<int32_t>(rng.next_in_range(lo, hi + 1)); };
    const t_stock_2d_int sheet = make_sheet_2d(draw(60, 200), draw(60, 200));
    const int32_t kerf = draw(1, 9);
    std::vector<t_part_2d_int> list;
    const int32_t count = draw(3, 25);
    for (int32_t i = 0; i < count; ++i)
        list.push_back(make_part_2d(draw(5, sheet.length / 2), draw(5, sheet.width / 2),
                                    static_cast<uint8_t>(draw(0, 1)), i));
    const t_parts_array_2d_int parts = parts_array_of(list);
    std::vector<int32_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    for (int32_t i = count - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(draw(0, static_cast<uint32_t>(i)))]);
    std::vector<uint8_t> rotation(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        rotation[static_cast<size_t>(i)] = list[static_cast<size_t>(i)].rotation ? static_cast<uint8_t>(draw(0, 1)) : 0;

    const t_tovr_2d_int_chromosome_nested c = decode(parts, sheet, kerf, order, rotation);
    SCOPED_TRACE(testing::Message() << "sheet " << sheet.length << " x " << sheet.width << ", kerf " << kerf);
    EXPECT_EQ(check_pieces_and_cuts(c, sheet, kerf), "");
    EXPECT_EQ(check_parts_used(c, parts), "");
    EXPECT_EQ(check_rotated_flags(c, parts), "");
    int32_t placed = 0;
    for (uint8_t flag : c.placed)
        placed += flag == 0;
    EXPECT_EQ(placed, c.piece_count);
}

INSTANTIATE_TEST_SUITE_P(seeds, decoded_orders, ::testing::Range(1, 301));

// Whole runs of the nested kind through the single-sheet layer, free
// rectangle filling included.
class generated_nested_layouts : public ::testing::TestWithParam<int32_t> {};

TEST_P(generated_nested_layouts, hold_every_invariant)
{
    const sheet_job job = generate_sheet_job(GetParam());
    SCOPED_TRACE(describe_job(job));
    const t_parts_array_2d_int offered = offered_parts(job);
    auto lay_out = [&] {
        t_optimizer_ss_2d_int layer;
        layer.parameters = job.parameters;
        layer.stagnation_limit = 2;
        return run_layer(layer, job.sheet, job.parts, 0, GetParam(), layout_nested);
    };
    const layer_outcome outcome = lay_out();
    const t_augumented_sheet_2d_int& layout = outcome.layout;
    ASSERT_EQ(outcome.solution_calls, 1);
    EXPECT_EQ(layout.cut_count, 0);
    EXPECT_EQ(check_pieces_and_cuts(layout, job.sheet, job.parameters.kerf), "");
    EXPECT_EQ(check_parts_used(layout, offered), "");
    EXPECT_EQ(check_rotated_flags(layout, offered), "");
    EXPECT_EQ(check_wastes(layout), "");
    EXPECT_EQ(check_totals(layout, offered.count, false), "");

    const layer_outcome again = lay_out();
    EXPECT_EQ(pieces_of(again.layout), pieces_of(layout));
    EXPECT_EQ(wastes_of(again.layout), wastes_of(layout));
}

INSTANTIATE_TEST_SUITE_P(seeds, generated_nested_layouts, ::testing::Range(1, 41));

TEST(nested_known, parts_that_fill_a_trimmed_sheet_with_kerf)
{
    const sheet_job job = trimmed_fill_job();
    t_optimizer_ss_2d_int layer;
    layer.parameters = job.parameters;
    const layer_outcome outcome = run_layer(layer, job.sheet, job.parts, 0, 1, layout_nested);
    const t_augumented_sheet_2d_int& layout = outcome.layout;
    EXPECT_EQ(pieces_of(layout),
              (rect_set{{10, 10, 498, 298}, {502, 10, 990, 298}, {10, 302, 498, 590}, {502, 302, 990, 590}}));
    // Only the four trim strips are left, in front.
    EXPECT_EQ(wastes_of(layout),
              (rect_set{{0, 0, 10, 600}, {990, 0, 1000, 600}, {10, 0, 990, 10}, {10, 590, 990, 600}}));
    for (int i = 0; i < layout.waste_count; ++i)
        EXPECT_EQ(layout.wastes[i].trim_strip, 1);
    EXPECT_DOUBLE_EQ(layout.waste_area, 0.0);
    EXPECT_EQ(layout.used_length, 990);
    EXPECT_EQ(layout.used_width, 590);
}

TEST(nested_known, one_part_equal_to_the_sheet)
{
    t_optimizer_ss_2d_int layer;
    const layer_outcome outcome =
        run_layer(layer, make_sheet_2d(1000, 500), {make_part_2d(500, 1000, 1, 0)}, 0, 1, layout_nested);
    EXPECT_EQ(pieces_of(outcome.layout), (rect_set{{0, 0, 1000, 500}}));
    EXPECT_EQ(outcome.layout.pieces[0].rotated, 1);
    EXPECT_EQ(outcome.layout.waste_count, 0);
}

// A sheet layout holding part 0 at the given corners and one free
// rectangle (then the sheet's trim strips), its measures set.
t_augumented_sheet_2d_int layout_of_part_0(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                           std::array<int32_t, 4> corners, const t_waste_2d_int& free_rectangle)
{
    t_augumented_sheet_2d_int layout;
    prepare_working_layout(layout, parts.count, sheet.length, sheet.width);
    const auto [x1, y1, x2, y2] = corners;
    layout.pieces[0] = {x1, y1, x2, y2, x2 - x1, y2 - y1, 0, 0, parts[0].id};
    layout.piece_count = 1;
    layout.part_layers[0] = 0;
    layout.wastes[0] = free_rectangle;
    layout.waste_count = 1;
    add_trim_wastes(layout, sheet);
    layout.placed_area = static_cast<double>(x2 - x1) * (y2 - y1);
    layout.waste_area = layout.largest_waste = static_cast<double>(free_rectangle.length) * free_rectangle.width;
    return layout;
}

// A nested optimiser with a kerf of 5 that fills the free rectangles of a
// sheet layout with the parts still unplaced.
struct free_rectangle_filler {
    t_nested_optimizer_2d_int nested;
    t_factorization_array divisors;
    t_random_generator rng;

    free_rectangle_filler()
    {
        nested.parameters.kerf = 5;
        nested.parameters.level = 1;
        rng.seed(1);
    }
    bool fill(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet)
    {
        return nested.fill_free_rectangles(layout, parts, parts.count, 0, sheet, divisors, nullptr, nullptr, rng);
    }
};

// Parts that stay out of the first layout (the selection keeps the sheet's
// area) go into its free rectangles afterwards; the sheet's waste loses the
// filled rectangle's area instead of adding the new one on top. On a
// trimmed sheet the free rectangle lies inside the trims and is filled the
// same way: the trims play no part inside it.
class nested_fill : public ::testing::TestWithParam<int32_t> {};

TEST_P(nested_fill, filling_a_free_rectangle_measures_the_waste_again)
{
    const int32_t t = GetParam();
    t_trim_2d_int trims;
    trims.set_all(t);
    const t_stock_2d_int sheet = make_sheet_2d(1000, 500, trims);
    const int32_t rest_length = 395 - 2 * t;
    const t_parts_array_2d_int parts = parts_array_of({make_part_2d(600, 500 - 2 * t, 0, 0),
                                                    make_part_2d(rest_length, 200, 0, 1),
                                                    make_part_2d(rest_length, 200, 0, 2)});
    t_augumented_sheet_2d_int layout = layout_of_part_0(parts, sheet, {t, t, t + 600, 500 - t},
                                                        make_waste_rectangle(t + 605, t, 1000 - t, 500 - t));
    free_rectangle_filler filler;
    ASSERT_TRUE(filler.fill(layout, parts, sheet));
    EXPECT_EQ(pieces_of(layout), (rect_set{{t, t, t + 600, 500 - t},
                                           {t + 605, t, 1000 - t, t + 200},
                                           {t + 605, t + 205, 1000 - t, t + 405}}));
    EXPECT_EQ(layout.part_layers[1], 0);
    EXPECT_EQ(layout.part_layers[2], 0);
    EXPECT_EQ(check_pieces_and_cuts(layout, sheet, 5), "");
    EXPECT_EQ(check_wastes(layout), "");
    EXPECT_EQ(check_totals(layout, parts.count, false), "");
    const double left_over = static_cast<double>(rest_length) * (90 - 2 * t);
    EXPECT_EQ(wastes_of(layout).count({t + 605, t + 410, 1000 - t, 500 - t}), 1u);
    EXPECT_DOUBLE_EQ(layout.waste_area, left_over);
    EXPECT_DOUBLE_EQ(layout.largest_waste, left_over);
    // Nothing is left to place: a second call changes nothing.
    EXPECT_FALSE(filler.fill(layout, parts, sheet));
}

INSTANTIATE_TEST_SUITE_P(trims, nested_fill, ::testing::Values(0, 10));

// A left-over part exactly the size of a free rectangle fills it and leaves
// no free rectangle behind; the fill must still take it.
TEST(nested_fill_exact, a_part_that_fills_its_free_rectangle_is_taken)
{
    const t_stock_2d_int sheet = make_sheet_2d(1000, 500);
    const t_parts_array_2d_int parts =
        parts_array_of({make_part_2d(600, 500, 0, 0), make_part_2d(395, 500, 0, 1)});
    t_augumented_sheet_2d_int layout =
        layout_of_part_0(parts, sheet, {0, 0, 600, 500}, make_waste_rectangle(605, 0, 1000, 500));
    free_rectangle_filler filler;
    ASSERT_TRUE(filler.fill(layout, parts, sheet));
    EXPECT_EQ(pieces_of(layout), (rect_set{{0, 0, 600, 500}, {605, 0, 1000, 500}}));
    EXPECT_EQ(layout.part_layers[1], 0);
    EXPECT_EQ(layout.waste_count, 0);
    EXPECT_EQ(check_pieces_and_cuts(layout, sheet, 5), "");
    EXPECT_EQ(check_totals(layout, parts.count, false), "");
    EXPECT_DOUBLE_EQ(layout.placed_area, 300000.0 + 395.0 * 500);
    EXPECT_DOUBLE_EQ(layout.waste_area, 0.0);
}

TEST(nested_free_rectangles, an_empty_layout_leaves_the_whole_sheet)
{
    t_tovr_2d_int_chromosome_nested c;
    c.part_count = 0;
    c.allocate_with_layout();
    const t_stock_2d_int sheet = make_sheet_2d(300, 200);
    c.build_free_rectangles(sheet, 5);
    EXPECT_EQ(wastes_of(c), (rect_set{{0, 0, 300, 200}}));
    EXPECT_DOUBLE_EQ(c.free_area, 60000.0);
    EXPECT_DOUBLE_EQ(c.largest_free, 60000.0);
}

// Free rectangles keep a kerf from the pieces, and two that meet side by
// side are moved a kerf apart (the one lower down gives way).
TEST(nested_free_rectangles, keep_a_kerf_from_pieces_and_from_each_other)
{
    struct example {
        std::vector<t_piece_2d_int> pieces;
        int32_t kerf;
        rect_set free;
    };
    const example examples[] = {
        {{{0, 0, 40, 30, 40, 30, 0, 0, 0}}, 5, {{0, 35, 40, 100}, {45, 0, 100, 100}}},
        {{{0, 0, 40, 30, 40, 30, 0, 0, 0}}, 0, {{0, 30, 40, 100}, {40, 0, 100, 100}}},
        // A piece in the middle: a frame of four rectangles around it; the
        // short ones give way to the full-height ones on both sides.
        {{{30, 30, 70, 60, 40, 30, 0, 0, 0}},
         2,
         {{0, 0, 28, 100}, {30, 0, 70, 28}, {30, 62, 70, 100}, {72, 0, 100, 100}}},
    };
    for (const example& e : examples) {
        t_tovr_2d_int_chromosome_nested c;
        c.part_count = 1;
        c.length = c.width = 100;
        c.allocate_with_layout();
        c.pieces = e.pieces;
        c.piece_count = static_cast<int32_t>(e.pieces.size());
        c.build_free_rectangles(make_sheet_2d(100, 100), e.kerf);
        EXPECT_EQ(wastes_of(c), e.free) << "kerf " << e.kerf;
        EXPECT_EQ(check_wastes(c), "");
    }
}

// Repacking pushes the pieces of a guillotine layout towards the origin,
// never past a piece still to come, and then places left-out parts.
TEST(nested_repack, pushes_pieces_towards_the_origin_and_adds_left_out_parts)
{
    const t_stock_2d_int sheet = make_sheet_2d(100, 100);
    const t_parts_array_2d_int parts =
        parts_array_of({make_part_2d(30, 30, 0, 0), make_part_2d(30, 30, 0, 1), make_part_2d(20, 20, 0, 2)});
    t_tovr_2d_int_chromosome_guillotine guillotine;
    guillotine.part_count = 3;
    guillotine.capacity = 3;
    guillotine.allocate_with_layout();
    guillotine.order = {0, 1, 2};
    guillotine.placed = {0, 0, 255};
    guillotine.pieces[0] = {0, 20, 30, 50, 30, 30, 0, 0, 1000};
    guillotine.pieces[1] = {40, 0, 70, 30, 30, 30, 0, 1, 1001};
    guillotine.piece_count = 2;

    t_tovr_2d_int_chromosome_nested c = chromosome_for(parts, sheet, {0, 1, 2}, {0, 0, 0});
    c.repack(guillotine, parts, sheet, 0);
    EXPECT_EQ(pieces_of(c), (rect_set{{0, 0, 30, 30}, {30, 0, 60, 30}, {60, 0, 80, 20}}));
    EXPECT_EQ(c.placed, (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_DOUBLE_EQ(c.placed_area, 2200.0);
}

TEST(nested_positions, lowest_then_leftmost_turning_only_parts_that_may_turn)
{
    // A skyline with a step: y 50 over x 0..60, y 0 beyond.
    t_nested_skylines sky;
    sky.reset(100, 100);
    sky.add_piece(0, 0, 60, 50, 0, 100, 100);
    const t_stock_2d_int sheet = make_sheet_2d(100, 100);
    struct example {
        t_part_2d_int part;
        int32_t start;
        bool found;
        int32_t x, y, orientation;
    };
    const example examples[] = {
        {make_part_2d(40, 60, 0, 0), 0, true, 60, 0, 0},   // fits beside the step
        {make_part_2d(60, 40, 0, 0), 0, true, 0, 50, 0},   // too long beside it: on top
        {make_part_2d(60, 40, 1, 0), 0, true, 60, 0, 1},   // may turn: beside it, turned
        {make_part_2d(60, 40, 1, 0), 1, true, 60, 0, 1},   // starting turned finds the same
        {make_part_2d(110, 10, 0, 0), 0, false, 0, 0, 0},  // longer than the sheet
    };
    for (const example& e : examples) {
        const t_nested_position at =
            t_tovr_2d_int_chromosome_nested::find_position(e.part, sky, sheet, e.start, 0);
        SCOPED_TRACE(testing::Message() << e.part.length << "x" << e.part.width);
        ASSERT_EQ(at.found, e.found);
        if (!e.found)
            continue;
        EXPECT_EQ(std::make_tuple(at.x, at.y, at.orientation), std::make_tuple(e.x, e.y, e.orientation));
    }
}

// Two gaps at the bottom, either side of a piece at x 40..60: of the equally
// low positions the leftmost wins, and of equal positions the orientation
// tried first.
TEST(nested_positions, equally_low_positions_go_to_the_leftmost_and_the_first_tried)
{
    t_nested_skylines sky;
    sky.reset(100, 100);
    sky.add_piece(40, 0, 60, 50, 0, 100, 100);
    const t_stock_2d_int sheet = make_sheet_2d(100, 100);
    for (int32_t start : {0, 1}) {
        const t_nested_position at =
            t_tovr_2d_int_chromosome_nested::find_position(make_part_2d(30, 20, 1, 0), sky, sheet, start, 0);
        ASSERT_TRUE(at.found);
        EXPECT_EQ(std::make_tuple(at.x, at.y, at.orientation), std::make_tuple(0, 0, start));
    }
}

// A piece raised in the middle of the skyline keeps a kerf on its left: a
// part may end a kerf before it, not at its edge.
TEST(nested_positions, a_raised_span_keeps_the_kerf_before_the_piece)
{
    t_nested_skylines sky;
    sky.reset(100, 100);
    sky.add_piece(50, 0, 70, 20, 5, 100, 100);
    const t_stock_2d_int sheet = make_sheet_2d(100, 100);
    const std::pair<int32_t, int32_t> cases[] = {{45, 0}, {50, 25}};
    for (const auto& [length, y] : cases) {
        const t_nested_position at =
            t_tovr_2d_int_chromosome_nested::find_position(make_part_2d(length, 10, 0, 0), sky, sheet, 0, 5);
        ASSERT_TRUE(at.found) << length;
        EXPECT_EQ(std::make_pair(at.x, at.y), std::make_pair(0, y)) << length;
    }
}

TEST(nested_positions, a_piece_may_end_within_the_last_kerf_of_the_sheet)
{
    t_nested_skylines sky;
    sky.reset(100, 100);
    const t_stock_2d_int sheet = make_sheet_2d(100, 100);
    for (int32_t length : {100, 97}) {
        const t_nested_position at =
            t_tovr_2d_int_chromosome_nested::find_position(make_part_2d(length, 100, 0, 0), sky, sheet, 0, 5);
        EXPECT_TRUE(at.found) << length;
    }
}

// Less area left uncovered first, then the lower used width, then the
// shorter skyline.
TEST(nested_ranking, search_ranks_by_area_then_used_width_then_skyline)
{
    t_tovr_2d_int_chromosome_nested a;
    a.length = 1000;
    a.width = 500;
    a.placed_area = 300000.0;
    a.used_width = 400;
    a.x_skyline_size = 5;
    t_tovr_2d_int_chromosome_nested b = a;
    b.used_width = 450;
    b.x_skyline_size = 3;
    EXPECT_TRUE(t_tovr_2d_int_chromosome_nested::is_better(a, b));
    EXPECT_FALSE(t_tovr_2d_int_chromosome_nested::is_better(b, a));
    b.used_width = 400;
    EXPECT_TRUE(t_tovr_2d_int_chromosome_nested::is_better(b, a));
    b.x_skyline_size = 5;
    EXPECT_EQ(t_tovr_2d_int_chromosome_nested::compare(a, b), 0);
    b.used_width = 490;
    b.placed_area = 300001.0;
    EXPECT_TRUE(t_tovr_2d_int_chromosome_nested::is_better(b, a));
}

TEST(nested_ranking, final_choice_prefers_a_useful_strip_at_the_far_end)
{
    t_tovr_2d_int_chromosome_nested repacked;
    repacked.length = 1000;
    repacked.width = 500;
    repacked.placed_area = 300000.0;
    repacked.free_area = 150000.0;
    t_tovr_2d_int_chromosome_nested nested = repacked;
    repacked.used_length = 700;  // 300 left at the far end
    nested.used_length = 950;    // 50 left
    nested.largest_free = 150000.0;
    EXPECT_TRUE(t_tovr_2d_int_chromosome_nested::is_better_final(repacked, nested, 100));
    EXPECT_FALSE(t_tovr_2d_int_chromosome_nested::is_better_final(nested, repacked, 100));
    // Without a useful size the larger free rectangle decides.
    EXPECT_TRUE(t_tovr_2d_int_chromosome_nested::is_better_final(nested, repacked, 0));
}

TEST(nested_ranking, transposed_layout_wins_on_area_then_on_its_free_strip)
{
    t_tovr_2d_int_chromosome_nested normal;
    normal.length = 1000;
    normal.width = 500;
    normal.placed_area = 200000.0;
    normal.used_width = 450;  // strip of 1000 x 50
    t_tovr_2d_int_chromosome_nested turned;
    turned.length = 500;
    turned.width = 1000;
    turned.placed_area = 200000.0;
    turned.used_width = 600;  // strip of 500 x 400
    EXPECT_TRUE(t_tovr_2d_int_chromosome_nested::is_better_transposed(turned, normal, 100));
    EXPECT_TRUE(t_tovr_2d_int_chromosome_nested::is_better_transposed(turned, normal, 0));
    turned.placed_area = 199000.0;
    EXPECT_FALSE(t_tovr_2d_int_chromosome_nested::is_better_transposed(turned, normal, 100));
}

}  // namespace
