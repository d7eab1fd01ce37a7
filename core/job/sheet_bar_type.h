#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

// One sheet material of the catalogue, keyed by exact name.
class t_sheet_bar_type {
public:
    t_sheet_bar_type() = default;
    explicit t_sheet_bar_type(const my_w_string& type_name) : name(type_name) {}

    // The children of one "material" element.
    void write_xml(pugi::xml_node row) const;
    void read_xml(pugi::xml_node row);

    my_w_string name;
    my_w_string label;
    fractional_double thickness;
    std::int32_t color = 0xFFFFFF;
    my_w_string filename;  // texture picture
    fractional_double mass;  // as entered; only stored and shown
};
