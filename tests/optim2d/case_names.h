#pragma once
// Names of parameterised cases taken from their description, so that test
// names read as the cases do and stay the same from build to build.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// The case's `what` with every character other than a letter or digit made
// an underscore.
template <class Case>
std::string described_case_name(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
