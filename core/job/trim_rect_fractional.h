/*
 * Holds the four side thicknesses as fractional_double values. assign, clear and set_all work by
 * plain value assignment, while comparison, rounding and XML go through the four-sides helpers.
 */
#pragma once

#include <pugixml.hpp>

#include "core/base/fractional_double.h"

// The trim cut off each side of a stock sheet, result sheet or waste.
class t_trim_rect_fractional {
public:
    t_trim_rect_fractional() = default;
    t_trim_rect_fractional(const fractional_double& top, const fractional_double& left,
                           const fractional_double& bottom, const fractional_double& right)
        : top_thick(top), left_thick(left), bottom_thick(bottom), right_thick(right)
    {
    }

    void assign(const t_trim_rect_fractional& other) { *this = other; }
    // Replaces every side with a default-constructed fractional_double.
    void clear() { *this = t_trim_rect_fractional(); }
    // set_all of 5 gives top, left, bottom and right a thickness of 5 each.
    void set_all(const fractional_double& value) { top_thick = left_thick = bottom_thick = right_thick = value; }

    // Side by side within 1e-6.
    bool equals(const t_trim_rect_fractional& other) const;
    // Shares the 1e-6 tolerance of equals.
    bool differs_from(const t_trim_rect_fractional& other) const { return !equals(other); }

    void round_to_fraction(double denominator);

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);

    fractional_double top_thick;
    fractional_double left_thick;
    fractional_double bottom_thick;
    fractional_double right_thick;
};
