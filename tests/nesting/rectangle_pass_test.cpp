/*
 * Tests the rectangle pre-pass of the nesting optimiser. The pass first decides whether a job can
 * go to an integer rectangular optimiser, alone or ahead of the usual search, then finds a
 * multiplier that makes every size whole. It copies kerf, level and seed into that optimiser, then
 * turns its integer sheets back into pieces with holes, offsets and orientations. Each test fills
 * a t_optimizer_global_any with add_sheet and add_part and calls prepare_run. It then calls
 * classify_rectangle_case before convert_rectangle_sheet or run_rectangle_pass, because that call
 * sets the rect_multiplier the conversion scales back by. Converted layouts are checked with
 * layout_faults and with hole_faults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../case_names.h"
#include "../optim2d/layer_harness.h"
#include "free_layout_checks.h"
#include "nesting/rectangle_pass.h"
#include "nesting_builders.h"
#include "nesting_run_support.h"

namespace {

t_part_any rectangle_part(double x, double y, double w, double h, double step = 0, std::vector<t_hole_any> holes = {})
{
    // The angle list is k * step for k below trunc(360 / step); a step of 1e-6 or less gives the
    // single angle 0. Step 90 gives 0, 90, 180, 270; step 7 gives 51 angles up to 350; step 270
    // gives trunc(1.33) = 1, so only angle 0.
    std::vector<double> angles;
    const int n = step > 1e-6 ? int(std::trunc(360 / step)) : 1;
    for (int k = 0; k < n; ++k)
        angles.push_back(k * step);
    t_part_any part = polygon_part(rectangle(x, y, w, h), angles, std::move(holes));
    // The raw step is stored even when the list holds only angle 0, so classification sees the
    // step that was asked for, including negative or tiny ones.
    part.rotation_step = step;
    return part;
}

// Origin-based rectangle whose angles are given as a list rather than built from a step, so
// classification must judge the list itself.
t_part_any listed_part(double w, double h, std::vector<double> angles)
{
    return polygon_part(rectangle(0, 0, w, h), std::move(angles));
}

// Turns a rectangular result sheet's pieces (corners and turn flags) into
// the record the rectangular optimiser reports.
t_solution_single_sheet_2d_int rectangular_sheet(int stock_index, std::vector<t_piece_2d_int> pieces)
{
    t_solution_single_sheet_2d_int sheet;
    sheet.stock_index = stock_index;
    sheet.piece_count = int32_t(pieces.size());
    sheet.pieces = std::move(pieces);
    return sheet;
}

// Corners are in the rectangular optimiser's scaled integer units; rotated is 1 for a piece placed
// turned and 0 otherwise.
t_piece_2d_int rectangular_piece(int part, int x1, int y1, int x2, int y2, bool turned)
{
    t_piece_2d_int p = make_piece_2d(x1, y1, x2, y2, part);
    p.rotated = turned ? 1 : 0;
    return p;
}

// ---- Classification -------------------------------------------------------

struct classify_case {
    // Case label, printed by PrintTo and used by described_case_name to name the instantiated
    // test.
    std::string what;
    // Fills the run with sheets and parts before prepare_run.
    std::function<void(t_optimizer_global_any&)> build;
    // The rectangle_case_* value classify_rectangle_case must return.
    int expected;
};

// Google Test calls PrintTo to show a parameter in failure messages, so a failing case is shown by
// its label.
void PrintTo(const classify_case& c, std::ostream* os)
{
    *os << c.what;
}

void one_sheet(t_optimizer_global_any& run)
{
    // A 100 by 50 rectangular sheet at the origin; all its sizes are whole, so the multiplier
    // depends on the parts alone.
    add_sheet(run, polygon_sheet(rectangle(0, 0, 100, 50)));
}

std::function<void(t_optimizer_global_any&)> part_with_step(double step)
{
    // The 10 by 4 part carries the step under test, and the 6 by 3 part with no turns is added
    // too, so the expected case must hold with a second, fixed part present.
    return [step](t_optimizer_global_any& run) {
        one_sheet(run);
        add_part(run, rectangle_part(0, 0, 10, 4, step));
        add_part(run, rectangle_part(0, 0, 6, 3));
    };
}

std::function<void(t_optimizer_global_any&)> part_with_list(std::vector<double> angles)
{
    return [angles](t_optimizer_global_any& run) {
        one_sheet(run);
        add_part(run, listed_part(10, 4, angles));
    };
}

class RectangleCase : public ::testing::TestWithParam<classify_case> {};

TEST_P(RectangleCase, IsClassified)
{
    t_optimizer_global_any run;
    GetParam().build(run);
    ASSERT_TRUE(prepare_run(run));
    // Set to -1 first so the test can tell whether classification wrote it: any accepted case must
    // leave a positive multiplier, and rejection must leave -1 untouched.
    run.rect_multiplier = -1;
    EXPECT_EQ(run.classify_rectangle_case(), GetParam().expected);
    if (GetParam().expected != rectangle_case_none)
        EXPECT_GT(run.rect_multiplier, 0);
    else
        EXPECT_EQ(run.rect_multiplier, -1);
}

// Steps whose lists reach angles between quarter turns (45, 30) expect the pass followed by a
// search. Steps that only give 0 and right angles, or do not divide a quarter turn (7), or are
// negative or tiny expect the pass alone. Lists without 0 or 360, non-rectangular parts or sheets,
// sheet defects, undefined parts and sizes with no whole multiple expect none.
INSTANTIATE_TEST_SUITE_P(
    RectanglePass, RectangleCase,
    ::testing::Values(
        classify_case{"rectangles without turns", part_with_step(0), rectangle_case_only},
        classify_case{"quarter turn step", part_with_step(90), rectangle_case_only},
        classify_case{"step 270", part_with_step(270), rectangle_case_only},
        classify_case{"step 180 cannot turn", part_with_step(180), rectangle_case_only},
        classify_case{"step 45 also turns between quarter turns", part_with_step(45), rectangle_case_then_search},
        classify_case{"step 30", part_with_step(30), rectangle_case_then_search},
        classify_case{"step 7 does not divide a quarter turn", part_with_step(7), rectangle_case_only},
        classify_case{"negative step divides nothing", part_with_step(-5), rectangle_case_only},
        classify_case{"step below the precision divides nothing", part_with_step(1e-9), rectangle_case_only},
        classify_case{"step not above a coarse precision",
                      [](t_optimizer_global_any& run) {
                          // With precision 1e-4, a step of 1e-5 is not above it and counts as no
                          // step, so the single-angle list decides.
                          run.parameters.precision = 1e-4;
                          one_sheet(run);
                          t_part_any part = listed_part(10, 4, {0});
                          part.rotation_step = 1e-5;
                          add_part(run, std::move(part));
                      },
                      rectangle_case_only},
        classify_case{"list with angle 0", part_with_list({0, 90}), rectangle_case_only},
        classify_case{"list with angle 0 second", part_with_list({90, 0}), rectangle_case_only},
        classify_case{"list with a full turn for 0", part_with_list({360}), rectangle_case_only},
        classify_case{"list without angle 0", part_with_list({90}), rectangle_case_none},
        classify_case{"list of half turn only", part_with_list({180, 270}), rectangle_case_none},
        classify_case{"circle part",
                      [](t_optimizer_global_any& run) {
                          one_sheet(run);
                          add_part(run, circle_part(5, 5, 2));
                      },
                      rectangle_case_none},
        classify_case{"part with an arc edge",
                      [](t_optimizer_global_any& run) {
                          one_sheet(run);
                          // The third value on the second vertex gives the edge from there an arc,
                          // so the outline is no plain rectangle.
                          add_part(run, polygon_part(make_polygon({{0, 0}, {4, 0, 0.3}, {4, 4}, {0, 4}})));
                      },
                      rectangle_case_none},
        classify_case{"tilted square",
                      [](t_optimizer_global_any& run) {
                          one_sheet(run);
                          // A square turned 45 degrees: its corners sit on the axes' midpoints and
                          // no edge is axis-aligned.
                          add_part(run, polygon_part(make_polygon({{2, 0}, {4, 2}, {2, 4}, {0, 2}})));
                      },
                      rectangle_case_none},
        classify_case{"part never defined",
                      [](t_optimizer_global_any& run) {
                          one_sheet(run);
                          add_part(run, rectangle_part(0, 0, 4, 4));
                          // One default-constructed part among defined ones is enough to reject
                          // the whole job.
                          add_part(run, t_part_any());
                      },
                      rectangle_case_none},
        classify_case{"sheet with a defect",
                      [](t_optimizer_global_any& run) {
                          add_sheet(run, polygon_sheet(rectangle(0, 0, 100, 50),
                                                       holes_of(circle_hole(50, 25, 2))));
                          add_part(run, rectangle_part(0, 0, 4, 4));
                      },
                      rectangle_case_none},
        classify_case{"circular sheet",
                      [](t_optimizer_global_any& run) {
                          add_sheet(run, circle_sheet(50, 50, 50));
                          add_part(run, rectangle_part(0, 0, 4, 4));
                      },
                      rectangle_case_none},
        classify_case{"L shaped sheet",
                      [](t_optimizer_global_any& run) {
                          add_sheet(run, polygon_sheet(make_polygon({{0, 0}, {50, 0}, {50, 20}, {20, 20}, {20, 50}, {0, 50}})));
                          add_part(run, rectangle_part(0, 0, 4, 4));
                      },
                      rectangle_case_none},
        classify_case{"a third does not scale",
                      [](t_optimizer_global_any& run) {
                          one_sheet(run);
                          // 1/3 has no finite decimal form, so no power of ten makes it whole and
                          // the job is rejected.
                          add_part(run, rectangle_part(0, 0, 1.0 / 3, 4));
                      },
                      rectangle_case_none},
        classify_case{"parts with holes on a sheet off the origin",
                      [](t_optimizer_global_any& run) {
                          add_sheet(run, polygon_sheet(rectangle(-30, 12.5, 100, 50)));
                          // Holes in a part and a sheet corner at (-30, 12.5) are both accepted;
                          // the 12.5 alone calls for a multiplier of 10.
                          add_part(run, rectangle_part(3, 3, 10, 4, 90, holes_of(circle_hole(5, 5, 1))));
                      },
                      rectangle_case_only}),
    described_case_name<classify_case>);

TEST(RectanglePass, NegativeCutterDiameterDoesNotStopTheScaling)
{
    // A diameter of -1/3 cannot be made whole; counted as no cutter it is 0.
    t_optimizer_global_any run;
    run.parameters.cutter_diameter = -1.0 / 3;
    one_sheet(run);
    // 10.5 needs one factor of ten and the 100 by 50 sheet is already whole, so the expected
    // multiplier is 10.
    add_part(run, rectangle_part(0, 0, 10.5, 4));
    ASSERT_TRUE(prepare_run(run));
    EXPECT_EQ(run.classify_rectangle_case(), rectangle_case_only);
    EXPECT_DOUBLE_EQ(run.rect_multiplier, 10);
}

// ---- Scaling ---------------------------------------------------------------

TEST(RectanglePass, CommonMultiplierMakesEverySizeWhole)
{
    t_optimizer_global_any run;
    add_sheet(run, polygon_sheet(rectangle(0, 0, 1000, 500)));
    // 10.5 needs one decimal place and 20.25 two, so the common multiplier is 100.
    add_part(run, rectangle_part(0, 0, 10.5, 20.25));
    double multiplier = 0;
    double offending = -1;
    // Arguments are parts, sheets, cutter diameter, then the multiplier and the offending value as
    // outputs.
    ASSERT_TRUE(find_common_multiplier(run.parts, run.sheets, 0.0, multiplier, offending));
    EXPECT_DOUBLE_EQ(multiplier, 100);
    // The cutter diameter takes part.
    ASSERT_TRUE(find_common_multiplier(run.parts, run.sheets, 0.125, multiplier, offending));
    // 0.125 needs three decimal places, so the multiplier rises to 1000 and the cutter becomes 125
    // units.
    EXPECT_DOUBLE_EQ(multiplier, 1000);
    // On success the offending output is left as it was, -1 here.
    EXPECT_EQ(offending, -1);
}

TEST(RectanglePass, ScalingFailsOnTheValueInTheWay)
{
    t_optimizer_global_any run;
    add_sheet(run, polygon_sheet(rectangle(0, 0, 1000, 500)));
    add_part(run, rectangle_part(0, 0, 1.0 / 3, 2));
    // Preset so the test can show that a failure leaves the multiplier unchanged.
    double multiplier = 7;
    double offending = 0;
    EXPECT_FALSE(find_common_multiplier(run.parts, run.sheets, 0.0, multiplier, offending));
    // The value that could not be made whole is reported back exactly.
    EXPECT_DOUBLE_EQ(offending, 1.0 / 3);
    EXPECT_DOUBLE_EQ(multiplier, 7);

    // Whole at every step of the first pass, yet too large once the later
    // 0.01 raised the multiplier to 100.
    t_optimizer_global_any large;
    add_sheet(large, polygon_sheet(rectangle(0, 0, 3000000, 500)));
    add_part(large, rectangle_part(0, 0, 10.01, 2));
    EXPECT_FALSE(find_common_multiplier(large.parts, large.sheets, 0.0, multiplier, offending));
    // The reported value is the sheet size that became too large, not the 10.01 that raised the
    // multiplier.
    EXPECT_DOUBLE_EQ(offending, 3000000);
}

TEST(RectanglePass, SingleValueScaling)
{
    // The multiplier starts at 1 and is raised in place; raises counts the steps taken.
    double m = 1.0;
    int raises = 0;
    // 20.25 needs two raises, giving 1 -> 10 -> 100.
    EXPECT_TRUE(find_multiplier_for_value(20.25, m, raises));
    EXPECT_DOUBLE_EQ(m, 100);
    EXPECT_EQ(raises, 2);
    // 7 is already whole at 100, so the multiplier stays as it is.
    EXPECT_TRUE(find_multiplier_for_value(7, m, raises));
    EXPECT_DOUBLE_EQ(m, 100);
    EXPECT_FALSE(find_multiplier_for_value(1.0 / 3, m, raises));
    // 2147483.64 times 100 is 214748364 and is accepted, while 214748365 is rejected: the bound
    // lies between these two scaled values.
    EXPECT_TRUE(check_multiplied_value(2147483.64, 100));
    EXPECT_FALSE(check_multiplied_value(2147483.65, 100));
}

// ---- Settings and input ------------------------------------------------------

TEST(RectanglePass, SettingsCarryKerfLevelAndSeed)
{
    // Cutter type, diameter and the kerf expected in the integer optimiser's units at multiplier
    // 100.
    struct row {
        int cutter_type;
        double diameter;
        int kerf;
    };
    // Type 1 with 0.25 gives 0.25 * 100 = 25. Type 0 gives no kerf, since that type is met by
    // growing the parts instead. A negative diameter gives no kerf at all.
    for (const row r : {row{1, 0.25, 25}, row{0, 0.25, 0}, row{1, -0.5, 0}}) {
        SCOPED_TRACE(r.diameter);
        t_optimizer_global_any run;
        run.parameters.cutter_type = std::int8_t(r.cutter_type);
        run.parameters.cutter_diameter = r.diameter;
        run.parameters.optimization_level = 17;
        run.parameters.random_seed = 4242;
        run.rect_multiplier = 100;
        // The settings are written into this optimiser's driver parameters, so it must exist
        // before set_rectangle_pass_settings is called.
        run.rect_optimizer = std::make_unique<t_tovr_2d_int_interface>();
        run.set_rectangle_pass_settings();
        const t_parameters_2d_int& p = run.rect_optimizer->driver().parameters;
        EXPECT_EQ(p.kerf, r.kerf);
        EXPECT_EQ(p.level, 17);
        EXPECT_EQ(p.random_seed, 4242);
    }
}

// ---- Conversion ------------------------------------------------------------

// The piece's holes must be the part's holes carried along with its outline:
// turned by the reported angle, then moved as the outline's corner moved.
std::vector<std::string> hole_faults(const t_solution_single_sheet_any& layout, const t_parts_any_array& parts)
{
    std::vector<std::string> faults;
    for (int i = 0; i < layout.piece_count; ++i) {
        const t_piece_with_offset_any& piece = layout.pieces[std::size_t(i)];
        const t_part_any& part = parts[piece.part_index];
        // The angle the piece reports, turned back into degrees from its orientation index and the
        // part's angle list.
        const double angle = reported_orientation_angle(part, piece);
        // The part outline turned about the origin by that angle gives the frame the holes are
        // expected in; the offset is how far its lower-left bound had to move to reach the placed
        // outline's.
        t_my_polygon outline(*part.outline);
        outline.rotate(t_real_point(), angle);
        outline.compute_bounds();
        t_my_polygon placed(*piece.outline);
        placed.compute_bounds();
        const double dx = placed.bounds.min_corner.x - outline.bounds.min_corner.x;
        const double dy = placed.bounds.min_corner.y - outline.bounds.min_corner.y;
        // A piece with the wrong hole count is reported once and its holes are not compared one by
        // one.
        if (piece.holes.size() != part.holes.size()) {
            faults.push_back("hole count of piece " + std::to_string(i));
            continue;
        }
        for (std::size_t h = 0; h < part.holes.size(); ++h) {
            // Each part hole is turned about the origin by the same angle and shifted by the same
            // offset, then must match the piece's hole within 1e-6 and keep its index.
            t_hole_any expected(part.holes[h]);
            expected.shape.rotate(t_real_point(), angle);
            expected.shape.translate(dx, dy);
            expected.shape.compute_bounds();
            t_hole_any got(piece.holes[h]);
            got.shape.compute_bounds();
            if (!expected.equals_within(got, 1e-6) || got.index != part.holes[h].index)
                faults.push_back("hole " + std::to_string(h) + " of piece " + std::to_string(i));
        }
    }
    return faults;
}

// A plate of 6 by 2 at (1, 1) with a square hole and a round one, on a
// sheet whose corner lies at (10, 20).
struct plate_job {
    t_optimizer_global_any run;

    // Sheet 40 by 30 at (10, 20); plate 6 by 2 at (1, 1) with a 1 by 1 square hole (index 7) at
    // (2, 1.5) and a round hole of radius 0.5 (index 8) at (5.5, 2). Classification runs here so
    // rect_multiplier is set before any conversion.
    explicit plate_job(double step, double cutter = 0, int cutter_type = 0)
    {
        run.parameters.cutter_diameter = cutter;
        run.parameters.cutter_type = std::int8_t(cutter_type);
        add_sheet(run, polygon_sheet(rectangle(10, 20, 40, 30)));
        add_part(run, rectangle_part(1, 1, 6, 2, step,
                                     holes_of(polygon_hole(rectangle(2, 1.5, 1, 1), 7),
                                              circle_hole(5.5, 2, 0.5, 8))));
        EXPECT_TRUE(prepare_run(run));
        EXPECT_NE(run.classify_rectangle_case(), rectangle_case_none);
    }
};

TEST(RectanglePass, TurnedPieceWithHolesLandsInPlace)
{
    plate_job job(90);
    // Every size and corner here is whole, so the multiplier is 1 and the integer corners below
    // are in plain units.
    ASSERT_DOUBLE_EQ(job.run.rect_multiplier, 1);
    const t_solution_single_sheet_2d_int sheet =
        rectangular_sheet(0, {rectangular_piece(0, 0, 0, 6, 2, false), rectangular_piece(0, 30, 4, 32, 10, true)});
    t_solution_single_sheet_any layout;
    job.run.convert_rectangle_sheet(sheet, layout);
    ASSERT_EQ(layout.piece_count, 2);
    EXPECT_EQ(layout.sheet_index, 0);

    const t_piece_with_offset_any& flat = layout.pieces[0];
    EXPECT_EQ(flat.orientation, 0);
    EXPECT_EQ(flat.part_id, job.run.parts[0].id);
    // position is the offset added to the part's own coordinates: the sheet corner (10, 20) less
    // the part's corner (1, 1) gives (9, 19).
    EXPECT_DOUBLE_EQ(flat.position.x, 10 - 1);
    EXPECT_DOUBLE_EQ(flat.position.y, 20 - 1);
    const t_piece_with_offset_any& turned = layout.pieces[1];
    EXPECT_EQ(turned.orientation, 1);
    EXPECT_DOUBLE_EQ(reported_orientation_angle(job.run.parts[0], turned), 90);
    // The turned piece spans x 10 + 30 = 40 to 42 and y 24 to 20 + 10 = 30.
    EXPECT_DOUBLE_EQ(turned.outline->bounds.min_corner.x, 40);
    EXPECT_DOUBLE_EQ(turned.outline->bounds.max_corner.y, 30);
    // The square hole at x 1..2, y 0.5..1.5 of the plate turns to
    // x 0.5..1.5, y 1..2 of the upright plate.
    const t_bounding_box& square = turned.holes[0].shape.polygon->bounds;
    // Adding the upright plate's corner (40, 24) to x 0.5..1.5, y 1..2 gives x 40.5..41.5, y
    // 25..26.
    EXPECT_NEAR(square.min_corner.x, 40.5, 1e-9);
    EXPECT_NEAR(square.min_corner.y, 25, 1e-9);
    EXPECT_NEAR(square.max_corner.x, 41.5, 1e-9);
    EXPECT_NEAR(square.max_corner.y, 26, 1e-9);

    EXPECT_TRUE(hole_faults(layout, job.run.parts).empty());
    const std::vector<std::string> faults =
        layout_faults(job.run.sheets[0], layout.pieces, layout.piece_count, job.run.parts, t_layout_rules());
    EXPECT_TRUE(faults.empty()) << faults.front();
    // Covered: the plate less its holes, twice.
    EXPECT_NEAR(layout.covered_area, 2 * (12 - 1 - geometry_pi * 0.25), 1e-9);
}

TEST(RectanglePass, CutterAllowanceIsTakenOffTheConvertedPieces)
{
    // cutter_type 0 grows each part by the diameter on every side; the
    // rectangle handed back holds the part in its middle.
    plate_job job(90, 0.5, 0);
    // The 0.5 diameter needs one decimal place, so the multiplier is 10.
    ASSERT_DOUBLE_EQ(job.run.rect_multiplier, 10);
    const t_solution_single_sheet_2d_int sheet = rectangular_sheet(0, {rectangular_piece(0, 0, 0, 70, 30, false),
                                                                       rectangular_piece(0, 70, 0, 100, 70, true)});
    t_solution_single_sheet_any layout;
    job.run.convert_rectangle_sheet(sheet, layout);
    ASSERT_EQ(layout.piece_count, 2);
    // 0 / 10 + sheet corner 10 + allowance 0.5 = 10.5, and the part's width of 6 ends at 16.5.
    EXPECT_DOUBLE_EQ(layout.pieces[0].outline->bounds.min_corner.x, 10.5);
    EXPECT_DOUBLE_EQ(layout.pieces[0].outline->bounds.max_corner.x, 16.5);
    // The turned rectangle starts at 10 + 70 / 10 = 17, and its part begins 0.5 inside at 17.5;
    // its top is 20 + 7 - 0.5 = 26.5.
    EXPECT_DOUBLE_EQ(layout.pieces[1].outline->bounds.min_corner.x, 17.5);
    EXPECT_DOUBLE_EQ(layout.pieces[1].outline->bounds.max_corner.y, 26.5);
    EXPECT_TRUE(hole_faults(layout, job.run.parts).empty());
    t_layout_rules rules;
    // Each piece keeps 0.5 to its rectangle's edge, so neighbours are at least 1.0 apart.
    rules.clearance = 1.0;
    EXPECT_TRUE(layout_faults(job.run.sheets[0], layout.pieces, layout.piece_count, job.run.parts, rules).empty());
}

TEST(RectanglePass, NegativeCutterDiameterIsNoAllowance)
{
    plate_job job(90, -0.5, 0);
    // A negative diameter counts as none, so the multiplier stays 1 instead of 10 and no allowance
    // is added or removed.
    ASSERT_DOUBLE_EQ(job.run.rect_multiplier, 1);
    const t_solution_single_sheet_2d_int sheet = rectangular_sheet(0, {rectangular_piece(0, 0, 0, 6, 2, false)});
    t_solution_single_sheet_any layout;
    job.run.convert_rectangle_sheet(sheet, layout);
    ASSERT_EQ(layout.piece_count, 1);
    const t_bounding_box& box = layout.pieces[0].outline->bounds;
    EXPECT_DOUBLE_EQ(box.min_corner.x, 10);
    EXPECT_DOUBLE_EQ(box.max_corner.x, 16);
    // The sheet corner 10 less the part's corner 1.
    EXPECT_DOUBLE_EQ(layout.pieces[0].position.x, 9);
}

TEST(RectanglePass, OrientationIndexOfTurnedPieces)
{
    // Step, width of the 2-high part, expected orientation index, and expected reported angle.
    struct row {
        double step;
        double w;
        int orientation;
        double angle;
    };
    // Step 45: the third kept angle is the quarter turn. Step 270 keeps
    // one orientation and a square keeps one: the turned piece reports 90.
    for (const row r : {row{45, 6, 2, 90}, row{90, 6, 1, 90}, row{270, 6, 1, 90}, row{90, 2, 1, 90},
                        row{15, 6, 6, 90}}) {
        SCOPED_TRACE(r.step);
        t_optimizer_global_any run;
        add_sheet(run, polygon_sheet(rectangle(0, 0, 40, 30)));
        add_part(run, rectangle_part(0, 0, r.w, 2, r.step));
        ASSERT_TRUE(prepare_run(run));
        ASSERT_NE(run.classify_rectangle_case(), rectangle_case_none);
        t_solution_single_sheet_any layout;
        // Only a turned piece is placed, 2 wide and w high; the multiplier is 1 here, so int(r.w)
        // is already in scaled units.
        run.convert_rectangle_sheet(rectangular_sheet(0, {rectangular_piece(0, 0, 0, 2, int(r.w), true)}), layout);
        ASSERT_EQ(layout.piece_count, 1);
        EXPECT_EQ(layout.pieces[0].orientation, r.orientation);
        EXPECT_DOUBLE_EQ(reported_orientation_angle(run.parts[0], layout.pieces[0]), r.angle);
    }
}

TEST(RectanglePass, UnturnedPieceReportsAngleZeroWhereverTheListHasIt)
{
    t_optimizer_global_any run;
    add_sheet(run, polygon_sheet(rectangle(0, 0, 40, 30)));
    // Angle 0 is second in this list, so an unturned piece must find index 1 rather than assume
    // index 0.
    add_part(run, listed_part(6, 2, {90, 0}));
    ASSERT_TRUE(prepare_run(run));
    ASSERT_EQ(run.classify_rectangle_case(), rectangle_case_only);
    t_solution_single_sheet_any layout;
    run.convert_rectangle_sheet(rectangular_sheet(0, {rectangular_piece(0, 0, 0, 6, 2, false)}), layout);
    ASSERT_EQ(layout.piece_count, 1);
    EXPECT_DOUBLE_EQ(reported_orientation_angle(run.parts[0], layout.pieces[0]), 0);
    EXPECT_TRUE(
        layout_faults(run.sheets[0], layout.pieces, layout.piece_count, run.parts, t_layout_rules()).empty());
}

// ---- The whole pre-pass -------------------------------------------------------

// The whole pre-pass; its rectangular optimiser is gone afterwards.
void run_pass(t_optimizer_global_any& run)
{
    // Runs classification's follow-up end to end; afterwards the rectangular optimiser must be
    // released.
    run.run_rectangle_pass();
    EXPECT_FALSE(run.rect_optimizer);
}

void expect_valid_layouts(const t_optimizer_global_any& run, const t_layout_rules& rules)
{
    // Walks the best solution's singly linked list of layouts and checks each against its own
    // sheet, the layout rules and the hole placement.
    const t_solution_global_any& best = run.best_solution;
    for (const t_list_single_link_node* node = best.layouts.head; node; node = node->next) {
        const t_solution_single_sheet_any& layout = *best.layouts.item(node);
        // ASSERT inside this void helper only leaves the helper, so a bad sheet index skips the
        // checks that would index run.sheets with it.
        ASSERT_GE(layout.sheet_index, 0);
        const std::vector<std::string> faults =
            layout_faults(run.sheets[layout.sheet_index], layout.pieces, layout.piece_count, run.parts, rules);
        EXPECT_TRUE(faults.empty()) << faults.front();
        const std::vector<std::string> holes = hole_faults(layout, run.parts);
        EXPECT_TRUE(holes.empty()) << holes.front();
    }
}

TEST(RectanglePass, TurnsPartsThatOnlyFitTurned)
{
    // A tall narrow sheet off the origin: every plate must stand upright.
    for (const int cutter_type : {0, 1}) {
        SCOPED_TRACE(cutter_type);
        t_optimizer_global_any run;
        run.parameters.cutter_type = std::int8_t(cutter_type);
        // Type 0 grows each plate by 0.25 on every side; type 1 leaves them as they are and passes
        // the 0.25 as kerf.
        run.parameters.cutter_diameter = 0.25;
        add_sheet(run, polygon_sheet(rectangle(-5, 7.5, 9, 40)));
        for (int i = 0; i < 6; ++i)
            add_part(run, rectangle_part(1, 1, 8, 2.5, 90,
                                         holes_of(polygon_hole(rectangle(2, 1.5, 1, 1), i),
                                                  circle_hole(7, 2.5, 0.5, 10 + i))));
        ASSERT_TRUE(prepare_run(run));
        ASSERT_EQ(run.classify_rectangle_case(), rectangle_case_only);
        run_pass(run);
        const t_solution_global_any& best = run.best_solution;
        ASSERT_EQ(best.layout_count(), 1);
        EXPECT_EQ(best.placed_count, 6);
        for (const t_piece_with_offset_any& piece : best.layouts.item(best.layouts.head)->pieces)
            EXPECT_EQ(piece.orientation, 1);
        t_layout_rules rules;
        // Grown plates stay 0.25 + 0.25 apart under type 0; under type 1 the kerf alone separates
        // them.
        rules.clearance = cutter_type == 0 ? 0.5 : 0.25;
        expect_valid_layouts(run, rules);
    }
}

TEST(RectanglePass, FillsTheBestSolutionInTheNestingsConvention)
{
    // Two sheets; everything but the oversized part fits on the first.
    t_optimizer_global_any run;
    add_sheet(run, polygon_sheet(rectangle(0, 0, 30, 20)));
    add_sheet(run, polygon_sheet(rectangle(0, 0, 30, 20)));
    // Part 0 is 10 by 10 with a 4 by 4 hole; part 2 is 50 long and cannot fit a 30 by 20 sheet.
    add_part(run, rectangle_part(0, 0, 10, 10, 0, holes_of(polygon_hole(rectangle(2, 2, 4, 4), 1))));
    add_part(run, rectangle_part(0, 0, 10, 5));
    add_part(run, rectangle_part(0, 0, 50, 5));
    add_part(run, rectangle_part(0, 0, 5, 5, 0, holes_of(circle_hole(2.5, 2.5, 1, 2))));
    ASSERT_TRUE(prepare_run(run));
    ASSERT_EQ(run.classify_rectangle_case(), rectangle_case_only);
    run_pass(run);
    const t_solution_global_any& best = run.best_solution;
    ASSERT_EQ(best.layout_count(), 1);
    EXPECT_EQ(best.placed_count, 3);
    const int sheet_count = 2;
    // The part that goes unplaced is marked with the sheet count, 2, instead of a sheet index.
    const std::vector<int> part_sheet = {0, 0, sheet_count, 0};
    EXPECT_EQ(best.part_sheet, part_sheet);
    // The second sheet holds no layout, so its entry is also the sheet count.
    const std::vector<int> sheet_layout = {0, sheet_count};
    EXPECT_EQ(best.sheet_layout_index, sheet_layout);
    // Covered area: the parts' own net areas, holes taken out.
    const double net = (100 - 16) + 50 + (25 - geometry_pi);
    EXPECT_NEAR(best.covered_area, net, 1e-9);
    EXPECT_NEAR(best.layouts.item(best.layouts.head)->covered_area, net, 1e-9);
    // Only the one used 30 by 20 sheet counts towards the sheet area.
    EXPECT_DOUBLE_EQ(best.sheet_area, 600);
    expect_valid_layouts(run, t_layout_rules());
}

TEST(RectanglePass, NegativeCutterDiameterNeitherShrinksNorGrowsTheParts)
{
    // Four plates fill the sheet exactly; a diameter taken as negative
    // would shrink what the rectangular optimiser packs and overlap the
    // plates once converted back.
    t_optimizer_global_any run;
    run.parameters.cutter_diameter = -0.5;
    // Four 3 by 2 plates exactly cover the 12 by 2 sheet, so any shift of a piece shows up as an
    // overlap or a piece off the sheet.
    add_sheet(run, polygon_sheet(rectangle(0, 0, 12, 2)));
    for (int i = 0; i < 4; ++i)
        add_part(run, rectangle_part(0, 0, 3, 2));
    ASSERT_TRUE(prepare_run(run));
    ASSERT_EQ(run.classify_rectangle_case(), rectangle_case_only);
    run_pass(run);
    EXPECT_EQ(run.best_solution.placed_count, 4);
    expect_valid_layouts(run, t_layout_rules());
}

TEST(RectanglePass, NothingPlacedLeavesTheBestSolutionEmpty)
{
    t_optimizer_global_any run;
    add_sheet(run, polygon_sheet(rectangle(0, 0, 10, 10)));
    // A 20 by 20 part on a 10 by 10 sheet leaves nothing to place.
    add_part(run, rectangle_part(0, 0, 20, 20));
    ASSERT_TRUE(prepare_run(run));
    ASSERT_EQ(run.classify_rectangle_case(), rectangle_case_only);
    run_pass(run);
    EXPECT_EQ(run.best_solution.layout_count(), 0);
    EXPECT_EQ(run.best_solution.placed_count, 0);
    // With one sheet, the unplaced part is marked with sheet count 1.
    EXPECT_EQ(run.best_solution.part_sheet, std::vector<int>{1});
}

TEST(RectanglePass, FractionalSizesComeBackExactly)
{
    // 10.5 by 20.25 on 1000 by 500 scales by 100; the converted pieces keep
    // the part's sizes.
    t_optimizer_global_any run;
    run.parameters.resolution = 5;
    add_sheet(run, polygon_sheet(rectangle(0, 0, 1000, 500)));
    for (int i = 0; i < 8; ++i)
        add_part(run, rectangle_part(0, 0, 10.5, 20.25, 90));
    ASSERT_TRUE(prepare_run(run));
    ASSERT_EQ(run.classify_rectangle_case(), rectangle_case_only);
    EXPECT_DOUBLE_EQ(run.rect_multiplier, 100);
    run_pass(run);
    ASSERT_EQ(run.best_solution.placed_count, 8);
    const t_solution_single_sheet_any& layout = *run.best_solution.layouts.item(run.best_solution.layouts.head);
    for (const t_piece_with_offset_any& piece : layout.pieces) {
        const t_bounding_box& box = piece.outline->bounds;
        const double w = box.max_corner.x - box.min_corner.x;
        const double h = box.max_corner.y - box.min_corner.y;
        // A piece may come back turned, so its shorter and longer sides are compared rather than
        // width and height.
        EXPECT_NEAR(std::min(w, h), 10.5, 1e-9);
        EXPECT_NEAR(std::max(w, h), 20.25, 1e-9);
    }
    expect_valid_layouts(run, t_layout_rules());
}

TEST(RectanglePass, AStopBeforeThePassStillEndsWithAValidSolution)
{
    t_optimizer_global_any run;
    add_sheet(run, polygon_sheet(rectangle(0, 0, 50, 50)));
    for (int i = 0; i < 20; ++i)
        add_part(run, rectangle_part(0, 0, 3 + i % 4, 2 + i % 3, 90));
    ASSERT_TRUE(prepare_run(run));
    ASSERT_EQ(run.classify_rectangle_case(), rectangle_case_only);
    // A high level with the stop flag already set checks that the pass ends without a full search
    // and still leaves only valid layouts, even if there are none.
    run.parameters.optimization_level = 100000;
    run.stop_flag = run_flag_set;
    run_pass(run);
    expect_valid_layouts(run, t_layout_rules());
}

}  // namespace
