/*
 * Tests for prepare_run, which turns a run's sheets and parts into the shared data that placement
 * reads: one grid per run of equal consecutive sheets, orientation variants of each part with
 * their outline grids, and the x scale taken from the widest usable sheet. Equal parts reuse the
 * first one's grids, and mirrored variants follow their plain orientation. The tests also check
 * that a stop request or a job past a cap empties the run and leaves it idle. Later tests lay the
 * prepared run out through lay_out_sheets or decode_on_sheet to check that the grids lead to the
 * expected placements.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nesting_builders.h"
#include "nesting_run_support.h"
#include "x_grid_support.h"

namespace {

// Row pitch 0.5 and cutter diameter 0.2 for every test here. cutter_type 1 makes prepare_run also
// build plain outline grids besides the offset ones, as the variant test checks.
t_parameters_any grid_parameters(int cutter_type = 0)
{
    t_parameters_any p;
    p.resolution = 0.5;
    p.cutter_diameter = 0.2;
    p.cutter_type = std::int8_t(cutter_type);
    return p;
}

// Sheets 20 wide and 10, 10, 10, 12 and 10 tall. Only neighbours share a grid, so the last 10-tall
// sheet gets grid 2 rather than grid 0. That gives three grids. The x scale is 1e8 over the widest
// sheet, 20, which is 5e6.
TEST(RunPreparation, EqualConsecutiveSheetsShareOneGrid)
{
    t_optimizer_global_any run;
    run.parameters = grid_parameters();
    for (int i = 0; i < 3; ++i)
        add_sheet(run, polygon_sheet(rectangle(0, 0, 20, 10)));
    add_sheet(run, polygon_sheet(rectangle(0, 0, 20, 12)));
    add_sheet(run, polygon_sheet(rectangle(0, 0, 20, 10)));
    add_part(run, polygon_part(rectangle(0, 0, 2, 2)));
    ASSERT_TRUE(prepare_run(run));
    EXPECT_EQ(run.sheet_grids.count, 3);
    const int expected[] = {0, 0, 0, 1, 2};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(run.sheets[s].grid_index, expected[s]) << s;
    EXPECT_DOUBLE_EQ(run.x_scale, 1e8 / 20);
}

// Each asymmetric part has four orientations with mirroring allowed, so it gets 8 variants. The
// second part is equal to the first and shares its grids, and the one-orientation square adds one
// more: 8 + 1 = 9 grids in all.
TEST(RunPreparation, VariantsGoPlainThenMirroredAndEqualPartsShareThem)
{
    for (int cutter_type : {0, 1}) {
        SCOPED_TRACE(cutter_type);
        t_optimizer_global_any run;
        run.parameters = grid_parameters(cutter_type);
        add_sheet(run, polygon_sheet(rectangle(0, 0, 30, 30)));
        add_part(run, polygon_part(asymmetric_outline(), {0, 90, 180, 270}, {}, 1));
        add_part(run, polygon_part(asymmetric_outline(), {0, 90, 180, 270}, {}, 1));
        add_part(run, polygon_part(rectangle(0, 0, 1, 1), {0}));
        ASSERT_TRUE(prepare_run(run));
        EXPECT_EQ(run.part_variant_count, 9);
        EXPECT_EQ(run.offset_outline_grids.count, 9);
        EXPECT_EQ(run.plain_outline_grids.count, cutter_type == 1 ? 9 : 0);
        // part_order is used because the order in which prepare_run handles parts need not be
        // their index order.
        const t_part_any& first = run.parts[run.part_order[0]];
        ASSERT_EQ(first.variant_count, 8);
        for (int v = 0; v < 8; ++v) {
            EXPECT_EQ(first.variants[std::size_t(v)].grid_index, v);
            // Variants alternate plain and mirrored per orientation. For example, v = 5 is
            // orientation 2, mirrored.
            EXPECT_EQ(first.variants[std::size_t(v)].orientation_index, v / 2);
            EXPECT_EQ(first.variants[std::size_t(v)].mirrored, v % 2);
        }
        const t_part_any& twin = run.parts[run.part_order[1]];
        EXPECT_EQ(twin.variants[7].grid_index, 7);
        // The square is indexed directly as part 2. Its single variant takes the grid after the
        // asymmetric part's eight.
        EXPECT_EQ(run.parts[2].variants[0].grid_index, 8);
        // The mirrored grid is the plain one reflected, with its own
        // rightmost end.
        const TGridArray& searched = cutter_type == 1 ? run.plain_outline_grids : run.offset_outline_grids;
        EXPECT_EQ(searched[1].row_count, searched[0].row_count);
        EXPECT_GT(searched[1].rightmost, 0);
        bool differs = false;
        for (int r = 0; r < searched[0].row_count; ++r)
            differs = differs || searched[1].rows[std::size_t(r)].intervals != searched[0].rows[std::size_t(r)].intervals;
        EXPECT_TRUE(differs);
    }
}

// The shape as a mirrored piece shows it: reflected about a horizontal
// axis when the placement frame's axes are swapped, else about a vertical
// one, and moved back into its own bounds.
template <typename Shape>
void reflect(Shape& shape, std::vector<t_hole_any>& holes, bool swapped_axes)
{
    // Bounds are taken before flipping because the shift that moves the shape back depends on
    // them.
    shape.compute_bounds();
    const t_bounding_box box = shape.bounds;
    // Negating x maps [min, max] to [-max, -min], and adding min + max restores [min, max]. For
    // example, x from 2 to 5 flips to -5..-2, and a shift of 7 returns it to 2..5.
    const double dx = swapped_axes ? 0 : box.min_corner.x + box.max_corner.x;
    const double dy = swapped_axes ? box.min_corner.y + box.max_corner.y : 0;
    const auto flip = [&](auto& s) {
        if (swapped_axes)
            s.mirror_y();
        else
            s.mirror_x();
    };
    flip(shape);
    shape.translate(dx, dy);
    shape.compute_bounds();
    // Holes get the same flip and the same shift as the outline, so they keep their place inside
    // it.
    for (t_hole_any& hole : holes) {
        flip(hole);
        hole.shape.translate(dx, dy);
        hole.shape.compute_bounds();
    }
}

// The grid of a variant's shape (the outline, or the circle, with the
// holes of that frame) reflected as its mirrored piece is.
template <typename Shape>
t_x_grid grid_of_reflected(Shape shape, std::vector<t_hole_any> holes, const t_optimizer_global_any& run)
{
    reflect(shape, holes, run.swapped_axes);
    t_x_grid grid;
    // Uses the run's resolution, precision and x scale in part mode so that the grid is built the
    // same way as the ones prepare_run stored.
    EXPECT_TRUE(grid.rasterise(shape, holes, run.parameters.resolution, run.parameters.precision, grid_mode_part,
                               run.x_scale));
    grid.compute_rightmost();
    return grid;
}

// Runs 4 corners × 2 directions × 2 cutter types. Each run rebuilds every mirrored variant's grid
// independently and compares it with the stored one.
TEST(RunPreparation, MirroredVariantGridIsTheGridOfTheMirroredShape)
{
    // Heights that are no whole number of row pitches, arcs, usable holes
    // and a circle with an off-centre hole.
    std::mt19937 rng(17);
    t_my_polygon star = grid_test::random_star(rng, 0, 0, 3.1, 9, 0.5);
    for (int corner = 0; corner < 4; ++corner)
        for (int direction = 0; direction < 2; ++direction)
            for (int cutter_type : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "corner " << corner << " direction " << direction
                                                << " cutter_type " << cutter_type);
                t_optimizer_global_any run;
                run.parameters = frame_parameters(corner, direction);
                run.parameters.resolution = 0.7;
                run.parameters.cutter_diameter = 0.3;
                run.parameters.cutter_type = std::int8_t(cutter_type);
                add_sheet(run, polygon_sheet(rectangle(0, 0, 30, 30)));
                add_part(run, polygon_part(asymmetric_outline(), {0, 90, 180, 270},
                                           holes_of(polygon_hole(rectangle(2, 0.6, 2.5, 1.3))), 1));
                add_part(run, polygon_part(star, {0, 90}, holes_of(circle_hole(0.4, -0.3, 0.9)), 1));
                t_part_any disc = circle_part(0, 0, 2.35, {0, 90}, holes_of(circle_hole(0.9, 0.4, 0.7)));
                disc.allow_mirror = 1;
                add_part(run, std::move(disc));
                ASSERT_TRUE(prepare_run(run));
                // Counts the mirrored variants actually compared, so that a run yielding fewer
                // variants cannot pass silently.
                int compared = 0;
                for (const t_part_any& part : run.parts.parts)
                    for (int v = 0; v < part.variant_count; ++v) {
                        const t_orientation_variant& variant = part.variants[std::size_t(v)];
                        if (!variant.mirrored)
                            continue;
                        const std::size_t o = std::size_t(variant.orientation_index);
                        const std::string name =
                            "part " + std::to_string(part.index) + " variant " + std::to_string(v);
                        const t_x_grid grown =
                            part.is_circle()
                                ? grid_of_reflected(t_my_circle(*part.offset_circle), part.offset_frame_holes[o], run)
                                : grid_of_reflected(t_my_polygon(part.offset_outlines[o]), part.offset_frame_holes[o],
                                                    run);
                        grid_test::expect_same_grid(run.offset_outline_grids[variant.grid_index], grown, 2,
                                                    name + " grown");
                        // Plain grids exist only with cutter type 1. They come from the un-grown
                        // orientation outline, or from the normalised circle.
                        if (cutter_type == 1) {
                            const t_x_grid plain =
                                part.is_circle()
                                    ? grid_of_reflected(*part.normalised_circle, part.orientation_holes[o], run)
                                    : grid_of_reflected(part.orientation_outlines[o], part.orientation_holes[o], run);
                            grid_test::expect_same_grid(run.plain_outline_grids[variant.grid_index], plain, 2,
                                                        name + " plain");
                        }
                        ++compared;
                    }
                // Mirrored variants come to 4 for the asymmetric part's four orientations, 2 for
                // the star and 2 for the disc.
                EXPECT_EQ(compared, 4 + 2 + 2);
            }
}

// The counter is set before each run and decremented by every poll. The pointer names the run
// whose stop flag gets set.
std::atomic<int> polls_until_stop{0};
t_optimizer_global_any* polled_run = nullptr;

// Sets the stop flag exactly on the poll that brings the counter to zero, so the stop lands at a
// chosen check.
void stop_after_some_polls()
{
    if (--polls_until_stop == 0)
        polled_run->stop_flag = run_flag_set;
}

TEST(RunPreparation, AStopAtAnyCheckReleasesEverything)
{
    int stopped_runs = 0;
    // Stops after 1, 4, …, 37 polls, 13 cases in all. A case whose preparation finishes before its
    // poll returns true and is skipped.
    for (int after = 1; after < 40; after += 3) {
        SCOPED_TRACE(after);
        t_optimizer_global_any run;
        run.parameters = grid_parameters(1);
        for (int i = 0; i < 3; ++i)
            add_sheet(run, polygon_sheet(rectangle(0, 0, 20 + i, 10)));
        for (int i = 0; i < 4; ++i)
            add_part(run, polygon_part(rectangle(0, 0, 2 + i, 1), {0, 90}, {}, 1));
        polled_run = &run;
        polls_until_stop = after;
        if (prepare_run(run, stop_after_some_polls))
            continue;
        ++stopped_runs;
        // After a stop, every part, sheet, grid, order and best-solution count must be cleared,
        // and the run must be marked idle.
        EXPECT_EQ(run.parts.count(), 0);
        EXPECT_EQ(run.sheets.count(), 0);
        EXPECT_EQ(run.sheet_grids.count, 0);
        EXPECT_EQ(run.offset_outline_grids.count, 0);
        EXPECT_EQ(run.plain_outline_grids.count, 0);
        EXPECT_TRUE(run.part_order.empty() && run.sheet_order.empty());
        EXPECT_EQ(run.best_solution.part_count, 0);
        EXPECT_EQ(run.idle_flag, run_flag_set);
    }
    // Requires most of the 13 cases to hit a stop, so the cleanup is checked at many different
    // points.
    EXPECT_GT(stopped_runs, 8);
}

TEST(RunPreparation, JobsPastTheCapsEndWithNothingToPlace)
{
    {
        t_optimizer_global_any run;
        run.parameters = grid_parameters();
        add_sheet(run, polygon_sheet(rectangle(0, 0, 20, 10)));
        std::vector<double> angles;
        // max_part_orientations + 1 evenly spaced angles, one more than the cap allows.
        for (int i = 0; i <= max_part_orientations; ++i)
            angles.push_back(i * 360.0 / (max_part_orientations + 1));
        add_part(run, polygon_part(rectangle(0, 0, 2, 1), angles));
        EXPECT_FALSE(prepare_run(run));
        EXPECT_EQ(run.parts.count(), 0);
        EXPECT_EQ(run.offset_outline_grids.count, 0);
    }
    {
        // A row pitch so fine that the sheet would need more strips than the cap.
        t_optimizer_global_any run;
        run.parameters = grid_parameters();
        // 100 / 1e-5 is 1e7 strips for the sheet's height.
        run.parameters.resolution = 1e-5;
        add_sheet(run, polygon_sheet(rectangle(0, 0, 20, 100)));
        add_part(run, polygon_part(rectangle(0, 0, 2, 1)));
        EXPECT_FALSE(prepare_run(run));
        EXPECT_EQ(run.sheets.count(), 0);
        EXPECT_EQ(run.sheet_grids.count, 0);
        EXPECT_EQ(run.idle_flag, run_flag_set);
    }
}

TEST(RunPreparation, UnusableSheetsAndOversizedVariantsGetNoGrid)
{
    t_optimizer_global_any run;
    run.parameters = grid_parameters();
    // Three collinear points enclose no area, so this sheet is unusable.
    add_sheet(run, polygon_sheet(make_polygon({{0, 0}, {5, 0}, {10, 0}})));  // no area
    add_sheet(run, polygon_sheet(rectangle(0, 0, 20, 40)));
    // At 0 degrees the part is 30 wide, too wide for the 20-wide sheet, so that variant's grid has
    // no rows. Turned, it is 5 wide and 30 tall, which fits the 20 × 40 sheet.
    add_part(run, polygon_part(rectangle(0, 0, 30, 5), {0, 90}));  // fits only turned
    ASSERT_TRUE(prepare_run(run));
    EXPECT_EQ(run.sheets[0].grid_index, -1);
    EXPECT_TRUE(std::isfinite(run.x_scale));
    // The unusable sheet is left out of the scale, so it comes from the 20-wide sheet alone.
    EXPECT_DOUBLE_EQ(run.x_scale, 1e8 / 20);
    const t_part_any& part = run.parts[0];
    EXPECT_EQ(run.offset_outline_grids[part.variants[0].grid_index].row_count, 0);
    EXPECT_GT(run.offset_outline_grids[part.variants[1].grid_index].row_count, 0);

    const std::vector<int> list{0};
    worker_memos memos(run, 1);
    t_random_generator random;
    // Sheet 0 is the unusable one, where nothing is placed. On sheet 1 the part is placed once, in
    // its turned orientation.
    for (int s = 0; s < 2; ++s) {
        t_chromosome_nested_any c = seeded_chromosome(run, list, 0, random);  // prefers the flat orientation
        t_decode_inputs in = decode_inputs(run, run.sheets[s], list);
        // Decoding reads its offset-outline memo from worker 0's set.
        in.offset_outline_memos = &memos.offset[0];
        t_x_grid working;
        decode_on_sheet(c, in, working);
        EXPECT_EQ(c.decoded, 1);
        ASSERT_EQ(c.placed_count, s);
        if (s == 1) {
            EXPECT_EQ(c.pieces[0].orientation, 1);
        }
    }
}

// A part as tall as the sheet, to the last digit, gets its grid and its
// place, by both placement rules and in every frame (where the axes are
// swapped the height becomes the working width). The heights are whole
// numbers of row pitches, one of them only within the precision: heights
// are counted in whole strips, and a sheet's top strip that the sheet
// fills only in part is taken as occupied.
TEST(RunPreparation, APartExactlyAsTallAsTheSheetIsTriedAndPlaced)
{
    const struct {
        double height;
        double pitch;
    } sizes[] = {{5.0, 0.5}, {4.2, 0.3}};
    for (const auto& size : sizes)
        for (const int a : {0, 21})
            for (int corner = 0; corner < 4; ++corner)
                for (int direction = 0; direction < 2; ++direction)
                    for (int cutter_type : {0, 1}) {
                        SCOPED_TRACE(testing::Message() << "height " << size.height << " seed index " << a
                                                        << " corner " << corner << " direction " << direction
                                                        << " cutter_type " << cutter_type);
                        const double height = size.height;
                        t_optimizer_global_any run;
                        run.parameters = frame_parameters(corner, direction);
                        run.parameters.resolution = size.pitch;
                        run.parameters.cutter_type = std::int8_t(cutter_type);
                        // The sheet spans x from 2 to 14 and y from 1 to 1 + height. The part is 3
                        // wide and exactly that tall.
                        add_sheet(run, polygon_sheet(rectangle(2, 1, 12, height)));
                        add_part(run, polygon_part(make_polygon({{0, 0}, {3, 0}, {3, height}, {0.5, height}, {0, 2}}),
                                                   {0}));
                        ASSERT_TRUE(prepare_run(run));
                        const t_part_any& part = run.parts[0];
                        ASSERT_EQ(part.variant_count, 1);
                        EXPECT_GT(run.offset_outline_grids[part.variants[0].grid_index].row_count, 0);
                        // a is passed as lay_out_sheets' seed index, so two different seeds are
                        // tried.
                        const std::vector<decoded_sheet> sheets = lay_out_sheets(run, a);
                        ASSERT_EQ(sheets.size(), 1u);
                        ASSERT_EQ(sheets[0].layout.piece_count, 1);
                        const t_bounding_box& box = sheets[0].layout.pieces[0].outline->bounds;
                        // Touching both the bottom and the top of the sheet proves the part is
                        // placed in full height, with no strip lost.
                        EXPECT_NEAR(box.min_corner.y, 1, 1e-6);
                        EXPECT_NEAR(box.max_corner.y, 1 + height, 1e-6);
                        EXPECT_GE(box.min_corner.x, 2 - 1e-6);
                        EXPECT_LE(box.max_corner.x, 14 + 1e-6);
                    }
}

TEST(RunPreparation, NoUsableSheetLeavesTheScaleAndBuildsNoPartGrid)
{
    t_optimizer_global_any run;
    run.parameters = grid_parameters();
    add_sheet(run, polygon_sheet(make_polygon({{0, 0}, {5, 0}, {10, 0}})));
    add_part(run, polygon_part(rectangle(0, 0, 3, 5)));
    ASSERT_TRUE(prepare_run(run));
    // With no usable sheet there is no width to scale by, so the scale stays at 1.
    EXPECT_EQ(run.x_scale, 1.0);
    // The part's grid has no rows, as no sheet leaves room to build one for.
    EXPECT_EQ(run.offset_outline_grids[0].row_count, 0);
}

// A negative cutter diameter counts as none when the grown outline is
// stamped, so the layout is the one without a cutter.
TEST(Decoding, NegativeCutterDiameterStampsLikeNoCutter)
{
    // Min corners of the placed pieces, one list per diameter. They are compared in placement
    // order.
    std::vector<t_real_point> positions[2];
    int k = 0;
    for (double diameter : {0.0, -1.0}) {
        t_optimizer_global_any run;
        run.parameters = grid_parameters(1);
        run.parameters.cutter_diameter = diameter;
        add_sheet(run, polygon_sheet(rectangle(0, 0, 10, 10)));
        // Six 3 × 2 parts on a 10 × 10 sheet.
        for (int i = 0; i < 6; ++i)
            add_part(run, polygon_part(rectangle(0, 0, 3, 2)));
        ASSERT_TRUE(prepare_run(run));
        for (const decoded_sheet& s : lay_out_sheets(run, 0))
            for (int i = 0; i < s.layout.piece_count; ++i)
                positions[k].push_back(s.layout.pieces[std::size_t(i)].outline->bounds.min_corner);
        ++k;
    }
    ASSERT_EQ(positions[0].size(), 6u);
    ASSERT_EQ(positions[1].size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(positions[0][i].x, positions[1][i].x, 1e-9);
        EXPECT_NEAR(positions[0][i].y, positions[1][i].y, 1e-9);
    }
}

}  // namespace
