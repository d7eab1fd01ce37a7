/*
 * Tests the list of formula parts, where length and width are stored as expression texts. It
 * covers reading rows in both the older and the current form, a write and read round trip, folding
 * equal parts together, the equality rule, and deep copies. read_rows parses a parts element and
 * returns the list it reads, so each test can check rows by index.
 */
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "core/job/part_as_string.h"
#include "tests/support/text_checks.h"

namespace {

// A parse failure, or a read result other than 1, is reported, but the list is still returned.
t_parts_as_string_array read_rows(const char* xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml));
    t_parts_as_string_array parts;
    EXPECT_EQ(parts.read_xml(document.child("parts")), 1);
    return parts;
}

TEST(FormulaParts, OlderRowsKeepTheirFormulasInTheirNewPlaces)
{
    // The first row uses the older names: its width_as_string becomes the length and its
    // height_as_string the width. The second row uses the current names. The empty third row gives
    // empty formulas.
    const t_parts_as_string_array parts = read_rows(
        "<parts>"
        "<row><height_as_string>H/2</height_as_string><width_as_string>L-10</width_as_string></row>"
        "<row><length_as_string>L</length_as_string><width_as_string>W</width_as_string>"
        "<quantity>4</quantity><label>Side</label><id>17</id></row>"
        "<row/>"
        "</parts>");
    ASSERT_EQ(parts.count(), 3);
    EXPECT_EQ(utf8(parts[0].length_as_string), "L-10");
    EXPECT_EQ(utf8(parts[0].width_as_string), "H/2");
    EXPECT_EQ(utf8(parts[1].length_as_string), "L");
    EXPECT_EQ(utf8(parts[1].width_as_string), "W");
    EXPECT_EQ(parts[1].quantity, 4);
    EXPECT_EQ(utf8(parts[1].label), "Side");
    EXPECT_TRUE(parts[2].length_as_string.is_empty());
    EXPECT_TRUE(parts[2].width_as_string.is_empty());
    for (int i = 0; i < parts.count(); ++i)
        EXPECT_EQ(parts[i].id, i) << "ids follow the rows, whatever the file says";
}

TEST(FormulaParts, WrittenRowsReadBackUnchanged)
{
    t_parts_as_string_array parts;
    t_part_as_string& part = parts.items.emplace_back();
    // Leading blanks in a formula survive writing and reading.
    part.length_as_string = my_w_string(u"  a + b");
    part.width_as_string = my_w_string(u"c*2");
    part.quantity = 3;
    part.material = my_w_string(u"Oak");

    pugi::xml_document document;
    parts.write_xml(document.append_child("parts"));
    t_parts_as_string_array back;
    back.read_xml(document.child("parts"));
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(utf8(back[0].length_as_string), "  a + b");
    EXPECT_EQ(utf8(back[0].width_as_string), "c*2");
    EXPECT_EQ(back[0].quantity, 3);
    EXPECT_EQ(utf8(back[0].material), "Oak");
}

}  // namespace

namespace {

// Builds a part from two formula texts and a quantity; all other fields keep their defaults.
t_part_as_string formula_part(const char16_t* length, const char16_t* width, int quantity)
{
    t_part_as_string part;
    part.length_as_string = my_w_string(length);
    part.width_as_string = my_w_string(width);
    part.quantity = quantity;
    return part;
}

TEST(FormulaParts, GroupingFoldsLaterEqualPartsIntoTheFirst)
{
    t_parts_as_string_array parts;
    // Parts 0, 2 and 3 are equal; part 1 differs by the spaces in "W / 2" and by its label.
    parts.items = {formula_part(u"L", u"W/2", 2), formula_part(u"L", u"W / 2", 1), formula_part(u"L", u"W/2", 3),
                   formula_part(u"L", u"W/2", 1)};
    for (int i = 0; i < parts.count(); ++i)
        parts[i].id = 10 + i;
    parts[1].label = my_w_string(u"B");
    EXPECT_FALSE(parts[0].equals(parts[1])) << "formulas are compared exactly";

    // Parts 2 and 3 fold into part 0 (2 + 3 + 1 = 6), which keeps id 10. Part 1 keeps id 11, so
    // this list does not renumber. A second call finds nothing to fold and returns false.
    EXPECT_TRUE(parts.group_equal_parts());
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts[0].quantity, 6);
    EXPECT_EQ(parts[0].id, 10);
    EXPECT_EQ(utf8(parts[1].width_as_string), "W / 2");
    EXPECT_EQ(parts[1].quantity, 1);
    EXPECT_EQ(parts[1].id, 11);
    EXPECT_FALSE(parts.group_equal_parts());
}

TEST(FormulaParts, EqualityLooksAtThePartAndBothFormulas)
{
    const t_part_as_string a = formula_part(u"L", u"W", 1);
    t_part_as_string b = formula_part(u"L", u"W", 9);
    b.id = 4;
    // Material, and the letter case of a formula, do make parts differ.
    EXPECT_TRUE(a.equals(b)) << "quantity and id do not count";
    b.material = my_w_string(u"Oak");
    EXPECT_FALSE(a.equals(b));
    EXPECT_FALSE(a.equals(formula_part(u"l", u"W", 1)));
}

TEST(FormulaParts, CopiesAreDeep)
{
    t_parts_as_string_array parts;
    parts.items = {formula_part(u"L-2*d", u"W", 2)};
    parts[0].label = my_w_string(u"Side");
    t_parts_as_string_array copy;
    // Later changes to parts do not reach copy; assigning copy to itself leaves its single row in
    // place, and a single part can be assigned on its own.
    copy.assign(parts);
    parts[0].length_as_string = my_w_string(u"L");
    parts[0].label = my_w_string(u"Top");
    ASSERT_EQ(copy.count(), 1);
    EXPECT_EQ(utf8(copy[0].length_as_string), "L-2*d");
    EXPECT_EQ(utf8(copy[0].label), "Side");
    copy.assign(copy);
    EXPECT_EQ(copy.count(), 1);
    t_part_as_string single;
    single.assign(copy[0]);
    EXPECT_TRUE(single.equals(copy[0]));
}

}  // namespace
