#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

class t_edge_bands_fractional_array;

// The edge band glued on each side of a part or placed piece. An empty name
// means no band; the thicknesses come from the catalogue by name and play no
// part when two records are compared.
class t_edge_bands_4_edges_type {
public:
    t_edge_bands_4_edges_type() = default;
    t_edge_bands_4_edges_type(const char16_t* top, const char16_t* left, const char16_t* bottom,
                              const char16_t* right);
    // A copy of other, turned right to top when rotate is set; rotated := rotate.
    t_edge_bands_4_edges_type(const t_edge_bands_4_edges_type& other, bool rotate);
    t_edge_bands_4_edges_type(const t_edge_bands_4_edges_type&) = default;
    t_edge_bands_4_edges_type& operator=(const t_edge_bands_4_edges_type&) = default;

    void assign(const t_edge_bands_4_edges_type& other) { *this = other; }
    void reset_thicknesses();

    // With the flag set, the old right side goes to the top (names and
    // thicknesses together); rotated := flag either way.
    void rotate_right_to_top(bool flag);
    // The inverse turn: the old left side goes to the top.
    void rotate_left_to_top(bool flag);

    bool same_names(const t_edge_bands_4_edges_type& other) const;
    bool names_differ(const t_edge_bands_4_edges_type& other) const { return !same_names(other); }

    // Each side's thickness from the first catalogue band of its name; 0 for
    // a side without band or with a name the catalogue lacks.
    void set_thicknesses_from_catalogue(const t_edge_bands_fractional_array& catalogue);

    void write_xml(pugi::xml_node element) const;
    int read_xml(pugi::xml_node element);

    my_w_string top_name;
    my_w_string left_name;
    my_w_string bottom_name;
    my_w_string right_name;
    fractional_double top_thick;
    fractional_double left_thick;
    fractional_double bottom_thick;
    fractional_double right_thick;
    std::uint8_t rotated = 0;
};

// The four names, top, left, bottom, right, with the separator between them,
// empty names included: a part without bands and '/' give "///".
my_w_string format_edge_bands_text(const t_edge_bands_4_edges_type& edges, char16_t separator);
