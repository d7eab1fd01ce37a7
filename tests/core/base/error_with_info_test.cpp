/*
 * Checks that resetting a t_error_with_info through a reference to its t_error_with_info_simple
 * base clears the base's codes and arrays and also puts every fractional entry back to zero over
 * 1, starting from a default object whose fractions are already zero.
 */
#include <gtest/gtest.h>

#include "core/base/error_with_info.h"

namespace {

TEST(ErrorWithInfo, ResetThroughTheBaseClearsTheFractionsToo)
{
    t_error_with_info info;
    for (const fractional_double& f : info.fractional_info)
        EXPECT_TRUE(f.is_zero());
    info.error_code = 10;
    info.int_info[0] = 3;
    info.double_info[4] = 2.5;
    info.fractional_info[0].parse_text("2 1/4");
    info.fractional_info[4].set_decimal(7);

    t_error_with_info_simple& base = info;
    base.reset();
    EXPECT_EQ(info.error_code, 0);
    EXPECT_EQ(info.int_info[0], 0);
    EXPECT_EQ(info.double_info[4], 0.0);
    for (const fractional_double& f : info.fractional_info) {
        EXPECT_TRUE(f.is_zero());
        EXPECT_EQ(f.denominator, 1);
    }
}

} // namespace
