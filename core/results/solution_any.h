#pragma once
// The results of a free-shape run in user units: per filled sheet its
// outline and holes, the stock item it came from, its price and cost, and
// the placed pieces with their outlines as placed.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "core/geometry/base_shape.h"
#include "core/geometry/hole_any.h"
#include "core/base/my_w_string.h"
#include "core/base/owning_list.h"
#include "core/job/part_fractional_or_true_shape.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape.h"
#include "core/job/stock_fractional_or_true_shape_array.h"

// One placed piece.
class TPieceAny {
public:
    TBaseShape shape; // already rotated, mirrored and moved into place
    std::vector<t_hole_any> holes; // placed the same way
    double rotated_angle = 0.0; // degrees
    double offset_x = 0.0;
    double offset_y = 0.0;
    uint8_t mirrored = 1; // always set by whoever fills the piece
    my_w_string label;
    my_w_string customer;
    double rotation_step = 0.0; // read when present; not stored
    int32_t color = 16777215;
    // How many other pieces of the sheet have a hole around this one.
    int32_t enclosing_piece_count = 0;
    double net_area = 0.0; // the outline less its holes
    double area = 0.0;     // the outline
    double price = 0.0;
    int32_t id = -1; // index (and id) of the demanded part

    int num_holes() const { return static_cast<int>(holes.size()); }

    // Drops the outline and the holes.
    void clear();
    // Outline, holes, texts, colour, rotation and mirroring; not the
    // offsets, areas, price or id.
    bool equals_within(const TPieceAny& other, double tolerance) const;
    // A copy of the demanded part id as a free shape; false, with part left
    // alone, when id lies outside the list.
    bool to_part(t_part_fractional_or_true_shape& part, const t_parts_fractional_or_true_shape_array& parts) const;
    bool belongs_to_part(const t_part_fractional_or_true_shape& part) const { return id == part.id; }

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

// The area last computed for the outline: its polygon's, else its
// circle's; 0 for an empty holder.
double outline_area(const TBaseShape& shape);

// Sets the piece's area (its outline's) and net area (less its holes).
void compute_net_area_of_shape_with_holes(TPieceAny& piece);

// One result sheet.
class t_solution_any {
public:
    double area_covered = 0.0; // by the placed pieces, as the optimiser reports it
    std::vector<TPieceAny> pieces;
    int32_t quantity = 0; // identical sheets this layout stands for
    TBaseShape main_shape;
    std::vector<t_hole_any> holes; // the sheet's defects
    my_w_string material;
    my_w_string label;
    double trim = 0.0;
    int32_t id = -1; // index of the stock item
    double solution_cost = 0.0;
    double sheet_price = 0.0;
    double sheet_area = 0.0; // not stored
    int32_t priority = 0;

    int num_pieces() const { return static_cast<int>(pieces.size()); }
    int num_holes() const { return static_cast<int>(holes.size()); }

    // Drops pieces, holes and outline; area covered 0.
    void clear();
    // Outline, holes, texts, trim, cost, priority and every piece in order;
    // not the covered area, price, sheet area, quantity or id.
    bool same_layout(const t_solution_any& other, double tolerance) const;
    // A copy of stock item id with that id; false, with item left alone,
    // when id lies outside the inventory.
    bool to_stock_item(t_stock_fractional_or_true_shape& item,
                       const t_stock_fractional_or_true_shape_array& inventory) const;
    // Each piece's enclosing_piece_count: how many other pieces have a hole
    // whose bounds take the piece's bounds in (within the tolerance). Pieces
    // and holes without an outline take no part.
    void count_pieces_inside_holes(double tolerance);

    void write_xml(pugi::xml_node element) const;
    // False when "main_shape" or "pieces" is missing.
    bool read_xml(pugi::xml_node element);
};

// The sheets of a free-shape run.
class t_list_of_sheets_any : public t_owning_list<t_solution_any> {
public:
    uint8_t grouped = 0;

    void clear() override
    {
        t_owning_list::clear();
        grouped = 0;
    }
};
