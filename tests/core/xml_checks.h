#pragma once
// The test files of this folder compile together, so helpers that several of
// them want live here once.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <initializer_list>
#include <string>

// The root element of an XML text, loaded into `document`, which must outlive
// the node; a text that does not load fails the test that gave it.
inline pugi::xml_node parse(pugi::xml_document& document, const char* text)
{
    EXPECT_TRUE(document.load_string(text)) << text;
    return document.first_child();
}

// The texts of the named children of an element, each followed by a blank;
// "(none)" for a child that is not there.
inline std::string child_texts(pugi::xml_node element, std::initializer_list<const char*> names)
{
    std::string texts;
    for (const char* name : names) {
        const pugi::xml_node child = element.child(name);
        texts += (child ? std::string(child.text().get()) : std::string("(none)")) + " ";
    }
    return texts;
}

// A record read from a hand-written element and saved, then loaded from
// what was saved and saved again: the named children of both saves, so
// that a test sees whether a value reads back as what was written.
struct t_two_saves {
    std::string first, second;
};

template <typename Record>
t_two_saves two_saves(const char* element_xml, std::initializer_list<const char*> names, Record& loaded)
{
    pugi::xml_document document;
    loaded.read_xml(parse(document, element_xml));
    pugi::xml_document saved;
    pugi::xml_node first = saved.append_child("first");
    loaded.write_xml(first);
    Record again;
    again.read_xml(first);
    pugi::xml_node second = saved.append_child("second");
    again.write_xml(second);
    return {child_texts(first, names), child_texts(second, names)};
}
