#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"
#include "core/job/sheet_bar_type.h"

// The catalogue of sheet materials, keyed by exact name; new types go to the
// end.
class t_sheets_bars_fractional_array {
public:
    int count() const { return static_cast<int>(items.size()); }

    // Empties the catalogue; modified := 0.
    void clear();
    int find_by_name(const my_w_string& name) const;
    // Appends a default type of that name unless the name is empty or held;
    // modified := 1 when it did.
    bool add_type_named(const my_w_string& name);
    // Project import: appends the types of other whose names are new;
    // modified := 1. False, and no change, for an empty other.
    bool merge_missing_types(const t_sheets_bars_fractional_array& other);
    // The same without touching modified; whether anything was appended.
    bool add_missing_types(const t_sheets_bars_fractional_array& other);

    // One "material" element per type with a non-empty name.
    void write_xml(pugi::xml_node parent) const;
    // Replaces the types by the "material" children (modified untouched);
    // rows without name are dropped. Returns 1.
    int read_xml(pugi::xml_node parent);

    // The file data/materials/rectangular, numbers with a decimal point.
    // modified := 0 when saved.
    bool save_file(const my_w_string& path);
    // False, the catalogue unchanged, when the file cannot be parsed or lacks
    // an element of that path.
    bool load_file(const my_w_string& path);

    std::vector<t_sheet_bar_type> items;
    std::uint8_t modified = 0;
};

// The one catalogue of sheet materials of the program.
class t_materials_types : public t_sheets_bars_fractional_array {};
