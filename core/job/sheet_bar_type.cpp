/*
 * Writes and reads one sheet material as child elements of a row, thickness and mass as fractions.
 */
#include "core/job/sheet_bar_type.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_sheet_bar_type::write_xml(pugi::xml_node row) const
{
    xml_append_text(row, "name", name);
    xml_append_fraction(row, "thickness", thickness);
    xml_append_text(row, "label", label);
    xml_append_text(row, "filename", filename);
    xml_append_int(row, "color", color);
    xml_append_fraction(row, "mass", mass);
}

void t_sheet_bar_type::read_xml(pugi::xml_node row)
{
    // Name, label, thickness, colour and mass fall back to empty, zero or white when missing, so a
    // reused record keeps no stale values; filename uses xml_read_text instead.
    xml_read_text_or_empty(row, "name", name);
    read_fraction_or_zero(row, "thickness", thickness);
    xml_read_text_or_empty(row, "label", label);
    xml_read_text(row, "filename", filename);
    xml_read_int_or(row, "color", color, std::int32_t{0xFFFFFF});
    read_fraction_or_zero(row, "mass", mass);
}
