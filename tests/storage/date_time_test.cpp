/*
 * Checks the broken-down date-time record: its XML element, the two timestamp texts built from it,
 * clearing, and the splitting of file names that end in such a timestamp. It also checks that a
 * path copy holds its own text. The tests share only march_9_2024. Its year and month are stored
 * the struct tm way, counting years from 1900 and months from zero.
 */
#include "storage/date_time.h"
#include "storage/my_path.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/text_checks.h"
#include "xml_support.h"

namespace {

// year 124 and mon 2 come out as 2024 and 03 in the stamps below.
t_my_date_time march_9_2024()
{
    t_my_date_time moment;
    moment.year = 124;
    moment.mon = 2;
    moment.mday = 9;
    moment.hour = 14;
    moment.min = 5;
    moment.sec = 7;
    moment.isdst = 0;
    return moment;
}

TEST(DateTime, WritesTheBrokenDownTime)
{
    pugi::xml_document document;
    march_9_2024().write_xml(document.append_child("creation_time"));
    EXPECT_EQ(xml_text(document.first_child()),
              "<creation_time><year>124</year><mon>2</mon><mday>9</mday><hour>14</hour><min>5</min><sec>7</sec>"
              "<isdst>0</isdst></creation_time>");
}

TEST(DateTime, StampsWithAndWithoutLeadingZeros)
{
    // Both stamps add 1900 to the year and one to the month. The first pads every later field to
    // two digits. The second starts with an underscore and pads nothing.
    EXPECT_EQ(utf8(make_timestamp_text(march_9_2024())), "2024_03_09_14_05_07");
    EXPECT_EQ(utf8(timestamp_suffix(march_9_2024())), "_2024_3_9_14_5_7");
    // Stamps of the current time can only be checked by shape: four year digits, then five fields.
    EXPECT_TRUE(std::regex_match(utf8(timestamp_suffix_now()), std::regex("_\\d{4}(_\\d{1,2}){5}")));
    EXPECT_TRUE(std::regex_match(utf8(make_timestamp_text()), std::regex("\\d{4}(_\\d{2}){5}")));
}

TEST(DateTime, ClearZeroesEveryField)
{
    t_my_date_time moment;
    moment.clear();
    EXPECT_EQ(moment.year + moment.mon + moment.mday + moment.hour + moment.min + moment.sec + moment.isdst, 0);
}

struct name_case {
    const char* what;
    const char16_t* name;
    bool result;
    const char* base;
    int fields[6];
};

// Printed as its description, so that the listed test names hold no raw bytes.
void PrintTo(const name_case& c, std::ostream* os)
{
    *os << c.what;
}

class ParseTimestampedFileName : public ::testing::TestWithParam<name_case> {};

TEST_P(ParseTimestampedFileName, SplitsBaseAndFields)
{
    // Fields start at -1, so a failing case shows that none of them was written.
    int f[6] = {-1, -1, -1, -1, -1, -1};
    my_w_string base;
    EXPECT_EQ(parse_timestamped_file_name(my_w_string(GetParam().name), f[0], f[1], f[2], f[3], f[4], f[5], base),
              GetParam().result);
    // The base is set even on failure: the name up to the timestamp, or the whole name when the
    // underscores are too few.
    EXPECT_EQ(utf8(base), GetParam().base);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f[i], GetParam().fields[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ParseTimestampedFileName,
    ::testing::Values(
        name_case{"stock backup", u"stock2d_2024_3_9_14_5_7.xml", true, "stock2d", {2024, 3, 9, 14, 5, 7}},
        name_case{"underscores in the base", u"a_b_2024_3_9_14_5_7.xml", true, "a_b", {2024, 3, 9, 14, 5, 7}},
        name_case{"too few underscores", u"stock2d.xml", false, "stock2d.xml", {-1, -1, -1, -1, -1, -1}},
        name_case{"a field that is no integer", u"x_2024_3_q_14_5_7.xml", false, "x", {-1, -1, -1, -1, -1, -1}},
        name_case{"an empty field", u"x_2024__9_14_5_7.xml", false, "x", {-1, -1, -1, -1, -1, -1}}),
    case_name<name_case>);

TEST(MyPath, CopiesAreDeepAndNeverNull)
{
    // A null text pointer builds an empty path.
    t_my_path empty(static_cast<const char16_t*>(nullptr));
    EXPECT_TRUE(empty.is_empty());
    t_my_path path(u"/work/parts.xml");
    t_my_path copy;
    copy.assign(path);
    // Changing the source after assign must leave the copy's text alone.
    path.assign(my_w_string(u"/other"));
    EXPECT_EQ(utf8(copy.text()), "/work/parts.xml");
    // Assigning a path to itself keeps its text.
    copy.assign(copy);
    EXPECT_EQ(utf8(copy.text()), "/work/parts.xml");
}

}  // namespace
