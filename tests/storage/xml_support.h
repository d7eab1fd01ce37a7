#pragma once

#include "../case_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

// Parses a fragment; the test fails when it is not well-formed.
inline pugi::xml_node parse_fragment(pugi::xml_document& document, const std::string& text)
{
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    return document.first_child();
}

// Names of the element's children, in order, joined by blanks.
inline std::string child_names(pugi::xml_node element)
{
    std::string names;
    for (pugi::xml_node child : element.children()) {
        if (!names.empty())
            names += ' ';
        names += child.name();
    }
    return names;
}

inline std::string xml_text(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info)
{
    return described_case_name(info);
}
