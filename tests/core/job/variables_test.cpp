/*
 * Checks how a variables list reads from XML, writes to XML and copies. The shared reader fills a
 * list that already holds a stale entry, so each read test also shows that reading replaces the
 * list's old contents. The other tests build lists by hand, then write and read them back or
 * assign them, and compare names and values.
 */
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "core/job/variables_array.h"
#include "tests/support/text_checks.h"

namespace {

t_variables_array read_variables(const char* xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml));
    t_variables_array list;
    // The stale entry must be gone after the read, since the counts asserted below leave no room
    // for it.
    list.items.emplace_back().set_name(u"stale");
    list.read_xml(document.child("variables"));
    return list;
}

TEST(Variables, NamelessEntriesAreLeftOutAndPassNothingOn)
{
    const t_variables_array list = read_variables(
        "<variables>"
        "<variable><name>L</name><value>600</value></variable>"
        "<variable><name></name><value>7</value></variable>"
        "<variable><value>8</value></variable>"
        "<variable><name>W</name><value>400.5</value></variable>"
        "</variables>");
    // Of the four entries, the one with an empty name and the one with no name element are
    // dropped, so only L and W remain, in their order.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(utf8(list[0].name), "L");
    EXPECT_EQ(list[0].value, 600);
    EXPECT_EQ(utf8(list[1].name), "W");
    EXPECT_EQ(list[1].value, 400.5);
}

TEST(Variables, AMissingOrEmptyValueReadsAsZero)
{
    const t_variables_array list = read_variables(
        "<variables>"
        "<variable><name>a</name></variable>"
        "<variable><name>b</name><value/></variable>"
        "<variable><name>c</name><value>2.5</value></variable>"
        "</variables>");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[0].value, 0);
    EXPECT_EQ(list[1].value, 0);
    EXPECT_EQ(list[2].value, 2.5);
}

TEST(Variables, ValuesComeBackWithEveryDigit)
{
    t_variables_array list;
    // These values need many significant digits, such as 1/3 and -7.25e-9, and the exact equality
    // after reading back shows the written text keeps them all.
    const double values[] = {2.5, 1234567, 12345.678, 0.1, 1.0 / 3.0, -7.25e-9, 600};
    const char16_t* names[] = {u"a", u"b", u"c", u"d", u"e", u"f", u"\u00e9t\u00e9"};
    for (int i = 0; i < 7; ++i) {
        t_variable& variable = list.items.emplace_back();
        variable.set_name(names[i]);
        variable.value = values[i];
    }
    list.items.emplace_back().value = 5;  // nameless: never written

    pugi::xml_document document;
    list.write_xml(document.append_child("variables"));
    pugi::xml_node first = document.child("variables").child("variable");
    EXPECT_STREQ(first.child("name").text().get(), "a");
    EXPECT_STREQ(first.child("value").text().get(), "2.5");
    EXPECT_STREQ(first.next_sibling().child("value").text().get(), "1234567");

    t_variables_array back;
    back.read_xml(document.child("variables"));
    ASSERT_EQ(back.count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(back[i].name, list[i].name);
        EXPECT_EQ(back[i].value, values[i]);
    }
}

TEST(Variables, CopiesAreDeepAndSelfAssignmentKeepsTheList)
{
    t_variables_array list;
    list.items.emplace_back().set_name(u"L");
    list[0].value = 3;
    t_variables_array copy;
    copy.assign(list);
    // Renaming the source after the copy must leave the copy's name as L, so assign copies the
    // entries rather than sharing them.
    list[0].set_name(u"M");
    EXPECT_EQ(utf8(copy[0].name), "L");
    copy.assign(copy);
    ASSERT_EQ(copy.count(), 1);
    EXPECT_EQ(copy[0].value, 3);
    copy.assign(t_variables_array());
    EXPECT_EQ(copy.count(), 0);
}

}  // namespace
