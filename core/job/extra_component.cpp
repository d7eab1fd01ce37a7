#include "core/job/extra_component.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

// Older versions wrote this file in the user's locale, so a decimal comma
// may stand where a point belongs. Numbers here never hold a thousands
// separator, so every comma is a decimal one.
const char* with_decimal_point(const char* text, std::string& buffer)
{
    buffer = text;
    std::replace(buffer.begin(), buffer.end(), ',', '.');
    return buffer.c_str();
}

}  // namespace

void t_extra_component::write_xml(pugi::xml_node row) const
{
    xml_append_text(row, "name", name);
    xml_append_text(row, "unit", unit);
    xml_append_double(row, "price", price);
    xml_append_fraction(row, "quantity", quantity);
    xml_append_text(row, "label", label);
    xml_append_text(row, "part_no", part_no);
}

void t_extra_component::read_xml(pugi::xml_node row)
{
    xml_read_text(row, "name", name);
    xml_read_text(row, "unit", unit);
    std::string buffer;
    const char* price_text = xml_child_text(row, "price");
    price = price_text ? std::strtod(with_decimal_point(price_text, buffer), nullptr) : 0.0;
    const char* quantity_text = xml_child_text(row, "quantity");
    if (quantity_text)
        quantity.parse_text(with_decimal_point(quantity_text, buffer));
    else
        quantity.set_decimal(0.0);
    xml_read_text_or_empty(row, "label", label);
    xml_read_text_or_empty(row, "part_no", part_no);
}
