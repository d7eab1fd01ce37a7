#pragma once
// A simple product: a named, fixed list of parts with the extra components
// that they need, added to the demand in one step.

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "core/job/extra_components_of_parts_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"

class t_product_simple {
public:
    // Identifies the product: lookups and merges compare it exactly.
    my_w_string name;
    my_w_string label;
    t_parts_fractional_or_true_shape_array parts;
    t_extra_components_of_parts_array extra_components;

    t_product_simple& assign(const t_product_simple& other)
    {
        if (this != &other)
            *this = other;
        return *this;
    }
    // Name and label empty, every list cleared.
    void reset();

    // "name", "label", then "parts" and "extra_components_in_demand" only
    // when they hold something.
    void write_xml(pugi::xml_node element) const;
    // Each child read only when present. The parts keep the ids of their
    // rows; older files name the components "extra_components".
    void read_xml(pugi::xml_node element);
};
