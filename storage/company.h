#pragma once

#include <pugixml.hpp>

#include "core/base/my_w_string.h"

// The user's company block, printed on adhesive labels.
class t_company {
public:
    // All seven texts empty.
    void clear() { *this = t_company(); }

    // "name", "address_line1", "address_line2", "city", "zip", "email",
    // "phone".
    void write_xml(pugi::xml_node element) const;
    // Every text from its element; a missing element empties that text.
    // Returns true.
    bool read_xml(pugi::xml_node element);

    my_w_string name;
    my_w_string address_line1;
    my_w_string address_line2;
    my_w_string city;
    my_w_string zip;
    my_w_string email;
    my_w_string phone;
};
