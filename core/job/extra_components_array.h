#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/job/extra_component.h"
#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

class t_extra_components_of_parts_array;

// The catalogue of extra components, keyed by exact name.
class t_extra_components_array {
public:
    int count() const { return static_cast<int>(items.size()); }

    // Empties the catalogue; modified := 0.
    void clear();
    // Deep copy; modified := 1 (self-assignment changes nothing).
    t_extra_components_array& assign(const t_extra_components_array& other);
    int find_by_name(const my_w_string& name) const;

    // Project import: new names appended, known names (as held before the
    // merge) add their quantities. False and no change for an empty other.
    bool merge_adding_quantities(const t_extra_components_array& other);
    // Appends the entries of other whose names are new.
    void add_missing_components(const t_extra_components_array& other);
    // A default entry for every demanded name the catalogue lacks, once per
    // name.
    bool add_names_used_by_parts(const t_extra_components_of_parts_array& list);
    // A result accepted into the stock uses up components; a name not held is
    // appended with a negative quantity. modified := 1.
    void consume_quantity(const my_w_string& name, const fractional_double& amount);

    // One "row" element per entry with a non-empty name.
    void write_xml(pugi::xml_node parent) const;
    // Replaces the catalogue by the "row" children; rows without name are
    // dropped. Returns 1.
    int read_xml(pugi::xml_node parent);

    // The file data/materials/extra_components, numbers with a decimal point.
    // modified := 0 when saved.
    bool save_file(const my_w_string& path);
    // 0, the catalogue unchanged, when the file cannot be parsed or lacks an
    // element of that path; else 1. Reads files with a decimal comma too.
    int load_file(const my_w_string& path);

    std::vector<t_extra_component> items;
    std::uint8_t modified = 0;
};
