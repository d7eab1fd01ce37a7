#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

// One bar (profile) material: whether the linear optimiser may turn a piece
// about each axis, and mass and surface area per unit of length.
class t_bar_type {
public:
    // The children of one "material" element.
    void write_xml(pugi::xml_node row) const;
    void read_xml(pugi::xml_node row);

    my_w_string name;
    std::int8_t ox_rotation_allowed = 1;
    std::int8_t oy_rotation_allowed = 1;
    std::int8_t oz_rotation_allowed = 1;
    my_w_string label;
    fractional_double mass;
    fractional_double area;
    std::int32_t color = 0xFFFFFF;
};
