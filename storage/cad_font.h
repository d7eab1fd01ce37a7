#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"

// A font description of drawings, printouts, labels and grids, kept in the
// settings files. Turning it into a window font is the UI's business.
class t_cad_font {
public:
    t_cad_font() = default;

    void set_defaults() { *this = t_cad_font(); }
    // Takes name, size, bold and italic from other and marks this one set;
    // assigning a description to itself changes nothing.
    void assign(const t_cad_font& other);

    // "name", "size", "bold", "italic".
    void write_xml(pugi::xml_node element) const;
    // A missing name keeps the current one; a missing size gives 10, a
    // missing bold or italic 0. The other members stay.
    void read_xml(pugi::xml_node element);

    my_w_string name{u"Times New Roman"};
    std::int32_t size = 12;  // points
    std::uint8_t italic = 0;
    std::uint8_t bold = 0;
    std::int32_t pixels_per_inch = 0;
    std::uint8_t is_set = 0;
};
