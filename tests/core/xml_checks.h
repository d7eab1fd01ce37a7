#pragma once
// The test files of this folder compile together, so helpers that several of
// them want live here once.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <vector>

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

// A flag's text in a hand-written file and the value it reads as.
struct t_flag_text {
    const char* text;
    int flag;
};

// For each case, a Record read from an element holding `fixed_children` and
// every named flag with the case's text: its flags (as flags_of lists them,
// in the order of the names) hold the case's value; saved, each named child
// holds that value; and the record read from that save saves the same again,
// so the file stays as it was saved.
template <typename Record, typename Flags>
void expect_flags_read_back_as_written(const char* fixed_children, std::initializer_list<const char*> names,
                                       std::initializer_list<t_flag_text> cases, Flags flags_of)
{
    for (const t_flag_text& c : cases) {
        SCOPED_TRACE(c.text);
        std::string xml = std::string("<record>") + fixed_children;
        for (const char* name : names)
            xml += std::string("<") + name + ">" + c.text + "</" + name + ">";
        xml += "</record>";
        pugi::xml_document document;
        Record loaded;
        loaded.read_xml(parse(document, xml.c_str()));
        EXPECT_EQ(flags_of(loaded), std::vector<int>(names.size(), c.flag));

        pugi::xml_document saved;
        pugi::xml_node first = saved.append_child("first");
        loaded.write_xml(first);
        Record again;
        again.read_xml(first);
        pugi::xml_node second = saved.append_child("second");
        again.write_xml(second);
        std::string written;
        for (std::size_t i = 0; i < names.size(); ++i)
            written += std::to_string(c.flag) + " ";
        EXPECT_EQ(child_texts(first, names), written);
        EXPECT_EQ(child_texts(second, names), child_texts(first, names));
    }
}
