#pragma once
// A part of a parameterized product: a demand part whose length and width are
// formula texts over the product's variables. The part's own length and width
// stay 0; the formulas take their place until a chooser computes the sizes.

#include <vector>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "core/job/part_fractional_or_true_shape.h"

class t_part_as_string : public t_part_fractional_or_true_shape {
public:
    my_w_string length_as_string;
    my_w_string width_as_string;

    // The part by its own copy rule, then both formulas.
    t_part_as_string& assign(const t_part_as_string& other)
    {
        if (this != &other)
            *this = other;
        return *this;
    }
    // Equal parts (every field but kind, quantity and id) with exactly the
    // same formulas.
    bool equals(const t_part_as_string& other) const
    {
        return t_part_fractional_or_true_shape::equals(other) && length_as_string == other.length_as_string &&
               width_as_string == other.width_as_string;
    }

    // The part's own children, then "length_as_string" and
    // "width_as_string".
    void write_xml(pugi::xml_node element) const;
    // Older files hold the width formula in "height_as_string" and the
    // length formula in "width_as_string". A missing formula is empty.
    // False when the row's shape could not be read whole.
    bool read_xml(pugi::xml_node element);
};

class t_parts_as_string_array {
public:
    std::vector<t_part_as_string> items;

    int count() const { return static_cast<int>(items.size()); }
    t_part_as_string& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const t_part_as_string& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }

    void clear() { items.clear(); }
    t_parts_as_string_array& assign(const t_parts_as_string_array& other)
    {
        if (this != &other)
            items = other.items;
        return *this;
    }
    // Each later part equal to an earlier one is folded into it, in list
    // order: quantities summed, the first keeping its place and fields, the
    // ids left as they were. Returns whether anything merged.
    bool group_equal_parts();

    // One "row" per part, in order.
    void write_xml(pugi::xml_node parent) const;
    // Clears, then every "row" child becomes one part whose id is its row
    // number from 0. Returns 1, or 0 when a row's shape could not be read
    // whole (every row is kept, that one without its shape).
    int read_xml(pugi::xml_node parent);
};
