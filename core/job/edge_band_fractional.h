#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

// One edge-band type of the catalogue. In the per-run consumption table the
// same record holds the length used (quantity) and its cost (price).
class t_edge_band_fractional {
public:
    t_edge_band_fractional() = default;
    explicit t_edge_band_fractional(const my_w_string& band_name) : name(band_name) {}
    explicit t_edge_band_fractional(const char16_t* band_name) : name(band_name) {}

    // The children of one "edge_band" element.
    void write_xml(pugi::xml_node band) const;
    bool read_xml(pugi::xml_node band);

    my_w_string name;
    fractional_double thickness;
    double price = 0.0;  // per unit of length
    my_w_string label;
    fractional_double quantity;  // length in stock
    std::int32_t color = 0xFFFFFF;
    my_w_string filename;  // texture picture; replaces the colour when set
};
