/*
 * Tests TBaseShape, which holds at most one outline for normal use, a polygon or a circle behind
 * an owning pointer, along with t_hole_any and t_shape_with_list_of_holes. The tests cover deep
 * copies, equality within a tolerance, transforms on the held outline, and XML round trips through
 * pugixml. Helpers build a square or a circle, and shape_text wraps hole XML into a shape whose
 * main outline is a circle of radius 5.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/geometry/base_shape.h"
#include "core/geometry/hole_any.h"
#include "core/geometry/point_fractional.h"
#include "core/geometry/shape_with_list_of_holes.h"
#include "geometry_support.h"
#include "xml_checks.h"

namespace {

// An axis-aligned square with one corner at the origin and side size.
TBaseShape polygon_shape(double size)
{
    TBaseShape s;
    s.polygon = std::make_unique<t_my_polygon>(make_polygon({{0, 0}, {size, 0}, {size, size}, {0, size}}));
    return s;
}

// The circle touches both axes. Bounds are computed so that get_bounds has something to return.
TBaseShape circle_shape(double radius)
{
    TBaseShape s;
    s.circle = std::make_unique<t_my_circle>();
    s.circle->radius = radius;
    s.circle->center.set(radius, radius);
    s.circle->compute_bounds();
    return s;
}

const char* shape_text(const char* holes)
{
    // The text is kept in one static string, so the returned pointer holds only until the next
    // call. Each caller parses it at once.
    static std::string text;
    text = std::string("<shape><main_shape><circle><center_x>0</center_x><center_y>0</center_y>"
                       "<radius>5</radius></circle></main_shape>") +
           holes + "</shape>";
    return text.c_str();
}

// Both holes have radius 1 and lie inside the main circle: hole_a is centred at (1, 1) and hole_b
// at (-2, 0).
constexpr const char* hole_a =
    "<hole><circle><center_x>1</center_x><center_y>1</center_y><radius>1</radius></circle></hole>";
constexpr const char* hole_b =
    "<hole><circle><center_x>-2</center_x><center_y>0</center_y><radius>1</radius></circle></hole>";

} // namespace

TEST(BaseShapes, CopiesAreDeepAndHoldOneOutline)
{
    TBaseShape holder = polygon_shape(2);
    const TBaseShape circle = circle_shape(1);
    // Assigning a circle drops the polygon that was held.
    holder.assign(circle);
    EXPECT_FALSE(holder.polygon);
    ASSERT_TRUE(holder.circle);
    // The held circle is a new object, not shared with the source.
    EXPECT_NE(holder.circle.get(), circle.circle.get());

    TBaseShape copy(polygon_shape(3));
    // Editing the copy's vertex 1, which is (3, 0), must leave the source untouched.
    TBaseShape other(copy);
    other.polygon->vertices[1].x = 99;
    EXPECT_EQ(copy.polygon->vertices[1].x, 3);

    // Assigning a shape to itself keeps its outline.
    copy.assign(copy);
    EXPECT_TRUE(copy.polygon);
    // Assigning an empty shape clears the one held.
    copy.assign(TBaseShape());
    EXPECT_TRUE(copy.is_empty());
}

TEST(BaseShapes, EqualityNeedsOutlinesOfOneKind)
{
    // A square and a circle with the same bounds still differ.
    EXPECT_FALSE(polygon_shape(2).equals_within(circle_shape(1), 1e-6));
    EXPECT_FALSE(circle_shape(1).equals_within(polygon_shape(2), 1e-6));
    // Two empty shapes are never equal.
    EXPECT_FALSE(TBaseShape().equals_within(TBaseShape(), 1e-6));
    EXPECT_TRUE(circle_shape(1).equals_within(circle_shape(1), 1e-6));
    EXPECT_TRUE(polygon_shape(2).equals_within(polygon_shape(2), 1e-6));
    // The sizes differ by 0.1, far beyond the 1e-6 tolerance.
    EXPECT_FALSE(polygon_shape(2).equals_within(polygon_shape(2.1), 1e-6));
}

TEST(BaseShapes, OperationsActOnTheOutlineHeld)
{
    // With no outline held, each operation does nothing and bounds stay null.
    TBaseShape empty;
    empty.rotate({0, 0}, 90);
    empty.translate(1, 1);
    empty.mirror_x();
    empty.compute_area();
    empty.compute_bounds();
    EXPECT_EQ(empty.get_bounds(), nullptr);

    TBaseShape c = circle_shape(1);
    // The centre moves from (1, 1) to (3, 1).
    c.translate(2, 0);
    c.compute_area();
    EXPECT_EQ(c.circle->center.x, 3);
    // The bounds returned point into the held circle.
    EXPECT_EQ(c.get_bounds(), &c.circle->bounds);

    TBaseShape p = polygon_shape(2);
    // Mirroring negates y, so the square's y range 0 to 2 becomes -2 to 0. Bounds are recomputed
    // before they are read.
    p.mirror_y();
    p.compute_bounds();
    EXPECT_EQ(p.get_bounds()->min_corner.y, -2);
}

TEST(BaseShapes, XmlForms)
{
    TBaseShape c = circle_shape(1.5);
    pugi::xml_document doc;
    c.write_xml(doc.append_child("shape"));
    TBaseShape back;
    ASSERT_TRUE(back.read_xml(doc.child("shape")));
    ASSERT_TRUE(back.circle);
    EXPECT_TRUE(back.circle->equals_within(*c.circle, 1e-12));
    // The written circle never had its area computed, so reading must fill it in.
    EXPECT_NE(back.circle->area, 0);

    TBaseShape p = polygon_shape(2);
    pugi::xml_document pdoc;
    p.write_xml(pdoc.append_child("shape"));
    // back still holds a circle from the read above.
    ASSERT_TRUE(back.read_xml(pdoc.child("shape")));
    EXPECT_FALSE(back.circle) << "reading frees what was held";
    ASSERT_TRUE(back.polygon);
    EXPECT_TRUE(back.polygon->equals_within(*p.polygon, 1e-9));

    pugi::xml_document none;
    // An unknown child is not an error and leaves the shape empty.
    EXPECT_TRUE(back.read_xml(parse(none, "<shape><other/></shape>")));
    EXPECT_TRUE(back.is_empty());
    EXPECT_EQ(back.get_bounds(), nullptr);

    // Both children: both are read, and the polygon leads.
    pugi::xml_document both;
    ASSERT_TRUE(back.read_xml(parse(both, "<s><circle><center_x>0</center_x><center_y>0</center_y><radius>9"
                                          "</radius></circle><polygon><num_vertices>3</num_vertices>"
                                          "<vertex><x>0</x><y>0</y></vertex><vertex><x>1</x><y>0</y></vertex>"
                                          "<vertex><x>0</x><y>1</y></vertex></polygon></s>")));
    ASSERT_TRUE(back.polygon && back.circle);
    // When both outlines are read, bounds come from the polygon.
    EXPECT_EQ(back.get_bounds(), &back.polygon->bounds);
}

TEST(Holes, EqualityLooksAtOutlineAndNestingOnly)
{
    // Equality ignores index, second_flag, value_a and value_b, but allow_parts_inside counts.
    t_hole_any a;
    a.shape = polygon_shape(1);
    t_hole_any b;
    b.assign(a);
    b.index = 7;
    b.second_flag = 1;
    b.value_a = 3;
    b.value_b = 4;
    EXPECT_TRUE(a.equals_within(b, 1e-6));
    b.allow_parts_inside = 1;
    EXPECT_FALSE(a.equals_within(b, 1e-6));

    t_hole_any round;
    round.shape = circle_shape(1);
    t_hole_any round_too;
    round_too.assign(round);
    EXPECT_TRUE(round.equals_within(round_too, 1e-6));
    EXPECT_FALSE(round.equals_within(a, 1e-6));
    // As with base shapes, two empty holes are not equal.
    EXPECT_FALSE(t_hole_any().equals_within(t_hole_any(), 1e-6));
    EXPECT_EQ(t_hole_any().index, -1);
}

TEST(TrueShapes, ReadingAndComparing)
{
    // Each shape is read from its own document, and shape_text is parsed right after each call
    // because its buffer is reused.
    pugi::xml_document d1, d2, d3, d4, d5;
    const std::string ab = std::string("<holes>") + hole_a + hole_b + "</holes>";
    const std::string ba = std::string("<holes>") + hole_b + hole_a + "</holes>";
    t_shape_with_list_of_holes in_order, same_order, other_order, no_list, empty_list;
    ASSERT_TRUE(in_order.read_xml(parse(d1, shape_text(ab.c_str()))));
    ASSERT_TRUE(same_order.read_xml(parse(d2, shape_text(ab.c_str()))));
    ASSERT_TRUE(other_order.read_xml(parse(d3, shape_text(ba.c_str()))));
    ASSERT_TRUE(no_list.read_xml(parse(d4, shape_text(""))));
    ASSERT_TRUE(empty_list.read_xml(parse(d5, shape_text("<holes/>"))));

    EXPECT_TRUE(in_order.has_holes());
    EXPECT_EQ(in_order.holes->count, 2);
    EXPECT_TRUE(in_order.equals(same_order));
    // Holes are compared in list order, so swapping them breaks equality.
    EXPECT_FALSE(in_order.equals(other_order));
    EXPECT_FALSE(no_list.holes);
    EXPECT_FALSE(no_list.has_holes());
    EXPECT_TRUE(no_list.equals(no_list));
    // A shape with no holes list differs from one whose list is empty, in both directions.
    EXPECT_FALSE(no_list.equals(empty_list));
    EXPECT_FALSE(empty_list.equals(no_list));
    EXPECT_TRUE(empty_list.equals(empty_list));
    EXPECT_FALSE(empty_list.has_holes());
    EXPECT_FALSE(in_order.equals(empty_list));
}

TEST(TrueShapes, HoleCountInTheFileSizesNothing)
{
    // The list holds the "hole" elements present, whatever count stands beside them.
    for (const char* count : {"-3", "1", "2147483647"}) {
        // Counts of -3, 1 and 2147483647 are all ignored, and the list holds the two hole elements
        // actually present.
        const std::string holes = std::string("<holes><count>") + count + "</count>" + hole_a + hole_b + "</holes>";
        pugi::xml_document doc;
        t_shape_with_list_of_holes s;
        ASSERT_TRUE(s.read_xml(parse(doc, shape_text(holes.c_str()))));
        ASSERT_TRUE(s.holes);
        EXPECT_EQ(s.holes->count, 2) << count;
    }
}

TEST(TrueShapes, WithoutMainShapeCopiesAndComparesSafely)
{
    pugi::xml_document doc;
    t_shape_with_list_of_holes headless;
    // With no main_shape element, the main shape stays null, unlike a default-built object.
    ASSERT_TRUE(headless.read_xml(parse(doc, (std::string("<shape><holes>") + hole_a + "</holes></shape>").c_str())));
    EXPECT_FALSE(headless.main_shape);
    EXPECT_TRUE(headless.has_holes());

    // Copying keeps the main shape null and copies the holes list.
    const t_shape_with_list_of_holes copy(headless);
    EXPECT_FALSE(copy.main_shape);
    ASSERT_TRUE(copy.holes);
    EXPECT_EQ(copy.holes->count, 1);
    EXPECT_TRUE(copy.equals(headless));

    t_shape_with_list_of_holes whole;
    pugi::xml_document full;
    ASSERT_TRUE(whole.read_xml(parse(full, shape_text(""))));
    // Equality fails in both directions when only one side has a main shape.
    EXPECT_FALSE(whole.equals(headless));
    EXPECT_FALSE(headless.equals(whole));
}

TEST(TrueShapes, CopiesAreDeep)
{
    pugi::xml_document doc;
    t_shape_with_list_of_holes original;
    ASSERT_TRUE(original.read_xml(parse(doc, shape_text((std::string("<holes>") + hole_a + "</holes>").c_str()))));
    t_shape_with_list_of_holes copy(original);
    // shape_of_node reaches the shape of the first hole through the list head.
    t_list_of_base_shapes::shape_of_node(copy.holes->head)->circle->radius = 3;
    copy.main_shape->circle->radius = 8;
    EXPECT_EQ(t_list_of_base_shapes::shape_of_node(original.holes->head)->circle->radius, 1);
    EXPECT_EQ(original.main_shape->circle->radius, 5);
    EXPECT_FALSE(copy.equals(original));

    // Copy-assignment makes the shapes equal again.
    copy = original;
    EXPECT_TRUE(copy.equals(original));
    // Clearing leaves both pointers null.
    copy.clear();
    EXPECT_FALSE(copy.main_shape);
    EXPECT_FALSE(copy.holes);

    // A default-built object owns an empty main shape and an empty holes list, not null pointers.
    const t_shape_with_list_of_holes fresh;
    ASSERT_TRUE(fresh.main_shape);
    EXPECT_TRUE(fresh.main_shape->is_empty());
    ASSERT_TRUE(fresh.holes);
    EXPECT_EQ(fresh.holes->count, 0);
}

TEST(TrueShapes, PointOfExactNumbersStartsAtZero)
{
    const t_point_fractional p;
    EXPECT_TRUE(p.x.is_zero());
    EXPECT_TRUE(p.y.is_zero());
    // Zero is held as 0/1.
    EXPECT_EQ(p.x.denominator, 1);
}
