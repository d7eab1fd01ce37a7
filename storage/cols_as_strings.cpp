/*
 * Writes and reads the list of optional texts as a count followed by one indexed element per
 * entry.
 */
#include "storage/cols_as_strings.h"

#include <string>

#include "core/base/xml_value.h"
#include "storage/indexed_elements.h"

void t_cols_as_strings::write_xml(pugi::xml_node element) const
{
    xml_append_int(element, "count", count());
    for (int i = 0; i < count(); ++i) {
        const std::optional<my_utf8_string>& item = items[static_cast<std::size_t>(i)];
        // An absent entry and an empty text are written the same way, so after a read both come
        // back absent.
        xml_append_text(element, indexed_element_name("c", i).c_str(), item ? item->c_str() : "");
    }
}

void t_cols_as_strings::read_xml(pugi::xml_node element)
{
    // Cleared first, so every entry starts absent and only the non-empty elements fill theirs.
    clear();
    items.resize(static_cast<std::size_t>(indexed_element_count(element, "count", "c")));
    for (int i = 0; i < count(); ++i) {
        const char* text = xml_child_text(element, indexed_element_name("c", i).c_str());
        if (text && *text)
            items[static_cast<std::size_t>(i)] = my_utf8_string(text);
    }
}
