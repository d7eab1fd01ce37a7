#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"

// The grinding allowance of each side of a part or placed piece.
class t_grinding_4_edges {
public:
    void assign(const t_grinding_4_edges& other) { *this = other; }
    void clear() { *this = t_grinding_4_edges(); }

    // With the flag set the old right side goes to the top; rotated := flag.
    void rotate_right_to_top(bool flag);
    // The inverse turn; rotated := flag.
    void rotate_left_to_top(bool flag);

    // Side by side within 1e-6; rotated is not compared.
    bool equals(const t_grinding_4_edges& other) const;
    bool differs_from(const t_grinding_4_edges& other) const { return !equals(other); }

    void round_to_fraction(double denominator);

    void write_xml(pugi::xml_node element) const;
    int read_xml(pugi::xml_node element);

    fractional_double top_thick;
    fractional_double left_thick;
    fractional_double bottom_thick;
    fractional_double right_thick;
    std::uint8_t rotated = 0;
};
