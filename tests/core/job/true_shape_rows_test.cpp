/*
 * Checks how part and stock rows that may carry a true shape are read, classified, copied and
 * compared. Reading a row with an outline takes length and width from the outline's extent and
 * sets kind. A row whose outline or hole is damaged drops the shape, keeps its own sizes and makes
 * read_xml report false. The array readers keep every row of a list even when one outline fails
 * and signal the failure only through a 0 result, while convert_kinds and remove_true_shapes treat
 * shaped rows differently from plain ones. A last test covers numeric text too large for a double.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <cmath>
#include <string>

#include "core/job/part_as_string.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "data_rows.h"

namespace {

using part_t = t_part_fractional_or_true_shape;
using stock_t = t_stock_fractional_or_true_shape;

// Kinds seen here are 0 with a usable outline, 1 for the angled row, and 2 for a row left without
// a shape. The triangle's extent gives 300 by 200, and the circle with third argument 600 gives
// length 1200.
TEST(TrueShapeRows, AShapeGivesTheSizeAndTheFreeShapeKind)
{
    const part_t part =
        read_row<part_t>("<length>1</length>" + shape_xml(polygon_xml({{0, 0}, {300, 0}, {150, 200}})));
    ASSERT_TRUE(part.has_shape());
    EXPECT_EQ(part.kind, 0);
    EXPECT_DOUBLE_EQ(part.length.to_double(), 300);
    EXPECT_DOUBLE_EQ(part.width.to_double(), 200);
    EXPECT_TRUE(part.is_free_shape());
    EXPECT_FALSE(part.is_linear());

    // An end angle makes it linear, shape or not.
    const part_t angled = read_row<part_t>(shape_xml(circle_xml(0, 0, 50)) + "<angle_1>45</angle_1>");
    EXPECT_EQ(angled.kind, 1);
    EXPECT_TRUE(angled.has_shape());
    EXPECT_TRUE(angled.is_linear());

    // A shape without outline is dropped; the row's own sizes count.
    const part_t dropped =
        read_row<part_t>("<length>7</length><width>8</width><shape><holes><hole>" + circle_xml(0, 0, 1) +
                         "</hole></holes></shape>");
    EXPECT_FALSE(dropped.shape);
    EXPECT_EQ(dropped.kind, 2);
    EXPECT_DOUBLE_EQ(dropped.length.to_double(), 7);

    const stock_t circle = read_row<stock_t>(shape_xml(circle_xml(100, 100, 600)));
    EXPECT_EQ(circle.kind, 0);
    EXPECT_DOUBLE_EQ(circle.length.to_double(), 1200);
    EXPECT_TRUE(circle.is_free_shape());
    EXPECT_FALSE(circle.is_rectangular());
}

// A rectangle without holes goes to the rectangular engine at step 0 or 180 but not at 45, where
// is_rectangle turns false as well. Stock has no step, so the same rectangle stays rectangular
// stock. A hole, a slanted side, an extra vertex on a straight edge and a circle each make a free
// shape, and is_free_shape is the negation of the engine test in every row.
TEST(TrueShapeRows, ShapesThatTheRectangularEngineTakes)
{
    struct Case {
        std::string shape;
        double step;
        bool for_rectangular, rectangle;
        bool stock_rectangular; // a stock item has no rotation step
    };
    const Case cases[] = {
        {shape_xml(rectangle_xml(0, 0, 600, 400)), 0, true, true, true},
        {shape_xml(rectangle_xml(0, 0, 600, 400)), 180, true, true, true},
        {shape_xml(rectangle_xml(0, 0, 600, 400)), 45, false, false, true},
        {shape_xml(rectangle_xml(0, 0, 600, 400), {circle_xml(100, 100, 10)}), 0, false, false, false},
        {shape_xml(polygon_xml({{0, 0}, {100, 0}, {150, 100}, {0, 100}})), 0, false, false, false},
        {shape_xml(polygon_xml({{0, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}})), 0, false, false, false},
        {shape_xml(circle_xml(0, 0, 100)), 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape + " step " + std::to_string(c.step));
        part_t part = read_row<part_t>(c.shape);
        part.rotation_step = c.step;
        EXPECT_EQ(part.is_for_rectangular_engine(), c.for_rectangular);
        EXPECT_EQ(part.is_rectangle(), c.rectangle);
        EXPECT_EQ(part.is_free_shape(), !c.for_rectangular);

        const stock_t item = read_row<stock_t>(c.shape);
        EXPECT_EQ(item.is_rectangular(), c.stock_rectangular);
        EXPECT_EQ(item.is_free_shape(), !c.stock_rectangular);
    }
}

// The copy owns a separate shape object and still equals the original. equals also compares
// shapes, so a hole radius of 6 differs from one of 5, and a row without a shape differs from one
// with a shape in either direction.
TEST(TrueShapeRows, CopiesAreDeepAndShapesTakePartInEquality)
{
    part_t part = read_row<part_t>(shape_xml(rectangle_xml(0, 0, 50, 50), {circle_xml(25, 25, 5)}));
    part.rotation_step = 90;
    const part_t copy(part);
    ASSERT_TRUE(copy.has_shape());
    EXPECT_NE(copy.shape.get(), part.shape.get());
    EXPECT_TRUE(copy.equals(part));
    EXPECT_EQ(copy.allow_rotation, 1); // a free shape's permission from its step

    part_t other = read_row<part_t>(shape_xml(rectangle_xml(0, 0, 50, 50), {circle_xml(25, 25, 6)}));
    other.rotation_step = 90;
    // Matching allow_rotation leaves the hole as the only difference.
    other.allow_rotation = part.allow_rotation;
    EXPECT_FALSE(other.equals(part));
    part_t plain(part);
    plain.shape.reset();
    EXPECT_FALSE(plain.equals(part));
    EXPECT_FALSE(part.equals(plain));

    t_parts_fractional_or_true_shape_array parts;
    parts.items = {part, plain};
    // Set to 0 with no shape, so convert_kinds(2) moves it to 2 while the shaped row stays 0.
    parts.items[1].kind = 0;
    parts.convert_kinds(2);
    EXPECT_EQ(parts[0].kind, 0); // a shape keeps it a free shape
    EXPECT_EQ(parts[1].kind, 2);
    // An empty material name finds the shaped row here.
    EXPECT_TRUE(parts.has_enabled_free_shape_part_of_material(my_w_string()));
    // Returns true because a shape was removed, and false on the repeat, when none is left.
    EXPECT_TRUE(parts.remove_true_shapes());
    EXPECT_FALSE(parts[0].shape);
    EXPECT_FALSE(parts.remove_true_shapes());

    t_stock_fractional_or_true_shape_array stock;
    stock.items.push_back(read_row<stock_t>(shape_xml(circle_xml(0, 0, 500))));
    // The copy carries the shape, so changing its material gives a shaped Glass item; after
    // remove_true_shapes, no free-shape Glass item is left.
    stock.items.push_back(stock[0]);
    stock[1].material = my_w_string(u"Glass");
    EXPECT_TRUE(stock[1].has_shape());
    EXPECT_TRUE(stock.has_enabled_free_shape_item_of_material(my_w_string(u"Glass")));
    stock.convert_kinds(2);
    EXPECT_EQ(stock[0].kind, 0);
    EXPECT_TRUE(stock.remove_true_shapes());
    EXPECT_FALSE(stock.has_enabled_free_shape_item_of_material(my_w_string(u"Glass")));
}

} // namespace

namespace {

// An outline whose second vertex is an arc without its centre.
const std::string kArcWithoutCentre =
    "<shape><main_shape><polygon><num_vertices>3</num_vertices>"
    "<vertex><x>0</x><y>0</y></vertex>"
    "<vertex><x>300</x><y>0</y><is_arc>1</is_arc><arc><direction>1</direction></arc></vertex>"
    "<vertex><x>150</x><y>200</y></vertex></polygon></main_shape></shape>";

// An arc vertex without its centre makes read_xml return false for both row types; the outline is
// dropped and the row keeps its own length 7, width 8 and kind 2. A hole with a vertex lacking y
// drops the outline the same way.
TEST(TrueShapeRows, AnOutlineThatStopsHalfWayIsDroppedAndReported)
{
    pugi::xml_document doc;
    const std::string row = "<row><length>7</length><width>8</width>" + kArcWithoutCentre + "</row>";
    part_t part;
    EXPECT_FALSE(part.read_xml(parse_element(doc, row, "row")));
    EXPECT_FALSE(part.shape);
    EXPECT_EQ(part.kind, 2);
    EXPECT_DOUBLE_EQ(part.length.to_double(), 7);

    stock_t item;
    EXPECT_FALSE(item.read_xml(parse_element(doc, row, "row")));
    EXPECT_FALSE(item.shape);
    EXPECT_DOUBLE_EQ(item.width.to_double(), 8);

    // A damaged hole drops the outline as well.
    const std::string holed = "<row><length>7</length><width>8</width>" +
                              shape_xml(rectangle_xml(0, 0, 600, 400),
                                        {"<polygon><num_vertices>2</num_vertices><vertex><x>1</x></vertex>"
                                         "<vertex><x>2</x><y>2</y></vertex></polygon>"}) +
                              "</row>";
    EXPECT_FALSE(part.read_xml(parse_element(doc, holed, "row")));
    EXPECT_FALSE(part.shape);
}

// Three rows, the middle one's outline cut short; whole is the same list
// with that outline intact.
std::string three_rows(bool whole)
{
    const std::string good = shape_xml(polygon_xml({{0, 0}, {300, 0}, {150, 200}}));
    // Only the middle row changes between the two lists, so any difference in the results comes
    // from its outline.
    const std::string middle = whole ? good : kArcWithoutCentre;
    return "<rows><row><label>A</label>" + good + "</row><row><label>B</label><length>7</length><width>8</width>" +
           middle + "</row><row><label>C</label><length>9</length><width>4</width></row></rows>";
}

// Each array reader returns 0 for the list with the damaged outline yet keeps all three rows. The
// damaged row keeps its own sizes, and later rows get ids by position, so C gets 2. Reading the
// whole list again into the same arrays returns 1 and leaves the count at 3, so a read replaces
// the earlier rows.
TEST(TrueShapeRows, AListWithAnOutlineCutShortFailsAndKeepsEveryRow)
{
    pugi::xml_document doc;
    t_parts_fractional_or_true_shape_array parts;
    EXPECT_EQ(parts.read_xml(parse_element(doc, three_rows(false), "rows")), 0);
    ASSERT_EQ(parts.count(), 3);
    EXPECT_TRUE(parts[0].has_shape());
    EXPECT_FALSE(parts[1].shape);
    EXPECT_DOUBLE_EQ(parts[1].length.to_double(), 7);
    EXPECT_EQ(parts[2].label, my_w_string(u"C"));
    EXPECT_EQ(parts[2].id, 2);

    t_stock_fractional_or_true_shape_array stock;
    EXPECT_EQ(stock.read_xml(parse_element(doc, three_rows(false), "rows")), 0);
    ASSERT_EQ(stock.count(), 3);
    EXPECT_FALSE(stock[1].shape);
    EXPECT_DOUBLE_EQ(stock[1].width.to_double(), 8);

    t_parts_as_string_array formulas;
    EXPECT_EQ(formulas.read_xml(parse_element(doc, three_rows(false), "rows")), 0);
    EXPECT_EQ(formulas.count(), 3);

    // The same rows undamaged read as before.
    EXPECT_EQ(parts.read_xml(parse_element(doc, three_rows(true), "rows")), 1);
    EXPECT_TRUE(parts[1].has_shape());
    EXPECT_EQ(stock.read_xml(parse_element(doc, three_rows(true), "rows")), 1);
    EXPECT_EQ(formulas.read_xml(parse_element(doc, three_rows(true), "rows")), 1);
    EXPECT_EQ(parts.count(), 3);
    EXPECT_EQ(stock.count(), 3);
}

TEST(TrueShapeRows, AnOverflowingSizeFailsLikeInfinity)
{
    // Infinite or overflowing text fails parse_text and leaves a finite value.
    for (const char* text : {"inf", "1001e308", "-1e400"}) {
        fractional_double value;
        EXPECT_FALSE(value.parse_text(text)) << text;
        EXPECT_TRUE(std::isfinite(value.to_double())) << text;
    }
    // The same text in a row size leaves length finite.
    const part_t part = read_row<part_t>("<length>1001e308</length><width>5</width>");
    EXPECT_TRUE(std::isfinite(part.length.to_double()));

    // In a plain decimal field of an outline the text fails the outline.
    std::string row = "<row>" + shape_xml(polygon_xml({{0, 0}, {300, 0}, {150, 200}})) + "</row>";
    // The replacement targets the x written as 300.000000, turning one vertex coordinate into
    // overflowing text.
    const std::string x = "<x>300.000000</x>";
    row.replace(row.find(x), x.size(), "<x>1001e308</x>");
    pugi::xml_document doc;
    part_t shaped;
    EXPECT_FALSE(shaped.read_xml(parse_element(doc, row, "row")));
    EXPECT_FALSE(shaped.shape);
}

}  // namespace
