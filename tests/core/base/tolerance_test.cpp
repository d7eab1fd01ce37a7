/*
 * Tests the tolerance helpers: comparison within an epsilon, a sign that counts tiny negatives as
 * positive, and asin, acos and sqrt clamped to their domains. It also covers rounding and
 * truncation to a number of decimals, and 32-bit rotation. The chosen values sit right at, or just
 * past, each boundary.
 */
#include "core/base/tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Tolerance, EqualAndCompareWithin)
{
    EXPECT_TRUE(equal_within(0.1 + 0.2, 0.3, 1e-6));
    EXPECT_FALSE(equal_within(1, 1.000002, 1e-6));
    // The comparison is inclusive: a difference exactly equal to the epsilon counts as equal.
    EXPECT_TRUE(equal_within(0.000001, 0, 1e-6));
    EXPECT_FALSE(equal_within(std::nan(""), 0, 1e-6));
    EXPECT_EQ(compare_within(1.0000001, 1, 1e-6), 0);
    EXPECT_EQ(compare_within(0.9, 1, 1e-6), -1);
    EXPECT_EQ(compare_within(1.1, 1, 1e-6), 1);
}

TEST(Tolerance, SignTreatsTinyNegativesAsPositive)
{
    // -5e-7 lies within the helper's tolerance of zero and counts as positive, while -1e-5 does
    // not.
    EXPECT_EQ(sign_of(-0.0000005), 1);
    EXPECT_EQ(sign_of(-0.00001), -1);
    EXPECT_EQ(sign_of(0), 1);
}

TEST(Tolerance, ClampedFunctionsStayInDomain)
{
    EXPECT_DOUBLE_EQ(asin_clamped(1.0000001), M_PI / 2);
    EXPECT_DOUBLE_EQ(asin_clamped(-3), -M_PI / 2);
    EXPECT_DOUBLE_EQ(acos_clamped(-1.5), M_PI);
    EXPECT_DOUBLE_EQ(acos_clamped(1.5), 0.0);
    EXPECT_EQ(sqrt_non_negative(-4), 0.0);
    EXPECT_EQ(sqrt_non_negative(9), 3.0);
}

TEST(Tolerance, RoundAndTruncate)
{
    struct Case { double x; int n; double rounded; double truncated; };
    // Rounding goes half away from zero (2.5 to 3, -2.5 to -3), and truncation goes toward zero.
    const Case cases[] = {
        {2.5, 0, 3, 2},
        {-2.5, 0, -3, -2},
        {2.45, 1, 2.5, 2.4},
        {-1.25, 1, -1.3, -1.2},
        {1234.5, 0, 1235, 1234},
        {1.239, 2, 1.24, 1.23},
        {-1.239, 2, -1.24, -1.23},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(round_to_decimals(c.x, c.n), c.rounded, 1e-12) << c.x << " n=" << c.n;
        EXPECT_NEAR(truncate_to_decimals(c.x, c.n), c.truncated, 1e-12) << c.x << " n=" << c.n;
    }
    EXPECT_EQ(truncate_to_decimals(1.23456789012345, 12), 1.23456789012345);
}

TEST(Tolerance, HugeValuesComeBackUnchanged)
{
    // 9.3e18 lies just above 2^63 (about 9.22e18). Infinity must also come back unchanged.
    const double huge[] = {1e300, -1e300, 9.3e18, std::numeric_limits<double>::infinity()};
    for (double x : huge) {
        EXPECT_EQ(round_to_decimals(x, 2), x);
        EXPECT_EQ(truncate_to_decimals(x, 9), x);
    }
    // Scaling by the decimals is what overflows, not the value itself.
    EXPECT_EQ(truncate_to_decimals(1e12, 9), 1e12);
    EXPECT_EQ(round_to_decimals(1e12, 9), 1e12);
}

TEST(Tolerance, RotateLeft)
{
    EXPECT_EQ(rotate_left_32(0x80000001u, 1), 0x00000003u);
    // The count works modulo 32: 32 leaves the word unchanged and 36 acts as 4.
    EXPECT_EQ(rotate_left_32(0x12345678u, 32), 0x12345678u);
    EXPECT_EQ(rotate_left_32(0x12345678u, 36), rotate_left_32(0x12345678u, 4));
}
