#pragma once
// The named numeric variables of a parameterized product, over which its
// formula parts' lengths and widths are written. Names are compared exactly;
// a list read from a file holds no variable without a name.

#include <vector>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"

class t_variable {
public:
    // Empty when the variable has no name.
    my_w_string name;
    double value = 0.0;

    // An empty text leaves no name.
    void set_name(const char16_t* text) { name.assign_wide(text); }

    // "name" in UTF-8 and "value" as the shortest text that reads back to
    // the same double.
    void write_xml(pugi::xml_node element) const;
    // A missing "name" gives an empty name; a missing or empty "value" 0.
    void read_xml(pugi::xml_node element);
};

class t_variables_array {
public:
    std::vector<t_variable> items;

    int count() const { return static_cast<int>(items.size()); }
    t_variable& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const t_variable& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    void clear() { items.clear(); }
    t_variables_array& assign(const t_variables_array& other)
    {
        if (this != &other)
            items = other.items;
        return *this;
    }
    // Index of the first variable with exactly that name, or -1.
    int find_by_name(const char16_t* name, int length) const;

    // One "variable" child per named variable, in order.
    void write_xml(pugi::xml_node parent) const;
    // Clears, then reads every "variable" child, leaving out those whose
    // name comes out empty.
    void read_xml(pugi::xml_node parent);
};
