#pragma once
// Names of parameterised cases taken from their description, so that test
// names read as the cases do and stay the same from build to build.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// The case's `what` with every character other than a letter or digit made
// an underscore.
inline std::string name_from_description(std::string text)
{
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

template <class Case>
std::string described_case_name(const ::testing::TestParamInfo<Case>& info)
{
    return name_from_description(info.param.what);
}
