/*
 * Tests part preparation: collapsing symmetric orientations, growing outlines, circles and hole
 * frames by the cutter, rejecting outlines that enclose no usable area, area and perimeter
 * measures, copying one part's preparation to an equal part, part equality and choosing a variant
 * by height, width or turn. prepare_polygon and prepare_circle take the parameters and a mirror
 * flag and fill the per-orientation arrays; allocate_variants must follow them before any variant
 * pick. cutter builds parameters in which only the cutter type, diameter and resolution differ
 * from the defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "nesting/cutter_allowance.h"
#include "nesting/outline_checks.h"
#include "nesting/start_transform.h"
#include "nesting_builders.h"

namespace {

// Shared angle list; symmetry decides how many of the four angles survive preparation.
const std::vector<double> quarter_turns = {0, 90, 180, 270};

t_parameters_any cutter(int type, double diameter, double resolution = 1.0)
{
    t_parameters_any p;
    p.cutter_type = static_cast<std::int8_t>(type);
    p.cutter_diameter = diameter;
    p.resolution = resolution;
    return p;
}

TEST(PartPreparation, SymmetricOrientationsAreDropped)
{
    // Counts follow symmetry: a square looks the same at all four turns, so it keeps 1; a 6 x 3
    // rectangle repeats after a half turn, so it keeps 2; an off-centre hole breaks every
    // symmetry, so 4 are kept.
    struct {
        const char* name;
        t_part_any part;
        int kept;
    } cases[] = {
        {"square", polygon_part(rectangle(0, 0, 4, 4), quarter_turns), 1},
        {"rectangle", polygon_part(rectangle(0, 0, 6, 3), quarter_turns), 2},
        {"square with an off-centre hole",
         polygon_part(rectangle(0, 0, 4, 4), quarter_turns, holes_of(polygon_hole(rectangle(0.5, 0.5, 1, 1)))), 4},
        {"square with a centred hole",
         polygon_part(rectangle(0, 0, 4, 4), quarter_turns, holes_of(circle_hole(2, 2, 1))), 1},
        {"circle", circle_part(5, 5, 3, quarter_turns), 1},
        {"circle with an off-centre hole", circle_part(5, 5, 3, quarter_turns, holes_of(circle_hole(6, 5, 0.5))), 4},
        // Holes are compared index by index: a half turn that swaps two
        // equal holes is still another arrangement.
        {"circle with two opposite holes",
         circle_part(5, 5, 3, quarter_turns, holes_of(circle_hole(6.5, 5, 0.5), circle_hole(3.5, 5, 0.5))), 4},
        {"circle with one centred hole", circle_part(5, 5, 3, quarter_turns, holes_of(circle_hole(5, 5, 0.5))), 1},
    };
    // Each per-orientation array has one entry per kept angle; circles keep a single offset circle
    // instead of outline arrays.
    for (auto& c : cases) {
        t_part_any& part = c.part;
        prepare(part);
        EXPECT_EQ(part.orientation_count, c.kept) << c.name;
        EXPECT_EQ(int(part.kept_angles.size()), c.kept) << c.name;
        EXPECT_EQ(int(part.orientation_holes.size()), c.kept) << c.name;
        EXPECT_EQ(int(part.offset_frame_holes.size()), c.kept) << c.name;
        if (!part.is_circle()) {
            EXPECT_EQ(int(part.orientation_outlines.size()), c.kept) << c.name;
            EXPECT_EQ(int(part.offset_outlines.size()), c.kept) << c.name;
        } else {
            EXPECT_TRUE(part.offset_circle) << c.name;
        }
    }
}

TEST(PartPreparation, KeptAnglesAreTheFirstOfEachDistinctOrientation)
{
    // 225 repeats 45 and 270 repeats 90 for a rectangle, so only the first four angles stay.
    t_part_any part = polygon_part(rectangle(0, 0, 6, 3), {45, 90, 135, 180, 225, 270});
    part.prepare_polygon(t_parameters_any(), false);
    EXPECT_EQ(part.kept_angles, (std::vector<double>{45, 90, 135, 180}));
    // angles keeps all six requested angles; only kept_angles is reduced.
    EXPECT_EQ(part.angles.size(), 6u);
}

TEST(PartPreparation, OffsetOutlinesMatchOffsettingEachOrientationDirectly)
{
    // The first angle is not 0 and one frame mirrors: the turned copies of
    // the first offset outline must still be the grown outlines of their
    // own orientations.
    for (const int corner : {0, 1}) {
        t_parameters_any p = cutter(0, 0.8);
        p.starting_corner = static_cast<std::int8_t>(corner);
        // Whether the start transform mirrors depends on the starting corner, so the loop runs
        // once unmirrored and once mirrored.
        const bool mirrored = start_transform_mirrors(corner, 0);
        t_part_any part = polygon_part(asymmetric_outline(), {30, 120, 200, 315});
        part.prepare_polygon(p, mirrored);
        ASSERT_EQ(part.orientation_count, 4);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "corner " << corner << " orientation " << i);
            // Growing the un-offset orientation outline directly gives the expected shape to
            // compare against.
            t_my_polygon direct(part.orientation_outlines[size_t(i)]);
            direct.offset_in_place(0.8, p.precision, p.offset_tolerance);
            direct.compute_area();
            t_my_polygon prepared(part.offset_outlines[size_t(i)]);
            prepared.compute_area();
            EXPECT_TRUE(same_shape(prepared, direct, 1e-6));
            const t_bounding_box& box = part.offset_outlines[size_t(i)].bounds;
            // Offset outlines are shifted so that their bounds start at the origin.
            EXPECT_EQ(box.min_corner.x, 0);
            EXPECT_EQ(box.min_corner.y, 0);
            // Type 0 grows by the full diameter on each side, so a width w becomes w + 1.6.
            EXPECT_NEAR(box.width, part.orientation_outlines[size_t(i)].bounds.width + 1.6, 1e-6);
            EXPECT_NEAR(box.height, part.orientation_outlines[size_t(i)].bounds.height + 1.6, 1e-6);
        }
    }
}

TEST(PartPreparation, CutterGrowth)
{
    const struct {
        int type;
        double diameter;
        double resolution;
        double growth;
    } cases[] = {
        {0, 2.3, 1, 2.3}, {1, 2.3, 1, 3}, {1, 3, 1, 3}, {1, 3.0000000001, 1, 3},
        {1, 1.2, 0.5, 1.5}, {1, 0, 1, 0}, {0, -2, 1, 0}, {1, -2, 1, 0},
    };
    // Type 0 grows by the diameter itself; type 1 rounds up to a whole number of resolution steps
    // (2.3 becomes 3, 1.2 at 0.5 becomes 1.5), a tiny excess above 3 stays 3, and zero or negative
    // diameters give 0.
    for (const auto& c : cases)
        EXPECT_NEAR(cutter_growth(cutter(c.type, c.diameter, c.resolution)), c.growth, 1e-12)
            << c.type << " " << c.diameter << " " << c.resolution;
}

TEST(PartPreparation, OffsetFrameHolesSitWhereTheGrownOutlinePutsThem)
{
    // With whole rows the outline grows by 3, not 2.3; its holes must move
    // by what it grew, or a part nested in them would cross their edge.
    for (const int type : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "cutter type " << type);
        std::vector<t_hole_any> holes;
        holes.push_back(polygon_hole(rectangle(1, 1, 2, 1)));
        holes.push_back(circle_hole(5, 2, 0.5));
        t_part_any part = polygon_part(rectangle(0, 0, 7, 4), {0, 90}, std::move(holes));
        part.prepare_polygon(cutter(type, 2.3), false);
        ASSERT_EQ(part.orientation_count, 2);
        for (int i = 0; i < 2; ++i) {
            // The offset width exceeds the plain width by the growth on both sides, so half the
            // difference is the growth on one side.
            const double grew =
                (part.offset_outlines[size_t(i)].bounds.width - part.orientation_outlines[size_t(i)].bounds.width) / 2;
            EXPECT_NEAR(grew, type == 0 ? 2.3 : 3.0, 1e-6);
            for (int h = 0; h < 2; ++h) {
                t_hole_any plain = part.orientation_holes[size_t(i)][size_t(h)];
                t_hole_any moved = part.offset_frame_holes[size_t(i)][size_t(h)];
                plain.shape.compute_bounds();
                moved.shape.compute_bounds();
                const t_bounding_box& to = *moved.shape.get_bounds();
                const t_bounding_box& from = *plain.shape.get_bounds();
                // Each hole moves by the same growth as the outline's frame in x and in y.
                EXPECT_NEAR(to.min_corner.x, from.min_corner.x + grew, 1e-6);
                EXPECT_NEAR(to.min_corner.y, from.min_corner.y + grew, 1e-6);
            }
        }
        // The saved corners are the un-grown extent widened by the diameter.
        EXPECT_NEAR(part.offset_outlines[0].offset_min_corner.x, -2.3, 1e-12);
        // The 7 x 4 rectangle widened by 2.3 on each side gives a maximum x of 9.3 and a maximum y
        // of 6.3, even when type 1 grew the outline by 3.
        EXPECT_NEAR(part.offset_outlines[0].offset_max_corner.x, 9.3, 1e-12);
        EXPECT_NEAR(part.offset_outlines[0].offset_max_corner.y, 6.3, 1e-12);
    }
}

TEST(PartPreparation, CircleGrowsAndKeepsItsHolesInPlace)
{
    for (const int type : {0, 1}) {
        std::vector<t_hole_any> holes;
        holes.push_back(circle_hole(11, 10, 0.5));
        t_part_any part = circle_part(10, 10, 3, {0, 180}, std::move(holes));
        part.prepare_circle(cutter(type, 0.4), false);
        // Type 1 at the default resolution of 1 rounds the 0.4 diameter up to 1.0.
        const double grown = type == 0 ? 0.4 : 1.0;
        ASSERT_EQ(part.orientation_count, 2);
        EXPECT_NEAR(part.offset_circle->radius, 3 + grown, 1e-12);
        EXPECT_NEAR(part.offset_circle->bounds.width, 6 + 2 * grown, 1e-12);
        EXPECT_EQ(part.offset_circle->bounds.min_corner.x, 0);
        // The saved extent is 0 to 6 widened by the diameter 0.4, whatever the growth.
        EXPECT_NEAR(part.offset_circle->min_x, -0.4, 1e-12);
        EXPECT_NEAR(part.offset_circle->max_x, 6.4, 1e-12);
        // Orientation 1 turned the hole half round the circle's centre.
        const t_my_circle& plain = *part.orientation_holes[1][0].shape.circle;
        const t_my_circle& moved = *part.offset_frame_holes[1][0].shape.circle;
        // The circle's centre moves from (10, 10) to (3, 3), which takes the hole from (11, 10) to
        // (4, 3); a half turn about (3, 3) puts it at (2, 3).
        EXPECT_NEAR(plain.center.x, 2, 1e-9);
        EXPECT_NEAR(plain.center.y, 3, 1e-9);
        // The grown circle keeps the hole at the same offset from its centre, here (-1, 0).
        EXPECT_NEAR(moved.center.x - part.offset_circle->center.x, plain.center.x - 3, 1e-9);
        EXPECT_NEAR(moved.center.y - part.offset_circle->center.y, plain.center.y - 3, 1e-9);
    }
}

TEST(PartPreparation, NegativeCutterCountsAsNone)
{
    t_part_any part = polygon_part(rectangle(0, 0, 5, 2), {0}, holes_of(polygon_hole(rectangle(1, 0.5, 1, 1))));
    part.prepare_polygon(cutter(0, -1.5), false);
    // A negative diameter leaves the width at 5, the saved corners at 0 and 5 and the hole at x =
    // 1.
    EXPECT_NEAR(part.offset_outlines[0].bounds.width, 5, 1e-12);
    EXPECT_EQ(part.offset_outlines[0].offset_min_corner.x, 0);
    EXPECT_EQ(part.offset_outlines[0].offset_max_corner.x, 5);
    t_hole_any moved = part.offset_frame_holes[0][0];
    moved.shape.compute_bounds();
    EXPECT_NEAR(moved.shape.get_bounds()->min_corner.x, 1, 1e-12);

    t_part_any disc = circle_part(0, 0, 2);
    disc.prepare_circle(cutter(1, -1.5), false);
    EXPECT_EQ(disc.offset_circle->radius, 2);
}

TEST(PartPreparation, PartWithoutOrientationsGetsAngleZero)
{
    t_part_any part = polygon_part(rectangle(0, 0, 5, 2), {});
    part.prepare_polygon(t_parameters_any(), false);
    // An empty angle list is prepared as the single angle 0, which gives one variant.
    EXPECT_EQ(part.orientation_count, 1);
    EXPECT_EQ(part.kept_angles, std::vector<double>{0.0});
    part.allocate_variants();
    EXPECT_EQ(part.variants.size(), 1u);

    t_part_any disc = circle_part(0, 0, 2, {});
    disc.prepare_circle(t_parameters_any(), false);
    EXPECT_EQ(disc.orientation_count, 1);
}

// Two vertices joined by a chord and by an arc whose centre lies so far
// away that it encloses less than the precision.
t_my_polygon flat_arc_outline()
{
    t_my_polygon p = make_polygon({{0, 0}, {4, 0}});
    p.edges[1].is_arc = 1;
    p.edges[1].direction = 1;
    // A centre 1e7 away makes a radius of about 1e7; over a chord of 4 the arc bulges about 2e-7,
    // which encloses roughly 5e-7, below the 1e-6 precision.
    p.edges[1].center.set(2, 1e7);
    p.recompute_arcs(1e-6);
    p.compute_bounds();
    return p;
}

TEST(PartPreparation, UnusableOutlinesArePreparedWithoutOrientations)
{
    struct {
        const char* name;
        t_part_any part;
    } cases[] = {
        {"two distinct vertices", polygon_part(make_polygon({{0, 0}, {4, 0}, {4, 0}, {0, 0}}), quarter_turns)},
        {"two vertices, straight edges", polygon_part(make_polygon({{0, 0}, {4, 0}}), quarter_turns)},
        // A bulge this small leaves the edge straight: an arc of no sweep.
        {"zero-sweep arc", polygon_part(make_polygon({{0, 0}, {4, 0, 1e-9}}), quarter_turns)},
        {"arc of almost no sweep", polygon_part(flat_arc_outline(), quarter_turns)},
        {"ring of identical points", polygon_part(make_polygon({{3, 2}, {3, 2}, {3, 2}, {3, 2, 0.5}}), quarter_turns)},
        {"a coordinate not a number", polygon_part(make_polygon({{0, 0}, {4, 0}, {4, NAN}, {0, 3}}), quarter_turns)},
        {"an infinite coordinate", polygon_part(make_polygon({{0, 0}, {INFINITY, 0}, {4, 3}, {0, 3}}), quarter_turns)},
        {"collinear", polygon_part(make_polygon({{0, 0}, {2, 0}, {4, 0}}), quarter_turns)},
        {"empty", polygon_part(t_my_polygon(), quarter_turns)},
        {"zero radius", circle_part(1, 1, 0, quarter_turns)},
        {"negative radius", circle_part(1, 1, -2)},
        {"no outline", [] {
             // A polygon-kind part whose outline was never set.
             t_part_any p;
             p.kind = t_part_any::kind_polygon;
             return p;
         }()},
    };
    // Every unusable part gets no orientations and no variants, and each variant pick returns -1.
    for (auto& c : cases) {
        t_part_any& part = c.part;
        prepare(part);
        part.allocate_variants();
        EXPECT_FALSE(part.usable) << c.name;
        EXPECT_EQ(part.orientation_count, 0) << c.name;
        EXPECT_TRUE(part.variants.empty()) << c.name;
        EXPECT_EQ(part.lowest_variant(1e-6), -1) << c.name;
        EXPECT_EQ(part.narrowest_variant(1e-6), -1) << c.name;
        EXPECT_EQ(part.smallest_area_variant(), -1) << c.name;
    }
}

// What makes an outline usable is the area it encloses, arcs included: two
// vertices are enough when an arc closes the outline, and a clockwise ring
// is as good as the same ring counter-clockwise. The same holds for
// sheets.
TEST(PartPreparation, OutlinesWithAreaAreUsableWhateverTheirVertexCountOrTurn)
{
    // Reversing the vertices makes the ring clockwise; the edges are reset so that old bulges do
    // not attach to the wrong vertices.
    t_my_polygon clockwise = asymmetric_outline();
    std::reverse(clockwise.vertices.begin(), clockwise.vertices.end());
    clockwise.edges.assign(clockwise.vertices.size(), t_my_arc());
    clockwise.edges[3].bulge = -0.4;  // the arc from (4, 5) back to (7, 2)
    clockwise.recompute_arcs(1e-6);
    t_my_polygon forward = asymmetric_outline();
    // A bulge is the tangent of a quarter of the sweep, so the sweep is 4 atan(0.4); the half
    // chord of 2 equals r sin(sweep / 2), and the two circular segments together enclose r²(sweep
    // - sin sweep).
    const double lens_sweep = 4 * std::atan(0.4);
    const double lens_radius = 2 / std::sin(lens_sweep / 2);
    struct {
        const char* name;
        t_my_polygon outline;
        double area;
        int kept;
    } cases[] = {
        {"half disc", make_polygon({{0, 0}, {4, 0, 1}}), 2 * geometry_pi, 4},
        // Turned a quarter, its two vertices lie elsewhere: another ring.
        {"circle of two half arcs", make_polygon({{0, 0, 1}, {4, 0, 1}}), 4 * geometry_pi, 2},
        {"lens of two arcs", make_polygon({{0, 0, 0.4}, {4, 0, 0.4}}),
         (lens_sweep - std::sin(lens_sweep)) * lens_radius * lens_radius, 2},
        {"clockwise outline", clockwise, forward.area, 4},
        {"the same outline counter-clockwise", forward, forward.area, 4},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Precondition: the outline itself must pass the usability check before the part built
        // from it is tested.
        ASSERT_TRUE(polygon_is_usable(c.outline, 1e-6));
        t_part_any part = polygon_part(c.outline, quarter_turns);
        EXPECT_NEAR(part.net_area, c.area, 1e-9);
        prepare(part);
        part.allocate_variants();
        EXPECT_TRUE(part.usable);
        EXPECT_EQ(part.orientation_count, c.kept);
        ASSERT_FALSE(part.orientation_outlines.empty());
        t_my_polygon kept = part.orientation_outlines[0];
        kept.compute_area();
        EXPECT_NEAR(kept.area, c.area, 1e-9);
        EXPECT_GE(part.lowest_variant(1e-6), 0);

        // The same outline used as a sheet must also be usable and give the same area.
        t_stock_any sheet = polygon_sheet(c.outline);
        sheet.prepare_polygon(t_parameters_any());
        EXPECT_TRUE(sheet.usable);
        EXPECT_NEAR(sheet.net_area, c.area, 1e-9);
    }
}

TEST(PartPreparation, MeasuresCountHolesAndPerimeter)
{
    std::vector<t_hole_any> holes;
    holes.push_back(circle_hole(2, 2, 1));
    holes.push_back(polygon_hole(make_polygon({{5, 1}, {5, 3}, {7, 3}, {7, 1}})));  // clockwise
    t_part_any part = polygon_part(rectangle(0, 0, 10, 6), {0}, std::move(holes));
    // The gross area is 10 x 6 with the holes ignored, and the perimeter 2 x (10 + 6) counts only
    // the outer edge.
    EXPECT_NEAR(part.gross_area, 60, 1e-12);
    EXPECT_NEAR(part.perimeter, 32, 1e-12);
    // The net area subtracts the unit circle (π) and the 2 x 2 hole (4); the clockwise hole
    // subtracts as well.
    EXPECT_NEAR(part.net_area, 60 - geometry_pi - 4, 1e-9);
    // Right after construction the fill area equals the net area.
    EXPECT_EQ(part.fill_area, part.net_area);

    t_part_any disc = circle_part(0, 0, 2);
    EXPECT_NEAR(disc.gross_area, 4 * geometry_pi, 1e-12);
    // Radius 2 gives an area of π·2² and a perimeter of 2π·2, both 4π.
    EXPECT_NEAR(disc.perimeter, 4 * geometry_pi, 1e-12);
}

TEST(PartPreparation, CopiedPreparationKeepsTheCopysOwnHoleIndices)
{
    // Parts that differ only in the index of their single hole.
    auto make = [](int index) {
        std::vector<t_hole_any> h;
        h.push_back(polygon_hole(rectangle(1, 1, 1, 1), index));
        return polygon_part(rectangle(0, 0, 5, 3), {0, 90}, std::move(h), 1);
    };
    t_part_any first = make(4);
    first.prepare_polygon(cutter(0, 0.5), false);
    first.allocate_variants();
    t_part_any second = make(9);
    // Preparation moved the first part's reference point to its bounds
    // centre; the run compares reference points only for rotation centre 0.
    ASSERT_TRUE(second.equals(first, 1e-6, true));
    second.copy_preparation(first);
    EXPECT_EQ(second.orientation_count, 2);
    // Two kept orientations of a mirrorable part give four variants.
    EXPECT_EQ(second.variants.size(), 4u);
    ASSERT_EQ(second.offset_outlines.size(), 2u);
    EXPECT_TRUE(second.offset_outlines[1].equals_within(first.offset_outlines[1], 1e-12));
    // Copied preparation keeps the copy's own hole index 9 in every hole array, and the source
    // keeps its own 4.
    EXPECT_EQ(second.holes[0].index, 9);
    EXPECT_EQ(second.turned_holes[0].index, 9);
    EXPECT_EQ(second.orientation_holes[1][0].index, 9);
    EXPECT_EQ(second.offset_frame_holes[1][0].index, 9);
    EXPECT_EQ(first.turned_holes[0].index, 4);
}

TEST(PartEquality, ComparesShapeRotationsAndPosition)
{
    const t_part_any base = polygon_part(asymmetric_outline(), {0, 90});
    // The same ring started at vertex 3, which still counts as equal.
    t_my_polygon shifted(7);
    for (int i = 0; i < 7; ++i)
        shifted.vertices[size_t(i)] = asymmetric_outline().vertices[size_t((i + 3) % 7)];
    for (int i = 0; i < 7; ++i)
        shifted.edges[size_t(i)].bulge = asymmetric_outline().edges[size_t((i + 3) % 7)].bulge;
    shifted.recompute_arcs(1e-6);
    t_my_polygon moved = asymmetric_outline();
    moved.translate(0.5, 0);

    EXPECT_TRUE(base.equals(polygon_part(shifted, {0, 90}), 1e-6, false));
    // Moving the outline by 0.5 makes the parts unequal even when reference points are ignored.
    EXPECT_FALSE(base.equals(polygon_part(moved, {0, 90}), 1e-6, true));
    EXPECT_FALSE(base.equals(polygon_part(asymmetric_outline(), {0, 180}), 1e-6, false));
    // A differing last builder argument (the mirror setting) alone makes the parts unequal.
    EXPECT_FALSE(base.equals(polygon_part(asymmetric_outline(), {0, 90}, {}, 1), 1e-6, false));

    t_part_any elsewhere = polygon_part(asymmetric_outline(), {0, 90});
    elsewhere.reference_point.set(3, 3);
    EXPECT_FALSE(base.equals(elsewhere, 1e-6, false));
    // Parts that differ only in reference point are equal when the third argument ignores the
    // reference point.
    EXPECT_TRUE(base.equals(elsewhere, 1e-6, true));

    std::vector<t_hole_any> holes;
    holes.push_back(circle_hole(2, 1, 0.5));
    EXPECT_FALSE(base.equals(polygon_part(asymmetric_outline(), {0, 90}, std::move(holes)), 1e-6, false));

    // Circles compare radius and centre, not their rotations.
    EXPECT_TRUE(circle_part(1, 1, 2, {0}).equals(circle_part(1, 1, 2, {0, 90}), 1e-6, false));
    // Circles with different centres are unequal.
    EXPECT_FALSE(circle_part(1, 1, 2).equals(circle_part(1, 2, 2), 1e-6, false));
}

TEST(PartPicks, OrientationPicksFollowTheVariantOrder)
{
    // A 6 x 2 bar at 0 and 90 degrees, mirrorable: variants 0 and 1 are
    // orientation 0 (plain, mirrored), 2 and 3 orientation 1.
    t_part_any part = polygon_part(rectangle(0, 0, 6, 2), {0, 90, 180}, {}, 1);
    part.prepare_polygon(t_parameters_any(), false);
    ASSERT_EQ(part.orientation_count, 2);
    part.allocate_variants();
    ASSERT_EQ(part.variants.size(), 4u);
    // Variants are laid out explicitly as orientation v / 2 with mirror flag v % 2.
    for (int v = 0; v < 4; ++v) {
        part.variants[size_t(v)].orientation_index = v / 2;
        part.variants[size_t(v)].mirrored = std::uint8_t(v % 2);
    }
    // Orientation 0 is 2 high, so the lowest pick is its first variant, 0; orientation 1 is 2
    // wide, so the narrowest pick is variant 2.
    EXPECT_EQ(part.lowest_variant(1e-6), 0);
    EXPECT_EQ(part.narrowest_variant(1e-6), 2);
    EXPECT_EQ(part.smallest_area_variant(), 0);
    // Turning either variant of orientation 0 by 90 gives variant 2; 45 is not a kept angle, and
    // 90 + 90 = 180 is not a kept angle either, so both give -1.
    EXPECT_EQ(part.turned_variant(0, 90, 1e-6), 2);
    EXPECT_EQ(part.turned_variant(1, 90, 1e-6), 2);
    EXPECT_EQ(part.turned_variant(0, 45, 1e-6), -1);
    EXPECT_EQ(part.turned_variant(2, 90, 1e-6), -1);

    // A height within the tolerance of the best does not replace it.
    t_part_any near_square = polygon_part(rectangle(0, 0, 4, 4.001), {0, 90});
    near_square.prepare_polygon(t_parameters_any(), false);
    ASSERT_EQ(near_square.orientation_count, 2);
    near_square.allocate_variants();
    near_square.variants[0].orientation_index = 0;
    near_square.variants[1].orientation_index = 1;
    // The heights are 4.001 and 4: a tolerance of 1e-2 ignores the 0.001 difference and keeps
    // variant 0, while 1e-9 prefers variant 1.
    EXPECT_EQ(near_square.lowest_variant(1e-2), 0);
    EXPECT_EQ(near_square.lowest_variant(1e-9), 1);
    // Without a mirrored variant the narrowest search from variant 1 finds
    // no orientation 0 and reports the orientation itself.
    EXPECT_EQ(near_square.narrowest_variant(1e-9), 0);

    t_part_any disc = circle_part(0, 0, 1);
    disc.prepare_circle(t_parameters_any(), false);
    disc.allocate_variants();
    // A disc has a single variant, so it is the lowest.
    EXPECT_EQ(disc.lowest_variant(1e-6), 0);
}

}  // namespace
