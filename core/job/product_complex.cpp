/*
 * Resets, checks and stores a parameterized product. check_formulas runs one evaluator bound to
 * the product's variables over each part's length formula and, when given, its width formula,
 * stopping at the first failure. Writing skips empty lists; reading touches only the lists whose
 * elements are present, so an absent element leaves that list as it was.
 */
#include "core/job/product_complex.h"

#include "core/base/xml_value.h"
#include "core/job/evaluator.h"

void t_product_complex::reset()
{
    name = my_w_string();
    label = my_w_string();
    parts.clear();
    extra_components.clear();
    variables.clear();
}

bool t_product_complex::check_formulas(int& part_index, int& which, int& position) const
{
    // The evaluator holds a pointer to the variables, and each formula replaces the expression it
    // validates.
    t_evaluator evaluator(&variables);
    for (int i = 0; i < parts.count(); ++i) {
        evaluator.set_expression(parts[i].length_as_string.c_str());
        // The first failing formula sets the outputs and ends the search; later parts are not
        // checked.
        if (!evaluator.validate(position)) {
            part_index = i;
            which = 0;
            return true;
        }
        // An empty width is skipped, as for a linear part.
        if (!parts[i].width_as_string.is_empty()) {
            evaluator.set_expression(parts[i].width_as_string.c_str());
            if (!evaluator.validate(position)) {
                part_index = i;
                which = 1;
                return true;
            }
        }
    }
    // part_index and which are left unchanged when every formula passes.
    return false;
}

void t_product_complex::write_xml(pugi::xml_node element) const
{
    xml_append_text(element, "name", name);
    xml_append_text(element, "label", label);
    if (parts.count() > 0)
        parts.write_xml(element.append_child("parts"));
    if (extra_components.count() > 0)
        extra_components.write_xml(element.append_child("extra_components_in_demand"));
    if (variables.count() > 0)
        variables.write_xml(element.append_child("variables"));
}

void t_product_complex::read_xml(pugi::xml_node element)
{
    xml_read_text(element, "name", name);
    xml_read_text(element, "label", label);
    if (pugi::xml_node rows = element.child("parts"))
        parts.read_xml(rows);
    if (pugi::xml_node components = element.child("extra_components_in_demand")) {
        // Cleared first so the file's components replace the product's instead of joining them.
        extra_components.clear();
        extra_components.read_xml(components);
    }
    if (pugi::xml_node list = element.child("variables"))
        variables.read_xml(list);
}
