#pragma once
// The results of a linear run in user units: one record per distinct
// cutting pattern of a stock bar, with its repeat count and its pieces.

#include <cstdint>
#include <span>
#include <vector>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/base/owning_list.h"
#include "core/job/part_fractional_or_true_shape.h"
#include "core/job/stock_fractional_or_true_shape.h"
#include "core/job/trim_rect_fractional.h"

// One piece cut from a bar.
class t_piece_fractional_1d {
public:
    fractional_double length;
    my_w_string label;
    // End angles of the demanded part, and as cut (the ends may be swapped).
    double original_a1 = 90.0;
    double original_a2 = 90.0;
    double a1 = 90.0;
    double a2 = 90.0;
    uint8_t rotated_ox = 0;
    uint8_t rotated_oy = 0;
    uint8_t rotated_oz = 0;
    my_w_string customer;
    int priority = 0;
    int id = -1; // id of the demanded part
    int32_t color = 0xFFFFFF;
    // Where the piece's bottom and top edges begin and end along the bar;
    // they differ at an angled end.
    fractional_double start_bottom_x;
    fractional_double end_bottom_x;
    fractional_double start_top_x;
    fractional_double end_top_x;
    double price = 0.0;
    fractional_double mass;
    fractional_double area;

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);

    // Fills the fields of a demanded linear part that the piece knows; the
    // width is left for the caller (the bar's width).
    void to_part(t_part_fractional_or_true_shape& part) const;
    bool belongs_to_part(const t_part_fractional_or_true_shape& part) const { return id == part.id; }
};

// A run of equal consecutive pieces.
class t_piece_1d_quantity_fractional {
public:
    fractional_double length;
    int count = 0;
    my_w_string label;
    double a1 = 90.0;
    double a2 = 90.0;
    my_w_string customer;

    void assign_from_piece(const t_piece_fractional_1d& piece);
    // Length and angles within 1e-6, label and customer exactly.
    bool same_as_piece(const t_piece_fractional_1d& piece) const;
};

// Runs of neighbouring equal pieces, in order (A, A, B, A gives three runs).
std::vector<t_piece_1d_quantity_fractional> group_equal_pieces_1d(std::span<const t_piece_fractional_1d> pieces);

// One result bar: a cutting pattern and how many bars are cut with it.
class t_solution_fractional_1d {
public:
    fractional_double size_of_parts;
    fractional_double waste;
    std::vector<t_piece_fractional_1d> pieces; // in cutting order along the bar
    fractional_double garbage_waste;
    int quantity = 0;
    uint8_t accepted = 0; // accepted into the stock; not stored
    fractional_double length;
    fractional_double width; // shared by the run's parts
    double a1 = 90.0;
    double a2 = 90.0;
    my_w_string material;
    my_w_string label;
    int priority = 0;
    t_trim_rect_fractional trim; // a bar uses the left and right trims
    double solution_cost = 0.0;
    double bar_price = 0.0;
    fractional_double mass;
    fractional_double area;
    int id = -1; // index of the stock item the bar was taken from

    int num_pieces() const { return static_cast<int>(pieces.size()); }

    // No pieces, no size of parts and no label.
    void clear_pieces();
    // The same pattern: stock bar, price, ends and the pieces position by
    // position. Repeat counts, wastes, masses and the bar's id do not count.
    bool same_layout(const t_solution_fractional_1d& other) const;

    void write_xml(pugi::xml_node element) const;
    // False, with the fields after "waste" untouched, when there is no
    // "length".
    bool read_xml(pugi::xml_node element);

    // One used linear stock item of the bar's size, price and trims.
    void to_stock_item(t_stock_fractional_or_true_shape& item) const;
};

// The bar's one-line text for the results view, e.g. 3x500+250<12>:
// counts of runs with grouping, parentheses around each item when angles,
// labels or customers are shown, and the waste in angle brackets.
my_w_string format_bar_summary_1d(const t_solution_fractional_1d& bar, bool group_identical, bool show_label,
                                  bool show_customer, bool show_waste, int decimals);

// The bars of a run, one per distinct pattern, in the order they were made.
class t_list_of_bars : public t_owning_list<t_solution_fractional_1d> {};
