#pragma once
// The results of a rectangular run in user units: per laid-out stock sheet
// the placed pieces, the cuts (absolute and in the relative form of cutting
// programs), the waste rectangles and the totals. Sheet coordinates: origin
// at the top-left corner, x along the length, y down along the width; a
// cut's kerf lies on the side of larger coordinates.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/job/edge_bands_4_edges_type.h"
#include "core/base/fractional_double.h"
#include "core/job/grinding_4_edges.h"
#include "core/base/my_w_string.h"
#include "core/job/part_fractional_or_true_shape.h"
#include "core/job/stock_fractional_or_true_shape.h"
#include "core/job/trim_rect_fractional.h"

// A placed rectangle: length = bottom_x - top_x, width = bottom_y - top_y.
class t_rect_fractional {
public:
    fractional_double length;
    fractional_double width;
    fractional_double top_x;
    fractional_double top_y;
    fractional_double bottom_x;
    fractional_double bottom_y;

    void move_by(const fractional_double& dx, const fractional_double& dy);
    // Length, width and the four corners through round_to_fraction(d).
    void round_rect_to_fraction(double d);
};

// The stock sheet a result was cut from.
class t_sheet_fractional_2d {
public:
    fractional_double length; // trims included once they were added
    fractional_double width;
    // The sheet's corners, (0, 0) and (length, width); not stored.
    fractional_double top_x;
    fractional_double top_y;
    fractional_double bottom_x;
    fractional_double bottom_y;
    double sheet_price = 0.0;
    uint8_t grain = 255; // 255 none
    t_trim_rect_fractional trim;
    int priority = 0;
    my_w_string label;
    my_w_string material;
    int id = -1; // index of the stock item

    t_sheet_fractional_2d() = default;
    // Copies every field but the corners, which stay 0.
    t_sheet_fractional_2d(const t_sheet_fractional_2d& other);
    t_sheet_fractional_2d& operator=(const t_sheet_fractional_2d& other) = default;

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    // Size within tolerance, texts exactly, price, trims, priority and grain;
    // not the corners or the id.
    bool same_as(const t_sheet_fractional_2d& other, double tolerance) const;
    void round_to_fraction(double d);
    void to_stock_item(t_stock_fractional_or_true_shape& item) const;
};

// One cut line from (top_x, top_y) to (bottom_x, bottom_y).
class t_cut_fractional {
public:
    fractional_double top_x;
    fractional_double top_y;
    fractional_double bottom_x;
    fractional_double bottom_y;
    fractional_double thickness;
    int level = 0;    // the cut's stage, 0 first
    int position = 0; // taken over from the optimiser's cut; not interpreted

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    bool is_horizontal(double tolerance) const;
    void round_to_fraction(double d);
    void move_by(const fractional_double& dx, const fractional_double& dy);
};

// A piece as placed, after any rotation.
class t_piece_fractional_2d : public t_rect_fractional {
public:
    uint8_t grain = 0;
    uint8_t allow_rotation = 1;
    uint8_t rotated = 0; // turned a quarter turn against the demanded part
    uint8_t manually_rotated = 0;
    my_w_string label;
    my_w_string customer;
    t_edge_bands_4_edges_type edge_band; // turned with the piece
    t_grinding_4_edges grinding;         // turned with the piece
    int32_t color = 0xFFFFFF;
    int id = -1; // id of the demanded part
    double price = 0.0;
    double mass = 0.0;

    void assign(const t_piece_fractional_2d& other) { *this = other; }
    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    // The demanded part back on its own sides: unturned, with band
    // thicknesses added back and grinding taken off as the flags say.
    void to_part(t_part_fractional_or_true_shape& part, bool add_band_thickness, bool remove_grinding) const;
    bool belongs_to_part(const t_part_fractional_or_true_shape& part) const { return id == part.id; }
    void round_to_fraction(double d);
};

class t_waste_fractional_2d : public t_rect_fractional {
public:
    my_w_string label;
    int is_trim = 0; // a strip cut off as a trim
    t_trim_rect_fractional trim;

    void assign(const t_waste_fractional_2d& other) { *this = other; }
    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
    void round_to_fraction(double d);
};

// One result sheet.
class t_solution_fractional_2d {
public:
    fractional_double size_of_parts; // area of the placed pieces
    std::vector<t_cut_fractional> cuts;
    std::vector<t_waste_fractional_2d> wastes;
    std::vector<t_piece_fractional_2d> pieces;
    std::vector<t_cut_fractional> cuts_relative;
    t_sheet_fractional_2d sheet;
    int quantity = 0; // sheets cut with this layout
    uint8_t accepted = 0; // accepted into the stock; not stored
    double solution_cost = 0.0;
    fractional_double mass;
    int num_trims = 0; // trims added by add_trims; not stored
    fractional_double garbage_waste; // area
    fractional_double waste_surface; // area of the waste rectangles
    fractional_double cut_length;
    fractional_double cut_waste;

    t_solution_fractional_2d() = default;
    // A deep copy of every field, the sheet's corners included.
    t_solution_fractional_2d(const t_solution_fractional_2d& other);
    t_solution_fractional_2d& operator=(const t_solution_fractional_2d& other) = default;

    int num_pieces() const { return static_cast<int>(pieces.size()); }
    int num_cuts() const { return static_cast<int>(cuts.size()); }
    int num_cuts_relative() const { return static_cast<int>(cuts_relative.size()); }
    int num_wastes() const { return static_cast<int>(wastes.size()); }

    // Empties the four arrays; cost, size of parts and mass 0.
    void clear();

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);

    // The same sheet and the same pieces and cuts at the same places, in any
    // order; wastes, relative cuts, totals and counts are not compared.
    bool same_layout(const t_solution_fractional_2d& other, double tolerance) const;
    // Every size as a mixed fraction on denominator d (areas on d * d).
    void round_values(double d);
    // The area of the trim strips and of the wastes narrower or shorter than
    // the minimal useful size.
    void compute_garbage_waste(const fractional_double& minimal_useful_size);

    // Puts a layout made on the sheet less its trims back on the whole sheet:
    // everything moves by the left and top trims, and each trim gets a strip
    // and a cut of the first stages.
    void add_trims(const t_trim_rect_fractional& trims, const fractional_double& blade);
    // n default wastes in front of the old ones.
    void insert_room_for_trim_wastes(int n);
    // n default cuts in front of the old ones in both cut arrays; the old
    // cuts' levels go up by stage_step.
    void insert_room_for_trim_cuts(int n, int stage_step);
};
