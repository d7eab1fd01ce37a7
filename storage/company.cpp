/*
 * Writes and reads the company block's seven texts as child elements; visit_texts is the one list
 * of names that both use, so the writer and the reader stay in step.
 */
#include "storage/company.h"

#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

template <typename Company, typename Visit>
void visit_texts(Company& c, Visit visit)
{
    visit("name", c.name);
    visit("address_line1", c.address_line1);
    visit("address_line2", c.address_line2);
    visit("city", c.city);
    visit("zip", c.zip);
    visit("email", c.email);
    visit("phone", c.phone);
}

} // namespace

void t_company::write_xml(pugi::xml_node element) const
{
    visit_texts(*this, [&](const char* name, const my_w_string& text) { xml_append_text(element, name, text); });
}

bool t_company::read_xml(pugi::xml_node element)
{
    visit_texts(*this, [&](const char* name, my_w_string& text) { xml_read_text_or_empty(element, name, text); });
    // No element can make reading fail, so the result is always true.
    return true;
}
