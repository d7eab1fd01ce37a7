#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/job/extra_component_of_parts.h"

// A list of demanded extra components: the job's, or a product's. saved is 1
// when new and cleared by every change; the parts-list files set it again.
class t_extra_components_of_parts_array {
public:
    t_extra_components_of_parts_array() = default;
    // Deep copy; saved := 0.
    t_extra_components_of_parts_array(const t_extra_components_of_parts_array& other);
    t_extra_components_of_parts_array& operator=(const t_extra_components_of_parts_array& other)
    {
        return assign(other);
    }

    int count() const { return static_cast<int>(items.size()); }
    int find_by_name(const my_w_string& name) const;

    // Empties the list; saved stays 1 only when the list was empty and saved.
    void clear();
    // Deep copy; saved := 0 (self-assignment changes nothing).
    t_extra_components_of_parts_array& assign(const t_extra_components_of_parts_array& other);
    // Adds a product's or another job's components: new names appended, known
    // names (as held before the merge) add their quantities.
    void merge_adding_quantities(const t_extra_components_of_parts_array& other);
    // Every quantity times factor.
    void multiply_quantities(int factor);

    // One "row" element per entry with a non-empty name.
    void write_xml(pugi::xml_node parent) const;
    // Replaces the list by the "row" children; rows without name are dropped.
    // Returns 1.
    int read_xml(pugi::xml_node parent);

    std::vector<t_extra_component_of_parts> items;
    std::uint8_t saved = 1;
};
