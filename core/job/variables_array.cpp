/*
 * Reads and writes named numeric variables as XML "variable" children and finds them by exact
 * name. Both writing and reading skip variables without a name.
 */
#include "core/job/variables_array.h"

#include <cstdlib>
#include <string_view>

#include "core/base/xml_value.h"

void t_variable::write_xml(pugi::xml_node element) const
{
    xml_append_text(element, "name", name);
    xml_append_double(element, "value", value);
}

void t_variable::read_xml(pugi::xml_node element)
{
    // Both fields are reset first, so a missing child yields an empty name and value 0.
    name = my_w_string();
    xml_read_text(element, "name", name);
    value = 0.0;
    const char* text = xml_child_text(element, "value");
    // Empty text keeps 0; strtod parses the leading number using the C locale's decimal point.
    if (text && *text)
        value = std::strtod(text, nullptr);
}

int t_variables_array::find_by_name(const char16_t* name, int length) const
{
    // The first match wins. A stored name matches only when it has exactly length characters, all
    // equal.
    const std::u16string_view wanted(name, static_cast<std::size_t>(length));
    for (int i = 0; i < count(); ++i)
        if (std::u16string_view((*this)[i].name.str()) == wanted)
            return i;
    return -1;
}

void t_variables_array::write_xml(pugi::xml_node parent) const
{
    for (const t_variable& variable : items)
        if (!variable.name.is_empty())
            variable.write_xml(parent.append_child("variable"));
}

void t_variables_array::read_xml(pugi::xml_node parent)
{
    // Duplicate names are all kept in order; find_by_name returns the first.
    clear();
    for (pugi::xml_node element : parent.children("variable")) {
        t_variable variable;
        variable.read_xml(element);
        if (!variable.name.is_empty())
            items.push_back(std::move(variable));
    }
}
