/*
 * Checks that nested t_neutral_locale_scope objects print doubles with a decimal point under a
 * decimal-comma locale, and that the comma returns only after the outermost scope ends.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "comma_locale.h"
#include "core/job/catalogue_file.h"

namespace {

// One decimal place is enough to show the locale's separator: 1.5 prints as "1,5" under a
// decimal-comma locale.
std::string printed(double x)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", x);
    return buffer;
}

TEST(NeutralLocaleScope, NestedScopesKeepTheDecimalPointUntilTheOutermostEnds)
{
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    ASSERT_EQ(printed(1.5), "1,5");
    {
        t_neutral_locale_scope outer;
        {
            t_neutral_locale_scope inner;
            EXPECT_EQ(printed(1.5), "1.5");
        }
        EXPECT_EQ(printed(1.5), "1.5");
    }
    EXPECT_EQ(printed(1.5), "1,5");
}

} // namespace
