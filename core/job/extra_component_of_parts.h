#pragma once

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

// One demanded extra component: its catalogue name and the quantity needed.
class t_extra_component_of_parts {
public:
    // The children of one demand "row" element.
    void write_xml(pugi::xml_node row) const;
    // A row without "quantity" demands 1.
    void read_xml(pugi::xml_node row);

    my_w_string name;
    fractional_double quantity;
};
