/*
 * Writes and reads one edge band as the child elements of an "edge_band" row. Reading takes each
 * element by name, so the write order does not matter. It falls back to 0 for price, thickness and
 * quantity, to white for the colour, and always returns true.
 */
#include "core/job/edge_band_fractional.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_edge_band_fractional::write_xml(pugi::xml_node band) const
{
    xml_append_text(band, "name", name);
    xml_append_fraction(band, "thickness", thickness);
    xml_append_double(band, "price", price);
    xml_append_fraction(band, "quantity", quantity);
    xml_append_text(band, "label", label);
    xml_append_text(band, "filename", filename);
    xml_append_int(band, "color", color);
}

bool t_edge_band_fractional::read_xml(pugi::xml_node band)
{
    xml_read_text(band, "name", name);
    xml_read_double_or(band, "price", price, 0.0);
    read_fraction_or_zero(band, "thickness", thickness);
    read_fraction_or_zero(band, "quantity", quantity);
    xml_read_text_or_empty(band, "label", label);
    xml_read_text(band, "filename", filename);
    xml_read_int_or(band, "color", color, std::int32_t{0xFFFFFF});
    return true;
}
