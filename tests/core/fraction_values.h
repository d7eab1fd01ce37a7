#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/job/catalogue_file.h"
#include "core/base/fractional_double.h"

// A value from its text as a data file holds it, whatever the locale of the
// test.
inline fractional_double frac(const char* text)
{
    t_neutral_locale_scope neutral;
    fractional_double value;
    EXPECT_TRUE(value.parse_text(text)) << text;
    return value;
}

inline std::string text_of(const fractional_double& value)
{
    t_neutral_locale_scope neutral;
    return value.to_utf8_string().str();
}
