#pragma once

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

// One priced item of the extra-components catalogue (hinges, screws ...).
class t_extra_component {
public:
    void reset() { *this = t_extra_component(); }

    // The children of one catalogue "row" element.
    void write_xml(pugi::xml_node row) const;
    void read_xml(pugi::xml_node row);

    my_w_string name;
    my_w_string part_no;
    my_w_string unit;
    fractional_double quantity;  // in stock
    double price = 0.0;          // per unit
    my_w_string label;
};
