#pragma once

#include <utility>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

// Records of the four sides of a rectangle always list them top, left,
// bottom, right. A piece turned by a quarter turn carries its edge bands and
// grinding along with it.

// The old right side becomes the top.
template <typename T>
void turn_sides_right_to_top(T& top, T& left, T& bottom, T& right)
{
    T old_top = std::move(top);
    top = std::move(right);
    right = std::move(bottom);
    bottom = std::move(left);
    left = std::move(old_top);
}

// The inverse: the old left side becomes the top (a turn right to top of
// the sides listed the other way round).
template <typename T>
void turn_sides_left_to_top(T& top, T& left, T& bottom, T& right)
{
    turn_sides_right_to_top(top, right, bottom, left);
}

// Records with the four fields top_thick, left_thick, bottom_thick and
// right_thick (grinding, trims, the thicknesses of edge bands).

// Side by side within 1e-6.
template <typename R>
bool same_four_thicknesses(const R& a, const R& b)
{
    return a.top_thick == b.top_thick && a.left_thick == b.left_thick && a.bottom_thick == b.bottom_thick &&
           a.right_thick == b.right_thick;
}

template <typename R>
void round_four_thicknesses(R& record, double denominator)
{
    record.top_thick.round_to_fraction(denominator);
    record.left_thick.round_to_fraction(denominator);
    record.bottom_thick.round_to_fraction(denominator);
    record.right_thick.round_to_fraction(denominator);
}

// The children "top_thick", "left_thick", "bottom_thick", "right_thick".
template <typename R>
void write_four_thicknesses(pugi::xml_node element, const R& record)
{
    xml_append_fraction(element, "top_thick", record.top_thick);
    xml_append_fraction(element, "left_thick", record.left_thick);
    xml_append_fraction(element, "bottom_thick", record.bottom_thick);
    xml_append_fraction(element, "right_thick", record.right_thick);
}

// A missing child reads as 0.
template <typename R>
void read_four_thicknesses(pugi::xml_node element, R& record)
{
    read_fraction_or_zero(element, "top_thick", record.top_thick);
    read_fraction_or_zero(element, "left_thick", record.left_thick);
    read_fraction_or_zero(element, "bottom_thick", record.bottom_thick);
    read_fraction_or_zero(element, "right_thick", record.right_thick);
}
