#pragma once
// A parameterized product: formula parts whose lengths and widths are
// formulas over the product's own variables, with the extra components that
// they need.

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "core/job/extra_components_of_parts_array.h"
#include "core/job/part_as_string.h"
#include "core/job/variables_array.h"

class t_product_complex {
public:
    my_w_string name;
    my_w_string label;
    t_parts_as_string_array parts;
    t_extra_components_of_parts_array extra_components;
    t_variables_array variables;

    t_product_complex& assign(const t_product_complex& other)
    {
        if (this != &other)
            *this = other;
        return *this;
    }
    void reset();

    // Validates every length formula (an empty one fails) and every width
    // formula that is not empty, in part order, over the product's
    // variables. True when one failed: the part's index, which formula
    // (0 length, 1 width) and the position where the check stopped.
    bool check_formulas(int& part_index, int& which, int& position) const;

    // "name", "label", then "parts", "extra_components_in_demand" and
    // "variables" only when they hold something.
    void write_xml(pugi::xml_node element) const;
    // Each child read only when present; the parts' ids become their row
    // numbers. Only "extra_components_in_demand" holds the components.
    void read_xml(pugi::xml_node element);
};
