/*
 * Writes and reads one bar material as the child elements of a row. Reading takes each field from
 * its element by name, so the element order in the file does not matter, and it falls back to
 * white for the colour and zero for mass and area.
 */
#include "core/job/bar_type.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_bar_type::write_xml(pugi::xml_node row) const
{
    xml_append_text(row, "name", name);
    xml_append_text(row, "label", label);
    xml_append_int(row, "color", color);
    // The int8 turn flags are written as on/off from any nonzero value.
    xml_append_flag(row, "ox_rotation_allowed", ox_rotation_allowed != 0);
    xml_append_flag(row, "oy_rotation_allowed", oy_rotation_allowed != 0);
    xml_append_flag(row, "oz_rotation_allowed", oz_rotation_allowed != 0);
    xml_append_fraction(row, "mass", mass);
    xml_append_fraction(row, "area", area);
}

void t_bar_type::read_xml(pugi::xml_node row)
{
    xml_read_text(row, "name", name);
    xml_read_text(row, "label", label);
    // The fallback 0xFFFFFF matches the member's own initial value.
    xml_read_int_or(row, "color", color, std::int32_t{0xFFFFFF});
    // A missing element or an empty text allows the turn.
    xml_read_flag_or_if_empty<std::int8_t>(row, "ox_rotation_allowed", ox_rotation_allowed, 1);
    xml_read_flag_or_if_empty<std::int8_t>(row, "oy_rotation_allowed", oy_rotation_allowed, 1);
    xml_read_flag_or_if_empty<std::int8_t>(row, "oz_rotation_allowed", oz_rotation_allowed, 1);
    read_fraction_or_zero(row, "mass", mass);
    read_fraction_or_zero(row, "area", area);
}
