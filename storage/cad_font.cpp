/*
 * Copies, writes and reads a font description. pixels_per_inch and is_set are neither written nor
 * read, and assign sets is_set to 1.
 */
#include "storage/cad_font.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_cad_font::assign(const t_cad_font& other)
{
    if (&other == this)
        return;
    // pixels_per_inch is not copied.
    name = other.name;
    bold = other.bold;
    italic = other.italic;
    size = other.size;
    is_set = 1;
}

void t_cad_font::write_xml(pugi::xml_node element) const
{
    xml_append_text(element, "name", name);
    xml_append_int(element, "size", size);
    xml_append_int(element, "bold", bold);
    xml_append_int(element, "italic", italic);
}

void t_cad_font::read_xml(pugi::xml_node element)
{
    xml_read_text(element, "name", name);
    xml_read_int_or<std::int32_t>(element, "size", size, 10);
    xml_read_flag_or<std::uint8_t>(element, "bold", bold, 0);
    xml_read_flag_or<std::uint8_t>(element, "italic", italic, 0);
}
