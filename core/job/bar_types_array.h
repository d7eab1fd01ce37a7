#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/job/bar_type.h"
#include "core/base/my_w_string.h"

// The catalogue of bar materials; the project file keeps it.
class t_bar_types_array {
public:
    int count() const { return static_cast<int>(items.size()); }

    // Empties the catalogue; modified := 0.
    void clear();
    int find_by_name(const my_w_string& name) const;

    // One "material" element per type with a non-empty name.
    void write_xml(pugi::xml_node parent) const;
    // Replaces the types by the "material" children; rows without name are
    // dropped. Returns 1.
    int read_xml(pugi::xml_node parent);

    std::vector<t_bar_type> items;
    std::uint8_t modified = 0;
};
