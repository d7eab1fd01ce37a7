/*
 * Exercises a mixed-number type, made of a double whole part and an int64 numerator and
 * denominator, along with the number-text helpers beside it. Values are built either by parsing
 * text through fd, which also checks that the parse worked, or by setting raw fields through
 * fields, which can make unnormalised or invalid fractions. Results are mostly checked through
 * their printed text and through expect_normal. A seeded random test compares every operation with
 * plain double arithmetic and reads each printed result back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/base/fractional_double.h"

namespace {

fractional_double fd(const char* text)
{
    fractional_double v;
    EXPECT_TRUE(v.parse_text(text)) << text;
    return v;
}

// Bypasses parsing, so a zero or negative denominator, or a numerator of at least the denominator,
// can be set directly.
fractional_double fields(double whole, std::int64_t n, std::int64_t d)
{
    fractional_double v;
    v.whole = whole;
    v.numerator = n;
    v.denominator = d;
    return v;
}

// The text in the locale the test runs under.
std::string locale_text_of(const fractional_double& v)
{
    return v.to_utf8_string().c_str();
}

// Normal form: a positive denominator and a numerator in [0, denominator).
void expect_normal(const fractional_double& v, const std::string& context)
{
    EXPECT_GT(v.denominator, 0) << context;
    EXPECT_GE(v.numerator, 0) << context;
    EXPECT_LT(v.numerator, v.denominator) << context;
}

TEST(FractionalParse, ReadsTheTextForms)
{
    struct Case {
        const char* text;
        bool ok;
        double whole;
        std::int64_t n, d;
    };
    // Every row starts from 9 9/10, so the expected fields show what parsing wrote on failure too;
    // for example, "1.5x" fails but leaves 1.5 as the whole part.
    const Case cases[] = {
        {"1 1/2", true, 1, 1, 2},
        {"3/4", true, 0, 3, 4},
        {"12.5", true, 12.5, 0, 1},
        {" \t7 \r\n", true, 7, 0, 1},
        {"2 6/4", true, 2, 6, 4}, // kept as written
        {"0 3/4", true, 0, 3, 4},
        {"1x 1/2", true, 1, 1, 2},
        {"1 1 / 2", true, 1, 1, 2},
        {"1  1/2", true, 1, 1, 2},
        {"1.5 1/4", true, 1.5, 1, 4},
        {"-1 1/2", true, -1, 1, 2},
        {"/4", true, 0, 0, 4},
        {"1/0", false, 0, 0, 1},
        {"1/-2", false, 0, 0, 1},
        {"1/2x", false, 0, 0, 1},
        {"1 1/2 3", false, 0, 0, 1},
        {"1\t1/2", false, 0, 0, 2},
        {"x 1/2", false, 0, 0, 2},
        {"1/", false, 0, 0, 1},
        {"1/99999999999999999999", false, 0, 0, 1},
        {"abc", false, 0, 0, 1},
        {"1.5x", false, 1.5, 0, 1},
        {"nan", false, 0, 0, 1},
        {"inf", false, 0, 0, 1},
        {"1e999", false, 0, 0, 1},
        {"inf 1/2", false, 0, 0, 2},
    };
    for (const Case& c : cases) {
        fractional_double v = fields(9, 9, 10);
        EXPECT_EQ(v.parse_text(c.text), c.ok) << c.text;
        EXPECT_EQ(v.whole, c.whole) << c.text;
        EXPECT_EQ(v.numerator, c.n) << c.text;
        EXPECT_EQ(v.denominator, c.d) << c.text;
        fractional_double w = fields(9, 9, 10);
        // The wide parser must agree with the narrow one on both success and the resulting value.
        const my_w_string wide(c.text);
        EXPECT_EQ(w.parse_wide_text(wide.c_str()), c.ok) << c.text;
        EXPECT_EQ(w.to_double(), v.to_double()) << c.text;
    }
    // The sign of the whole part covers the fraction, so -1 1/2 is -1.5; the unreduced 2 6/4 still
    // evaluates to 2 + 1.5 = 3.5.
    EXPECT_DOUBLE_EQ(fd("-1 1/2").to_double(), -1.5);
    EXPECT_DOUBLE_EQ(fd("2 6/4").to_double(), 3.5);
}

TEST(FractionalParse, EmptyFailsAndBlanksOrNullKeepTheValue)
{
    fractional_double v = fd("2 1/4");
    EXPECT_FALSE(v.parse_text(""));
    EXPECT_TRUE(v.parse_text("   "));
    EXPECT_TRUE(v.parse_text(nullptr));
    EXPECT_TRUE(v.parse_wide_text(nullptr));
    EXPECT_FALSE(v.parse_wide_text(u""));
    // These checks come after all five calls, so the failed empty parse also left 2 1/4 in place.
    EXPECT_EQ(v.whole, 2);
    EXPECT_EQ(v.numerator, 1);
    EXPECT_EQ(v.denominator, 4);
}

TEST(FractionalArithmetic, ExactResultsInLowestTerms)
{
    struct Case {
        char op;
        const char* a;
        const char* b;
        const char* expected;
    };
    // Worked example: 3 1/8 - 1 7/8 is 25/8 - 15/8 = 10/8, printed as 1 1/4. A zero whole part
    // still prints, as in "0 1/2". A product with a non-integral whole part prints as a plain
    // decimal.
    const Case cases[] = {
        {'+', "1 1/4", "3/4", "2"},
        {'+', "2 6/4", "0", "3 1/2"},
        {'-', "2", "1/2", "1 1/2"},
        {'-', "1 1/4", "3/4", "0 1/2"},
        {'-', "5", "0 12/4", "2"}, // borrows more than once
        {'-', "3 1/8", "1 7/8", "1 1/4"},
        {'*', "3/4", "1/2", "0 3/8"},
        {'*', "1 3/4", "1 1/2", "2 5/8"},
        {'*', "2.5", "0 1/2", "1.25"}, // a decimal whole part: plain
        {'*', "1.5", "1/3", "0.5"},
    };
    for (const Case& c : cases) {
        const fractional_double a = fd(c.a), b = fd(c.b);
        fractional_double r;
        if (c.op == '+')
            r = a + b;
        else if (c.op == '-')
            r = a - b;
        else
            r = a * b;
        const std::string context = std::string(c.a) + " " + c.op + " " + c.b;
        EXPECT_EQ(locale_text_of(r), c.expected) << context;
        expect_normal(r, context);
    }
}

TEST(FractionalArithmetic, IntAndDoubleOperands)
{
    // 1 1/2 times 2 is 3 exactly; times 3u it is 4 1/2.
    EXPECT_EQ(locale_text_of(fd("1 1/2") * 2), "3");
    EXPECT_EQ(locale_text_of(fd("1 1/2") * 3u), "4 1/2");
    // Dividing halves the whole part and doubles the denominator without folding them together: 1
    // 1/2 / 2 becomes 0.5 plus 1/4, which is 0.75.
    const fractional_double half_of = fd("1 1/2") / 2;
    EXPECT_EQ(half_of.whole, 0.5);
    EXPECT_EQ(half_of.numerator, 1);
    EXPECT_EQ(half_of.denominator, 4);
    EXPECT_DOUBLE_EQ(half_of.to_double(), 0.75);
    EXPECT_DOUBLE_EQ((fd("3 1/2") / -2).to_double(), -1.75);
    // Division by zero still returns a value, and that value is infinite.
    EXPECT_TRUE(std::isinf((fd("1") / 0).to_double()));

    // Adding an int keeps the fraction as written.
    const fractional_double shifted = fd("2 6/4") + 3;
    EXPECT_EQ(shifted.whole, 5);
    EXPECT_EQ(shifted.numerator, 6);
    // ... unless the whole part changes sign, which would flip the fraction.
    EXPECT_DOUBLE_EQ((fd("0 1/2") + -1).to_double(), -0.5);
    EXPECT_DOUBLE_EQ((fd("0 1/2") + -3).to_double(), -2.5);
    EXPECT_DOUBLE_EQ((fd("-2 1/2") + 3).to_double(), 0.5);

    fractional_double v = fd("2 6/4");
    v *= 1;
    EXPECT_EQ(v.numerator, 6); // k = 1 changes nothing
    // 2 6/4 doubled is 4 12/4, which is 7.
    v *= 2;
    EXPECT_EQ(locale_text_of(v), "7");

    // Double operands fold into the whole part and leave no fraction: 1.25 * 2.0 gives a whole
    // part of 2.5 and a numerator of 0.
    const fractional_double p = fd("1 1/4") * 2.0;
    EXPECT_EQ(p.whole, 2.5);
    EXPECT_EQ(p.numerator, 0);
    EXPECT_EQ((fd("1 1/4") + 0.25).whole, 1.5);
    EXPECT_EQ((fd("1 1/4") - 0.25).whole, 1.0);
    v = fd("1 1/4");
    v += 0.5;
    EXPECT_EQ(v.whole, 1.75);
    v *= 2.0;
    EXPECT_EQ(v.whole, 3.5);
}

// Checks that an operand aliasing the target is read correctly: 1 1/2 + 1 1/2 must be exactly 3,
// and v - v an exact zero over 1.
TEST(FractionalArithmetic, CompoundAssignmentWithItself)
{
    fractional_double v = fd("1 1/2");
    v += v;
    EXPECT_EQ(v.whole, 3.0);
    EXPECT_EQ(v.numerator, 0);
    v = fd("1 1/2");
    v -= v;
    EXPECT_TRUE(v.is_zero());
    EXPECT_EQ(v.denominator, 1);
}

// Random fractions of both signs through every operation: the result stays
// normal, equals the exact value and its text reads back to it.
TEST(FractionalArithmetic, ResultsStayNormalAndExactAcrossSigns)
{
    std::mt19937 random(7);
    const std::int64_t denominators[] = {1, 2, 3, 4, 8, 16, 64, 10};
    auto draw = [&]() {
        const std::int64_t d = denominators[random() % 8];
        const int whole = static_cast<int>(random() % 9) - 4;
        // Numerators range over [0, 2d), so about half the draws are unreduced; whole parts run
        // from -4 to 4 and k from -3 to 3.
        return fields(whole, static_cast<std::int64_t>(random() % (2 * d)), d);
    };
    for (int i = 0; i < 3000; ++i) {
        const fractional_double a = draw(), b = draw();
        const int k = static_cast<int>(random() % 7) - 3;
        const double x = a.to_double(), y = b.to_double();
        const fractional_double results[] = {a + b, a - b, a * b, a * k, a + k};
        const double expected[] = {x + y, x - y, x * y, x * k, x + k};
        for (int j = 0; j < 5; ++j) {
            const fractional_double& r = results[j];
            const std::string context = locale_text_of(a) + " op" + std::to_string(j) + " " +
                                        locale_text_of(b) + " k=" + std::to_string(k);
            EXPECT_NEAR(r.to_double(), expected[j], 1e-9) << context;
            // a + k is skipped here because adding an int keeps the fraction as written rather
            // than normalising it.
            if (j != 4)
                expect_normal(r, context);
            fractional_double back;
            ASSERT_TRUE(back.parse_text(locale_text_of(r).c_str())) << context;
            // The looser tolerance allows for printed text that stops at six decimals.
            EXPECT_NEAR(back.to_double(), expected[j], 1e-6) << context << " -> " << locale_text_of(r);
        }
        // A k of 0 is skipped, since dividing by it gives infinity.
        if (k != 0) {
            const fractional_double q = a / k;
            EXPECT_NEAR(q.to_double(), x / k, 1e-9);
            expect_normal(q, locale_text_of(a) + " / " + std::to_string(k));
        }
    }
}

TEST(FractionalArithmetic, HugeDenominatorsNeverOverflow)
{
    // With denominators near the int64 maximum, cross-multiplying would overflow, yet a is about 2
    // and b about 2, so the sum and product must both come out near 4.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const fractional_double a = fields(1, big - 1, big), b = fields(2, 1, big - 2);
    const fractional_double sum = a + b;
    EXPECT_NEAR(sum.to_double(), 4.0, 1e-9);
    expect_normal(sum, "sum");
    const fractional_double product = a * b;
    EXPECT_NEAR(product.to_double(), 4.0, 1e-9);
    const fractional_double scaled = a * std::numeric_limits<int>::max();
    EXPECT_NEAR(scaled.to_double(), 2.0 * std::numeric_limits<int>::max(), 1.0);
    // The smallest int is used as a divisor because negating it does not fit in an int; the
    // expected value is -2 / 2^31.
    EXPECT_NEAR((a / std::numeric_limits<int>::min()).to_double(), -2.0 / 2147483648.0, 1e-15);
    // Only the magnitude is returned: min + 1 has magnitude equal to the int64 maximum.
    EXPECT_EQ(gcd_int64(std::numeric_limits<std::int64_t>::min() + 1, 0), big);
}

TEST(FractionalNormalize, ReportsChangesAndRefusesBadDenominators)
{
    // normalize reports whether it changed anything: 2 6/4 becomes 3 1/2, and a second call finds
    // nothing to do.
    fractional_double v = fd("2 6/4");
    EXPECT_TRUE(v.normalize());
    EXPECT_EQ(locale_text_of(v), "3 1/2");
    EXPECT_FALSE(v.normalize());
    v = fd("0 12/4");
    EXPECT_TRUE(v.normalize());
    EXPECT_EQ(locale_text_of(v), "3");
    v = fields(1, 3, 0);
    // A zero or negative denominator is refused, and the fields are left exactly as they were.
    EXPECT_FALSE(v.normalize());
    EXPECT_EQ(v.numerator, 3);
    v = fields(1, 3, -4);
    EXPECT_FALSE(v.normalize());
    EXPECT_EQ(v.denominator, -4);
}

TEST(FractionalCompare, WithinOneMillionth)
{
    // 0.5000005 differs from 1/2 by 5e-7, within one millionth; 0.500002 differs by 2e-6, which is
    // outside it.
    EXPECT_TRUE(fd("1/2") == fd("0.5000005"));
    EXPECT_FALSE(fd("1/2") == fd("0.500002"));
    EXPECT_TRUE(fd("1/2") != fd("0.500002"));
    EXPECT_TRUE(fd("3/4") < fd("0.76"));
    // 0.7500001 lies within the tolerance, so it counts as equal, not greater: < fails while <=
    // holds.
    EXPECT_FALSE(fd("3/4") < fd("0.7500001"));
    EXPECT_TRUE(fd("3/4") <= fd("0.7500001"));
    EXPECT_TRUE(fd("1 1/2") >= 1.5);
    EXPECT_FALSE(fd("0") > 0.0);
    EXPECT_TRUE(fd("1/64") > 0.0);
    EXPECT_TRUE(fractional_double::equals_within(fd("1/3"), fd("0.33"), 0.01));
    EXPECT_TRUE(fd("0 0/4").is_zero());
    // 1e-9 lies within the comparison tolerance but still does not count as zero.
    EXPECT_FALSE(fd("1e-9").is_zero());
}

TEST(FractionalSteps, FitsBinaryFraction)
{
    struct Case {
        const char* text;
        int n;
        bool expected;
    };
    // The rows bound the denominator by 2 to the n: 1/8 passes at n=3 but not at n=2, 1/16 fails
    // at n=3, and 2 6/8 passes at n=2 because 6/8 is 3/4.
    const Case cases[] = {
        {"0 1/8", 3, true}, {"0 1/8", 2, false}, {"0", 5, false},   {"5.3", 4, true},
        {"2 6/8", 2, true}, {"1 1/3", 10, false}, {"1/16", 3, false}, {"3 1/2", 62, true},
        {"1 1/4", -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fd(c.text).fits_binary_fraction(c.n), c.expected) << c.text << " n=" << c.n;
}

TEST(FractionalSteps, RoundToFraction)
{
    struct Case {
        const char* text;
        double d;
        const char* expected;
    };
    // 2.37 * 16 = 37.92 rounds to 38/16, which is 2 3/8; 2.99 * 16 = 47.84 rounds to 48/16, which
    // is 3; a step of 0 leaves 2.5 unchanged.
    const Case cases[] = {
        {"2.37", 16, "2 3/8"},
        {"2.99", 16, "3"},
        {"0.5", 64, "0 1/2"},
        {"2 1/3", 16, "2 1/3"}, // already a fraction
        {"3000000000.25", 4, "3000000000 1/4"},
                {"2.5", 0, "2.5"},
    };
    for (const Case& c : cases) {
        fractional_double v = fd(c.text);
        v.round_to_fraction(c.d);
        EXPECT_EQ(locale_text_of(v), c.expected) << c.text;
    }
    // A whole part this large is kept as it is and gains no fraction.
    fractional_double huge = fd("1e300");
    huge.round_to_fraction(16);
    EXPECT_EQ(huge.whole, 1e300);
    EXPECT_EQ(huge.numerator, 0);
    fractional_double negative = fd("-2.37");
    negative.round_to_fraction(16);
    EXPECT_DOUBLE_EQ(negative.to_double(), -2.375);
}

TEST(FractionalSteps, CanRoundToFraction)
{
    // 2.5 * 64 = 160 is a whole number of steps, while 2.3 * 64 = 147.2 is not; a value already
    // holding a fraction, 1 1/3, passes as well.
    EXPECT_TRUE(fractional_double::can_round_to_fraction(fd("2.5"), 64, 2));
    EXPECT_FALSE(fractional_double::can_round_to_fraction(fd("2.3"), 64, 2));
    EXPECT_TRUE(fractional_double::can_round_to_fraction(fd("2.999"), 64, 4)); // rounds to 3
    EXPECT_TRUE(fractional_double::can_round_to_fraction(fd("1 1/3"), 64, 2));
    EXPECT_TRUE(fractional_double::can_round_to_fraction(fd("4.75"), 16, 4));
}

TEST(FractionalText, NarrowForm)
{
    struct Case {
        fractional_double v;
        const char* expected;
    };
    // 2.0000001 prints as "2", 1/3 stops at six decimals, and very large whole parts print in full
    // digits rather than with an exponent.
    const Case cases[] = {
        {fields(3, 0, 1), "3"},
        {fields(2.25, 0, 1), "2.25"},
        {fields(2, 1, 4), "2 1/4"},
        {fields(0, 5, 16), "0 5/16"},
        {fields(-2.5, 0, 1), "-2.5"},
        {fields(1.5, 1, 4), "1.5 1/4"},
        {fields(2.0000001, 0, 1), "2"},
        {fields(1.0 / 3.0, 0, 1), "0.333333"},
        {fields(1e20, 0, 1), "100000000000000000000"},
        {fields(-9.5e18, 0, 1), "-9500000000000000000"},
        {fields(std::numeric_limits<double>::infinity(), 0, 1), "inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(locale_text_of(c.v), c.expected) << c.expected;

    // Past what the buffer holds digit by digit, a huge whole number still
    // prints as text that reads back.
    const fractional_double huge = fields(1e300, 0, 1);
    const auto text = huge.to_text();
    fractional_double back;
    ASSERT_TRUE(back.parse_text(text.get())) << text.get();
    EXPECT_EQ(back.whole, 1e300);

    char small[6];
    // A 6-byte buffer takes five characters plus the terminator, so "12 3/4" is cut to "12 3/" and
    // 5 is returned.
    EXPECT_EQ(fields(12, 3, 4).format_text(small, sizeof small), 5);
    EXPECT_STREQ(small, "12 3/");
}

TEST(FractionalText, WideForm)
{
    EXPECT_EQ(fields(2.0000000001, 0, 1).to_w_string().str(), u"2");
    EXPECT_EQ(fields(2, 3, 8).to_w_string().str(), u"2 3/8");
    EXPECT_EQ(fields(2.5, 0, 1).to_w_string().str(), u"2.5");
    EXPECT_EQ(fields(3e9, 1, 2).to_w_string().str(), u"3000000000 1/2");
    EXPECT_EQ(fields(-3e9, 0, 1).to_w_string().str(), u"-3000000000");
    EXPECT_EQ(std::u16string(fields(0, 1, 2).to_wide_text().get()), u"0 1/2");
    // The decimals form pads a non-integral whole part to the requested places, as with 2.500, but
    // leaves 4 bare; -1 falls back to six decimals.
    EXPECT_EQ(fields(2.345, 0, 1).to_wide_text_decimals(1).str(), u"2.3");
    EXPECT_EQ(fields(2.5, 1, 4).to_wide_text_decimals(3).str(), u"2.500 1/4");
    EXPECT_EQ(fields(4, 0, 1).to_wide_text_decimals(3).str(), u"4");
    EXPECT_EQ(fields(1.0 / 3, 0, 1).to_wide_text_decimals(-1).str(), u"0.333333");
}

TEST(NumberText, FewestDecimals)
{
    struct Case {
        double x;
        const char* expected;
        int decimals;
    };
    // Rows with more than six decimals are only checked to report at least 7, so 1/3's 16 is an
    // upper hint, not an exact expectation.
    const Case cases[] = {
        {12.5, "12.5", 1},       {0.1, "0.1", 1},          {3, "3", 0},
        {0.125, "0.125", 3},     {1.0 / 3, "0.333333", 16}, {0.1234567, "0.123457", 7},
        {-2.5, "-2.5", 1},       {1e300, nullptr, 0},
        // Six decimals are still printed in full; "%lg" would cut them to
        // six digits.
        {12.345678, "12.345678", 6}, {-1234.000001, "-1234.000001", 6}, {12.3456789, "12.3457", 7},
    };
    for (const Case& c : cases) {
        EXPECT_GE(count_decimals(c.x, 1e-6), c.decimals > 6 ? 7 : c.decimals) << c.x;
        if (c.decimals <= 6) {
            EXPECT_EQ(count_decimals(c.x, 1e-6), c.decimals) << c.x;
        }
        if (!c.expected)
            continue;
        char narrow[32];
        format_double_auto(c.x, narrow, sizeof narrow);
        EXPECT_STREQ(narrow, c.expected);
        char16_t wide[32];
        format_double_auto_wide(c.x, wide, 32);
        EXPECT_EQ(std::u16string(wide), my_w_string(c.expected).str());
    }
    // Neither NaN nor infinity reports any decimals.
    EXPECT_EQ(count_decimals(std::nan(""), 1e-6), 0);
    EXPECT_EQ(count_decimals(std::numeric_limits<double>::infinity(), 1e-6), 0);

    char16_t wide[32];
    format_double_decimals_wide(2.0, wide, 32, 2);
    EXPECT_EQ(std::u16string(wide), u"2.00");
    format_double_decimals_wide(2.0, wide, 32, 6);
    EXPECT_EQ(std::u16string(wide), u"2.000000");
    // Up to six decimals are padded with zeros; asking for seven prints plain "2".
    format_double_decimals_wide(2.0, wide, 32, 7);
    EXPECT_EQ(std::u16string(wide), u"2");
}

TEST(NumberText, ParseDoubleWide)
{
    struct Case {
        const char16_t* text;
        bool ok;
    };
    // Leading blanks are accepted but trailing ones are not; 15 digits parse while 16 are refused,
    // and null fails.
    const Case cases[] = {{u"0.5", true},  {u" 0.5", true}, {u"0.5 ", false},
                          {u"", false},    {u"x", false},   {u"123456789012345", true},
                          {u"1234567890123456", false}, {nullptr, false}};
    for (const Case& c : cases) {
        double out = -1;
        EXPECT_EQ(parse_double_wide(c.text, out), c.ok);
    }
    double out = 0;
    ASSERT_TRUE(parse_double_wide(u"-12.25", out));
    EXPECT_EQ(out, -12.25);
}

TEST(NumberText, Gcd)
{
    EXPECT_EQ(gcd_int64(12, 18), 6);
    EXPECT_EQ(gcd_int64(7, 0), 7);
    // A zero operand yields the other operand, and a negative operand still gives a positive
    // result.
    EXPECT_EQ(gcd_int64(0, 5), 5);
    EXPECT_EQ(gcd_int64(-12, 8), 4);
}

} // namespace
