/*
 * Tests the offsetting of rings made of straight and arc edges, and the edge-intersection helpers
 * that the offsetting uses. A table of named shapes, each at two distances, runs through
 * make_offset and offset_in_place. A shared checker then compares each result with its input: arc
 * data must agree with the vertices, and the ring must be simple, counter-clockwise and cover a
 * disc of nearly the distance around every sampled input point. Exact rows must also stay at the
 * distance. Further tests each pin one behaviour: rounded convex corners, crossing concave
 * corners, arcs growing or shrinking, distances that change nothing, degenerate inputs that fall
 * back to a grown box, clockwise input and edge cleaning. Random star-shaped rings and column
 * skylines go through the same checker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/geometry/edge_intersection.h"
#include "core/geometry/my_polygon.h"
#include "core/geometry/offset_polygon.h"
#include "geometry_support.h"

namespace {

using std::numbers::pi;

// One row of the offset table: a labelled input ring, the distance to grow it by, and whether the
// exact-distance check applies.
struct offset_case {
    std::string name;
    t_my_polygon polygon;
    double distance;
    // The traced envelope is expected (no fallback rectangle): every point
    // of the result then lies exactly the distance away from the input.
    bool exact;
};

// Places vertex i at angle 2*pi*i/n on a circle of radius r around the origin, so the ring runs
// counter-clockwise; for n = 4 and r = 1 the vertices sit near (1,0), (0,1), (-1,0) and (0,-1).
t_my_polygon regular(int n, double r)
{
    t_my_polygon p(n);
    for (int i = 0; i < n; ++i)
        p.vertices[size_t(i)].set(r * std::cos(2 * pi * i / n), r * std::sin(2 * pi * i / n), i);
    p.compute_bounds();
    return p;
}

// Gives 2*points vertices spaced pi/points apart, with outer radius on even indices (tips) and
// inner radius on odd ones (notches); star(5, 4, 1.5) has ten vertices 36 degrees apart.
t_my_polygon star(int points, double outer, double inner)
{
    t_my_polygon p(2 * points);
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = pi * i / points;
        p.vertices[size_t(i)].set(r * std::cos(a), r * std::sin(a), i);
    }
    p.compute_bounds();
    return p;
}

// Each shape goes in once per distance, so every case name ends in " by " and that distance.
std::vector<offset_case> offset_cases()
{
    std::vector<offset_case> cases;
    // No call below passes the fourth argument, so every row keeps exact = true.
    auto add = [&](const std::string& name, t_my_polygon p, double d, bool exact = true) {
        cases.push_back({name + " by " + std::to_string(d), std::move(p), d, exact});
    };
    for (double d : {0.25, 1.0}) {
        add("square", make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), d);
        add("triangle", make_polygon({{0, 0}, {4, 0}, {1, 3}}), d);
        add("thin rectangle", make_polygon({{0, 0}, {10, 0}, {10, 0.1}, {0, 0.1}}), d);
        add("L shape", make_polygon({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}), d);
        add("U with a slot", make_polygon({{0, 0}, {5, 0}, {5, 4}, {3, 4}, {3, 1}, {2, 1}, {2, 4}, {0, 4}}), d);
        add("star", star(5, 4, 1.5), d);
        // The third value of a vertex is the bulge of the edge leaving it: 1 turns the bottom
        // chord into a half circle outside the ring, and the -1 values below bend the edge into
        // it.
        add("outward arc", make_polygon({{0, 0, 1}, {2, 0}, {2, 2}, {0, 2}}), d);
        add("concave arc", make_polygon({{0, 0}, {4, 0}, {4, 4}, {3, 4, -1}, {1, 4}, {0, 4}}), d);
        add("small concave notch", make_polygon({{0, 0}, {4, 0}, {4, 3}, {2.5, 3, -1}, {1.5, 3}, {0, 3}}), d);
        // Two half circles of bulge 1 close into a full circle of radius 2 around (5, 5).
        add("two half circles", make_polygon({{7, 5, 1}, {3, 5, 1}}), d);
        // One half circle and the straight chord back form a two-vertex ring.
        add("D shape", make_polygon({{0, 0, 1}, {0, 2}}), d);
        // Two arcs meeting at two concave corners: the outline of two
        // overlapping discs of radius 2 whose centres lie 3 apart.
        const double reach = std::sqrt(4 - 2.25);
        // Each arc sweeps 360 degrees minus the angle the shared chord subtends at its centre.
        // With reach ≈ 1.323, atan2 gives ≈ 41.41 degrees, so each arc sweeps ≈ 277.2 degrees and
        // its bulge tan(sweep/4) is ≈ 2.65.
        const double bulge = std::tan((360 - 2 * std::atan2(reach, 1.5) * 180 / pi) * pi / 180 / 4);
        add("two overlapping discs", make_polygon({{1.5, -reach, bulge}, {1.5, reach, bulge}}), d);
        // Half circles close both ends of a 6 by 2 band.
        add("rounded slot", make_polygon({{0, 0}, {6, 0, 1}, {6, 2}, {0, 2, 1}}), d);
        add("comb", make_polygon({{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3}, {4, 1},
                                  {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}),
            d);
        add("40-gon", regular(40, 3), d);
        // The apex sits only 0.001 above the base, so the long edges meet almost flat.
        add("sliver triangle", make_polygon({{0, 0}, {10, 0}, {5, 0.001}}), d);
        // (1, 0) appears twice, giving a zero-length edge, and (1, 0) and (0, 1) also lie on
        // straight runs.
        add("duplicate and collinear vertices",
            make_polygon({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}), d);
        // The half circle from (3, 0) to (3, 2) meets the horizontal edges at a tangent, so those
        // joints have no corner.
        add("arc between straight edges at a tangent", make_polygon({{0, 0}, {3, 0, 1}, {3, 2}, {0, 2}}), d);
        // Both walls of the slot move onto one line: an exact tie.
        const double w = 2 * d;
        add("slot exactly twice the distance wide",
            make_polygon({{0, 0}, {3 + w, 0}, {3 + w, 4}, {2 + w, 4}, {2 + w, 1}, {2, 1}, {2, 3}, {0, 3}}), d);
        // A small star with its first edge bent by bulge 0.5. recompute_arcs then derives that
        // edge's arc data, and the distance is scaled down by the same factor of 100 as the shape.
        t_my_polygon small = star(6, 0.04, 0.015);
        small.edges[0].bulge = 0.5;
        small.recompute_arcs(1e-6);
        add("star in small units", small, d / 100);
        // A real but shallow corner on short edges is no straight run.
        add("shallow corner in small units", make_polygon({{0, 0}, {0.01, -0.00004}, {0.02, 0}, {0.01, 0.01}}),
            d / 250);
    }
    return cases;
}

// Checks an offset result against its input: arc data agree with the
// vertices, the ring is closed, simple and counter-clockwise, it holds every
// point nearer to the input than the distance, and (when exact) it runs at
// the distance from the input everywhere.
void expect_sound_offset(const offset_case& c, const t_my_polygon& result)
{
    SCOPED_TRACE(c.name);
    // An ASSERT returns from this helper, so the indexing below never runs on a ring of fewer than
    // two vertices.
    ASSERT_GE(result.count(), 2);
    for (int i = 0; i < result.count(); ++i) {
        const t_my_arc& e = result.edges[size_t(i)];
        if (!e.is_arc)
            continue;
        const t_real_point& v = result.vertices[size_t(i)];
        const t_real_point& w = result.vertex(i + 1);
        EXPECT_NEAR(point_distance(v, e.center), e.radius, 1e-6) << "arc " << i << " start off its circle";
        EXPECT_NEAR(point_distance(w, e.center), e.radius, 1e-6) << "arc " << i << " end off its circle";
        // A direction of 1 turns clockwise, so the end angle is the start minus the sweep;
        // otherwise it is the start plus the sweep. Start 350 with sweep 20 at direction 0 ends at
        // 370, the same point as 10 degrees.
        const double a = degrees_to_radians(e.direction == 1 ? e.start_angle - e.sweep_angle
                                                             : e.start_angle + e.sweep_angle);
        EXPECT_NEAR(e.center.x + e.radius * std::cos(a), w.x, 1e-6) << "arc " << i << " sweep misses its end";
        EXPECT_NEAR(e.center.y + e.radius * std::sin(a), w.y, 1e-6) << "arc " << i << " sweep misses its end";
        // A sweep must lie in (0, 360]: empty or more-than-full arcs fail here.
        EXPECT_GT(e.sweep_angle, 0);
        EXPECT_LE(e.sweep_angle, 360);
    }

    // Fine polylines stand for the curves; coarse ones give probe points
    // that lie on them, and keep the quadratic checks cheap.
    const double d = c.distance;
    // Sample spacing scales with d, so the small-unit rows are sampled as finely, relative to
    // their size, as the large ones.
    const std::vector<t_real_point> ring = outline_points(result, 1e-4 * d);
    const std::vector<t_real_point> ring_probes = outline_points(result, 1e-2 * d, d);
    const std::vector<t_real_point> original = outline_points(c.polygon, 1e-4 * d);
    const std::vector<t_real_point> original_probes = outline_points(c.polygon, 1e-2 * d, d);
    // Both the sampled polyline and the ring's own signed_area must be positive, so the arc-aware
    // area agrees with the sampled one.
    EXPECT_GT(polyline_signed_area(ring), 0) << "orientation flipped";
    EXPECT_GT(result.signed_area(), 0);
    EXPECT_TRUE(ring_is_simple(ring_probes)) << "the outline crosses itself";

    // Every input probe must lie inside the result, and so must 16 points around it at 0.98 d. The
    // 2 percent margin allows for sampling.
    for (const t_real_point& p : original_probes) {
        EXPECT_TRUE(inside_ring(p, ring)) << "input point " << p.x << "," << p.y << " outside";
        for (int k = 0; k < 16; ++k) {
            const double a = 2 * pi * k / 16;
            const t_real_point q(p.x + 0.98 * d * std::cos(a), p.y + 0.98 * d * std::sin(a));
            EXPECT_TRUE(inside_ring(q, ring)) << "grown point " << q.x << "," << q.y << " outside";
        }
    }
    // Each result probe must lie within 0.1 percent of d from the input outline; for d = 1 that is
    // 0.001.
    if (c.exact) {
        for (const t_real_point& p : ring_probes)
            EXPECT_NEAR(distance_to_ring(p, original), d, 1e-3 * d) << "at " << p.x << "," << p.y;
    }

    // Growing any outline by d moves each side of its bounding box out by d, so width and height
    // each grow by 2d. Copies are taken so that compute_bounds can run on them.
    t_my_polygon grown(result);
    grown.compute_bounds();
    t_my_polygon input(c.polygon);
    input.compute_bounds();
    // An exact tie is resolved by growing ten tolerances further.
    EXPECT_NEAR(grown.bounds.width, input.bounds.width + 2 * d, 1e-4);
    EXPECT_NEAR(grown.bounds.height, input.bounds.height + 2 * d, 1e-4);
}

} // namespace

TEST(PolygonOffset, GrowsEveryShapeOfTheTable)
{
    for (const offset_case& c : offset_cases()) {
        // Both tolerances are 1e-6 throughout these tests, and the result is owned by the
        // unique_ptr.
        const std::unique_ptr<TOffsetPolygon> result = c.polygon.make_offset(c.distance, 1e-6, 1e-6);
        expect_sound_offset(c, *result);
    }
}

TEST(PolygonOffset, GrowsRandomOutlinesSoundly)
{
    // Star-shaped rings with random arc edges, and skylines of unit columns
    // whose slots are often exactly twice the distance wide.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0, 1);
    int tried = 0;
    for (int round = 0; round < 160; ++round) {
        t_my_polygon p;
        double d;
        // On even rounds n runs from 3 to 16 vertices. Each angle is jittered by under 0.3 of a
        // step, which keeps the angles in order, and the radius lies in [0.2, 5). About 40 percent
        // of edges get a bulge in [-1.5, 1.5).
        if (round % 2 == 0) {
            const int n = 3 + int(random() % 14);
            p = t_my_polygon(n);
            for (int i = 0; i < n; ++i) {
                const double a = 2 * pi * (i + 0.3 * unit(random)) / n;
                const double r = 0.2 + 4.8 * unit(random);
                p.vertices[size_t(i)].set(r * std::cos(a), r * std::sin(a), i);
                if (unit(random) < 0.4)
                    p.edges[size_t(i)].bulge = (unit(random) - 0.5) * 3;
            }
            // The distance lies in [0.05, 2.05).
            d = 0.05 + 2 * unit(random);
        } else {
            // On odd rounds there are 1 to 7 unit columns with integer heights 1 to 4. The ring
            // runs along the bottom left to right, then over the tops right to left, which is
            // counter-clockwise. A one-column dip between taller neighbours is a slot 1 wide,
            // which ties exactly when d is 0.5.
            const int columns = 1 + int(random() % 7);
            std::vector<double> heights(static_cast<size_t>(columns));
            for (double& h : heights)
                h = 1 + double(random() % 4);
            std::vector<t_polygon_vertex> ring = {{0, 0}, {double(columns), 0}};
            for (int c = columns - 1; c >= 0; --c) {
                ring.emplace_back(c + 1.0, heights[size_t(c)]);
                ring.emplace_back(double(c), heights[size_t(c)]);
            }
            p = t_my_polygon(int(ring.size()));
            p.vertices = ring;
            // The distance is one of 0.25, 0.5, 0.75 or 1.
            d = (1 + double(random() % 4)) / 4;
        }
        // Arc data are derived from the bulges before the outline is sampled.
        p.recompute_arcs(1e-6);
        const std::vector<t_real_point> outline = outline_points(p);
        // Random bulges and radii can make a ring cross itself or collapse, so such rounds are
        // skipped; the final check demands that more than 100 of the 160 rounds were used.
        if (!ring_is_simple(outline) || polyline_signed_area(outline) <= 0)
            continue;
        ++tried;
        const offset_case c{"random outline " + std::to_string(round), p, d, true};
        expect_sound_offset(c, *p.make_offset(d, 1e-6, 1e-6));
        // Stops at the first failing round so that one fault does not flood the log.
        if (HasFailure())
            break;
    }
    EXPECT_GT(tried, 100);
}

// offset_in_place on a copy must give the same ring as make_offset. x and is_arc are compared
// exactly, so the two paths must do the same arithmetic.
TEST(PolygonOffset, OffsetInPlaceMatchesMakeOffset)
{
    for (const offset_case& c : offset_cases()) {
        t_my_polygon p(c.polygon);
        p.offset_in_place(c.distance, 1e-6, 1e-6);
        const std::unique_ptr<TOffsetPolygon> made = c.polygon.make_offset(c.distance, 1e-6, 1e-6);
        ASSERT_EQ(p.count(), made->count()) << c.name;
        for (int i = 0; i < p.count(); ++i) {
            EXPECT_EQ(p.vertices[size_t(i)].x, made->vertices[size_t(i)].x);
            EXPECT_EQ(p.edges[size_t(i)].is_arc, made->edges[size_t(i)].is_arc);
        }
    }
}

// The four sides move out by 1 and four quarter circles of radius 1 join them, giving 8 edges. The
// area is 1 + 4 (side strips) + pi (the quarters together), and the box runs from -1 to 2.
TEST(PolygonOffset, UnitSquareGetsRoundedCorners)
{
    t_my_polygon p = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    p.offset_in_place(1, 1e-6, 1e-6);
    ASSERT_EQ(p.count(), 8);
    int arcs = 0;
    for (const t_my_arc& e : p.edges) {
        if (!e.is_arc)
            continue;
        ++arcs;
        // Joints at convex corners turn counter-clockwise, which is direction 0.
        EXPECT_EQ(e.direction, 0);
        EXPECT_NEAR(e.radius, 1, 1e-12);
        EXPECT_NEAR(e.sweep_angle, 90, 1e-9);
    }
    EXPECT_EQ(arcs, 4);
    p.compute_bounds();
    p.compute_area();
    EXPECT_NEAR(p.bounds.min_corner.x, -1, 1e-12);
    EXPECT_NEAR(p.bounds.min_corner.y, -1, 1e-12);
    EXPECT_NEAR(p.bounds.max_corner.x, 2, 1e-12);
    EXPECT_NEAR(p.bounds.max_corner.y, 2, 1e-12);
    EXPECT_NEAR(p.area, 5 + pi, 1e-7);
}

TEST(PolygonOffset, TangentJointsAreFollowedNotCrossed)
{
    // Each moved edge touches the joint arcs at its ends. Rounding leaves
    // such a line a hair inside the arc's circle; taken for a crossing, it
    // cut the joint some 1e-8 along its edge, leaving a joint whose angles
    // no longer match its ends.
    for (double turn : {0.0, 30.0, 45.0, 117.0, 270.0}) {
        t_my_polygon square = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Turning by several angles and moving far from the origin enlarges the rounding error in
        // the coordinates.
        square.rotate(t_real_point(0, 0), turn);
        square.translate(1000, -300);
        const std::unique_ptr<TOffsetPolygon> result = square.make_offset(1, 1e-6, 1e-6);
        ASSERT_EQ(result->count(), 8) << turn;
        for (int i = 0; i < 8; ++i) {
            const t_my_arc& e = result->edges[size_t(i)];
            if (!e.is_arc)
                continue;
            EXPECT_NEAR(e.sweep_angle, 90, 1e-9) << turn;
            const double s = degrees_to_radians(e.start_angle);
            const double t = degrees_to_radians(e.end_angle);
            // The radius is 1, so the centre plus cos and sin of each stored angle must land on
            // that edge's end vertices within 1e-9.
            EXPECT_NEAR(e.center.x + std::cos(s), result->vertices[size_t(i)].x, 1e-9) << turn;
            EXPECT_NEAR(e.center.y + std::sin(s), result->vertices[size_t(i)].y, 1e-9) << turn;
            EXPECT_NEAR(e.center.x + std::cos(t), result->vertex(i + 1).x, 1e-9) << turn;
            EXPECT_NEAR(e.center.y + std::sin(t), result->vertex(i + 1).y, 1e-9) << turn;
        }
    }
}

// Grown by 0.5, the sides x = 1 and y = 1 at the inner corner (1, 1) move to x = 1.5 and y = 1.5.
// Their crossing (1.5, 1.5) becomes a vertex between two straight edges.
TEST(PolygonOffset, ConcaveCornerBecomesTheCrossingOfItsEdges)
{
    const t_my_polygon l_shape = make_polygon({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
    const std::unique_ptr<TOffsetPolygon> result = l_shape.make_offset(0.5, 1e-6, 1e-6);
    int found = -1;
    for (int i = 0; i < result->count(); ++i)
        if (std::fabs(result->vertices[size_t(i)].x - 1.5) < 1e-9 && std::fabs(result->vertices[size_t(i)].y - 1.5) < 1e-9)
            found = i;
    ASSERT_GE(found, 0) << "no vertex where the moved edges cross";
    EXPECT_EQ(result->edge(found - 1).is_arc, 0);
    EXPECT_EQ(result->edges[size_t(found)].is_arc, 0);
    // Five convex corners keep a joint arc each; the concave one has none.
    int arcs = 0;
    for (const t_my_arc& e : result->edges)
        arcs += e.is_arc;
    EXPECT_EQ(arcs, 5);
    // Six moved sides plus five joint arcs give 11 edges.
    EXPECT_EQ(result->count(), 11);
}

// The convex arc of radius 5 should become one arc of radius 6 turning counter-clockwise. The
// concave arc turns clockwise (direction 1) and should shrink to radius 4.
TEST(PolygonOffset, ArcEdgesGrowOrShrinkByTheirTurn)
{
    struct {
        const char* name;
        t_my_polygon polygon;
        double d;
        double radius;
        int direction;
    } cases[] = {
        // A bump of radius 5 on the bottom edge, bulging outward.
        {"convex", make_polygon({{0, 0, std::tan(2 * std::asin(0.4) / 4)}, {4, 0}, {4, 4}, {0, 4}}), 1, 6, 0},
        {"concave", make_polygon({{0, 0}, {10, 0}, {10, 10}, {6, 10, -std::tan(2 * std::asin(0.4) / 4)}, {2, 10},
                                  {0, 10}}),
         1, 4, 1},
    };
    for (const auto& c : cases) {
        // direction doubles as a selector: the concave case holds its arc on edge 3, the convex
        // one on edge 0.
        ASSERT_NEAR(c.polygon.edges[c.direction ? 3 : 0].radius, 5, 1e-9) << c.name;
        const std::unique_ptr<TOffsetPolygon> result = c.polygon.make_offset(c.d, 1e-6, 1e-6);
        int matching = 0;
        for (const t_my_arc& e : result->edges)
            if (e.is_arc && std::fabs(e.radius - c.radius) < 1e-9 && e.direction == c.direction)
                ++matching;
        EXPECT_EQ(matching, 1) << c.name;
    }
}

TEST(PolygonOffset, TightConcaveArcTurnsToTheFarSideOfItsCentre)
{
    // A half-circle notch of radius 0.5 in the top edge, grown by 1: the raw
    // offset of the notch is a radius 0.5 arc turned by 180 degrees, which the
    // trace then cuts away with the rest of the notch.
    const t_my_polygon notched = make_polygon({{0, 0}, {4, 0}, {4, 3}, {2.5, 3, -1}, {1.5, 3}, {0, 3}});
    ASSERT_NEAR(notched.edges[3].radius, 0.5, 1e-12);
    const std::unique_ptr<TOffsetPolygon> result = notched.make_offset(1, 1e-6, 1e-6);
    for (const t_my_arc& e : result->edges)
        EXPECT_FALSE(e.is_arc && e.direction == 1) << "the notch should be filled";
    t_my_polygon copy(*result);
    copy.compute_bounds();
    // The top edge at y = 3 moves to 4; with the notch filled, nothing rises above 4.
    EXPECT_NEAR(copy.bounds.max_corner.y, 4, 1e-9);
}

TEST(PolygonOffset, ZeroOrTinyDistanceLeavesThePolygonAlone)
{
    // Zero, a distance below the 1e-6 tolerance, and a negative distance must each leave the ring
    // and its arc radius unchanged.
    for (double d : {0.0, 1e-7, -2.0}) {
        t_my_polygon p = make_polygon({{0, 0, 0.3}, {2, 0}, {2, 2}, {0, 2}});
        const t_my_polygon before(p);
        p.offset_in_place(d, 1e-6, 1e-6);
        EXPECT_TRUE(p.equals_within(before, 1e-12)) << d;
        EXPECT_EQ(p.edges[0].radius, before.edges[0].radius);
    }
}

// Each degenerate input must yield a straight four-vertex counter-clockwise box, which is its
// bounds grown by 1; the single point (3, 4) gives (2, 3) to (4, 5).
TEST(PolygonOffset, DegenerateOutlinesFallBackToTheGrownBox)
{
    struct {
        const char* name;
        t_my_polygon polygon;
        double min_x, min_y, max_x, max_y;
    } cases[] = {
        {"single point", make_polygon({{3, 4}}), 2, 3, 4, 5},
        {"two points", make_polygon({{0, 0}, {4, 0}}), -1, -1, 5, 1},
        {"collinear", make_polygon({{0, 0}, {2, 1}, {4, 2}}), -1, -1, 5, 3},
        {"all coincident", make_polygon({{1, 1}, {1, 1}, {1, 1}, {1, 1}}), 0, 0, 2, 2},
        {"spike", make_polygon({{0, 0}, {3, 0}, {0, 0}, {0, 3}, {0, 0}}), -1, -1, 4, 4},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TOffsetPolygon> result = c.polygon.make_offset(1, 1e-6, 1e-6);
        ASSERT_EQ(result->count(), 4) << c.name;
        for (const t_my_arc& e : result->edges)
            EXPECT_EQ(e.is_arc, 0);
        t_my_polygon box(*result);
        box.compute_bounds();
        EXPECT_NEAR(box.bounds.min_corner.x, c.min_x, 1e-9) << c.name;
        EXPECT_NEAR(box.bounds.min_corner.y, c.min_y, 1e-9) << c.name;
        EXPECT_NEAR(box.bounds.max_corner.x, c.max_x, 1e-9) << c.name;
        EXPECT_NEAR(box.bounds.max_corner.y, c.max_y, 1e-9) << c.name;
        EXPECT_GT(box.signed_area(), 0) << c.name;
    }
    // An empty polygon yields an empty result instead of a box.
    EXPECT_EQ(t_my_polygon().make_offset(1, 1e-6, 1e-6)->count(), 0);
}

TEST(PolygonOffset, ClockwiseInputIsGrownNotShrunk)
{
    // The same L shape as above, listed clockwise.
    offset_case c{"clockwise L", make_polygon({{0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}), 0.5, true};
    const std::unique_ptr<TOffsetPolygon> result = c.polygon.make_offset(c.distance, 1e-6, 1e-6);
    // The result keeps the input's clockwise order. Both rings are turned counter-clockwise before
    // the shared checker, which expects that orientation.
    EXPECT_TRUE(result->is_clockwise(1e-6));
    EXPECT_EQ(result->counter_clockwise, 0);
    t_my_polygon turned(*result);
    turned.make_counter_clockwise(1e-6);
    c.polygon.make_counter_clockwise(1e-6);
    expect_sound_offset(c, turned);
}

TEST(PolygonOffset, RemoveDegenerateEdges)
{
    // The edge from (1, 2) to (1, 2.0000001) is shorter than the 1e-6 tolerance, and (1, 0) lies
    // on a straight run.
    t_my_polygon p = make_polygon({{0, 0}, {1, 0}, {2, 0}, {2, 2, 0.4}, {1, 2}, {1, 2.0000001}, {0, 2}});
    p.edges[3].sweep_angle = 360; // an arc that closes on itself is no arc
    p.remove_degenerate_edges(1e-6, 1e-6);
    // Seven vertices must come down to four, with (2, 0) second and the straightened arc third.
    ASSERT_EQ(p.count(), 4) << "collinear middle and zero-length edge must go";
    EXPECT_EQ(p.vertices[1].x, 2);
    EXPECT_EQ(p.edges[2].is_arc, 0);
    EXPECT_NE(p.edges[2].bulge, 0) << "a straightened arc keeps its bulge";

    // A zero radius and a zero-length edge into the repeated (2, 2) both go, leaving four
    // vertices.
    t_my_polygon zero_radius = make_polygon({{0, 0}, {2, 0}, {2, 2, 0.5}, {2, 2}, {0, 2}});
    zero_radius.edges[2].radius = 0;
    zero_radius.remove_degenerate_edges(1e-6, 1e-6);
    EXPECT_EQ(zero_radius.count(), 4);

    t_my_polygon negative = make_polygon({{0, 0}, {2, 0, 0.5}, {2, 2}, {0, 2}});
    // A negated radius must come back positive.
    negative.edges[1].radius = -negative.edges[1].radius;
    negative.remove_degenerate_edges(1e-6, 1e-6);
    EXPECT_GT(negative.edges[1].radius, 0);

    // Every vertex of this ring lies on one line.
    t_my_polygon line = make_polygon({{0, 0}, {1, 0}, {2, 0}});
    line.remove_degenerate_edges(1e-6, 1e-6);
    EXPECT_GE(line.count(), 1) << "cleaning must stop before the ring is gone";
}

TEST(EdgeIntersection, SegmentAgainstArc)
{
    // A nearly full circle of radius 2 around (5, 5).
    const t_my_arc circle = arc_record(5, 5, 2, 0, 359.9999);
    t_real_point x;
    double angle = -1;
    // The fifth argument is a reference point, and the first crossing ahead of it is returned.
    // From (0, 5) along y = 5 that is (3, 5), at angle 180 on the circle.
    ASSERT_TRUE(intersect_segment_with_edge({0, 5}, {10, 5}, {}, {}, {0, 5}, circle, x, angle, 1e-6));
    EXPECT_NEAR(x.x, 3, 1e-12);
    EXPECT_NEAR(x.y, 5, 1e-12);
    EXPECT_NEAR(angle, 180, 1e-9);

    // The line y = x meets the circle at 5 ± √2 on both axes. The reference (0, 0) picks the lower
    // crossing, (6, 6) the upper one.
    ASSERT_TRUE(intersect_segment_with_edge({0, 0}, {10, 10}, {}, {}, {0, 0}, circle, x, angle, 1e-6));
    EXPECT_NEAR(x.x, 5 - std::sqrt(2), 1e-9);
    EXPECT_NEAR(x.y, 5 - std::sqrt(2), 1e-9);
    ASSERT_TRUE(intersect_segment_with_edge({0, 0}, {10, 10}, {}, {}, {6, 6}, circle, x, angle, 1e-6));
    EXPECT_NEAR(x.x, 5 + std::sqrt(2), 1e-9);

    // Tangents: a sloped line gives nothing, a horizontal one its touching point.
    EXPECT_FALSE(intersect_segment_with_edge({3, 0}, {3, 10}, {}, {}, {3, 0}, circle, x, angle, 1e-6));
    ASSERT_TRUE(intersect_segment_with_edge({0, 7}, {10, 7}, {}, {}, {0, 7}, circle, x, angle, 1e-6));
    EXPECT_NEAR(x.x, 5, 1e-9);
    EXPECT_NEAR(angle, 90, 1e-9);

    // Only crossings on the arc count.
    const t_my_arc upper = arc_record(5, 5, 2, 0, 180);
    EXPECT_FALSE(intersect_segment_with_edge({0, 4}, {10, 4}, {}, {}, {0, 4}, upper, x, angle, 1e-6));

    // A default edge is straight, so the segment given by the third and fourth arguments stands
    // for it: parallel lines never cross, and x = 4 crosses y = 0 at (4, 0).
    const t_my_arc straight;
    EXPECT_FALSE(intersect_segment_with_edge({0, 0}, {10, 0}, {0, 1}, {10, 1}, {0, 0}, straight, x, angle, 1e-6));
    ASSERT_TRUE(intersect_segment_with_edge({0, 0}, {10, 0}, {4, -1}, {4, 1}, {0, 0}, straight, x, angle, 1e-6));
    EXPECT_NEAR(x.x, 4, 1e-12);
    EXPECT_FALSE(intersect_segment_with_edge({0, 0}, {10, 0}, {4, -1}, {4, 1}, {5, 0}, straight, x, angle, 1e-6))
        << "the crossing lies behind the reference";
}

TEST(EdgeIntersection, ArcAgainstEdges)
{
    // Unit circle around the origin, starting at 270 degrees; the fifth argument is the angle on
    // it from which the search starts.
    const t_my_arc a = arc_record(0, 0, 1, 270, 180);
    t_real_point x;
    double on_a = 0, on_b = 0;

    // Touching circles: the one candidate, on both arcs.
    const t_my_arc b = arc_record(2, 0, 1, 90, 270);
    ASSERT_TRUE(intersect_arc_with_edge({}, {}, a, {}, 270, b, x, on_a, on_b, 1e-6));
    EXPECT_NEAR(x.x, 1, 1e-9);
    EXPECT_NEAR(x.y, 0, 1e-9);
    EXPECT_NEAR(on_b, 180, 1e-6);
    EXPECT_FALSE(intersect_arc_with_edge({}, {}, a, {}, 10, b, x, on_a, on_b, 1e-6)) << "already passed";

    const t_my_arc concentric = arc_record(0, 0, 2, 90, 270);
    EXPECT_FALSE(intersect_arc_with_edge({}, {}, a, {}, 270, concentric, x, on_a, on_b, 1e-6));

    // Against a straight edge: the first crossing going round from 270.
    const t_my_arc straight;
    // Going round from 270, x = 0.5 is first met at 300 degrees, where cos is 0.5 and sin is
    // -√0.75. The line y = 0.5 is met at 30 degrees, where x is √0.75, and y = 2 misses the
    // circle.
    ASSERT_TRUE(intersect_arc_with_edge({0.5, -2}, {0.5, 2}, a, {}, 270, straight, x, on_a, on_b, 1e-6));
    EXPECT_NEAR(x.x, 0.5, 1e-9);
    EXPECT_NEAR(x.y, -std::sqrt(0.75), 1e-9);
    EXPECT_NEAR(on_a, 300, 1e-6);
    ASSERT_TRUE(intersect_arc_with_edge({-2, 0.5}, {2, 0.5}, a, {}, 270, straight, x, on_a, on_b, 1e-6));
    EXPECT_NEAR(x.x, std::sqrt(0.75), 1e-9);
    EXPECT_FALSE(intersect_arc_with_edge({-2, 2}, {2, 2}, a, {}, 270, straight, x, on_a, on_b, 1e-6));
}

TEST(EdgeIntersection, PointInSegmentRange)
{
    // Distance off an axis-parallel segment does not matter, only the position along it. Against
    // the diagonal to (4, 4), the point (5, 3) is out, while a point 1e-7 off the diagonal is in.
    EXPECT_TRUE(point_in_segment_range({5, 3}, {0, 0}, {10, 0}, 1e-6));
    EXPECT_FALSE(point_in_segment_range({11, 0}, {0, 0}, {10, 0}, 1e-6));
    EXPECT_TRUE(point_in_segment_range({3, 5}, {0, 0}, {0, 10}, 1e-6));
    EXPECT_FALSE(point_in_segment_range({5, 3}, {0, 0}, {4, 4}, 1e-6));
    EXPECT_TRUE(point_in_segment_range({2, 2.0000001}, {0, 0}, {4, 4}, 1e-6));
}
