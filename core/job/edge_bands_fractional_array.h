#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/job/edge_band_fractional.h"
#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

class t_edge_bands_4_edges_type;

// The catalogue of edge-band types, keyed by exact name; bands keep their
// order and new ones go to the end. The same type serves as the per-run table
// of edge-band consumption.
class t_edge_bands_fractional_array {
public:
    int count() const { return static_cast<int>(items.size()); }

    // Empties the catalogue; modified := 0.
    void clear();
    // Deep copy; modified := 1 (self-assignment changes nothing).
    t_edge_bands_fractional_array& assign(const t_edge_bands_fractional_array& other);

    // First band with the name of the given band, or -1.
    int find_by_name(const t_edge_band_fractional& band) const { return find_by_name(band.name); }
    int find_by_name(const my_w_string& name) const;

    // A band of a new name is appended (true); a known name adds the band's
    // quantity to the held band (false); an empty name is refused (false).
    bool add_band(const t_edge_band_fractional& band);
    // Project import: new names are appended, known names (as held before the
    // merge) add their quantities. modified := 1 unless other is empty.
    bool merge_adding_quantities(const t_edge_bands_fractional_array& other);
    // Appends the bands of other whose names are new; whether any was.
    bool add_missing_bands(const t_edge_bands_fractional_array& other);
    // A result accepted into the stock uses up band length; a band not held is
    // appended with a negative quantity. modified := 1.
    void consume_quantity(const my_w_string& name, const fractional_double& amount);
    // The colour to draw a band with: 255 for a band with a texture picture or
    // a name not held.
    int drawing_color_of(const char16_t* name) const;

    // On the consumption table: adds the band length that one placed piece
    // uses, (side + tolerance) x repeat for every side with a band (top and
    // bottom along the length, left and right along the width). A record
    // already held also grows its price by that amount times its own price;
    // a new record enters with price 0.
    bool add_edge_band_consumption(const t_edge_bands_4_edges_type& edges, const fractional_double& length,
                                   const fractional_double& width, int repeat, const fractional_double& tolerance);
    // Adds amount to the record of that name, or appends one with price 0
    // (true). An empty name adds nothing (false).
    bool add_quantity_by_name(const my_w_string& name, const fractional_double& amount);
    // On the finished consumption table: each record's price becomes its cost,
    // the length used times the catalogue's price per unit of length (0 for a
    // band the catalogue lacks).
    void set_costs_from_catalogue(const t_edge_bands_fractional_array& catalogue);

    // One "edge_band" element per band with a non-empty name.
    void write_xml(pugi::xml_node parent) const;
    // Replaces the catalogue by the "edge_band" children; rows without name
    // are dropped. Returns 1.
    int read_xml(pugi::xml_node parent);

    // The file data/materials/edge_bands, numbers with a decimal point.
    // modified := 0 when saved.
    bool save_file(const my_w_string& path);
    // 0, the catalogue unchanged, when the file cannot be parsed or lacks an
    // element of that path; else 1.
    int load_file(const my_w_string& path);

    std::vector<t_edge_band_fractional> items;
    std::uint8_t modified = 0;
};
