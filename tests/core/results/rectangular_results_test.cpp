/*
 * Exercises the rectangular result types: a sheet layout with its pieces, cuts and wastes, and a
 * list of such sheets that can fold matching layouts into one counted entry and spread them out
 * again. Small builders make rectangles and cuts from corner strings, and one fixed two-piece
 * layout is the base that most tests copy and change. The tests cover layout comparison within a
 * tolerance, grouping and expanding counts with their bound, writing and reading XML including
 * older element forms, rounding to fractions, garbage waste, conversion to part and stock records,
 * and adding trims around a finished layout.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <string>

#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_2d.h"
#include "xml_checks.h"

namespace {

// Sets both corners from decimal or fraction strings and derives the size from them, so length and
// width always agree with the corners; e.g. 504,0 to 1004,300 gives length 500 and width 300.
void place(t_rect_fractional& rect, const char* x1, const char* y1, const char* x2, const char* y2)
{
    rect.top_x = frac(x1);
    rect.top_y = frac(y1);
    rect.bottom_x = frac(x2);
    rect.bottom_y = frac(y2);
    rect.length = rect.bottom_x - rect.top_x;
    rect.width = rect.bottom_y - rect.top_y;
}

t_piece_fractional_2d piece(const char* x1, const char* y1, const char* x2, const char* y2,
                            const char16_t* label = u"")
{
    t_piece_fractional_2d p;
    place(p, x1, y1, x2, y2);
    p.label = my_w_string(label);
    return p;
}

// A cut takes the two ends of its line, not a rectangle, so no size is derived; every cut built
// here has a blade thickness of 4, the same as the gap left between the pieces of the layout
// below.
t_cut_fractional cut(const char* x1, const char* y1, const char* x2, const char* y2, int level = 0)
{
    t_cut_fractional c;
    c.top_x = frac(x1);
    c.top_y = frac(y1);
    c.bottom_x = frac(x2);
    c.bottom_y = frac(y2);
    c.thickness = frac("4");
    c.level = level;
    return c;
}

t_waste_fractional_2d waste(const char* x1, const char* y1, const char* x2, const char* y2)
{
    t_waste_fractional_2d w;
    place(w, x1, y1, x2, y2);
    return w;
}

// A 2800 x 2070 sheet with two pieces, two cuts and a waste.
t_solution_fractional_2d layout()
{
    t_solution_fractional_2d s;
    s.sheet.length = frac("2800");
    s.sheet.width = frac("2070");
    s.sheet.material = my_w_string(u"MDF");
    // The far corner of the sheet is set to its size, because the trim tests check that both grow
    // together.
    s.sheet.bottom_x = s.sheet.length;
    s.sheet.bottom_y = s.sheet.width;
    // Piece B starts at 504: the 500 end of piece A plus the 4 wide cut between them.
    s.pieces = {piece("0", "0", "500", "300", u"A"), piece("504", "0", "1004", "300", u"B")};
    // The vertical cut between the pieces is level 1 and the full-width cut under them is level 0,
    // so the cross cut comes first; adding trims later raises both levels.
    s.cuts = {cut("500", "0", "500", "300", 1), cut("0", "300", "2800", "300", 0)};
    s.cuts_relative = {cut("500", "0", "500", "300", 1)};
    // The rest of the sheet below the horizontal cut, starting at 300 + 4 for the blade.
    s.wastes = {waste("0", "304", "2800", "2070")};
    s.quantity = 1;
    return s;
}

// Shows a rectangle as top corner, dash, bottom corner, e.g. "10,10-510,310", so one string check
// covers all four coordinates and prints them on failure.
std::string rect_text(const t_rect_fractional& r)
{
    return text_of(r.top_x) + "," + text_of(r.top_y) + "-" + text_of(r.bottom_x) + "," + text_of(r.bottom_y);
}

// Same form as rect_text with the cut level appended, e.g. "6,0-6,2090 L0".
std::string cut_text(const t_cut_fractional& c)
{
    return text_of(c.top_x) + "," + text_of(c.top_y) + "-" + text_of(c.bottom_x) + "," + text_of(c.bottom_y) + " L" +
           std::to_string(c.level);
}

// same_layout treats pieces and cuts as sets compared within a tolerance; labels, ids, grinding,
// edge bands, cut ends, sheet grain and sheet trim must match, while wastes, relative cuts, count,
// cut length and prices do not matter.
TEST(RectangularResults, SameLayoutMatchesPiecesAndCutsInAnyOrder)
{
    const t_solution_fractional_2d a = layout();
    const auto same = [&](auto change) {
        t_solution_fractional_2d b = a;
        change(b);
        // Both directions are checked so that a one-sided match, such as two pieces of one layout
        // matching the same piece of the other, cannot pass.
        return a.same_layout(b, 1e-6) && b.same_layout(a, 1e-6);
    };
    EXPECT_TRUE(same([](auto& b) {
        std::swap(b.pieces[0], b.pieces[1]);
        std::swap(b.cuts[0], b.cuts[1]);
    }));
    EXPECT_TRUE(same([](auto& b) {
        b.wastes.clear();
        b.cuts_relative.clear();
        b.quantity = 4;
        b.cut_length = frac("9");
        b.pieces[0].price = 3;
    }));
    // A shift of 0.0000005 lies inside the 1e-6 tolerance; 0.000002 lies outside it.
    EXPECT_TRUE(same([](auto& b) { b.pieces[1].top_x = frac("504.0000005"); }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].top_x = frac("504.000002"); }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].label = my_w_string(u"b"); }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].id = 5; }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].grinding.top_thick = frac("1"); }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].edge_band.top_name = my_w_string(u"Oak"); }));
    EXPECT_FALSE(same([](auto& b) { b.cuts[0].bottom_y = frac("301"); }));
    EXPECT_FALSE(same([](auto& b) { b.sheet.grain = 1; }));
    EXPECT_FALSE(same([](auto& b) { b.sheet.trim.top_thick = frac("1"); }));
    // Two pieces at one place cannot both match the same piece.
    EXPECT_FALSE(same([](auto& b) { b.pieces[1] = b.pieces[0]; }));
}

TEST(RectangularResults, GroupedCountsSaturate)
{
    t_list_of_sheets_2d list;
    for (int i = 0; i < 2; ++i) {
        t_solution_fractional_2d* sheet = new t_solution_fractional_2d(layout());
        // 2147483647 is the largest int, so adding the two counts would overflow; the merged count
        // is expected to stop at that value.
        sheet->quantity = 2147483647;
        list.append_owned(sheet);
    }
    list.group_identical_sheets();
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.at(0)->quantity, 2147483647);
}

TEST(RectangularResults, GroupingAndExpandingKeepEverySheet)
{
    t_list_of_sheets_2d list;
    for (int i = 0; i < 3; ++i)
        list.append_owned(new t_solution_fractional_2d(layout()));
    // The return value counts entries that stand for more than one sheet, not merges: three copies
    // fold into one entry of count 3, giving 1.
    EXPECT_EQ(list.group_identical_sheets(), 1);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.at(0)->quantity, 3);
    // Expanding replaces an entry of count n by n entries of count 1 and reports whether anything
    // changed.
    EXPECT_TRUE(list.expand_repeated_sheets());
    ASSERT_EQ(list.count, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.at(i)->quantity, 1);
    // grouped holds how many entries still stand for more than one sheet.
    EXPECT_EQ(list.grouped, 0);
    // Nothing is left to spread, so the second call returns false and the list stays at 3.
    EXPECT_FALSE(list.expand_repeated_sheets());
    EXPECT_EQ(list.count, 3);

    // No two layouts match, but one sheet stands for two.
    list.clear();
    list.append_owned(new t_solution_fractional_2d(layout()));
    t_solution_fractional_2d* other = new t_solution_fractional_2d(layout());
    other->sheet.label = my_w_string(u"other");
    other->quantity = 2;
    list.append_owned(other);
    // other is counted because its count is 2, even though nothing merged.
    EXPECT_EQ(list.group_identical_sheets(), 1);
    EXPECT_EQ(list.count, 2);

    // A grouped sheet made equal to an earlier one brings its whole count.
    other->sheet.label = my_w_string();
    // With the label cleared, other matches the first sheet, so its count 2 is added to the first
    // sheet's 1.
    EXPECT_EQ(list.group_identical_sheets(), 1);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.at(0)->quantity, 1 + 2);

    // A sheet of count 0 still stands for one.
    t_solution_fractional_2d* zero = new t_solution_fractional_2d(layout());
    zero->quantity = 0;
    list.append_owned(zero);
    list.group_identical_sheets();
    // 3 from before plus 1 for the sheet of count 0.
    EXPECT_EQ(list.at(0)->quantity, 4);

    EXPECT_TRUE(list.expand_repeated_sheets());
    EXPECT_EQ(list.count, 4);

    // The kept sheet of count 0 stands for one as well.
    list.clear();
    for (int quantity : {0, 1}) {
        t_solution_fractional_2d* s = new t_solution_fractional_2d(layout());
        s->quantity = quantity;
        list.append_owned(s);
    }
    list.group_identical_sheets();
    ASSERT_EQ(list.count, 1);
    // The kept first sheet has count 0 but is taken as 1, so 1 + 1 = 2.
    EXPECT_EQ(list.at(0)->quantity, 2);
    list.clear();
    EXPECT_EQ(list.count, 0);
}

TEST(RectangularResults, ExpandingStopsAtTheBoundAndKeepsTheRestGrouped)
{
    // A damaged count before an ordinary one: the huge sheet stays one
    // grouped entry, the next one still spreads.
    t_list_of_sheets_2d list;
    t_solution_fractional_2d* huge = new t_solution_fractional_2d(layout());
    // 2000000000 copies would go far past max_expanded_sheets, so this entry is left grouped.
    huge->quantity = 2000000000;
    list.append_owned(huge);
    t_solution_fractional_2d* three = new t_solution_fractional_2d(layout());
    three->quantity = 3;
    list.append_owned(three);

    // Expanding still returns true because the second entry spread into three sheets.
    EXPECT_TRUE(list.expand_repeated_sheets());
    ASSERT_EQ(list.count, 1 + 3);
    EXPECT_EQ(list.at(0)->quantity, 2000000000);
    EXPECT_EQ(list.at(1)->quantity, 1);
    EXPECT_EQ(list.grouped, 1);

    // Exactly filling the bound is allowed; one more copy is not.
    for (int extra : {0, 1}) {
        list.clear();
        t_solution_fractional_2d* first = new t_solution_fractional_2d(layout());
        // With extra 0 the two entries need exactly max_expanded_sheets sheets; with extra 1 they
        // need one more, so the first entry stays grouped and the list stays at 2.
        first->quantity = t_list_of_sheets_2d::max_expanded_sheets - 1 + extra;
        list.append_owned(first);
        list.append_owned(new t_solution_fractional_2d(layout()));
        list.expand_repeated_sheets();
        EXPECT_EQ(list.count, extra == 0 ? t_list_of_sheets_2d::max_expanded_sheets : 2) << extra;
        EXPECT_EQ(list.grouped, extra) << extra;
    }
}

// Writes each sheet of a list as a sheet element, reads them back into a new list, and checks that
// layout, piece, sheet, waste and cut fields and the totals come back.
TEST(RectangularResults, ListRoundTripThroughXml)
{
    t_list_of_sheets_2d list;
    t_solution_fractional_2d* first = new t_solution_fractional_2d(layout());
    t_piece_fractional_2d& p = first->pieces[0];
    p.id = 7;
    p.grain = 255; // none
    p.allow_rotation = 255;
    p.rotated = 1;
    p.color = 0xABCDEF;
    // Quotes, angle brackets, an ampersand and a non-ASCII letter make sure the customer text
    // survives the XML form unchanged.
    p.customer = my_w_string(u"Kunde \"<&>\" ü");
    p.edge_band = t_edge_bands_4_edges_type(u"Eiche", u"", u"", u"Buche");
    p.edge_band.top_thick = frac("2");
    p.grinding.left_thick = frac("0 1/32");
    p.price = 2.5;
    p.mass = 1.25;
    first->pieces[1].grain = 2;
    first->sheet.grain = 255;
    first->sheet.trim.set_all(frac("10 1/4"));
    first->sheet.sheet_price = 49.9;
    first->sheet.priority = 3;
    first->sheet.id = 2;
    first->sheet.label = my_w_string(u"Platte <1>");
    first->wastes[0].label = my_w_string(u"Rest");
    first->wastes[0].is_trim = 1;
    first->wastes[0].trim.bottom_thick = frac("5");
    first->cuts[0].position = 17;
    first->size_of_parts = frac("300000");
    first->garbage_waste = frac("12.5");
    first->waste_surface = frac("4944800");
    first->cut_length = frac("3100");
    first->cut_waste = frac("1 1/2");
    first->solution_cost = 17.25;
    first->mass = frac("8.5");
    first->quantity = 2;
    first->accepted = 1;
    first->num_trims = 4;
    list.append_owned(first);
    t_solution_fractional_2d* second = new t_solution_fractional_2d();
    second->sheet.length = frac("1000");
    second->sheet.width = frac("500");
    second->quantity = 1;
    list.append_owned(second);

    pugi::xml_document doc;
    pugi::xml_node results = doc.append_child("results");
    for (int i = 0; i < list.count; ++i)
        list.at(i)->write_xml(results.append_child("sheet"));
    // A grain of 255 is written as -1; reading -1 gives 255 again.
    EXPECT_STREQ(results.first_child().child("pieces").first_child().child("grain").text().get(), "-1");

    t_list_of_sheets_2d back;
    for (pugi::xml_node element : results.children("sheet")) {
        auto* sheet = new t_solution_fractional_2d();
        EXPECT_TRUE(sheet->read_xml(element));
        back.append_owned(sheet);
    }
    ASSERT_EQ(back.count, 2);
    const t_solution_fractional_2d& r = *back.at(0);
    // Matching the original layout within 1e-6 shows that pieces, cuts and sheet came back.
    EXPECT_TRUE(r.same_layout(*first, 1e-6));
    const t_piece_fractional_2d& q = r.pieces[0];
    EXPECT_EQ(q.id, 7);
    EXPECT_EQ(q.grain, 255);
    EXPECT_EQ(q.allow_rotation, 255);
    EXPECT_EQ(q.rotated, 1);
    EXPECT_EQ(q.color, 0xABCDEF);
    EXPECT_EQ(q.customer.to_utf8().str(), p.customer.to_utf8().str());
    EXPECT_EQ(text_of(q.edge_band.top_thick), "2");
    EXPECT_EQ(q.price, 2.5);
    EXPECT_EQ(q.mass, 1.25);
    EXPECT_EQ(r.pieces[1].grain, 2);
    EXPECT_EQ(r.sheet.grain, 255);
    EXPECT_EQ(text_of(r.sheet.trim.right_thick), "10 1/4");
    EXPECT_EQ(r.sheet.sheet_price, 49.9);
    EXPECT_EQ(r.sheet.id, 2);
    EXPECT_EQ(text_of(r.sheet.bottom_x), "2800");
    EXPECT_EQ(r.wastes[0].label.to_utf8().str(), "Rest");
    EXPECT_EQ(r.wastes[0].is_trim, 1);
    EXPECT_EQ(text_of(r.wastes[0].trim.bottom_thick), "5");
    EXPECT_EQ(r.cuts[0].position, 17);
    EXPECT_EQ(r.cuts[0].level, 1);
    ASSERT_EQ(r.num_cuts_relative(), 1);
    EXPECT_EQ(text_of(r.garbage_waste), "12.5");
    EXPECT_EQ(text_of(r.waste_surface), "4944800");
    EXPECT_EQ(text_of(r.cut_waste), "1 1/2");
    EXPECT_EQ(r.solution_cost, 17.25);
    EXPECT_EQ(text_of(r.mass), "8.5");
    EXPECT_EQ(r.quantity, 2);
    // accepted and num_trims are not restored: set to 1 and 4 before writing, both read back as 0.
    EXPECT_EQ(r.accepted, 0);
    EXPECT_EQ(r.num_trims, 0);
    // A default-built sheet with only a size also comes back, with no pieces.
    EXPECT_TRUE(back.at(1)->same_layout(*second, 1e-6));
    EXPECT_EQ(back.at(1)->num_pieces(), 0);
}

// Element a holds the sheet size directly, b nests a sheet element, and c uses a board element
// with trim_left; each form must fill the same fields.
TEST(RectangularResults, ReadersOfOlderAndHandWrittenElements)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        "<a><length>2800</length><width>2070</width><mass_of_parts>4</mass_of_parts><num_pieces>5</num_pieces>"
        "<pieces><piece><length>1</length></piece></pieces></a>"
        "<b><sheet><length>10</length><grain></grain></sheet><mass>2</mass><mass_of_parts>4</mass_of_parts></b>"
        "<c><board><grain>-1</grain><trim_left>3</trim_left></board><pieces>"
        "<piece><grain>255</grain><allow_rotation>-1</allow_rotation><rotated>1</rotated></piece>"
        "<piece><grain>1</grain><manually_rotated>-1</manually_rotated><allow_rotation>0</allow_rotation></piece>"
        "</pieces></c>"));
    t_solution_fractional_2d a;
    ASSERT_TRUE(a.read_xml(doc.child("a")));
    EXPECT_EQ(text_of(a.sheet.length), "2800");
    EXPECT_EQ(text_of(a.sheet.width), "2070");
    // With no mass element, mass_of_parts gives the mass; num_pieces of 5 is ignored and the count
    // comes from the one piece element.
    EXPECT_EQ(text_of(a.mass), "4");
    ASSERT_EQ(a.num_pieces(), 1);
    // Defaults of a piece element: grain 0, rotation unset, id none.
    EXPECT_EQ(a.pieces[0].grain, 0);
    EXPECT_EQ(a.pieces[0].allow_rotation, 255);
    EXPECT_EQ(a.pieces[0].id, -1);
    EXPECT_EQ(a.pieces[0].color, 0xFFFFFF);

    t_solution_fractional_2d b;
    b.read_xml(doc.child("b"));
    EXPECT_EQ(text_of(b.sheet.length), "10");
    // An empty grain element reads as 255.
    EXPECT_EQ(b.sheet.grain, 255);
    // When both are present, mass is taken over mass_of_parts.
    EXPECT_EQ(text_of(b.mass), "2");

    t_solution_fractional_2d c;
    c.read_xml(doc.child("c"));
    // A board grain of -1 reads as 255, matching the written form.
    EXPECT_EQ(c.sheet.grain, 255);
    EXPECT_EQ(text_of(c.sheet.trim.left_thick), "3");
    ASSERT_EQ(c.num_pieces(), 2);
    EXPECT_EQ(c.pieces[0].grain, 255);
    // allow_rotation -1 also reads as 255.
    EXPECT_EQ(c.pieces[0].allow_rotation, 255);
    EXPECT_EQ(c.pieces[0].rotated, 1);
    EXPECT_EQ(c.pieces[1].grain, 1);
    EXPECT_EQ(c.pieces[1].manually_rotated, 0) << "a mark is set only by a value above 0";
    EXPECT_EQ(c.pieces[1].allow_rotation, 0);
}

TEST(RectangularResults, RoundValuesGivesMixedFractions)
{
    t_solution_fractional_2d s = layout();
    s.sheet.length = frac("12.75");
    s.pieces[0].grinding.top_thick = frac("0.0625");
    s.cuts_relative[0].thickness = frac("0.125");
    s.wastes[0].trim.left_thick = frac("0.5");
    s.size_of_parts = frac("100.00390625"); // 1/256: kept only on d * d
    s.waste_surface = frac("100.5");
    s.cut_length = frac("3.25");
    s.garbage_waste = frac("0.3");
    // Rounding to sixteenths shows lengths as mixed fractions, e.g. 12.75 becomes "12 3/4" and
    // 0.0625 "0 1/16"; areas such as size_of_parts are rounded to 1/(16 × 16) = 1/256, so
    // 100.00390625 keeps its 1/256.
    s.round_values(16);
    EXPECT_EQ(text_of(s.sheet.length), "12 3/4");
    EXPECT_EQ(text_of(s.pieces[0].grinding.top_thick), "0 1/16");
    EXPECT_EQ(text_of(s.cuts_relative[0].thickness), "0 1/8");
    EXPECT_EQ(text_of(s.wastes[0].trim.left_thick), "0 1/2");
    EXPECT_EQ(text_of(s.cut_length), "3 1/4");
    EXPECT_EQ(text_of(s.size_of_parts), "100 1/256");
    EXPECT_EQ(text_of(s.waste_surface), "100 1/2");
    // garbage_waste is left unrounded, so 0.3 stays a decimal.
    EXPECT_EQ(text_of(s.garbage_waste), "0.3");
}

TEST(RectangularResults, GarbageWaste)
{
    t_solution_fractional_2d s;
    s.wastes = {waste("0", "0", "300", "20"), waste("0", "0", "300", "60"), waste("0", "0", "400", "300"),
                waste("0", "0", "49.9999999", "100")};
    s.wastes[2].is_trim = 1;
    // The expected sum is 300 × 20 = 6000 plus 400 × 300 = 120000; the 300 × 60 strip is wide
    // enough not to count.
    s.compute_garbage_waste(frac("50"));
    // The narrow strip and the trim, whatever its size; 49.9999999 is 50.
    EXPECT_DOUBLE_EQ(s.garbage_waste.to_double(), 300 * 20 + 400 * 300);
}

TEST(RectangularResults, ConversionsForTheStatistics)
{
    t_piece_fractional_2d p = piece("0", "0", "400", "300", u"Side");
    p.rotated = 1;
    p.id = 3;
    p.grain = 1;
    p.allow_rotation = 0;
    // The part's own top band lies on the right after the quarter turn.
    p.edge_band = t_edge_bands_4_edges_type(u"L", u"T", u"R", u"B");
    p.edge_band.left_thick = frac("2");
    p.edge_band.top_thick = frac("1");
    p.grinding.right_thick = frac("0.5");
    t_part_fractional_or_true_shape part;
    // to_part turns the placed, turned piece back into its part: the 400 × 300 piece gives length
    // 300 and width 400, with kind 2 and its id, grain and rotation carried over.
    p.to_part(part, false, false);
    EXPECT_EQ(text_of(part.length), "300");
    EXPECT_EQ(text_of(part.width), "400");
    EXPECT_EQ(format_edge_bands_text(part.edge_band, u'/').to_utf8().str(), "T/R/B/L");
    EXPECT_EQ(part.kind, 2);
    EXPECT_EQ(part.id, 3);
    EXPECT_EQ(part.grain, 1);
    EXPECT_EQ(part.allow_rotation, 0);
    EXPECT_TRUE(p.belongs_to_part(part));

    // Band thicknesses back on, grinding off: on the part's own sides the
    // bands are top 2 and right 1, the grinding bottom 0.5.
    p.to_part(part, true, true);
    // 301 = 300 + the right band 1; 401.5 = 400 + the top band 2 − the bottom grinding 0.5.
    EXPECT_EQ(text_of(part.length), "301");
    EXPECT_EQ(text_of(part.width), "401.5");

    t_sheet_fractional_2d sheet = layout().sheet;
    sheet.grain = 2;
    sheet.sheet_price = 12;
    sheet.trim.set_all(frac("5"));
    t_stock_fractional_or_true_shape item;
    // The stock record keeps the sheet's grain, price and trim and is of kind 2.
    sheet.to_stock_item(item);
    EXPECT_EQ(item.kind, 2);
    EXPECT_EQ(item.grain, 2);
    EXPECT_EQ(item.price, 12);
    EXPECT_TRUE(item.trim.equals(sheet.trim));
    EXPECT_TRUE(item.is_rectangular());
}

TEST(RectangularResults, TrimsOnALandscapeSheet)
{
    t_solution_fractional_2d s = layout();
    s.cut_length = frac("100");
    const t_trim_rect_fractional trims(frac("10"), frac("10"), frac("10"), frac("10"));
    // Adding trims grows the sheet, moves every piece, waste and cut by the left and top trim, and
    // puts trim wastes and cuts first; on this landscape sheet the side trims are cut first at
    // level 0, top and bottom at level 1, and the old levels rise by 2.
    s.add_trims(trims, frac("4"));
    // 2800 + 10 + 10 = 2820 and 2070 + 10 + 10 = 2090.
    EXPECT_EQ(text_of(s.sheet.length), "2820");
    EXPECT_EQ(text_of(s.sheet.width), "2090");
    EXPECT_EQ(text_of(s.sheet.bottom_x), "2820");
    EXPECT_EQ(text_of(s.sheet.bottom_y), "2090");
    EXPECT_TRUE(s.sheet.trim.equals(trims));
    EXPECT_EQ(s.num_trims, 4);
    EXPECT_EQ(rect_text(s.pieces[0]), "10,10-510,310");
    ASSERT_EQ(s.num_wastes(), 5);
    // A trim strip is the trim less the blade: 10 − 4 = 6 wide, with the cut at 6 taking the rest
    // up to 10.
    EXPECT_EQ(rect_text(s.wastes[0]), "0,0-6,2090");
    EXPECT_EQ(rect_text(s.wastes[1]), "2814,0-2820,2090");
    // Top and bottom strips run only between the side trims, from 10 to 2810, so their length is
    // 2800.
    EXPECT_EQ(rect_text(s.wastes[2]), "10,0-2810,6");
    EXPECT_EQ(rect_text(s.wastes[3]), "10,2084-2810,2090");
    // The old waste 0,304-2800,2070 moved by 10 in both directions.
    EXPECT_EQ(rect_text(s.wastes[4]), "10,314-2810,2080");
    EXPECT_EQ(text_of(s.wastes[2].length), "2800");
    EXPECT_EQ(text_of(s.wastes[2].width), "6");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.wastes[static_cast<std::size_t>(i)].is_trim, 1);
    ASSERT_EQ(s.num_cuts(), 6);
    EXPECT_EQ(cut_text(s.cuts[0]), "6,0-6,2090 L0");
    EXPECT_EQ(cut_text(s.cuts[1]), "2810,0-2810,2090 L0");
    EXPECT_EQ(cut_text(s.cuts[2]), "10,6-2810,6 L1");
    EXPECT_EQ(cut_text(s.cuts[3]), "10,2080-2810,2080 L1");
    // The old vertical cut at 500 of level 1 is now at 510 with level 3; the old cross cut of
    // level 0 becomes level 2.
    EXPECT_EQ(cut_text(s.cuts[4]), "510,10-510,310 L3");
    EXPECT_EQ(cut_text(s.cuts[5]), "10,310-2810,310 L2");
    EXPECT_EQ(text_of(s.cuts[0].thickness), "4");
    // The relative form measures the far trims from the near ones.
    ASSERT_EQ(s.num_cuts_relative(), 5);
    // 2800 is 2810 less the left trim of 10, and 2070 is 2080 less the top trim of 10.
    EXPECT_EQ(cut_text(s.cuts_relative[1]), "2800,0-2800,2090 L0");
    EXPECT_EQ(cut_text(s.cuts_relative[3]), "10,2070-2810,2070 L1");
    EXPECT_EQ(cut_text(s.cuts_relative[4]), "510,10-510,310 L3");
    // 100 from before plus two full-height side cuts of 2090 and two cuts of 2800 between them.
    EXPECT_EQ(text_of(s.cut_length), std::to_string(100 + 2090 + 2090 + 2800 + 2800));
}

TEST(RectangularResults, TrimsOnOneSideAndOnAPortraitSheet)
{
    t_solution_fractional_2d s = layout();
    // Only a left trim of 15: the width stays 2070, the strip is 15 − 4 = 11 wide, and with one
    // trim stage the old levels rise by 1, so 1 becomes 2 and 0 becomes 1.
    s.add_trims(t_trim_rect_fractional(frac("0"), frac("15"), frac("0"), frac("0")), frac("4"));
    EXPECT_EQ(s.num_trims, 1);
    EXPECT_EQ(text_of(s.sheet.width), "2070");
    // 504 + 15 = 519.
    EXPECT_EQ(rect_text(s.pieces[1]), "519,0-1019,300");
    ASSERT_EQ(s.num_wastes(), 2);
    EXPECT_EQ(rect_text(s.wastes[0]), "0,0-11,2070");
    ASSERT_EQ(s.num_cuts(), 3);
    EXPECT_EQ(cut_text(s.cuts[0]), "11,0-11,2070 L0");
    EXPECT_EQ(cut_text(s.cuts[1]), "515,0-515,300 L2");
    EXPECT_EQ(cut_text(s.cuts[2]), "15,300-2815,300 L1");

    t_solution_fractional_2d portrait;
    portrait.sheet.length = frac("1000");
    portrait.sheet.width = frac("2000");
    // On this portrait sheet the top trim of 20 is cut first at level 0 across the whole 1010
    // width, then the left trim of 10 at level 1 from 20 to 2020.
    portrait.add_trims(t_trim_rect_fractional(frac("20"), frac("10"), frac("0"), frac("0")), frac("4"));
    ASSERT_EQ(portrait.num_wastes(), 2);
    EXPECT_EQ(rect_text(portrait.wastes[0]), "0,0-1010,16");
    EXPECT_EQ(rect_text(portrait.wastes[1]), "0,20-6,2020");
    EXPECT_EQ(cut_text(portrait.cuts[0]), "0,16-1010,16 L0");
    EXPECT_EQ(cut_text(portrait.cuts[1]), "6,20-6,2020 L1");
    // 1010 for the top cut plus 2000 for the left cut from 20 to 2020.
    EXPECT_EQ(text_of(portrait.cut_length), std::to_string(1010 + 2000));
}

TEST(RectangularResults, NoTrimsLeaveTheLayoutAlone)
{
    t_solution_fractional_2d s = layout();
    t_trim_rect_fractional zero;
    // A trim of 0.0000001 counts as none, so pieces, wastes, cuts and levels stay as they were
    // while the given trim is still stored on the sheet.
    zero.top_thick = frac("0.0000001");
    s.add_trims(zero, frac("4"));
    EXPECT_EQ(s.num_trims, 0);
    EXPECT_TRUE(s.same_layout(layout(), 1e-6));
    EXPECT_EQ(s.num_wastes(), 1);
    EXPECT_EQ(s.cuts[0].level, 1);
    EXPECT_TRUE(s.sheet.trim.equals(zero));
}

TEST(RectangularResults, TrimNarrowerThanTheBladeLeavesAnEmptyStrip)
{
    t_solution_fractional_2d s;
    s.sheet.length = frac("1000");
    s.sheet.width = frac("500");
    // Trims of 2 with a blade of 4 would leave strips 2 − 4 = −2 wide, so each strip is kept at
    // zero width and its cut is made 2 thick from the sheet edge.
    s.add_trims(t_trim_rect_fractional(frac("2"), frac("2"), frac("2"), frac("2")), frac("4"));
    ASSERT_EQ(s.num_wastes(), 4);
    for (const t_waste_fractional_2d& w : s.wastes) {
        EXPECT_GE(w.length.to_double(), 0) << rect_text(w);
        EXPECT_GE(w.width.to_double(), 0) << rect_text(w);
        EXPECT_GE(w.top_x.to_double(), 0);
        EXPECT_LE(w.bottom_x.to_double(), 1004);
        EXPECT_LE(w.bottom_y.to_double(), 504);
    }
    EXPECT_EQ(rect_text(s.wastes[0]), "0,0-0,504");
    EXPECT_EQ(rect_text(s.wastes[1]), "1004,0-1004,504");
    // Each such trim is cut from the sheet edge in one cut as wide as the
    // trim, so no cut lies outside the sheet.
    ASSERT_EQ(s.num_cuts(), 4);
    EXPECT_EQ(cut_text(s.cuts[0]), "0,0-0,504 L0");
    // 1002 + 2 = 1004, the far edge of the 1004-long sheet.
    EXPECT_EQ(cut_text(s.cuts[1]), "1002,0-1002,504 L0");
    EXPECT_EQ(cut_text(s.cuts[2]), "2,0-1002,0 L1");
    EXPECT_EQ(cut_text(s.cuts[3]), "2,502-1002,502 L1");
    for (const auto* list : {&s.cuts, &s.cuts_relative}) {
        for (const t_cut_fractional& c : *list) {
            EXPECT_EQ(text_of(c.thickness), "2");
            EXPECT_GE(c.top_x.to_double(), 0) << cut_text(c);
            EXPECT_GE(c.top_y.to_double(), 0) << cut_text(c);
            const bool vertical = c.top_x == c.bottom_x;
            // The far side of a cut is its line plus its thickness, which must not pass the sheet
            // edge.
            const double end = (vertical ? c.bottom_x : c.bottom_y).to_double() + c.thickness.to_double();
            EXPECT_LE(end, vertical ? 1004 : 504) << cut_text(c);
        }
    }
}

// Passes the rest of a piece element, the two flag element names, pairs of element text and the
// flag value expected after reading, and a lambda that pulls both flags out of a read piece.
TEST(RectangularResults, RotationMarksOfAPieceReadBackAsTheyWereWritten)
{
    // The turned and turned-by-hand marks are flags: set by a value above
    // 0, empty or missing not set, saved as 0 or 1.
    expect_flags_read_back_as_written<t_piece_fractional_2d>(
        "<length>10</length>", {"rotated", "manually_rotated"},
        {{"0", 0}, {"1", 1}, {"2", 1}, {"-1", 0}, {"255", 1}, {"x", 0}, {"", 0}},
        [](const t_piece_fractional_2d& piece) { return std::vector<int>{piece.rotated, piece.manually_rotated}; });
}

} // namespace
