/*
 * Parameterized tests for try_text_to_int on UTF-16 text. They cover signs, leading blanks, four
 * hexadecimal prefixes, the 32-bit limits and malformed input. Each row gives the expected success
 * flag and the value left behind; when reading stops at a bad character, that value is the digits
 * read so far.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "../case_names.h"
#include "core/base/whole_number_text.h"

namespace {

struct whole_number_case {
    const char* what;
    const char16_t* text;
    bool valid;
    std::int32_t value;
};

// Lets the test output name a row by its description.
void PrintTo(const whole_number_case& c, std::ostream* os)
{
    *os << c.what;
}

class whole_number_text : public ::testing::TestWithParam<whole_number_case> {};

TEST_P(whole_number_text, reads_the_number_or_the_digits_before_the_stop)
{
    const whole_number_case& c = GetParam();
    // No row expects this preset, so every row, failures included, proves the value is written.
    std::int32_t value = -12345;
    EXPECT_EQ(try_text_to_int(c.text, value), c.valid) << c.what;
    EXPECT_EQ(value, c.value) << c.what;
}

// On failure the value keeps the magnitude read before the stop but not its sign (-3.5 gives 3),
// while an out-of-range number gives 0. Hexadecimal digits need a prefix, so 1F stops at F and
// gives 1. Only spaces count as blanks, so a leading tab fails with 0.
const whole_number_case cases[] = {
    {"plain digits", u"7", true, 7},
    {"leading zeros", u"007", true, 7},
    {"plus sign", u"+1", true, 1},
    {"minus sign", u"-3", true, -3},
    {"minus zero", u"-0", true, 0},
    {"leading blanks", u"   42", true, 42},
    {"blanks before the sign", u"  -42", true, -42},
    {"dollar hexadecimal", u"$1F", true, 31},
    {"x hexadecimal", u"x10", true, 16},
    {"capital X hexadecimal", u"X7f", true, 127},
    {"0x hexadecimal", u"0x1f", true, 31},
    {"0X hexadecimal", u"0XFF", true, 255},
    {"signed hexadecimal", u"-$10", true, -16},
    {"largest", u"2147483647", true, 2147483647},
    {"smallest", u"-2147483648", true, -2147483647 - 1},
    {"empty text", u"", false, 0},
    {"only blanks", u"   ", false, 0},
    {"only a sign", u"-", false, 0},
    {"two signs", u"--5", false, 0},
    {"letters", u"abc", false, 0},
    {"trailing blank", u"5 ", false, 5},
    {"decimal", u"2.5", false, 2},
    {"decimal below one", u"0.5", false, 0},
    {"negative decimal keeps no sign", u"-3.5", false, 3},
    {"letter after digits", u"12x", false, 12},
    {"exponent", u"1e3", false, 1},
    {"decimal comma", u"1,5", false, 1},
    {"dollar without digits", u"$", false, 0},
    {"0x without digits", u"0x", false, 0},
    {"hexadecimal stopped", u"$1G", false, 1},
    {"hexadecimal digit in a decimal", u"1F", false, 1},
    {"one past the largest", u"2147483648", false, 0},
    {"one past the smallest", u"-2147483649", false, 0},
    {"many digits", u"99999999999", false, 0},
    {"many digits then a letter", u"99999999999x", false, 0},
    {"hexadecimal past the range", u"$80000000", false, 0},
    {"tab is not a blank", u"\t5", false, 0},
};

INSTANTIATE_TEST_SUITE_P(cases, whole_number_text, ::testing::ValuesIn(cases),
                         described_case_name<whole_number_case>);

}  // namespace
