/*
 * Tests the free-shape result sheet t_solution_any and its TPieceAny pieces: layout comparison,
 * XML writing and reading, area and nesting counts, conversion back to job parts and stock, and
 * the statistics built from sheets. The helpers build outlines from XML fragments and compute
 * bounds and area right after reading. result_sheet gives a 1000 x 500 sheet holding a circular
 * defect, a framed piece with a square hole and a piece lying in that hole. Most tests copy that
 * sheet, change one field and check the outcome.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/results/result_statistics.h"
#include "core/results/solution_any.h"
#include "data_rows.h"
#include "xml_checks.h"

namespace {

TBaseShape outline(const std::string& xml)
{
    pugi::xml_document doc;
    TBaseShape shape;
    shape.read_xml(parse_element(doc, "<o>" + xml + "</o>", "o"));
    // Bounds and area are computed after reading, so the shapes carry them before the tests
    // compare or nest them.
    shape.compute_bounds();
    shape.compute_area();
    return shape;
}

t_hole_any hole(const std::string& xml)
{
    t_hole_any h;
    h.shape = outline(xml);
    return h;
}

TPieceAny square_piece(double x, double y, double size, const char16_t* label = u"")
{
    TPieceAny p;
    p.shape = outline(rectangle_xml(x, y, x + size, y + size));
    p.label = my_w_string(label);
    p.offset_x = x;
    p.offset_y = y;
    return p;
}

// A 1000 x 500 sheet with a defect, a framed piece and a piece in its hole.
t_solution_any result_sheet()
{
    t_solution_any s;
    s.main_shape = outline(rectangle_xml(0, 0, 1000, 500));
    s.holes = {hole(circle_xml(900, 400, 20))};
    // The label holds XML special characters and a non-ASCII letter, so the round trip below shows
    // they survive escaping.
    TPieceAny frame = square_piece(0, 0, 300, u"Frame <1> & \"ü\"");
    frame.holes = {hole(rectangle_xml(50, 50, 250, 250))};
    frame.customer = my_w_string(u"Kunde");
    frame.rotated_angle = 90;
    frame.mirrored = 0;
    frame.color = 0x112233;
    frame.price = 4.5;
    frame.id = 0;
    s.pieces = {frame, square_piece(100, 100, 100, u"Inner")};
    s.pieces[1].id = 1;
    s.material = my_w_string(u"Glas 4mm");
    s.label = my_w_string(u"Platte 7");
    s.trim = 10;
    s.id = 3;
    s.quantity = 2;
    s.priority = 1;
    s.area_covered = 100000;
    s.solution_cost = 12.5;
    s.sheet_price = 25;
    s.sheet_area = 500000;
    return s;
}

TEST(FreeShapeResults, SameLayoutAndPieceEquality)
{
    const t_solution_any a = result_sheet();
    // Each check copies the shared sheet, applies one change and compares the result with a
    // tolerance of 1e-6.
    const auto same = [&](auto change) {
        t_solution_any b = a;
        change(b);
        return a.same_layout(b, 1e-6);
    };
    // Covered area, quantity, ids, prices and a piece's offset_x may differ while the layout still
    // matches, because the outline itself is not moved.
    EXPECT_TRUE(same([](auto& b) {
        b.area_covered = 1;
        b.quantity = 7;
        b.id = 9;
        b.sheet_price = 1;
        b.pieces[0].offset_x = 77;
        b.pieces[0].price = 1;
        b.pieces[0].id = 5;
    }));
    // Piece order matters, and text such as labels and material is compared case by case.
    EXPECT_FALSE(same([](auto& b) { std::swap(b.pieces[0], b.pieces[1]); }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[0].label = my_w_string(u"frame"); }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[0].color = 0; }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[0].mirrored = 1; }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[0].holes[0].allow_parts_inside = 1; }));
    // A shift of 0.001 is far above the 1e-6 tolerance, so the outlines no longer match.
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].shape.translate(0.001, 0); }));
    EXPECT_FALSE(same([](auto& b) { b.holes.clear(); }));
    EXPECT_FALSE(same([](auto& b) { b.solution_cost = 12.6; }));
    EXPECT_FALSE(same([](auto& b) { b.material = my_w_string(u"glas 4mm"); }));
}

TEST(FreeShapeResults, XmlRoundTripKeepsTheStoredFields)
{
    t_solution_any s = result_sheet();
    s.holes[0].index = 4;
    s.holes[0].allow_parts_inside = 1;
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("sheet_true_shape");
    s.write_xml(element);
    EXPECT_STREQ(element.child("holes").child("count").text().get(), "1");

    t_solution_any back;
    ASSERT_TRUE(back.read_xml(element));
    ASSERT_EQ(back.num_pieces(), 2);
    ASSERT_EQ(back.num_holes(), 1);
    EXPECT_EQ(back.holes[0].index, -1); // the holes' flags and values are not stored
    // The flag is set again by hand so that the layout check can pass, which shows same_layout
    // looks at it.
    back.holes[0].allow_parts_inside = 1;
    EXPECT_TRUE(back.same_layout(s, 1e-6));
    EXPECT_EQ(back.quantity, 2);
    EXPECT_EQ(back.id, 3);
    EXPECT_EQ(back.priority, 1);
    EXPECT_EQ(back.area_covered, 100000);
    EXPECT_EQ(back.sheet_price, 25);
    // sheet_area was 500000 before writing but reads back as 0, while sheet_price keeps 25.
    EXPECT_EQ(back.sheet_area, 0);
    EXPECT_EQ(back.label.to_utf8().str(), "Platte 7");
    const TPieceAny& frame = back.pieces[0];
    EXPECT_EQ(frame.label.to_utf8().str(), "Frame <1> & \"ü\"");
    EXPECT_EQ(frame.customer.to_utf8().str(), "Kunde");
    EXPECT_EQ(frame.offset_x, 0);
    EXPECT_EQ(back.pieces[1].offset_y, 100);
    EXPECT_EQ(frame.price, 4.5);
    EXPECT_EQ(frame.id, 0);
    EXPECT_EQ(frame.num_holes(), 1);
    EXPECT_EQ(frame.area, 0); // recomputed by the engine
}

TEST(FreeShapeResults, ReadersOfIncompleteElements)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(("<a><pieces/></a><b><main_shape>" + circle_xml(0, 0, 5) +
                                 "</main_shape><trim>3</trim></b><c><main_shape/><pieces><x/></pieces></c>"
                                 "<p><mirrored></mirrored></p><q><mirrored>1</mirrored><color>5</color></q>")
                                    .c_str()));
    t_solution_any s;
    // Element a has pieces but no main_shape, and b has a main_shape but no pieces; both fail,
    // though b's trim and circle still land on s.
    EXPECT_FALSE(s.read_xml(doc.child("a")));
    EXPECT_FALSE(s.read_xml(doc.child("b")));
    EXPECT_EQ(s.trim, 3);
    EXPECT_TRUE(s.main_shape.circle != nullptr);
    // c passes with an empty main_shape and a pieces element whose only child is not a piece,
    // which leaves no pieces, no holes and id -1.
    EXPECT_TRUE(s.read_xml(doc.child("c")));
    EXPECT_EQ(s.num_pieces(), 0);
    EXPECT_EQ(s.num_holes(), 0);
    EXPECT_EQ(s.id, -1);

    TPieceAny p;
    p.read_xml(doc.child("p"));
    EXPECT_EQ(p.mirrored, 0);
    // An empty mirrored element reads as 0, and an absent color reads as 16777215, which is
    // 0xFFFFFF.
    EXPECT_EQ(p.color, 16777215);
    EXPECT_EQ(p.id, -1);
    p.read_xml(doc.child("q"));
    EXPECT_EQ(p.mirrored, 1);
    EXPECT_EQ(p.color, 5);
}

TEST(FreeShapeResults, HoleCountsNeverOutrunTheElements)
{
    const std::string c = circle_xml(0, 0, 1);
    // The count read is capped by the hole elements present: 1000000 with one hole gives 1, 1 with
    // two holes gives 1, a negative or missing count gives 0, and 2 with one empty hole element
    // still gives 2.
    const struct {
        std::string holes;
        int expected;
    } cases[] = {
        {"<holes><count>1000000</count><hole>" + c + "</hole></holes>", 1},
        {"<holes><count>1</count><hole>" + c + "</hole><hole>" + c + "</hole></holes>", 1},
        {"<holes><count>-3</count><hole>" + c + "</hole></holes>", 0},
        {"<holes><hole>" + c + "</hole></holes>", 0},
        {"<holes><count>2</count><hole>" + c + "</hole><hole/></holes>", 2},
    };
    for (const auto& k : cases) {
        pugi::xml_document doc;
        pugi::xml_node element = parse_element(
            doc, "<s><main_shape>" + c + "</main_shape>" + k.holes + "<pieces><piece>" + k.holes +
                     "</piece></pieces></s>",
            "s");
        t_solution_any s;
        ASSERT_TRUE(s.read_xml(element));
        EXPECT_EQ(s.num_holes(), k.expected) << k.holes;
        // The same rule holds for the sheet's holes and for a piece's holes.
        EXPECT_EQ(s.pieces[0].num_holes(), k.expected) << k.holes;
    }
}

TEST(FreeShapeResults, NetAreaTakesTheHolesOff)
{
    TPieceAny p = square_piece(0, 0, 10);
    p.holes = {hole(circle_xml(3, 3, 1)), hole(circle_xml(7, 7, 1))};
    compute_net_area_of_shape_with_holes(p);
    // The 10 x 10 square has area 100, and two unit circles take off 2π, about 6.283.
    EXPECT_NEAR(p.area, 100, 1e-9);
    EXPECT_NEAR(p.net_area, 100 - 2 * std::numbers::pi, 1e-9);

    TPieceAny empty;
    // A piece with no outline and one empty hole gets 0 for both areas.
    empty.holes.resize(1);
    compute_net_area_of_shape_with_holes(empty);
    EXPECT_EQ(empty.area, 0);
    EXPECT_EQ(empty.net_area, 0);
}

TEST(FreeShapeResults, PiecesInsideHoles)
{
    t_solution_any s;
    TPieceAny host = square_piece(0, 0, 300);
    host.holes = {hole(rectangle_xml(50, 50, 250, 250))};
    TPieceAny middle = square_piece(60, 60, 180);
    middle.holes = {hole(rectangle_xml(80, 80, 220, 220))};
    TPieceAny inner = square_piece(100, 100, 100);
    // Sticks out of the host's hole by 1.5 tolerances on one side: still in.
    TPieceAny grazing = square_piece(49.99985, 100, 100);
    // As wide as the hole and a little more: out, however little.
    TPieceAny wide = square_piece(50, 50, 200.00001);
    TPieceAny no_outline;
    TPieceAny holes_without_outline = square_piece(1000, 1000, 10);
    holes_without_outline.holes.resize(2);
    s.pieces = {host, middle, inner, grazing, wide, no_outline, holes_without_outline};
    // The tolerance is 1e-4, and grazing sticks out by 0.00015.
    s.count_pieces_inside_holes(1e-4);
    // middle lies in the host's hole and counts 1, inner lies in middle's hole inside the host's
    // and counts 2, and pieces without an outline count 0.
    const int expected[] = {0, 1, 2, 1, 0, 0, 0};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(s.pieces[i].enclosing_piece_count, expected[i]) << i;
}

TEST(FreeShapeResults, ConversionsToPartsAndStock)
{
    t_parts_fractional_or_true_shape_array parts;
    parts.items.resize(2);
    parts[1].label = my_w_string(u"Star");
    parts[1].kind = 2;
    parts[1].id = 1;
    TPieceAny piece;
    t_part_fractional_or_true_shape part;
    part.label = my_w_string(u"untouched");
    // Ids -1 and 2 fall outside the two parts, so to_part fails and leaves part untouched.
    for (int id : {-1, 2}) {
        piece.id = id;
        EXPECT_FALSE(piece.to_part(part, parts));
        EXPECT_EQ(part.label.to_utf8().str(), "untouched");
    }
    piece.id = 1;
    EXPECT_TRUE(piece.to_part(part, parts));
    EXPECT_EQ(part.label.to_utf8().str(), "Star");
    // kind comes out as 0 although the source part has kind 2.
    EXPECT_EQ(part.kind, 0);
    EXPECT_TRUE(piece.belongs_to_part(parts[1]));

    t_stock_fractional_or_true_shape_array inventory;
    inventory.items.resize(4);
    inventory[3].label = my_w_string(u"Sheet 3");
    inventory[3].id = 17;
    t_solution_any sheet;
    t_stock_fractional_or_true_shape item;
    sheet.id = 4;
    // sheet.id indexes the inventory: 4 is past the four items, while 3 picks the last one, whose
    // id comes out as 3 and not the stored 17.
    EXPECT_FALSE(sheet.to_stock_item(item, inventory));
    sheet.id = 3;
    EXPECT_TRUE(sheet.to_stock_item(item, inventory));
    EXPECT_EQ(item.label.to_utf8().str(), "Sheet 3");
    EXPECT_EQ(item.id, 3);
}

TEST(FreeShapeResults, StatisticsOfFreeShapeSheets)
{
    t_solution_any a = result_sheet();
    t_solution_any b = result_sheet();
    b.material = my_w_string(u"Other");
    b.main_shape = outline(circle_xml(0, 0, 10));
    t_material_utilization_array_any entries;
    // Reserving nothing still lets add_sheet grow the list.
    entries.reserve(0);
    entries.add_sheet(a);
    entries.add_sheet(b);
    entries.add_sheet(a);
    // Sheets are grouped by material, so the second a joins the first and the list has two
    // entries.
    ASSERT_EQ(entries.count(), 2);
    // Each a adds quantity 2 x area_covered 100000, and there are two of them, giving 400000
    // against a stock of 2 x 2 x 500000, which is 20 percent.
    EXPECT_DOUBLE_EQ(entries[0].size_of_parts.to_double(), 2 * 2 * 100000.0);
    EXPECT_DOUBLE_EQ(entries[0].size_of_stock.to_double(), 2 * 2 * 500000.0);
    // b's stock is the circle of radius 10, 100π, times quantity 2.
    EXPECT_NEAR(entries[1].size_of_stock.to_double(), 2 * std::numbers::pi * 100, 1e-9);
    EXPECT_EQ(entries[0].count_parts, 8);
    EXPECT_EQ(entries[0].price_of_stock, 100);
    EXPECT_EQ(entries[0].price_of_parts, 50);
    entries.compute_percentages();
    EXPECT_DOUBLE_EQ(entries[0].size_of_parts_percent, 20);

    t_totals_any totals;
    totals.sum_entries(entries);
    // The totals add b's 4 pieces to a's 8, giving 12, and b's small circle lifts the overall
    // percentage above 20.
    EXPECT_EQ(totals.count_parts, 12);
    EXPECT_GT(totals.size_of_parts_percent, 20);
}

TEST(FreeShapeResults, ListDeletesItsSheets)
{
    t_list_of_sheets_any list;
    // append_owned takes pointers made with new; clear empties the list, resets grouped and leaves
    // it usable again.
    list.append_owned(new t_solution_any(result_sheet()));
    list.append_owned(new t_solution_any());
    list.grouped = 1;
    list.clear();
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.grouped, 0);
    list.append_owned(new t_solution_any(result_sheet()));
}

TEST(FreeShapeResults, MirroredMarkReadsBackAsItWasWritten)
{
    // Values above 0 read as set, while 0, negative, non-numeric or empty values read as not set.
    expect_flags_read_back_as_written<TPieceAny>("", {"mirrored"},
                                                 {{"0", 0}, {"1", 1}, {"2", 1}, {"-1", 0}, {"x", 0}, {"", 0}},
                                                 [](const TPieceAny& piece) { return std::vector<int>{piece.mirrored}; });
}

} // namespace
