/*
 * Tests the plane geometry primitives: point rotation and triangle area, direction angles in
 * degrees, and arc edges (sweep, bulge, containment, extremes, lowest point). Bounding boxes and
 * circles are covered too, along with the circle's XML round trip. Arc direction 0 runs
 * counter-clockwise and 1 clockwise, as the sweep cases show. Several tests set fields such as
 * radius or centre by hand after arc_of, because the methods under test read those fields rather
 * than derive them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <pugixml.hpp>

#include "core/geometry/angles.h"
#include "core/geometry/bounding_box.h"
#include "core/geometry/my_arc.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/real_point.h"
#include "geometry_support.h"

namespace {

using std::numbers::pi;

t_my_arc arc_of(int direction, double start, double end)
{
    return arc_record(0, 0, 0, start, end, direction);
}

} // namespace

TEST(PlanePoints, RotationTurnsCounterClockwiseAboutTheCentre)
{
    t_polygon_vertex v(3, 1, 7);
    // (3, 1) lies 2 to the right of (1, 1). A quarter turn counter-clockwise puts it 2 above, at
    // (1, 3), and the vertex index carries through.
    rotate_point_about(v, t_real_point(1, 1), 90);
    EXPECT_NEAR(v.x, 1, 1e-12);
    EXPECT_NEAR(v.y, 3, 1e-12);
    EXPECT_EQ(v.index, 7);
    // Counter-clockwise order gives a positive value; legs 2 and 3 give twice the area, 6.
    EXPECT_GT(triangle_area_twice(0, 0, 1, 0, 0, 1), 0);
    EXPECT_DOUBLE_EQ(triangle_area_twice(0, 0, 2, 0, 0, 3), 6);
}

TEST(PlaneAngles, DirectionAngleCoversTheFullTurn)
{
    const t_real_point origin;
    struct {
        t_real_point p;
        double angle;
    } cases[] = {
        {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, 1}, 45}, {{-1, -1}, 225},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(direction_angle_of(c.p, origin), c.angle, 1e-9) << c.p.x << "," << c.p.y;
    // A point a hair below the positive x axis gives an angle just under 360, never a negative
    // one.
    const double just_below = direction_angle_of(t_real_point(1, -1e-9), origin);
    EXPECT_GE(just_below, 0);
    EXPECT_LT(just_below, 360);
    EXPECT_GT(just_below, 359.99);
    // A point slightly off the given length is clamped, not NaN.
    EXPECT_NEAR(direction_angle(t_real_point(0, 1.0000001), origin, 1), 90, 1e-6);
    // Coincident points have no direction; they must not yield NaN.
    EXPECT_EQ(direction_angle(origin, origin, 0), 0);
}

TEST(PlaneAngles, DirectionAngleKeepsItsDigitsNearTheTopAndBottom)
{
    // Points a hair's breadth before and after the top and bottom of large
    // circles far from the origin: each angle must come back to within a
    // tiny fraction of the tolerance, so that an arc's ends stay on its
    // vertices.
    for (double angle : {89.9999, 89.999999, 90.0001, 269.9999, 269.999999, 270.0001, 0.0001, 359.9999}) {
        for (double radius : {1.0, 1000.0}) {
            const t_real_point centre(-2887.99, 43.54);
            const double a = angle * pi / 180;
            const t_real_point p(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
            // The centre lies far from the origin, so the point's coordinates are large next to
            // its offset from the centre. Each angle must still come back within 1e-9 degrees.
            const double found = direction_angle(p, centre, radius);
            EXPECT_NEAR(found, angle, 1e-9) << angle << " on radius " << radius;

            t_my_arc edge;
            edge.is_arc = 1;
            edge.center = centre;
            edge.start_point = p;
            // The end point sits at 180 degrees. compute_radius and compute_angles then derive the
            // arc from its centre and two points.
            edge.end_point.set(centre.x - radius, centre.y);
            edge.compute_radius();
            edge.compute_angles();
            // Rebuilding the start point from the computed start angle must land on p within 1e-9
            // times the radius.
            const double s = edge.start_angle * pi / 180;
            EXPECT_NEAR(centre.x + radius * std::cos(s), p.x, 1e-9 * radius);
            EXPECT_NEAR(centre.y + radius * std::sin(s), p.y, 1e-9 * radius);
        }
    }
}

TEST(PlaneAngles, MirrorsAndSweeps)
{
    // Mirroring about the y axis maps a to 180 - a, brought into range: 200 gives -20, kept as
    // 340.
    EXPECT_EQ(mirror_angle_about_y_axis(30), 150);
    EXPECT_EQ(mirror_angle_about_y_axis(200), 340);
    // Mirroring about the x axis maps a to 360 - a, so 0 comes out as 360, not 0.
    EXPECT_EQ(mirror_angle_about_x_axis(0), 360);
    // Direction 1 runs clockwise: from 10 down through 0 to 350 is 20 degrees. Direction 0, from
    // 350 up to 10, is also 20.
    EXPECT_EQ(arc_sweep_between(10, 350, 1, 1e-6), 20);
    EXPECT_EQ(arc_sweep_between(350, 10, 0, 1e-6), 20);
    // Ends within the tolerance of each other mean a full circle, 360, in either direction.
    EXPECT_NEAR(arc_sweep_between(40, 40.0000001, 0, 1e-6), 360, 1e-6);
    EXPECT_NEAR(arc_sweep_between(40, 40.0000001, 1, 1e-6), 360, 1e-6);
}

TEST(ArcEdges, SweepFollowsDirection)
{
    EXPECT_EQ(arc_of(1, 10, 350).sweep_angle, 20);
    EXPECT_EQ(arc_of(0, 350, 10).sweep_angle, 20);
    // Counter-clockwise from 10 to 350 goes the long way, 340 degrees; equal start and end mean a
    // full circle.
    EXPECT_EQ(arc_of(0, 10, 350).sweep_angle, 340);
    EXPECT_EQ(arc_of(0, 45, 45).sweep_angle, 360);
    EXPECT_EQ(arc_of(1, 45, 45).sweep_angle, 360);
}

TEST(ArcEdges, FromBulgeOfAStraightEdge)
{
    // The chord runs from (0, 0) to (2, 0), and the bulge is tan(sweep / 4). A bulge of ±1 gives a
    // half circle about (1, 0). A bulge of 0.5 gives a sweep of 4·atan(0.5), about 106.26 degrees,
    // with radius 1.25 and the centre 0.75 above the chord, since 1.25² − 1² = 0.75². A positive
    // bulge runs counter-clockwise, a negative one clockwise.
    struct {
        double bulge;
        double cx, cy, radius, sweep;
        int direction;
        double start, end;
    } cases[] = {
        {1, 1, 0, 1, 180, 0, 180, 0},
        {-1, 1, 0, 1, 180, 1, 180, 0},
        {0.5, 1, 0.75, 1.25, 4 * std::atan(0.5) * 180 / pi, 0, std::atan2(-0.75, -1) * 180 / pi + 360,
         std::atan2(-0.75, 1) * 180 / pi + 360},
    };
    for (const auto& c : cases) {
        t_my_arc a;
        a.bulge = c.bulge;
        a.start_point.set(0, 0);
        a.end_point.set(2, 0);
        a.compute_from_bulge();
        EXPECT_EQ(a.is_arc, 1);
        EXPECT_NEAR(a.center.x, c.cx, 1e-9) << c.bulge;
        EXPECT_NEAR(a.center.y, c.cy, 1e-9) << c.bulge;
        EXPECT_NEAR(a.radius, c.radius, 1e-9) << c.bulge;
        EXPECT_NEAR(a.sweep_angle, c.sweep, 1e-9) << c.bulge;
        EXPECT_EQ(a.direction, c.direction) << c.bulge;
        EXPECT_NEAR(a.start_angle, c.start, 1e-9) << c.bulge;
        EXPECT_NEAR(a.end_angle, c.end, 1e-9) << c.bulge;
    }
}

TEST(ArcEdges, FromBulgeWithoutChordStaysStraight)
{
    t_my_arc a;
    a.bulge = 1;
    a.start_point.set(2, 3);
    a.end_point.set(2, 3);
    a.compute_from_bulge();
    // Start and end coincide, so there is no chord to bend; the edge stays straight and no field
    // becomes NaN.
    EXPECT_EQ(a.is_arc, 0);
    EXPECT_FALSE(std::isnan(a.radius));
    EXPECT_FALSE(std::isnan(a.center.x));
}

TEST(ArcEdges, BulgeAreaAndLength)
{
    t_my_arc half = arc_of(1, 180, 0);
    half.compute_bulge();
    // compute_bulge gives tan(sweep / 4): a half circle gives tan(45°) = 1 and a quarter gives
    // tan(22.5°).
    EXPECT_NEAR(half.bulge, 1, 1e-12);
    t_my_arc quarter = arc_of(0, 0, 90);
    quarter.compute_bulge();
    EXPECT_NEAR(quarter.bulge, std::tan(pi / 8), 1e-12);

    half.radius = 1;
    // A half circle's segment is half the disc, π·1²/2; a quarter arc of radius 2 is 2·π/2 = π
    // long.
    EXPECT_NEAR(half.segment_area(), pi / 2, 1e-12);
    quarter.radius = 2;
    EXPECT_NEAR(quarter.length(), pi, 1e-12);

    t_my_arc copy;
    half.bulge = 0.7;
    // assign copies the sweep but not the bulge: the copy's bulge stays 0 although the source
    // holds 0.7.
    copy.assign(half);
    EXPECT_EQ(copy.bulge, 0);
    EXPECT_EQ(copy.sweep_angle, half.sweep_angle);
}

TEST(ArcEdges, AngleBetweenAcrossZero)
{
    // Counter-clockwise from 300 to 30 crosses 0, so 350 and 0 both lie on the arc; a value just
    // over 360 is accepted too.
    const t_my_arc ccw = arc_of(0, 300, 30);
    for (double a : {300.0, 350.0, 360.0000001, 0.0, 30.0})
        EXPECT_TRUE(ccw.contains_angle(a, 1e-6)) << a;
    EXPECT_FALSE(ccw.contains_angle(100, 1e-6));
    EXPECT_FALSE(ccw.contains_angle(299, 1e-6));

    // Clockwise from 30 down to 300 also crosses 0, so it covers 10 and 320 but not 100.
    const t_my_arc cw = arc_of(1, 30, 300);
    for (double a : {10.0, 320.0, 30.0, 300.0})
        EXPECT_TRUE(cw.contains_angle(a, 1e-6)) << a;
    EXPECT_FALSE(cw.contains_angle(100, 1e-6));

    // From a position on the arc, and which of two angles comes first.
    EXPECT_TRUE(ccw.angle_in_arc_from(350, 10, 1e-6));
    EXPECT_FALSE(ccw.angle_in_arc_from(10, 350, 1e-6));
    EXPECT_TRUE(ccw.angle_before(350, 10, 300, 1e-6));
    EXPECT_FALSE(ccw.angle_before(10, 350, 300, 1e-6));
}

TEST(ArcEdges, ExtremeBoundsAddPassedExtremes)
{
    // A short arc over the rightmost point of the unit circle, both ways.
    const double r = 1;
    const t_real_point low(std::cos(-10 * pi / 180), std::sin(-10 * pi / 180));
    const t_real_point high(std::cos(10 * pi / 180), std::sin(10 * pi / 180));
    // The bounds are those of the endpoints, widened by each axis extreme the arc passes. Both
    // arcs pass 0 degrees, so max_x reaches the radius 1, while min_x stays at the endpoints' cos
    // 10°.
    for (int direction : {0, 1}) {
        t_my_arc a = direction == 0 ? arc_of(0, 350, 10) : arc_of(1, 10, 350);
        a.radius = r;
        double min_x, min_y, max_x, max_y;
        if (direction == 0)
            a.extreme_bounds(low, high, min_x, min_y, max_x, max_y);
        else
            a.extreme_bounds(high, low, min_x, min_y, max_x, max_y);
        EXPECT_DOUBLE_EQ(max_x, 1) << direction;
        EXPECT_NEAR(min_x, std::cos(10 * pi / 180), 1e-12);
        EXPECT_NEAR(max_y, high.y, 1e-12);
        EXPECT_NEAR(min_y, low.y, 1e-12);
    }
    // A clockwise arc from 45 down to -135 passes 0 and 270.
    t_my_arc big = arc_of(1, 45, 225);
    big.radius = 1;
    double min_x, min_y, max_x, max_y;
    // Clockwise from 45 to 225 passes 0 and 270, so max_x and min_y reach the radius. It does not
    // pass 90 or 180, so max_y and min_x come from the endpoints.
    big.extreme_bounds({std::sqrt(0.5), std::sqrt(0.5)}, {-std::sqrt(0.5), -std::sqrt(0.5)}, min_x, min_y, max_x,
                       max_y);
    EXPECT_DOUBLE_EQ(max_x, 1);
    EXPECT_DOUBLE_EQ(min_y, -1);
    EXPECT_NEAR(max_y, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(min_x, -std::sqrt(0.5), 1e-12);
}

TEST(ArcEdges, LowestPoint)
{
    // Counter-clockwise from 180 to 0 around (1, 0) dips to (1, -1).
    t_my_arc a = arc_of(0, 180, 0);
    a.center.set(1, 0);
    a.radius = 1;
    t_real_point p;
    double angle = 0;
    bool at_end = true;
    // The arc passes 270, so its lowest point lies inside it, at angle 270, and at_end is false.
    a.lowest_point({0, 0}, {2, 0}, p, angle, at_end, 1e-6);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, -1, 1e-12);
    EXPECT_EQ(angle, 270);
    EXPECT_FALSE(at_end);

    // The upper half does not dip: its lowest point is at end height.
    t_my_arc upper = arc_of(0, 0, 180);
    upper.center.set(1, 0);
    upper.radius = 1;
    // Both ends lie at height 0 and the arc never dips below them, so at_end reports the lowest
    // point at an end.
    upper.lowest_point({2, 0}, {0, 0}, p, angle, at_end, 1e-6);
    EXPECT_TRUE(at_end);

    // Rising from its start: the start point, with the start angle.
    t_my_arc rising = arc_of(0, 300, 60);
    rising.radius = 1;
    const t_real_point s(0.5, -std::sqrt(0.75)), e(0.5, std::sqrt(0.75));
    // The arc from 300 to 60 passes 0 but not 270 and rises from its start. The start is therefore
    // lowest: its own point and angle 300, with at_end false.
    rising.lowest_point(s, e, p, angle, at_end, 1e-6);
    EXPECT_EQ(p.y, s.y);
    EXPECT_EQ(angle, 300);
    EXPECT_FALSE(at_end);
}

TEST(BoundingBoxes, EmptyStateAndGrowth)
{
    t_bounding_box box;
    // On an empty box, grow_from_origin spans from (0, 0). A second call adds its sizes to the
    // maximum corner, giving (7, 4), rather than taking the larger value.
    box.grow_from_origin(5, 3);
    EXPECT_EQ(box.min_corner.x, 0);
    EXPECT_EQ(box.min_corner.y, 0);
    EXPECT_EQ(box.max_corner.x, 5);
    EXPECT_EQ(box.max_corner.y, 3);
    box.grow_from_origin(2, 1);
    EXPECT_EQ(box.max_corner.x, 7);
    EXPECT_EQ(box.max_corner.y, 4);
    EXPECT_EQ(box.width, 7);
    EXPECT_EQ(box.height, 4);

    t_bounding_box other;
    // extend_by_rect takes a corner and a size, so (1, 1) with size 2 spans to (3, 3). Adding (-1,
    // 0) with size (1, 1) widens the box to (-1, 0)-(3, 3), width 4 and height 3.
    other.extend_by_rect(1, 1, 2, 2);
    other.extend_by_size(-1, 0, t_real_point(1, 1));
    EXPECT_EQ(other.min_corner.x, -1);
    EXPECT_EQ(other.min_corner.y, 0);
    EXPECT_EQ(other.max_corner.x, 3);
    EXPECT_EQ(other.width, 4);
    EXPECT_EQ(other.height, 3);
    // 4 × 3 = 12 is less than 7 × 4 = 28.
    EXPECT_TRUE(other.has_smaller_area(box));
    EXPECT_TRUE(other.fits_inside(box, 0.5));
    EXPECT_FALSE(other.fits_inside(box, 0.4));
    EXPECT_FALSE(box.fits_inside(other, 100));
}

TEST(Circles, MeasuresAndTransforms)
{
    t_my_circle c;
    // A default circle has an all-zero box until compute_bounds runs.
    EXPECT_EQ(c.bounds.min_corner.x, 0);
    EXPECT_EQ(c.bounds.max_corner.x, 0);
    c.center.set(2, 1);
    c.radius = 1;
    c.compute_bounds();
    c.compute_area();
    EXPECT_NEAR(c.area, pi, 1e-12);
    EXPECT_EQ(c.bounds.width, 2);

    t_my_circle turned(c);
    // rotate moves only the centre: (2, 1) turned 90 degrees about the origin becomes (-1, 2),
    // while the box keeps its old values.
    turned.rotate(t_real_point(0, 0), 90);
    EXPECT_NEAR(turned.center.x, -1, 1e-12);
    EXPECT_NEAR(turned.center.y, 2, 1e-12);
    EXPECT_EQ(turned.bounds.min_corner.x, 1) << "bounds stay stale until recomputed";
    // mirror_x negates the centre's x, from -1 to 1, and it too leaves the box alone.
    turned.mirror_x();
    EXPECT_NEAR(turned.center.x, 1, 1e-12);
    EXPECT_EQ(turned.bounds.min_corner.x, 1);

    // translate shifts the box along with the centre, from (1, 0)-(3, 2) to (2, -1)-(4, 1).
    c.translate(1, -1);
    EXPECT_EQ(c.center.x, 3);
    EXPECT_EQ(c.bounds.min_corner.x, 2);
    EXPECT_EQ(c.bounds.max_corner.y, 1);
    // Kind 1 gives the centre (3, 0); kind 0 returns the point passed in.
    const t_real_point ref = c.get_reference_point(1, {9, 9});
    EXPECT_EQ(ref.x, 3);
    EXPECT_EQ(ref.y, 0);
    EXPECT_EQ(c.get_reference_point(0, {9, 9}).x, 9);

    t_my_circle near(c);
    near.center.x += 5e-7;
    // A centre 5e-7 off is within 1e-6; a radius 2e-6 off is not.
    EXPECT_TRUE(c.equals_within(near, 1e-6));
    near.radius += 2e-6;
    EXPECT_FALSE(c.equals_within(near, 1e-6));

    // The radius cannot shrink below 0.
    c.grow_radius(-5);
    EXPECT_EQ(c.radius, 0);
}

TEST(Circles, QuarterArcsStartAtTheBottom)
{
    t_my_circle c;
    c.center.set(1, 2);
    c.radius = 3;
    t_real_point points[4];
    t_my_arc edges[4];
    int count = 0;
    // The four quarter arcs run counter-clockwise from the bottom point, each ending where the
    // next starts; the last one closes back at the first point.
    c.split_into_quarter_arcs(points, edges, count);
    ASSERT_EQ(count, 4);
    const t_real_point expected[4] = {{1, -1}, {4, 2}, {1, 5}, {-2, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(points[i].x, expected[i].x);
        EXPECT_EQ(points[i].y, expected[i].y);
        EXPECT_EQ(edges[i].is_arc, 1);
        EXPECT_EQ(edges[i].direction, 0);
        EXPECT_EQ(edges[i].end_point.x, expected[(i + 1) % 4].x);
        EXPECT_EQ(edges[i].end_point.y, expected[(i + 1) % 4].y);
    }
}

TEST(Circles, XmlRoundTripComputesAreaAndBounds)
{
    t_my_circle c;
    c.center.set(1.25, -3.5);
    c.radius = 0.1234567890123;
    pugi::xml_document doc;
    c.write_xml(doc.append_child("circle"));

    t_my_circle back;
    ASSERT_TRUE(back.read_xml(doc.child("circle")));
    // Exact equality: the written text must read back to the same double. Reading also computes
    // the area and bounds.
    EXPECT_EQ(back.radius, c.radius) << "doubles must survive the file";
    EXPECT_EQ(back.center.x, 1.25);
    EXPECT_NEAR(back.area, pi * c.radius * c.radius, 1e-15);
    EXPECT_NEAR(back.bounds.min_corner.y, -3.5 - c.radius, 1e-15);

    pugi::xml_document partial;
    partial.load_string("<circle><center_x>4</center_x><center_y>5</center_y></circle>");
    t_my_circle missing;
    // Without a radius the read fails, but the centre values already read are kept.
    EXPECT_FALSE(missing.read_xml(partial.child("circle")));
    EXPECT_EQ(missing.center.x, 4);
    EXPECT_EQ(missing.center.y, 5);
}
