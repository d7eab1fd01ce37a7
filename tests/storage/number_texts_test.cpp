/*
 * Tests the number-text helpers. fractional_double is turned into text, with and without fixed
 * decimals and under a decimal-comma locale. Other tests cover reading a leading integer, parsing
 * fractions with trimming and a failure flag, comparing number texts by value, and fitting a
 * workbook file extension. Each parameterized suite pairs its case struct with a PrintTo that
 * prints only the description, and names its cases through case_name.
 */
#include "storage/number_texts.h"
#include "storage/spreadsheet_version.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../core/comma_locale.h"
#include "tests/support/text_checks.h"
#include "xml_support.h"

namespace {

// Sets the three parts directly instead of parsing, so each case fixes the exact whole, numerator
// and denominator the writer sees. The denominator defaults to 1, so make(12) is a plain whole
// number.
fractional_double make(double whole, std::int64_t numerator = 0, std::int64_t denominator = 1)
{
    fractional_double value;
    value.whole = whole;
    value.numerator = numerator;
    value.denominator = denominator;
    return value;
}

struct display_case {
    const char* what;
    fractional_double value;
    const char* text;
};

// Printed as its description, so that the listed test names hold no raw bytes.
void PrintTo(const display_case& c, std::ostream* os)
{
    *os << c.what;
}

class FractionalToText : public ::testing::TestWithParam<display_case> {};

TEST_P(FractionalToText, WritesTheValue)
{
    EXPECT_EQ(utf8(fractional_to_text(GetParam().value)), GetParam().text);
}

// The two 3±1e-8 cases show that a value just above a whole number prints as "3", while one just
// below keeps its digits as "2.99999999". 0.1 + 0.2 shows the shortest digits that read back to
// the same double, and 1e20 shows exponent form.
INSTANTIATE_TEST_SUITE_P(
    Values, FractionalToText,
    ::testing::Values(display_case{"whole", make(12), "12"}, display_case{"decimal", make(0.5), "0.5"},
                      display_case{"mixed", make(3, 1, 2), "3 1/2"}, display_case{"fraction only", make(0, 3, 8), "3/8"},
                      display_case{"zero", make(0), "0"}, display_case{"negative whole", make(-2), "-2"},
                      display_case{"just above a whole number", make(3 + 1e-8), "3"},
                      display_case{"just below a whole number", make(3 - 1e-8), "2.99999999"},
                      display_case{"shortest digits that read back", make(0.1 + 0.2), "0.30000000000000004"},
                      display_case{"beyond 64 bits", make(1e20), "1e+20"}),
    case_name<display_case>);

// The decimals argument rounds only a whole part that is not an integer: 2.345 to 2 places gives
// "2.35". The mixed fraction stays "2 1/4", and 7 stays "7" with no trailing zeros.
TEST(FractionalToText, FixedDecimalsApplyOnlyToAWholePartThatIsNotWhole)
{
    EXPECT_EQ(utf8(fractional_to_text_fixed(make(2.345), 2)), "2.35");
    EXPECT_EQ(utf8(fractional_to_text_fixed(make(2, 1, 4), 2)), "2 1/4");
    EXPECT_EQ(utf8(fractional_to_text_fixed(make(7), 3)), "7");
}

TEST(FractionalToText, UsesTheUsersDecimalSeparator)
{
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    EXPECT_EQ(utf8(fractional_to_text(make(0.5))), "0,5");
    EXPECT_EQ(utf8(fractional_to_text_fixed(make(1.25), 1)), "1,2");
}

struct int_case {
    const char* what;
    const char16_t* text;
    int result;
    int value;
};

// Printed as its description, so that the listed test names hold no raw bytes.
void PrintTo(const int_case& c, std::ostream* os)
{
    *os << c.what;
}

class TextToInt : public ::testing::TestWithParam<int_case> {};

TEST_P(TextToInt, ReadsTheLeadingInteger)
{
    // value starts at -99 so each case shows what the call stored. The result is 1 when the whole
    // text reads as a number and 0 when other text follows. For example, "12a" returns 0 but still
    // stores 12, empty text returns 1 and stores 0, and overflow clamps to 2147483647.
    int value = -99;
    EXPECT_EQ(text_to_int(GetParam().text, value), GetParam().result);
    EXPECT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextToInt,
                         ::testing::Values(int_case{"plain", u"12", 1, 12}, int_case{"trailing letter", u"12a", 0, 12},
                                           int_case{"leading blank", u" 7", 1, 7}, int_case{"empty", u"", 1, 0},
                                           int_case{"negative", u"-15", 1, -15}, int_case{"no digits", u"x", 0, 0},
                                           int_case{"beyond the int range", u"99999999999", 1, 2147483647}),
                         case_name<int_case>);

// A null text returns 0 and leaves value untouched at 5.
TEST(TextToInt, NoTextLeavesTheValueAlone)
{
    int value = 5;
    EXPECT_EQ(text_to_int(nullptr, value), 0);
    EXPECT_EQ(value, 5);
}

// Surrounding blanks and tabs are trimmed, and blank-only text fails. The flagged form returns
// zero for blank text without raising the flag, but raises it for trailing characters such as
// "2.5x".
TEST(ParseFractionalText, TrimsAndReportsFailure)
{
    fractional_double value;
    EXPECT_TRUE(parse_fractional_text(u"  3 1/2\t", value));
    EXPECT_EQ(value.whole, 3);
    EXPECT_EQ(value.numerator, 1);
    EXPECT_FALSE(parse_fractional_text(u"   ", value));
    EXPECT_FALSE(parse_fractional_text(u"abc", value));

    // invalid starts true so the test shows that the call clears it.
    bool invalid = true;
    EXPECT_TRUE(parse_fractional_text_flagged(u" ", invalid).is_zero());
    EXPECT_FALSE(invalid);
    EXPECT_EQ(parse_fractional_text_flagged(u"2.5", invalid).whole, 2.5);
    EXPECT_FALSE(invalid);
    parse_fractional_text_flagged(u"2.5x", invalid);
    EXPECT_TRUE(invalid);
}

struct compare_case {
    const char* what;
    const char16_t* a;
    const char16_t* b;
    int result;
};

// Printed as its description, so that the listed test names hold no raw bytes.
void PrintTo(const compare_case& c, std::ostream* os)
{
    *os << c.what;
}

class CompareNumberTexts : public ::testing::TestWithParam<compare_case> {};

TEST_P(CompareNumberTexts, OrdersByValue)
{
    EXPECT_EQ(compare_number_texts(GetParam().a, GetParam().b), GetParam().result);
}

// Empty text sorts first, and even two empty texts give -1. Values compare as numbers, so "10" is
// above "9" and "1/2" equals "0.5". The tolerance lets 1.000001 equal 1 but not 1.0001.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CompareNumberTexts,
    ::testing::Values(compare_case{"two empty texts", u"", u" ", -1}, compare_case{"empty first", u"", u"3", -1},
                      compare_case{"empty second", u"3", u"", 1}, compare_case{"numbers not texts", u"10", u"9", 1},
                      compare_case{"fraction equals decimal", u"1/2", u"0.5", 0},
                      compare_case{"within the tolerance", u"1.000001", u"1", 0},
                      compare_case{"beyond the tolerance", u"1", u"1.0001", -1}),
    case_name<compare_case>);

// With the major version at or above 12, ".XLS" becomes ".xlsx" and a .csv name is left alone. The
// version-taking form with 11 turns ".xlsx" into ".xls"; given false and 0, it returns false and
// leaves the name unchanged.
TEST(SpreadsheetVersion, FitsTheWorkbookExtension)
{
    int major = 0;
    EXPECT_TRUE(get_excel_major_version(major));
    EXPECT_GE(major, 12);

    my_w_string name(u"/tmp/out.XLS");
    EXPECT_TRUE(fit_excel_file_extension(name));
    EXPECT_EQ(utf8(name), "/tmp/out.xlsx");

    my_w_string csv(u"/tmp/out.csv");
    EXPECT_TRUE(fit_excel_file_extension(csv));
    EXPECT_EQ(utf8(csv), "/tmp/out.csv");

    my_w_string old(u"/tmp/out.xlsx");
    EXPECT_TRUE(fit_excel_file_extension_for_version(old, true, 11));
    EXPECT_EQ(utf8(old), "/tmp/out.xls");
    my_w_string none(u"/tmp/out.xlsx");
    EXPECT_FALSE(fit_excel_file_extension_for_version(none, false, 0));
    EXPECT_EQ(utf8(none), "/tmp/out.xlsx");
}

}  // namespace
