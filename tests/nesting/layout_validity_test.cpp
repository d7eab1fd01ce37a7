/*
 * Tests free-shape layouts in two steps. First the checker layout_faults is tested itself: a
 * hand-made layout must pass, and each of several spoiled copies must be flagged with the right
 * kind of fault. Then the decoder lays out fixed and generated jobs in every starting corner and
 * direction, with both cutter types, and every decoded sheet goes to that checker with a clearance
 * derived from the cutter. Further tests cover a circular sheet's edge margin, mirrored placements
 * and the exact areas of outlines with two vertices and arc edges. lay_out_sheets records placed
 * parts in run.best_solution.part_sheet, so a run reused for a second seed needs that array reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "free_layout_checks.h"
#include "nesting_builders.h"
#include "nesting_run_support.h"
#include "x_grid_support.h"

namespace {

bool has_fault(const std::vector<std::string>& faults, const std::string& what)
{
    // Matches only at the start of a line, since each fault line begins with its kind and then
    // names the pieces.
    for (const std::string& f : faults)
        if (f.find(what) == 0)
            return true;
    return false;
}

t_piece_with_offset_any placed_rectangle(int part_index, double x, double y, double w, double h)
{
    // The outline is the rectangle already at its sheet position; holes, if any, are added by the
    // caller.
    t_piece_with_offset_any piece;
    piece.kind = shape_kind::polygon;
    piece.part_index = part_index;
    piece.outline = std::make_unique<t_my_polygon>(rectangle(x, y, w, h));
    return piece;
}

// A sheet 20 x 10 with a defect, a frame part with a usable hole and a
// small square, laid out by hand.
struct hand_layout {
    t_parts_any_array parts;
    // The defect circle spans x 16..18 and y 6..8, away from every piece in the unspoiled layout.
    t_stock_any sheet = polygon_sheet(rectangle(0, 0, 20, 10), holes_of(circle_hole(17, 7, 1)));
    std::vector<t_piece_with_offset_any> pieces;

    hand_layout()
    {
        // Part 0 is a 6 x 6 frame whose hole, (1,1) to (5,5), takes parts; part 1 is the 2 x 2
        // square. Both may turn by 0 or 90.
        parts.parts.push_back(polygon_part(rectangle(0, 0, 6, 6), {0, 90}, holes_of(polygon_hole(rectangle(1, 1, 4, 4)))));
        parts.parts.push_back(polygon_part(rectangle(0, 0, 2, 2), {0, 90}));
        for (t_part_any& part : parts.parts)
            prepare(part);
        pieces.push_back(placed_rectangle(0, 0, 0, 6, 6));
        // The placed frame carries its hole as well; without it, the square at (1,1) would lie on
        // the frame's material.
        pieces.back().holes = holes_of(polygon_hole(rectangle(1, 1, 4, 4)));
        // Inside the frame's hole, touching its edge: allowed.
        pieces.push_back(placed_rectangle(1, 1, 1, 2, 2));
        // This square starts one unit right of the frame's edge at x = 6, more than the default
        // clearance of 0.5.
        pieces.push_back(placed_rectangle(1, 7, 0, 2, 2));
    }

    std::vector<std::string> faults(double clearance = 0.5) const
    {
        // A slack of 1e-3 matches the default in t_layout_rules.
        return layout_faults(sheet, pieces, int(pieces.size()), parts, {clearance, 1e-3});
    }
};

TEST(FreeLayoutChecker, AcceptsAValidLayoutWithAPieceInAHole)
{
    const hand_layout layout;
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(layout.faults().empty()) << layout.faults().front();
}

TEST(FreeLayoutChecker, CatchesEachSpoiledLayout)
{
    struct spoil {
        const char* fault;
        void (*apply)(std::vector<t_piece_with_offset_any>&);
    };
    // Traces: the square moved to x 5.5..7.5 overlaps the frame wall at 5..6; the inner square
    // moved to 4.5..6.5 crosses the hole edge at x = 5; x 19..21 passes the width of 20; y -0.2
    // drops below the sheet; x 15.5..17.5, y 5.5..7.5 crosses the defect; x 6.2 leaves a gap of
    // 0.2 to the frame; and a 2 x 2.5 rectangle matches no turn of the 2 x 2 part.
    const spoil spoils[] = {
        {"overlap", [](auto& p) { p[2].outline->translate(-1.5, 0.5); }},
        {"overlap", [](auto& p) { p[1].outline->translate(3.5, 0); }},  // across the frame's hole edge
        {"outside the sheet", [](auto& p) { p[2].outline->translate(12, 0); }},
        {"outside the sheet", [](auto& p) { p[2].outline->translate(0, -0.2); }},
        {"on a defect", [](auto& p) { p[2].outline->translate(8.5, 5.5); }},
        {"clearance", [](auto& p) { p[2].outline->translate(-0.8, 0); }},
        {"shape", [](auto& p) { p[2].outline = std::make_unique<t_my_polygon>(rectangle(7, 0, 2, 2.5)); }},
    };
    for (const spoil& s : spoils) {
        SCOPED_TRACE(s.fault);
        hand_layout layout;
        s.apply(layout.pieces);
        for (auto& piece : layout.pieces)
            piece.outline->compute_bounds();
        EXPECT_TRUE(has_fault(layout.faults(), s.fault));
    }
    // A defect wholly inside a piece, no edge crossing.
    hand_layout covered;
    // The 3 x 3 square from (15.5,5.5) to (18.5,8.5) holds the whole defect but still lies inside
    // the 20 x 10 sheet.
    covered.pieces[2].outline = std::make_unique<t_my_polygon>(rectangle(15.5, 5.5, 3, 3));
    // Part 1's outline is made 3 x 3 as well, so the piece still matches its part's shape and only
    // the defect is at fault.
    covered.parts[1].outline = std::make_unique<t_my_polygon>(rectangle(0, 0, 3, 3));
    EXPECT_TRUE(has_fault(covered.faults(), "on a defect"));
}

// A job with arcs, holes that take other parts, circles and defects.
void add_job(t_optimizer_global_any& run, bool circular_sheet)
{
    // Parts given these four turns may take each quarter turn; the last argument of 1 on them
    // allows mirroring.
    const std::vector<double> quarter_turns = {0, 90, 180, 270};
    // The circular sheet has radius 11 about the origin with a square defect; the rectangular one
    // is 24 x 14 with a circle defect and a triangle defect. A second sheet of 20 x 8 with one arc
    // edge follows in both cases.
    if (circular_sheet)
        add_sheet(run, circle_sheet(0, 0, 11, holes_of(polygon_hole(rectangle(4, -3, 2, 2)))));
    else
        add_sheet(run, polygon_sheet(rectangle(0, 0, 24, 14), holes_of(circle_hole(18, 9, 1.5), polygon_hole(make_polygon({{3, 10}, {6, 10}, {4, 12.5}})))));
    add_sheet(run, polygon_sheet(make_polygon({{0, 0}, {20, 0}, {20, 8, 0.3}, {0, 8}})));
    for (int i = 0; i < 2; ++i)
        add_part(run, polygon_part(asymmetric_outline(), quarter_turns, {}, 1));
    // The 9 x 8 frame's 6 x 5 hole takes other parts; together with the circles, the five 2 x 1.5
    // rectangles and the arc-edged L shape, the job has 11 parts.
    add_part(run, polygon_part(rectangle(0, 0, 9, 8), {0, 90}, holes_of(polygon_hole(rectangle(1.5, 1.5, 6, 5)))));
    add_part(run, circle_part(0, 0, 1.6));
    add_part(run, circle_part(0, 0, 2.5, {0, 90}, holes_of(circle_hole(1, 0, 0.6))));
    for (int i = 0; i < 5; ++i)
        add_part(run, polygon_part(rectangle(0, 0, 2, 1.5), {0, 90}));
    add_part(run, polygon_part(make_polygon({{0, 0}, {5, 0}, {5, 1.5, -0.5}, {1.5, 1.5}, {1.5, 4}, {0, 4}}), quarter_turns, {}, 1));
}

TEST(FreeLayoutDecoding, LayoutsAreValidForEveryFrameRuleAndCutter)
{
    // 2 sheet kinds x 2 cutter types x 4 corners x 2 directions x 2 seed indices give 64 runs;
    // even corners use seed indices 0 and 21, odd corners 19 and 40.
    int placed = 0;
    for (int sheet_kind = 0; sheet_kind < 2; ++sheet_kind)
        for (int cutter_type = 0; cutter_type < 2; ++cutter_type)
            for (int corner = 0; corner < 4; ++corner)
                for (int direction = 0; direction < 2; ++direction)
                    for (const int a : {corner % 2 ? 19 : 0, corner % 2 ? 40 : 21}) {
                        SCOPED_TRACE(testing::Message() << "circular " << sheet_kind << " cutter_type " << cutter_type
                                                        << " corner " << corner << " direction " << direction
                                                        << " seed index " << a);
                        t_optimizer_global_any run;
                        run.parameters = frame_parameters(corner, direction);
                        run.parameters.resolution = 0.25;
                        run.parameters.cutter_diameter = 0.3;
                        run.parameters.cutter_type = std::int8_t(cutter_type);
                        run.parameters.allow_part_in_part = 1;
                        add_job(run, sheet_kind == 1);
                        ASSERT_TRUE(prepare_run(run));
                        // With the 0.3 diameter, cutter type 0 needs twice the diameter between
                        // outlines and type 1 the diameter itself.
                        const double clearance = cutter_type == 0 ? 0.6 : 0.3;
                        for (const decoded_sheet& s : lay_out_sheets(run, a)) {
                            const auto faults = layout_faults(run.sheets[s.sheet], s.layout.pieces,
                                                              s.layout.piece_count, run.parts, {clearance, 2e-3});
                            EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
                            placed += s.layout.piece_count;
                        }
                    }
    // Most parts find a place in most runs.
    EXPECT_GT(placed, 64 * 7);
}

}  // namespace

namespace {

// A circular sheet is filled inside its edge margin, in every frame.
TEST(FreeLayoutDecoding, CircularSheetKeepsItsEdgeMargin)
{
    for (int corner = 0; corner < 4; ++corner)
        for (int direction = 0; direction < 2; ++direction) {
            SCOPED_TRACE(testing::Message() << "corner " << corner << " direction " << direction);
            t_optimizer_global_any run;
            run.parameters = frame_parameters(corner, direction);
            run.parameters.resolution = 0.25;
            // The sheet is centred at (3,-2) with radius 8 and an edge margin of 1.5, leaving a
            // usable disc of radius 6.5.
            add_sheet(run, circle_sheet(3, -2, 8, {}, 1.5));
            for (int i = 0; i < 8; ++i)
                add_part(run, polygon_part(rectangle(0, 0, 3, 2), {0, 90}));
            ASSERT_TRUE(prepare_run(run));
            int placed = 0;
            for (const decoded_sheet& s : lay_out_sheets(run, 0))
                for (int i = 0; i < s.layout.piece_count; ++i, ++placed)
                    for (const t_real_point& p : s.layout.pieces[std::size_t(i)].outline->vertices)
                        EXPECT_LE(std::hypot(p.x - 3, p.y + 2), 8 - 1.5 + 1e-6);
            // At least six of the eight 3 x 2 rectangles must fit.
            EXPECT_GE(placed, 6);
        }
}

}  // namespace

namespace {

// A generated job: a sheet with or without a defect and a dozen or so
// parts, most of them mirrorable and none symmetric enough for a mirror
// image to equal a turn: stars with arc edges (some with a hole), T shapes
// with an off-centre stem, C shapes, and frames whose hole takes other
// parts. Heights are no whole number of row pitches.
void add_generated_job(t_optimizer_global_any& run, std::mt19937& rng)
{
    std::uniform_real_distribution<double> unit(0, 1);
    const auto between = [&](double lo, double hi) { return lo + (hi - lo) * unit(rng); };
    // The sheet is 14 to 24 wide and 9 to 16 high; in half of the jobs it gets one defect of
    // radius 0.4 to 1.2, centred at least 3 from each edge.
    const double width = between(14, 24);
    const double height = between(9, 16);
    std::vector<t_hole_any> defects;
    if (unit(rng) < 0.5)
        defects.push_back(circle_hole(between(3, width - 3), between(3, height - 3), between(0.4, 1.2)));
    add_sheet(run, polygon_sheet(rectangle(0, 0, width, height), std::move(defects)));

    const std::vector<double> turn_sets[] = {{0, 90, 180, 270}, {0, 180}, {0}};
    // Between 10 and 17 parts; unit is below 1, so int(4 * unit) picks case 0 to 3.
    const int parts = 10 + int(8 * unit(rng));
    for (int i = 0; i < parts; ++i) {
        std::vector<t_hole_any> holes;
        t_my_polygon outline;
        switch (int(4 * unit(rng))) {
        case 0: {
            const double r = between(1.2, 2.8);
            // The star has 5 to 9 points; its optional hole is set slightly off the centre, at
            // (0.05r, -0.04r), so that a turn of the star doesn't match its mirror image.
            outline = grid_test::random_star(rng, 0, 0, r, 5 + int(5 * unit(rng)), 0.5);
            if (unit(rng) < 0.4)
                holes.push_back(circle_hole(0.05 * r, -0.04 * r, 0.3 * r));
            break;
        }
        case 1: {
            const double bar = between(1.5, 4.5), thick = between(0.4, 1.2), stem = between(0.4, 1.0);
            // The stem starts between 10% and 40% of the free width from the left, so the T is
            // never symmetric; the top right edge becomes an arc in half of them.
            const double rise = between(0.6, 2.7), at = (bar - stem) * between(0.1, 0.4);
            outline = make_polygon({{at, 0},
                                    {at + stem, 0},
                                    {at + stem, rise},
                                    {bar, rise},
                                    {bar, rise + thick, unit(rng) < 0.5 ? 0.25 : 0.0},
                                    {0, rise + thick},
                                    {0, rise},
                                    {at, rise}});
            break;
        }
        case 2: {
            const double w = between(1.5, 4), arm = between(0.4, 1), gap = between(0.5, 2), back = between(0.4, 1);
            // The lower arm's height is scaled by 0.6 to 1.4 of the upper arm's, and the inner
            // edge at 0.8 w bends into an arc.
            const double lower = arm * between(0.6, 1.4);
            outline = make_polygon({{0, 0},
                                    {w, 0},
                                    {w, lower},
                                    {back, lower},
                                    {back, lower + gap},
                                    {w * 0.8, lower + gap, -0.3},
                                    {w * 0.8, lower + gap + arm},
                                    {0, lower + gap + arm}});
            break;
        }
        default: {
            const double w = between(3, 6.5), h = between(3, 5.5), wall = between(0.5, 0.9);
            outline = rectangle(0, 0, w, h);
            // The hole starts 1.3 walls up and ends at h - 0.8 wall, so the bottom wall is thicker
            // than the top.
            holes.push_back(polygon_hole(rectangle(wall, wall * 1.3, w - 2 * wall, h - 2.1 * wall)));
            break;
        }
        }
        const std::vector<double>& turns = turn_sets[int(3 * unit(rng)) % 3];
        // Four parts in five may be mirrored.
        add_part(run, polygon_part(std::move(outline), turns, std::move(holes), unit(rng) < 0.8 ? 1 : 0));
    }
}

// Many generated jobs in every corner and direction, with both cutter
// types, laid out by mirror-friendly seeds: every layout is checked on the
// real outlines, and the mirrored pieces must be among those placed.
TEST(FreeLayoutDecoding, GeneratedJobsWithMirroringLayOutValidly)
{
    // One generator feeds every job in turn, so each of the 48 configurations gets its own job,
    // the same on every run of the test.
    std::mt19937 rng(4711);
    int mirrored = 0;
    int placed = 0;
    int jobs = 0;
    for (int round = 0; round < 3; ++round)
        for (int corner = 0; corner < 4; ++corner)
            for (int direction = 0; direction < 2; ++direction)
                for (int cutter_type = 0; cutter_type < 2; ++cutter_type) {
                    const double pitch = std::array{0.35, 0.6, 1.0}[std::size_t(round)];
                    // The diameter is 0 when round + cutter_type is even and 0.25 otherwise, so
                    // each cutter type meets both a zero and a nonzero diameter across the rounds.
                    const double diameter = (round + cutter_type) % 2 == 0 ? 0.0 : 0.25;
                    SCOPED_TRACE(testing::Message() << "round " << round << " corner " << corner << " direction "
                                                    << direction << " cutter_type " << cutter_type);
                    t_optimizer_global_any run;
                    run.parameters = frame_parameters(corner, direction);
                    run.parameters.resolution = pitch;
                    run.parameters.cutter_diameter = diameter;
                    run.parameters.cutter_type = std::int8_t(cutter_type);
                    run.parameters.allow_part_in_part = 1;
                    add_generated_job(run, rng);
                    ASSERT_TRUE(prepare_run(run));
                    ++jobs;
                    // Cutter type 0 needs twice the diameter between outlines and type 1 the
                    // diameter itself, which is 0 for a zero diameter.
                    const double clearance = cutter_type == 0 ? 2 * diameter : diameter;
                    // Seeds that allow each part's mirror image, by both
                    // placement rules.
                    for (const int a : {3, 22}) {
                        for (const decoded_sheet& s : lay_out_sheets(run, a)) {
                            const auto faults = layout_faults(run.sheets[s.sheet], s.layout.pieces,
                                                              s.layout.piece_count, run.parts, {clearance, 2e-3});
                            EXPECT_TRUE(faults.empty())
                                << "seed index " << a << ": " << faults.size() << " faults, first: " << faults.front();
                            for (int i = 0; i < s.layout.piece_count; ++i)
                                mirrored += s.layout.pieces[std::size_t(i)].mirrored;
                            placed += s.layout.piece_count;
                        }
                        // Every part free again for the next seed.
                        std::fill(run.best_solution.part_sheet.begin(), run.best_solution.part_sheet.end(),
                                  run.sheets.count());
                    }
                }
    // 3 rounds x 4 corners x 2 directions x 2 cutter types.
    EXPECT_EQ(jobs, 48);
    // That is more than 8 placed pieces per job and seed on average; at least one placed piece in
    // eight must be mirrored.
    EXPECT_GT(placed, jobs * 2 * 8);
    EXPECT_GT(mirrored, placed / 8);
}

}  // namespace

namespace {

// Outlines with two vertices and arc edges are nested like any other, in
// every frame and with either cutter, and come out with their true areas.
TEST(FreeLayoutDecoding, OutlinesOfTwoVerticesAndArcsArePlacedWithTheirTrueAreas)
{
    // Each lens arc sweeps 4·atan(0.4), about 1.52 radians, over a chord of 4, so its radius is 2
    // / sin(sweep/2); two circular segments of (sweep - sin sweep)·r²/2 each give the expected
    // area.
    const double lens_sweep = 4 * std::atan(0.4);
    const double lens_radius = 2 / std::sin(lens_sweep / 2);
    const struct {
        t_my_polygon outline;
        double area;
    } shapes[] = {
        {make_polygon({{0, 0}, {4, 0, 1}}), 2 * geometry_pi},        // half disc
        {make_polygon({{0, 0, 1}, {3, 0, 1}}), 2.25 * geometry_pi},  // circle of two half arcs
        {make_polygon({{0, 0, 0.4}, {4, 0, 0.4}}), (lens_sweep - std::sin(lens_sweep)) * lens_radius * lens_radius},
    };
    // Each frame with one of the cutter settings, in turn.
    const struct {
        int type;
        double diameter;
    } cutters[] = {{0, 0.0}, {0, 0.3}, {1, 0.3}};
    for (int corner = 0; corner < 4; ++corner)
        for (int direction = 0; direction < 2; ++direction) {
            // (2 * corner + direction) % 3 cycles through the three cutter settings over the eight
            // frames, so each setting is used at least twice.
            const int cutter_type = cutters[(2 * corner + direction) % 3].type;
            const double diameter = cutters[(2 * corner + direction) % 3].diameter;
            SCOPED_TRACE(testing::Message() << "cutter_type " << cutter_type << " diameter " << diameter
                                            << " corner " << corner << " direction " << direction);
            t_optimizer_global_any run;
            run.parameters = frame_parameters(corner, direction);
            run.parameters.resolution = 0.3;
            run.parameters.cutter_diameter = diameter;
            run.parameters.cutter_type = std::int8_t(cutter_type);
            add_sheet(run, polygon_sheet(rectangle(0, 0, 24, 14)));
            for (const auto& shape : shapes)
                for (int copy = 0; copy < 3; ++copy)
                    add_part(run, polygon_part(shape.outline, {0, 90, 180, 270}, {}, 1));
            ASSERT_TRUE(prepare_run(run));
            int placed = 0;
            for (const decoded_sheet& s : lay_out_sheets(run, 19)) {
                const double clearance = cutter_type == 0 ? 2 * diameter : diameter;
                const auto faults = layout_faults(run.sheets[s.sheet], s.layout.pieces, s.layout.piece_count,
                                                  run.parts, {clearance, 2e-3});
                EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
                for (int i = 0; i < s.layout.piece_count; ++i, ++placed) {
                    const t_piece_with_offset_any& piece = s.layout.pieces[std::size_t(i)];
                    ASSERT_TRUE(piece.outline);
                    // The placed outline is copied because compute_area changes the polygon it is
                    // called on.
                    t_my_polygon outline = *piece.outline;
                    outline.compute_area();
                    // The 1e-9 tolerance leaves room only for rounding, so each placed outline
                    // must keep its arcs rather than a polygon sampled from them.
                    EXPECT_NEAR(outline.area, shapes[piece.part_index / 3].area, 1e-9);
                }
            }
            // All nine pieces fit on the 24 x 14 sheet in every frame.
            EXPECT_EQ(placed, 9);
        }
}

}  // namespace
