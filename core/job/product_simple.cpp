/*
 * Resets and stores a simple product as XML. Parts are read row by row into the list, and the
 * extra components from whichever of two element names the file holds, the newer one first.
 */
#include "core/job/product_simple.h"

#include "core/base/xml_value.h"

void t_product_simple::reset()
{
    name = my_w_string();
    label = my_w_string();
    parts.clear();
    extra_components.clear();
}

void t_product_simple::write_xml(pugi::xml_node element) const
{
    xml_append_text(element, "name", name);
    xml_append_text(element, "label", label);
    if (parts.count() > 0)
        parts.write_xml(element.append_child("parts"));
    if (extra_components.count() > 0)
        extra_components.write_xml(element.append_child("extra_components_in_demand"));
}

void t_product_simple::read_xml(pugi::xml_node element)
{
    xml_read_text(element, "name", name);
    xml_read_text(element, "label", label);
    if (pugi::xml_node rows = element.child("parts")) {
        // clear also drops the list's saved flag unless it was empty and saved.
        parts.clear();
        for (pugi::xml_node row : rows.children("row"))
            parts.items.emplace_back().read_xml(row);
    }
    pugi::xml_node components = element.child("extra_components_in_demand");
    // When both names are present only "extra_components_in_demand" is read.
    if (!components)
        components = element.child("extra_components");
    if (components) {
        extra_components.clear();
        extra_components.read_xml(components);
    }
}
