/*
 * Serializes parameterized parts and their list, and folds duplicate parts together. Each part
 * writes its base part's children first and then its two formulas. Reading takes the formulas
 * first and then hands over to the base reader, whose result decides whether the row was read
 * whole. The list reader numbers the rows from 0 and keeps going past a damaged row.
 */
#include "core/job/part_as_string.h"

#include "core/base/xml_value.h"
#include "core/job/record_list_helpers.h"

void t_part_as_string::write_xml(pugi::xml_node element) const
{
    t_part_fractional_or_true_shape::write_xml(element);
    element.append_child("length_as_string").text().set(length_as_string.to_utf8().c_str());
    element.append_child("width_as_string").text().set(width_as_string.to_utf8().c_str());
}

bool t_part_as_string::read_xml(pugi::xml_node element)
{
    // Both formulas are reset first, so a row without them leaves them empty instead of keeping
    // earlier text.
    length_as_string = my_w_string();
    width_as_string = my_w_string();
    if (element.child("height_as_string")) {
        xml_read_text(element, "height_as_string", width_as_string);
        xml_read_text(element, "width_as_string", length_as_string);
    } else {
        xml_read_text(element, "length_as_string", length_as_string);
        xml_read_text(element, "width_as_string", width_as_string);
    }
    return t_part_fractional_or_true_shape::read_xml(element);
}

void t_parts_as_string_array::write_xml(pugi::xml_node parent) const
{
    for (const t_part_as_string& part : items)
        part.write_xml(parent.append_child("row"));
}

int t_parts_as_string_array::read_xml(pugi::xml_node parent)
{
    clear();
    int row = 0;
    bool whole = true;
    for (pugi::xml_node element : parent.children("row")) {
        t_part_as_string& part = items.emplace_back();
        if (!part.read_xml(element))
            whole = false;
        // This replaces the id the base reader took from the file, so the ids become 0, 1, 2 in
        // document order.
        part.id = row++;
    }
    return whole ? 1 : 0;
}

bool t_parts_as_string_array::group_equal_parts()
{
    bool merged = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size();) {
            if (items[i].equals(items[j])) {
                // The sum is widened to long long before clamp_quantity, so two large quantities
                // are added without wrapping first.
                items[i].quantity =
                    clamp_quantity(static_cast<long long>(items[i].quantity) + items[j].quantity);
                // j is not advanced after an erase, because the next part has moved into slot j.
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            } else {
                ++j;
            }
        }
    }
    return merged;
}
