/*
 * Tests the bar results of linear cutting, t_solution_fractional_1d with its t_piece_fractional_1d
 * pieces. It covers grouping of neighbouring equal pieces, the one-line bar summary text and
 * layout comparison. It also covers XML round trips with defaults for missing elements, conversion
 * to parts and stock for the statistics, and the owning list of bars. The helpers build a 6000 x
 * 40 steel bar whose size_of_parts is the sum of its piece lengths, and summary formats its text
 * under a neutral locale.
 */
#include <gtest/gtest.h>

#include "fraction_values.h"

#include <string>

#include "core/results/solution_fractional_1d.h"
#include "xml_checks.h"

namespace {

t_piece_fractional_1d piece(const char* length, const char16_t* label = u"", double a1 = 90, double a2 = 90)
{
    t_piece_fractional_1d p;
    p.length = frac(length);
    p.label = my_w_string(label);
    p.a1 = a1;
    p.a2 = a2;
    return p;
}

t_solution_fractional_1d bar(std::initializer_list<t_piece_fractional_1d> pieces)
{
    t_solution_fractional_1d b;
    b.length = frac("6000");
    b.width = frac("40");
    b.material = my_w_string(u"Steel");
    b.pieces = pieces;
    b.quantity = 1;
    for (const t_piece_fractional_1d& p : pieces)
        b.size_of_parts += p.length;
    return b;
}

std::string summary(const t_solution_fractional_1d& b, bool group, bool label, bool customer, bool waste,
                    int decimals = 0)
{
    // The neutral locale scope keeps number formatting fixed for the call, so decimals such as
    // 12.50 compare as written.
    t_neutral_locale_scope neutral;
    return format_bar_summary_1d(b, group, label, customer, waste, decimals).to_utf8().str();
}

TEST(LinearResults, GroupingMergesOnlyNeighbours)
{
    EXPECT_TRUE(group_equal_pieces_1d({}).empty());
    const t_piece_fractional_1d pieces[] = {piece("500", u"A"), piece("500.0000005", u"A"), piece("250", u"B"),
                                            piece("500", u"A"), piece("500", u"a"), piece("500", u"a", 45)};
    // Only adjacent pieces merge: the first two A's merge because 500.0000005 is within tolerance,
    // and the later A stays apart after B. The lowercase a differs from A, and an angle of 45
    // splits the last a, which gives counts 2, 1, 1, 1, 1.
    const auto runs = group_equal_pieces_1d(pieces);
    ASSERT_EQ(runs.size(), 5u);
    const int counts[] = {2, 1, 1, 1, 1};
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].count, counts[i]) << i;
    EXPECT_EQ(runs[1].label.to_utf8().str(), "B");
    EXPECT_EQ(runs[4].a1, 45);
}

TEST(LinearResults, BarSummaryTexts)
{
    t_solution_fractional_1d b = bar({piece("500", u"A"), piece("500", u"A"), piece("500", u"A"), piece("250", u"A")});
    b.waste = frac("12");
    // The three equal 500s become 3x500, labels wrap each run in brackets, and the waste is
    // appended in angle brackets.
    EXPECT_EQ(summary(b, true, false, false, false), "3x500+250");
    EXPECT_EQ(summary(b, true, true, false, false), "3x(500 A)+(250 A)");
    EXPECT_EQ(summary(b, true, false, false, true), "3x500+250<12>");
    EXPECT_EQ(summary(b, false, false, false, false), "500+500+500+250");
    b.waste = frac("12.5");
    EXPECT_EQ(summary(b, false, false, false, true, 2), "500+500+500+250<12.50>");

    t_solution_fractional_1d angled = bar({piece("1200 1/2", u"", 45, 90), piece("300", u"", 90, 90)});
    angled.pieces[1].customer = my_w_string(u"Smith");
    // Once one piece has an angle other than 90, every piece shows both angles, and the customer
    // follows when asked.
    EXPECT_EQ(summary(angled, true, true, true, false), "(1200 1/2 45 90)+(300 90 90 Smith)");
    angled.pieces[0].a1 = 22.05;
    EXPECT_EQ(summary(angled, true, false, false, false), "(1200 1/2 22.05 90)+(300 90 90)");

    // An empty bar gives an empty text, or just <0> when the waste is shown.
    EXPECT_EQ(summary(bar({}), true, true, true, false), "");
    EXPECT_EQ(summary(bar({}), true, true, true, true), "<0>");
}

TEST(LinearResults, SameLayoutComparesThePatternPositionByPosition)
{
    const t_solution_fractional_1d a = bar({piece("500", u"A"), piece("250", u"B")});
    const auto same = [&](auto change) {
        t_solution_fractional_1d b = a;
        change(b);
        return a.same_layout(b);
    };
    EXPECT_TRUE(same([](auto&) {}));
    // Quantity, waste, id, priority and a length shift of 5e-7 do not matter, while the order,
    // label case, piece id, angles, material, trim, price and piece count each do.
    EXPECT_TRUE(same([](auto& b) {
        b.quantity = 5;
        b.waste = frac("3");
        b.id = 4;
        b.priority = 2;
        b.pieces[0].length = frac("500.0000005");
    }));
    EXPECT_FALSE(same([](auto& b) { std::swap(b.pieces[0], b.pieces[1]); }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].label = my_w_string(u"b"); }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].id = 3; }));
    EXPECT_FALSE(same([](auto& b) { b.pieces[1].a2 = 89.9; }));
    EXPECT_FALSE(same([](auto& b) { b.material = my_w_string(u"steel"); }));
    EXPECT_FALSE(same([](auto& b) { b.trim.left_thick = frac("1"); }));
    EXPECT_FALSE(same([](auto& b) { b.bar_price = 1; }));
    EXPECT_FALSE(same([](auto& b) { b.pieces.pop_back(); }));
}

TEST(LinearResults, BarRoundTripKeepsEveryStoredField)
{
    t_solution_fractional_1d b = bar({piece("1200 1/2", u"Strebe <1> & \"x\"", 45, 135), piece("0.3")});
    t_piece_fractional_1d& p = b.pieces[0];
    p.original_a1 = 135;
    p.original_a2 = 45;
    p.rotated_oy = 1;
    p.customer = my_w_string(u"Müller");
    p.priority = 3;
    p.id = 12;
    p.color = 0xFF00;
    p.start_bottom_x = frac("10");
    p.end_bottom_x = frac("1210 1/2");
    p.start_top_x = frac("50");
    p.end_top_x = frac("1170.25");
    p.price = 12.5;
    p.mass = frac("3.25");
    p.area = frac("0.1");
    b.waste = frac("4799.2");
    b.garbage_waste = frac("0 1/8");
    b.quantity = 3;
    b.label = my_w_string(u"Lager 7");
    b.priority = 2;
    b.trim.left_thick = frac("5");
    b.trim.right_thick = frac("3");
    b.solution_cost = 1.25;
    b.bar_price = 20;
    b.a1 = 60;
    b.id = 6;
    b.accepted = 1;

    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("bar");
    b.write_xml(element);
    EXPECT_STREQ(element.child("num_pieces").text().get(), "2");
    t_solution_fractional_1d back;
    ASSERT_TRUE(back.read_xml(element));
    EXPECT_TRUE(back.same_layout(b));
    // accepted was 1 before writing but reads back as 0.
    EXPECT_EQ(back.accepted, 0);
    EXPECT_EQ(back.quantity, 3);
    EXPECT_EQ(back.id, 6);
    EXPECT_EQ(back.priority, 2);
    EXPECT_EQ(text_of(back.waste), "4799.2");
    // Fractions keep their written form, so 0 1/8 reads back as 0 1/8 and not as 0.125.
    EXPECT_EQ(text_of(back.garbage_waste), "0 1/8");
    EXPECT_EQ(back.solution_cost, 1.25);
    const t_piece_fractional_1d& q = back.pieces[0];
    EXPECT_EQ(q.original_a1, 135);
    EXPECT_EQ(q.original_a2, 45);
    EXPECT_EQ(q.rotated_oy, 1);
    EXPECT_EQ(q.rotated_ox, 0);
    EXPECT_EQ(q.priority, 3);
    EXPECT_EQ(q.color, 0xFF00);
    EXPECT_EQ(text_of(q.end_bottom_x), "1210 1/2");
    EXPECT_EQ(text_of(q.end_top_x), "1170.25");
    EXPECT_EQ(q.price, 12.5);
    EXPECT_EQ(text_of(q.mass), "3.25");
    EXPECT_EQ(text_of(q.area), "0.1");
}

TEST(LinearResults, ReaderDefaultsAndOlderForms)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<a><length>6000</length><trim_left>5</trim_left><trim_right>3</trim_right>"
                                "<pieces><piece><price>12.5</price></piece><piece/></pieces><num_pieces>9</num_pieces>"
                                "</a><b><width>4</width><waste>7</waste></b>"));
    t_solution_fractional_1d b;
    b.label = my_w_string(u"kept?");
    b.material = my_w_string(u"kept");
    ASSERT_TRUE(b.read_xml(doc.child("a")));
    // The two piece elements give two pieces, even though num_pieces says 9.
    EXPECT_EQ(b.num_pieces(), 2);
    EXPECT_EQ(b.trim.left_thick.to_double(), 5);
    EXPECT_EQ(b.trim.right_thick.to_double(), 3);
    EXPECT_TRUE(b.label.is_empty()); // clear_pieces empties the label
    EXPECT_EQ(b.material.to_utf8().str(), "kept");
    EXPECT_EQ(b.id, -1);
    // Missing angles default to 90, color to 0xFFFFFF and ids to -1.
    EXPECT_EQ(b.a2, 90);
    EXPECT_EQ(b.pieces[0].price, 12.5);
    EXPECT_EQ(b.pieces[1].a1, 90);
    EXPECT_EQ(b.pieces[1].color, 0xFFFFFF);
    EXPECT_EQ(b.pieces[1].id, -1);

    // No length: false, and the fields after it are not read.
    t_solution_fractional_1d c;
    c.width = frac("9");
    // Element b has no length, so reading fails; waste 7 is taken, but width keeps 9 instead of
    // the stored 4.
    EXPECT_FALSE(c.read_xml(doc.child("b")));
    EXPECT_EQ(text_of(c.waste), "7");
    EXPECT_EQ(text_of(c.width), "9");

    // Empty texts are not written, and reading keeps them as they were.
    pugi::xml_node element = doc.append_child("c");
    bar({}).write_xml(element);
    // Removing material shows that reading keeps d's empty material, while label was never written
    // because it was empty.
    element.remove_child("material");
    EXPECT_FALSE(element.child("label"));
    t_solution_fractional_1d d;
    d.read_xml(element);
    EXPECT_TRUE(d.material.is_empty());
    EXPECT_TRUE(element.child("pieces"));
}

TEST(LinearResults, ConversionsForTheStatistics)
{
    t_piece_fractional_1d p = piece("750", u"Leg", 45, 90);
    p.original_a1 = 30;
    p.customer = my_w_string(u"C");
    p.id = 4;
    t_part_fractional_or_true_shape part;
    part.id = 4;
    EXPECT_TRUE(p.belongs_to_part(part));
    part.width = frac("40");
    // to_part makes a linear part with kind 1, id -1 and zero width, and takes angle_1 from
    // original_a1, 30, not a1, 45.
    p.to_part(part);
    EXPECT_EQ(part.kind, 1);
    EXPECT_EQ(part.id, -1);
    EXPECT_TRUE(part.width.is_zero());
    EXPECT_EQ(part.angle_1, 30);
    EXPECT_EQ(part.label.to_utf8().str(), "Leg");
    EXPECT_TRUE(part.is_linear());

    t_solution_fractional_1d b = bar({p});
    b.bar_price = 9;
    b.id = 2;
    b.a2 = 45;
    t_stock_fractional_or_true_shape item;
    // to_stock_item copies the bar's length, width, price, id and a2, and sets grain to 0.
    b.to_stock_item(item);
    EXPECT_EQ(item.length.to_double(), 6000);
    EXPECT_EQ(item.width.to_double(), 40);
    EXPECT_EQ(item.price, 9);
    EXPECT_EQ(item.id, 2);
    EXPECT_EQ(item.angle_2, 45);
    EXPECT_EQ(item.grain, 0);
    // A used bar stays a bar for the statistics, whatever its width.
    EXPECT_TRUE(item.is_linear());
}

TEST(LinearResults, ListDeletesItsBars)
{
    t_list_of_bars list;
    for (int i = 0; i < 3; ++i)
        list.append_owned(new t_solution_fractional_1d(bar({piece("1")})));
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.at(2)->num_pieces(), 1);
    list.clear();
    EXPECT_EQ(list.count, 0);
    // After clear the list takes new bars again.
    list.append_owned(new t_solution_fractional_1d());
}

TEST(LinearResults, RotationMarksOfAPieceReadBackAsTheyWereWritten)
{
    // Hand-edited marks: set by a value above 0, empty or missing not set;
    // saved as 0 or 1, so the file stays as it is saved.
    expect_flags_read_back_as_written<t_piece_fractional_1d>(
        "<length>100</length>", {"rotated_ox", "rotated_oy", "rotated_oz"},
        {{"0", 0}, {"1", 1}, {"2", 1}, {"-1", 0}, {"x", 0}, {"", 0}}, [](const t_piece_fractional_1d& piece) {
            return std::vector<int>{piece.rotated_ox, piece.rotated_oy, piece.rotated_oz};
        });
}

} // namespace
