#pragma once
// The test files of this folder compile together, so helpers that several of
// them want live here once.

#include <gtest/gtest.h>

#include <pugixml.hpp>

// The root element of an XML text, loaded into `document`, which must outlive
// the node; a text that does not load fails the test that gave it.
inline pugi::xml_node parse(pugi::xml_document& document, const char* text)
{
    EXPECT_TRUE(document.load_string(text)) << text;
    return document.first_child();
}
