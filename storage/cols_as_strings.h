#pragma once

#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "core/base/my_utf8_string.h"

// A list of optional UTF-8 texts, kept in the settings file beside the
// column layouts.
class t_cols_as_strings {
public:
    void clear() { items.clear(); }
    int count() const { return static_cast<int>(items.size()); }

    // "count", then "c0", "c1", ... each holding its text; an absent entry
    // is written as an empty text.
    void write_xml(pugi::xml_node element) const;
    // Replaces the list: an entry whose element is missing or empty is
    // absent. The stored count never makes entries past the last element
    // held (see indexed_element_count).
    void read_xml(pugi::xml_node element);

    std::vector<std::optional<my_utf8_string>> items;
};
