/*
 * Tests the basic ring operations: signed area, orientation, perimeter, bounds and centroid with
 * arc edges, and reference points. Equality must ignore the starting vertex, and rotate, mirror
 * and translate must carry arc data along. A clockwise ring reversed must keep its area, and radii
 * must follow the vertices when recomputed. XML writing and reading must round-trip, and malformed
 * files must fail without leaving mismatched arrays. The third value of a make_polygon vertex is
 * the bulge of the edge leaving that vertex.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include <pugixml.hpp>

#include "core/geometry/my_polygon.h"
#include "geometry_support.h"

namespace {

using std::numbers::pi;

t_my_polygon unit_square()
{
    return make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

} // namespace

// Listing the same square clockwise keeps area at 1 but clears counter_clockwise. The perimeter is
// only read after compute_perimeter.
TEST(Polygons, AreaAndOrientation)
{
    t_my_polygon ccw = unit_square();
    EXPECT_DOUBLE_EQ(ccw.signed_area(), 1);
    EXPECT_DOUBLE_EQ(ccw.area, 1);
    EXPECT_EQ(ccw.counter_clockwise, 1);
    EXPECT_FALSE(ccw.is_clockwise(1e-6));

    t_my_polygon cw = make_polygon({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(cw.area, 1);
    EXPECT_EQ(cw.counter_clockwise, 0);
    EXPECT_TRUE(cw.is_clockwise(1e-6));

    ccw.compute_perimeter();
    EXPECT_DOUBLE_EQ(ccw.perimeter, 4);
}

// Bulge 1 adds a half disc of radius 1, so the area is 4 + pi/2 and the box reaches y = -1. Bulge
// -1 cuts the half disc out instead, and the box stays at y = 0. The perimeter swaps the bottom
// chord of 2 for a half circle of pi, giving 6 + pi.
TEST(Polygons, ArcEdgesCountInAreaAndBounds)
{
    // The 2 x 2 square whose bottom edge is a half circle around (1, 0).
    const t_my_polygon out = make_polygon({{0, 0, 1}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_NEAR(out.area, 4 + pi / 2, 1e-9);
    EXPECT_NEAR(out.bounds.min_corner.y, -1, 1e-9);
    EXPECT_NEAR(out.bounds.max_corner.x, 2, 1e-9);
    EXPECT_NEAR(out.bounds.max_corner.y, 2, 1e-9);

    const t_my_polygon in = make_polygon({{0, 0, -1}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_NEAR(in.area, 4 - pi / 2, 1e-9);
    EXPECT_NEAR(in.bounds.min_corner.y, 0, 1e-9);
    EXPECT_NEAR(in.bounds.min_corner.x, 0, 1e-9);

    t_my_polygon p(out);
    p.compute_perimeter();
    EXPECT_NEAR(p.perimeter, 6 + pi, 1e-9);
}

TEST(Polygons, CentroidIncludesArcSegments)
{
    EXPECT_NEAR(unit_square().centroid().x, 0.5, 1e-12);
    EXPECT_NEAR(unit_square().centroid().y, 0.5, 1e-12);

    // A full circle of radius 2 around (5, 5) made of two half circles: the
    // chords cancel, so only the arcs place the centroid.
    const t_my_polygon circle = make_polygon({{7, 5, 1}, {3, 5, 1}});
    EXPECT_NEAR(circle.area, 4 * pi, 1e-9);
    EXPECT_NEAR(circle.centroid().x, 5, 1e-9);
    EXPECT_NEAR(circle.centroid().y, 5, 1e-9);

    // A square with a half disc below: the disc's centroid lies 4r/(3 pi) under its chord.
    const t_my_polygon bump = make_polygon({{0, 0, 1}, {2, 0}, {2, 2}, {0, 2}});
    const double disc = pi / 2;
    // The square has area 4 with centroid y 1, and the half disc has area pi/2 with centroid y
    // -4/(3 pi). Their weighted mean is (4 - 2/3)/(4 + pi/2) ≈ 0.598.
    EXPECT_NEAR(bump.centroid().y, (4 * 1 + disc * (-4 / (3 * pi))) / (4 + disc), 1e-9);
    EXPECT_NEAR(bump.centroid().x, 1, 1e-9);
}

// A ring of zero area falls back to the centre of its bounds instead of dividing by zero. For (1,
// 3) to (5, 3) that is (3, 3), and an empty ring gives x = 0.
TEST(Polygons, CentroidOfAZeroAreaRingIsTheCentreOfItsBounds)
{
    const t_my_polygon rings[] = {
        make_polygon({{0, 0}, {2, 2}, {4, 4}}),
        make_polygon({{1, 3}, {5, 3}}),
        make_polygon({{2, 2}, {2, 2}, {2, 2}}),
    };
    const t_real_point centres[] = {{2, 2}, {3, 3}, {2, 2}};
    for (int i = 0; i < 3; ++i) {
        const t_real_point c = rings[i].centroid();
        EXPECT_FALSE(std::isnan(c.x) || std::isnan(c.y)) << i;
        EXPECT_NEAR(c.x, centres[i].x, 1e-12) << i;
        EXPECT_NEAR(c.y, centres[i].y, 1e-12) << i;
    }
    EXPECT_EQ(t_my_polygon().centroid().x, 0);
}

TEST(Polygons, ReferencePoints)
{
    t_my_polygon tri = make_polygon({{0, 0}, {3, 0}, {0, 3}});
    const t_real_point given(7, 8);
    // Codes 0 and 5 both return the given point. Code 1 gives x = 1.5, the middle of the 0 to 3
    // extent, and code 2 gives (1, 1), the triangle's centroid.
    EXPECT_EQ(tri.get_reference_point(0, given).x, 7);
    EXPECT_EQ(tri.get_reference_point(5, given).y, 8);
    EXPECT_NEAR(tri.get_reference_point(1, given).x, 1.5, 1e-12);
    EXPECT_NEAR(tri.get_reference_point(2, given).x, 1, 1e-12);
    EXPECT_NEAR(tri.get_reference_point(2, given).y, 1, 1e-12);
}

TEST(Polygons, EqualityIgnoresTheStartingVertex)
{
    const t_my_polygon a = make_polygon({{0, 0, 0.5}, {2, 0}, {2, 1}, {0, 1}});
    const t_my_polygon shifted = make_polygon({{2, 1}, {0, 1}, {0, 0, 0.5}, {2, 0}});
    // Rings that differ only by a cyclic shift compare equal both ways, while reversed vertex
    // order does not.
    EXPECT_TRUE(a.equals_within(shifted, 1e-6));
    EXPECT_TRUE(shifted.equals_within(a, 1e-6));

    const t_my_polygon reversed = make_polygon({{0, 1}, {2, 1}, {2, 0}, {0, 0}});
    EXPECT_FALSE(make_polygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}}).equals_within(reversed, 1e-6));

    // A changed radius still compares equal, but a dropped arc or a moved centre does not.
    t_my_polygon other_radius(a);
    other_radius.edges[0].radius += 3;
    EXPECT_TRUE(a.equals_within(other_radius, 1e-6));
    t_my_polygon straight(a);
    straight.edges[0].is_arc = 0;
    EXPECT_FALSE(a.equals_within(straight, 1e-6));
    t_my_polygon moved_centre(a);
    moved_centre.edges[0].center.y += 0.01;
    EXPECT_FALSE(a.equals_within(moved_centre, 1e-6));

    EXPECT_TRUE(t_my_polygon().equals_within(t_my_polygon(), 1e-6));
}

TEST(Polygons, RotateTurnsArcData)
{
    // An arc from 350 to 10 degrees around the origin, as the right edge of a ring.
    const double c = std::cos(10 * pi / 180), s = std::sin(10 * pi / 180);
    // Bulge tan(20°/4) gives a 20-degree arc on the unit circle from 350 to 10 degrees. A
    // 90-degree turn moves it to 80 to 100 and the vertex (c, -s) to (s, c).
    t_my_polygon p = make_polygon({{c, -s, std::tan(20 * pi / 180 / 4)}, {c, s}, {-1, 0}});
    ASSERT_EQ(p.edges[0].is_arc, 1);
    EXPECT_NEAR(p.edges[0].start_angle, 350, 1e-9);
    p.rotate(t_real_point(0, 0), 90);
    EXPECT_NEAR(p.edges[0].start_angle, 80, 1e-9);
    EXPECT_NEAR(p.edges[0].end_angle, 100, 1e-9);
    EXPECT_NEAR(p.edges[0].center.x, 0, 1e-12);
    EXPECT_NEAR(p.vertices[0].x, s, 1e-12);
    EXPECT_NEAR(p.vertices[0].y, c, 1e-12);
    EXPECT_NEAR(p.edges[0].end_point.x, -s, 1e-12);
    EXPECT_NEAR(p.edges[2].start_point.x, 0, 1e-12) << "straight edges keep their data";
}

TEST(Polygons, MirrorFlipsArcsAndAngles)
{
    t_my_polygon p = make_polygon({{0, 0, 1}, {2, 0}, {2, 2}, {0, 2}});
    // Negating x makes the lower half circle run clockwise around (-1, 0), from angle 0 to 180
    // through 270.
    p.mirror_x();
    EXPECT_EQ(p.vertices[1].x, -2);
    EXPECT_EQ(p.edges[0].direction, 1);
    EXPECT_NEAR(p.edges[0].center.x, -1, 1e-12);
    EXPECT_NEAR(p.edges[0].start_angle, 0, 1e-9);
    EXPECT_NEAR(p.edges[0].end_angle, 180, 1e-9);
    // The mirrored ring runs clockwise; its area with the arc stays.
    EXPECT_TRUE(p.is_clockwise(1e-6));
    EXPECT_NEAR(std::fabs(p.signed_area()), 4 + pi / 2, 1e-9);

    t_my_polygon q = make_polygon({{0, 0, 1}, {2, 0}, {2, 2}, {0, 2}});
    // Negating y puts the arc above the x axis: clockwise from 180 to 360 through 90.
    q.mirror_y();
    EXPECT_EQ(q.edges[0].direction, 1);
    EXPECT_NEAR(q.edges[0].end_angle, 360, 1e-9);
    EXPECT_NEAR(std::fabs(q.signed_area()), 4 + pi / 2, 1e-9);
}

TEST(Polygons, TranslateMovesEverything)
{
    t_my_polygon p = make_polygon({{0, 0, 1}, {2, 0}, {2, 2}, {0, 2}});
    // Vertices, arc centres, arc end points and bounds all move by (10, -1).
    p.translate(10, -1);
    EXPECT_EQ(p.vertices[2].x, 12);
    EXPECT_EQ(p.edges[0].center.x, 11);
    EXPECT_EQ(p.edges[0].center.y, -1);
    EXPECT_EQ(p.edges[0].end_point.x, 12);
    EXPECT_NEAR(p.bounds.min_corner.y, -2, 1e-9);
}

TEST(Polygons, MakeCounterClockwiseReversesArcs)
{
    // Clockwise triangle A, B, C whose edge A-B is a clockwise arc.
    t_my_polygon p = make_polygon({{0, 2, -0.3}, {2, 0}, {0, 0}});
    ASSERT_TRUE(p.is_clockwise(1e-6));
    const t_my_arc ab = p.edges[0];
    ASSERT_EQ(ab.direction, 1);
    const double area = p.area;
    // Reversal lists the vertices as (0, 0), (2, 0), (0, 2). The arc from A to B becomes edges[1]
    // from B to A with its angles swapped and direction 0, while its centre, radius, sweep and
    // index stay.
    p.make_counter_clockwise(1e-6);
    EXPECT_EQ(p.counter_clockwise, 1);
    EXPECT_FALSE(p.is_clockwise(1e-6));
    EXPECT_EQ(p.vertices[0].x, 0);
    EXPECT_EQ(p.vertices[0].y, 0);
    EXPECT_EQ(p.vertices[1].x, 2);
    EXPECT_EQ(p.vertices[2].y, 2);
    const t_my_arc& ba = p.edges[1];
    EXPECT_EQ(ba.is_arc, 1);
    EXPECT_EQ(ba.direction, 0);
    EXPECT_EQ(ba.start_angle, ab.end_angle);
    EXPECT_EQ(ba.end_angle, ab.start_angle);
    EXPECT_EQ(ba.center.x, ab.center.x);
    EXPECT_EQ(ba.radius, ab.radius);
    EXPECT_EQ(ba.sweep_angle, ab.sweep_angle);
    EXPECT_EQ(ba.start_point.x, 2);
    EXPECT_EQ(p.edges[1].index, ab.index);
    p.compute_area();
    EXPECT_NEAR(p.area, area, 1e-12);

    // A ring of two half circles has chords that cancel: its arcs say it
    // already runs counter-clockwise, so it is left alone.
    t_my_polygon circle = make_polygon({{7, 5, 1}, {3, 5, 1}});
    circle.make_counter_clockwise(1e-6);
    EXPECT_EQ(circle.vertices[0].x, 7);
    EXPECT_EQ(circle.edges[0].direction, 0);
}

TEST(Polygons, AxisParallelRectangle)
{
    struct {
        t_my_polygon p;
        bool rectangle;
    } cases[] = {
        {make_polygon({{0, 0}, {0, 1}, {2, 1}, {2, 0}}), true},
        {make_polygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}}), true},
        {make_polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}), false},
        {make_polygon({{0, 0, 0.2}, {2, 0}, {2, 1}, {0, 1}}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.p.is_axis_parallel_rectangle(1e-6), c.rectangle);
    t_my_polygon turned = make_polygon({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    turned.rotate(t_real_point(0, 0), 1);
    EXPECT_FALSE(turned.is_axis_parallel_rectangle(1e-6));
}

TEST(Polygons, RecomputeArcRadiiFollowsTheStartVertex)
{
    // With the centre at (1, 0), moving the start vertex to (-1, 0) makes the radius 2 whatever
    // value was stored.
    t_my_polygon p = make_polygon({{0, 0, 1}, {2, 0}, {2, 2}, {0, 2}});
    p.edges[0].radius = 9;
    p.vertices[0].set(-1, 0, 0);
    p.recompute_arc_radii(1e-6);
    EXPECT_NEAR(p.edges[0].radius, 2, 1e-12);
}

TEST(PolygonXml, RoundTripKeepsVerticesArcsAndDigits)
{
    t_my_polygon p = make_polygon({{0.1, 0.2, 0.75}, {2.000000001, 0}, {2, 2}, {0, 2}});
    p.edges[2].bulge = 0.25; // a straight edge known only by its bulge
    pugi::xml_document doc;
    p.write_xml(doc.append_child("polygon"));
    // A bulge element is written only for vertices with a nonzero bulge: the third vertex has one
    // and the second does not.
    EXPECT_EQ(std::string(doc.child("polygon").child_value("num_vertices")), "4");
    EXPECT_TRUE(doc.child("polygon").child("vertex").next_sibling("vertex").next_sibling("vertex").child("bulge"));
    EXPECT_FALSE(doc.child("polygon").child("vertex").next_sibling("vertex").child("bulge"));

    t_my_polygon back;
    ASSERT_TRUE(back.read_xml(doc.child("polygon")));
    ASSERT_EQ(back.count(), 4);
    // 2.000000001 must read back exactly, so the written text keeps enough digits.
    EXPECT_EQ(back.vertices[1].x, 2.000000001);
    EXPECT_EQ(back.edges[0].is_arc, 1);
    EXPECT_EQ(back.edges[0].direction, p.edges[0].direction);
    EXPECT_EQ(back.edges[0].center.x, p.edges[0].center.x);
    EXPECT_EQ(back.edges[0].center.y, p.edges[0].center.y);
    EXPECT_EQ(back.edges[1].is_arc, 0);
    // The straight edge with a bulge comes back as an arc, and the area
    // counts it.
    EXPECT_EQ(back.edges[2].is_arc, 1);
    t_my_polygon expected(p);
    expected.recompute_arcs(1e-6);
    expected.compute_area();
    EXPECT_NEAR(back.area, expected.area, 1e-9);
    // p's area was computed before edges[2] got its bulge, so the reread ring, which counts that
    // arc, is larger.
    EXPECT_GT(back.area, p.area);
}

TEST(PolygonXml, FileRadiusGivesWayToTheVertices)
{
    pugi::xml_document doc;
    doc.load_string(R"(<polygon><num_vertices>3</num_vertices>
        <vertex><x>0</x><y>0</y><is_arc>1</is_arc><arc><direction>0</direction><center_x>1</center_x>
            <center_y>0</center_y><radius>7</radius><start_angle>1</start_angle><end_angle>2</end_angle>
            <sweep_angle>3</sweep_angle></arc></vertex>
        <vertex><x>2</x><y>0</y></vertex><vertex><x>1</x><y>3</y></vertex></polygon>)");
    t_my_polygon p;
    ASSERT_TRUE(p.read_xml(doc.child("polygon")));
    // The file's radius of 7 and its angles give way to the vertices and centre: radius 1, start
    // 180, sweep 180. The area is the triangle's 3 plus a half disc of pi/2.
    EXPECT_NEAR(p.edges[0].radius, 1, 1e-12);
    EXPECT_NEAR(p.edges[0].start_angle, 180, 1e-9);
    EXPECT_NEAR(p.edges[0].sweep_angle, 180, 1e-9);
    EXPECT_NEAR(p.area, 3 + pi / 2, 1e-9);
    EXPECT_NEAR(p.bounds.min_corner.y, -1, 1e-9);
}

TEST(PolygonXml, BadFilesReadSafely)
{
    struct {
        const char* text;
        bool ok;
        int count;
    } cases[] = {
        {"<p/>", true, 0},
        {"<p><vertex><x>1</x><y>1</y></vertex></p>", true, 0},
        {"<p><num_vertices>3</num_vertices><vertex><x>0</x><y>0</y></vertex>"
         "<vertex><x>1</x><y>0</y></vertex></p>",
         false, 0},
        {"<p><num_vertices>-2</num_vertices><vertex><x>0</x><y>0</y></vertex></p>", false, 0},
        {"<p><num_vertices>2000000000</num_vertices><vertex><x>0</x><y>0</y></vertex></p>", false, 0},
        {"<p><num_vertices>99999999999999999999</num_vertices></p>", false, 0},
        {"<p><num_vertices>2</num_vertices><vertex><x>0</x><y>0</y></vertex><vertex><x>1</x></vertex></p>",
         false, 2},
        {"<p><num_vertices>1</num_vertices><vertex><x>0</x><y>0</y><is_arc>1</is_arc>"
         "<arc><direction>0</direction></arc></vertex></p>",
         false, 1},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.text));
        // Each case starts from a filled square to show what a failed read leaves behind.
        t_my_polygon p = unit_square();
        EXPECT_EQ(p.read_xml(doc.first_child()), c.ok) << c.text;
        EXPECT_EQ(p.count(), c.count) << c.text;
        // Whatever the outcome, vertices and edges must stay the same size.
        EXPECT_EQ(p.vertices.size(), p.edges.size());
    }
}
