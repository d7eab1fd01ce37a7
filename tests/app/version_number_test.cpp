/*
 * Tests parse_version_text, which reads four dot-separated integers from a text and reports
 * whether it accepted them, and version_is_newer, which compares two four-part versions. The table
 * shows that a field may start with blanks and a sign and may be followed by other characters, and
 * that a fifth number or a trailing word is ignored. A field must, however, hold digits, and its
 * value must fit in 32 bits. A refused text must leave all four outputs as they were.
 */
#include "app/version_number.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "../case_names.h"

namespace {

// One table row: what names the case, and numbers is checked only when accepted is true.
struct parse_case {
    const char* what;
    const char* text;
    bool accepted;
    std::array<int, 4> numbers;
};

// Makes the test framework print a case by its description alone.
void PrintTo(const parse_case& c, std::ostream* os)
{
    *os << c.what;
}

class ParseVersionText : public ::testing::TestWithParam<parse_case> {};

TEST_P(ParseVersionText, ReadsFourNumbersOrRefuses)
{
    const parse_case& c = GetParam();
    // A refused text leaves the numbers alone.
    std::array<int, 4> n = {-7, -7, -7, -7};
    EXPECT_EQ(parse_version_text(c.text, n[0], n[1], n[2], n[3]), c.accepted);
    const std::array<int, 4> untouched = {-7, -7, -7, -7};
    EXPECT_EQ(n, c.accepted ? c.numbers : untouched);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseVersionText,
    ::testing::Values(parse_case{"plain", "5.18.21.4", true, {5, 18, 21, 4}},
                      parse_case{"line end", "5.18.22.0\r\n", true, {5, 18, 22, 0}},
                      parse_case{"fifth number ignored", "5.18.22.1.7", true, {5, 18, 22, 1}},
                      parse_case{"word after the build", "5.18.22.1 beta", true, {5, 18, 22, 1}},
                      parse_case{"blanks and signs", " 5.+18.\t-1. 0", true, {5, 18, -1, 0}},
                      parse_case{"letters after a number", "5x.18y.22z.1", true, {5, 18, 22, 1}},
                      parse_case{"32 bit extremes", "2147483647.-2147483648.0.0", true,
                                 {2147483647, -2147483647 - 1, 0, 0}},
                      parse_case{"three numbers", "5.18.22", false, {}},
                      parse_case{"empty last field", "5.18.22.", false, {}},
                      parse_case{"letter first", "v5.18.22.0", false, {}},
                      parse_case{"dot first", ".5.18.22.0", false, {}},
                      parse_case{"two dots together", "5..18.22.0", false, {}},
                      parse_case{"sign without digits", "5.-.22.0", false, {}},
                      parse_case{"blank between sign and digits", "5.- 1.22.0", false, {}},
                      parse_case{"beyond 32 bits", "5.2147483648.0.0", false, {}},
                      parse_case{"last number beyond 32 bits", "5.18.22.99999999999", false, {}},
                      parse_case{"empty", "", false, {}},
                      parse_case{"html page", "<html><body>5.18.22.0</body></html>", false, {}}),
    described_case_name<parse_case>);

TEST(ParseVersionText, NullTextIsRefused)
{
    int a = 0, b = 0, c = 0, d = 0;
    // A null text is refused rather than read.
    EXPECT_FALSE(parse_version_text(nullptr, a, b, c, d));
}

TEST(VersionIsNewer, FirstDifferingPartDecides)
{
    struct row {
        std::array<int, 4> a, b;
        bool newer;
    };
    // Each row asks whether a is newer than b, and the first part that differs decides. Equal
    // versions are not newer, and parts compare as signed numbers, so 5.18.-1.0 is older than
    // 5.18.0.0.
    const row rows[] = {
        {{5, 18, 21, 4}, {5, 18, 21, 4}, false}, {{5, 18, 21, 5}, {5, 18, 21, 4}, true},
        {{5, 19, 0, 0}, {5, 18, 21, 4}, true},   {{6, 0, 0, 0}, {5, 18, 21, 4}, true},
        {{5, 18, 21, 3}, {5, 18, 21, 4}, false}, {{4, 99, 99, 99}, {5, 18, 21, 4}, false},
        {{5, 17, 99, 99}, {5, 18, 0, 0}, false}, {{5, 18, -1, 0}, {5, 18, 0, 0}, false},
        {{5, 18, 0, 0}, {5, 18, -1, 9}, true},
    };
    // On failure, the message prints both versions in dotted form.
    for (const row& r : rows)
        EXPECT_EQ(version_is_newer(r.a[0], r.a[1], r.a[2], r.a[3], r.b[0], r.b[1], r.b[2], r.b[3]), r.newer)
            << r.a[0] << "." << r.a[1] << "." << r.a[2] << "." << r.a[3] << " against " << r.b[0] << "." << r.b[1]
            << "." << r.b[2] << "." << r.b[3];
}

}  // namespace
