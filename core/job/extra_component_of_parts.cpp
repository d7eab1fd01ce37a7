/*
 * Writes and reads one demanded extra component as the name and quantity children of a row, and a
 * missing quantity is read as 1.
 */
#include "core/job/extra_component_of_parts.h"

#include "core/base/xml_value.h"

void t_extra_component_of_parts::write_xml(pugi::xml_node row) const
{
    xml_append_text(row, "name", name);
    xml_append_fraction(row, "quantity", quantity);
}

void t_extra_component_of_parts::read_xml(pugi::xml_node row)
{
    xml_read_text(row, "name", name);
    if (!xml_read_fraction(row, "quantity", quantity))
        quantity.set_decimal(1.0);
}
