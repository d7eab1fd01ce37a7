/*
 * Tests reading and writing single values as child elements of a row element. Doubles are written
 * as the shortest text that reads back; integers are read as atol does and clamped to the target
 * type. Flags, single digits, text and fractions are covered too. Each reader returns false and
 * leaves its target unchanged when the element is missing, so a caller can try an older name next.
 * parse_row loads a literal document and returns its row element.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/base/xml_value.h"

namespace {

pugi::xml_node parse_row(pugi::xml_document& doc, const char* xml)
{
    EXPECT_TRUE(doc.load_string(xml));
    return doc.child("row");
}

TEST(XmlValue, DoublesWriteTheShortestTextThatReadsBack)
{
    struct Case {
        double x;
        const char* expected;
    };
    // The six-digit %lg text is used only when it reads back to the same double; otherwise the
    // writer uses the shortest longer text that does.
    const Case cases[] = {
        {0.1, "0.1"},         // "%lg" already round-trips: same text
        {2500, "2500"},
        {1e-6, "1e-06"},
        {1e20, "1e+20"},
        {-0.5, "-0.5"},
        {1234567.0, "1234567"}, // "%lg" would give 1.23457e+06
        {0.1234567, "0.1234567"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const Case& c : cases) {
        char buffer[40];
        format_double_round_trip(c.x, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST(XmlValue, EveryDoubleReadsBackExactly)
{
    // Includes the negative smallest subnormal and the largest double; each must read back bit for
    // bit.
    const double values[] = {0.1 + 0.2, 2.0 / 3.0, 1e300, -4.9e-324, 123456789.123456789,
                             std::numeric_limits<double>::max(), 0.0};
    pugi::xml_document doc;
    pugi::xml_node row = doc.append_child("row");
    for (double x : values) {
        row.remove_children();
        xml_append_double(row, "v", x);
        double back = -1;
        ASSERT_TRUE(xml_read_double(row, "v", back));
        EXPECT_EQ(back, x) << row.child("v").text().get();
    }
}

TEST(XmlValue, WrittenValuesAreChildElementsWithText)
{
    pugi::xml_document doc;
    pugi::xml_node row = doc.append_child("row");
    xml_append_int(row, "count", -3);
    xml_append_flag(row, "on", true);
    xml_append_double(row, "size", 12.5);
    xml_append_text(row, "label", my_w_string(u"T\u00FCr & <Tor>"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    // Flags are written as 1, and text as UTF-8 with XML escaping. Raw format adds no whitespace,
    // so the whole text can be compared.
    EXPECT_EQ(out.str(), "<?xml version=\"1.0\"?><row><count>-3</count><on>1</on><size>12.5</size>"
                         "<label>T\xC3\xBCr &amp; &lt;Tor&gt;</label></row>");

    my_w_string label;
    ASSERT_TRUE(xml_read_text(row, "label", label));
    EXPECT_TRUE(label.equals_wide(u"T\u00FCr & <Tor>"));
}

TEST(XmlValue, IntegersReadAsAtolDoes)
{
    struct Case {
        const char* text;
        long long expected;
    };
    // A present element always reads as true, even when its text has no digits (giving 0). Leading
    // blanks are skipped, reading stops at the first non-digit, CDATA counts as text, and overflow
    // saturates at the long long maximum.
    const Case cases[] = {
        {"<row><v>42</v></row>", 42},       {"<row><v>  -7x</v></row>", -7},
        {"<row><v>abc</v></row>", 0},       {"<row><v/></row>", 0},
        {"<row><v><![CDATA[15]]></v></row>", 15},
        {"<row><v>99999999999999999999999</v></row>", std::numeric_limits<long long>::max()},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        long long v = 1;
        EXPECT_TRUE(xml_read_int(parse_row(doc, c.text), "v", v)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
}

TEST(XmlValue, IntegersAreClampedToTheTargetType)
{
    pugi::xml_document doc;
    pugi::xml_node row = parse_row(doc, "<row><big>3000000000</big><neg>-300</neg></row>");
    int i = 0;
    // 3000000000 exceeds int and clamps to its maximum. -300 clamps to -128 for signed char and to
    // 0 for unsigned char.
    xml_read_int(row, "big", i);
    EXPECT_EQ(i, std::numeric_limits<int>::max());
    signed char b = 0;
    xml_read_int(row, "neg", b);
    EXPECT_EQ(b, -128);
    unsigned char u = 5;
    xml_read_int(row, "neg", u);
    EXPECT_EQ(u, 0);
}

TEST(XmlValue, MissingElementsLeaveTheDefault)
{
    pugi::xml_document doc;
    pugi::xml_node row = parse_row(doc, "<row><other>5</other></row>");
    int i = 7;
    bool flag = true;
    double d = 2.5;
    my_w_string text(u"keep");
    EXPECT_FALSE(xml_read_int(row, "v", i));
    EXPECT_FALSE(xml_read_flag(row, "v", flag));
    EXPECT_FALSE(xml_read_double(row, "v", d));
    EXPECT_FALSE(xml_read_text(row, "v", text));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(flag);
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(text.equals_wide(u"keep"));
    // An older name can be tried after the current one.
    if (!xml_read_int(row, "v", i))
        xml_read_int(row, "other", i);
    EXPECT_EQ(i, 5);
}

TEST(XmlValue, FlagsAreSetByPositiveIntegers)
{
    struct Case {
        const char* text;
        bool expected;
    };
    // Only a positive integer sets the flag; 0, negative numbers and non-numeric text clear it,
    // for bool and byte targets alike.
    const Case cases[] = {{"<row><f>1</f></row>", true},  {"<row><f>2</f></row>", true},
                          {"<row><f>0</f></row>", false}, {"<row><f>-1</f></row>", false},
                          {"<row><f>yes</f></row>", false}};
    for (const Case& c : cases) {
        pugi::xml_document doc;
        bool flag = !c.expected;
        xml_read_flag(parse_row(doc, c.text), "f", flag);
        EXPECT_EQ(flag, c.expected) << c.text;
        unsigned char byte_flag = 9;
        xml_read_flag(doc.child("row"), "f", byte_flag);
        EXPECT_EQ(byte_flag, c.expected ? 1 : 0);
    }
}

TEST(XmlValue, DigitCodesReadTheFirstCharacter)
{
    pugi::xml_document doc;
    pugi::xml_node row = parse_row(doc, "<row><a>3x</a><b></b><c>-1</c></row>");
    int a = 0, b = 9, c = 0;
    EXPECT_TRUE(xml_read_digit(row, "a", a));
    EXPECT_EQ(a, 3);
    // An empty element still returns true but leaves the value at 9.
    EXPECT_TRUE(xml_read_digit(row, "b", b));
    EXPECT_EQ(b, 9);
    // Only the first character counts, minus '0', and it is not required to be a digit.
    xml_read_digit(row, "c", c);
    EXPECT_EQ(c, '-' - '0');
}

} // namespace

namespace {

TEST(XmlValue, FractionsReadBackFieldForField)
{
    fractional_double cases[5];
    cases[0].parse_text("2 3/4");
    // The display text of these values loses digits and would not read back, so the writer must
    // use another form for them.
    cases[1].set_decimal(1.0 / 3.0);             // printed for display as 0.333333
    cases[2].set_decimal(2.0000001);             // printed for display as 2
    cases[3].parse_text("12.3456789 1/4");
    cases[4].set_decimal(1e20);
    pugi::xml_document doc;
    pugi::xml_node row = doc.append_child("row");
    for (const fractional_double& v : cases) {
        row.remove_children();
        xml_append_fraction(row, "size", v);
        fractional_double back;
        ASSERT_TRUE(xml_read_fraction(row, "size", back));
        // Only the fields are compared. The denominator is checked only when there is a numerator,
        // since with a numerator of 0 any denominator gives the same value.
        EXPECT_EQ(back.whole, v.whole) << row.child("size").text().get();
        EXPECT_EQ(back.numerator, v.numerator);
        if (v.numerator != 0) {
            EXPECT_EQ(back.denominator, v.denominator);
        }
    }
    row.remove_children();
    xml_append_fraction(row, "size", cases[0]);
    EXPECT_STREQ(row.child("size").text().get(), "2 3/4"); // the usual form where it reads back
}

TEST(XmlValue, EmptyFractionTextKeepsTheValue)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string("<row><a/><b>1 1/2</b></row>"));
    fractional_double v;
    v.set_decimal(4);
    // An empty element reports success yet keeps the value; a missing one reports failure and also
    // keeps it.
    EXPECT_TRUE(xml_read_fraction(doc.child("row"), "a", v));
    EXPECT_EQ(v.whole, 4);
    EXPECT_FALSE(xml_read_fraction(doc.child("row"), "c", v));
    EXPECT_EQ(v.whole, 4);
    EXPECT_TRUE(xml_read_fraction(doc.child("row"), "b", v));
    EXPECT_DOUBLE_EQ(v.to_double(), 1.5);
}

} // namespace
