/*
 * Stores, compares and converts the results of a linear run, and turns a bar into one line of
 * text. Pieces and bars are written to XML by element name and read back by name, so the order of
 * reads need not match the order of writes. Absent angles read as 90 and absent fractions read as
 * zero. group_equal_pieces_1d folds equal neighbouring pieces into runs, and format_bar_summary_1d
 * uses those runs when asked to group. same_layout finds bars cut the same way, and to_stock_item
 * and to_part turn a bar or a piece back into input records.
 */
#include "core/results/solution_fractional_1d.h"

#include <cstdio>

#include "core/job/data_row_xml.h"
#include "core/base/tolerance.h"
#include "core/base/xml_element_list.h"
#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

// Absolute tolerance shared by every comparison of angles, prices and lengths as doubles in this
// file.
constexpr double tolerance = 1e-6;

// Compares the ends position by position and never swapped, so the ends (45, 90) and (90, 45)
// count as different.
bool same_angles(double a1, double a2, double b1, double b2)
{
    return equal_within(a1, b1, tolerance) && equal_within(a2, b2, tolerance);
}

} // namespace

// Writes the angles both as cut and as demanded, so both survive a reload.
void t_piece_fractional_1d::write_xml(pugi::xml_node element) const
{
    xml_append_fraction(element, "length", length);
    xml_append_double(element, "a1", a1);
    xml_append_double(element, "original_a1", original_a1);
    xml_append_double(element, "a2", a2);
    xml_append_double(element, "original_a2", original_a2);
    xml_append_flag(element, "rotated_ox", rotated_ox != 0);
    xml_append_flag(element, "rotated_oy", rotated_oy != 0);
    xml_append_flag(element, "rotated_oz", rotated_oz != 0);
    xml_append_int(element, "priority", priority);
    xml_append_text(element, "label", label);
    xml_append_text(element, "customer", customer);
    xml_append_int(element, "color", color);
    xml_append_int(element, "id", id);
    xml_append_fraction(element, "start_bottom_x", start_bottom_x);
    xml_append_fraction(element, "end_bottom_x", end_bottom_x);
    xml_append_fraction(element, "start_top_x", start_top_x);
    xml_append_fraction(element, "end_top_x", end_top_x);
    xml_append_double(element, "price", price);
    xml_append_fraction(element, "mass", mass);
    xml_append_fraction(element, "area", area);
}

// Every field has a fallback, so an element that lacks any of them still reads and the result is
// always true. The fallbacks are square ends (90), white, id -1, and zero for the fractions and
// the price.
bool t_piece_fractional_1d::read_xml(pugi::xml_node element)
{
    read_fraction_or_zero(element, "length", length);
    xml_read_text(element, "label", label);
    xml_read_text(element, "customer", customer);
    xml_read_int_or(element, "priority", priority, 0);
    xml_read_flag_or_if_empty<uint8_t>(element, "rotated_ox", rotated_ox, 0);
    xml_read_flag_or_if_empty<uint8_t>(element, "rotated_oy", rotated_oy, 0);
    xml_read_flag_or_if_empty<uint8_t>(element, "rotated_oz", rotated_oz, 0);
    xml_read_double_or(element, "a1", a1, 90.0);
    xml_read_double_or(element, "original_a1", original_a1, 90.0);
    xml_read_double_or(element, "a2", a2, 90.0);
    xml_read_double_or(element, "original_a2", original_a2, 90.0);
    xml_read_int_or(element, "color", color, 0xFFFFFF);
    xml_read_int_or(element, "id", id, -1);
    read_fraction_or_zero(element, "start_bottom_x", start_bottom_x);
    read_fraction_or_zero(element, "end_bottom_x", end_bottom_x);
    read_fraction_or_zero(element, "start_top_x", start_top_x);
    read_fraction_or_zero(element, "end_top_x", end_top_x);
    xml_read_double_or(element, "price", price, 0.0);
    read_fraction_or_zero(element, "mass", mass);
    read_fraction_or_zero(element, "area", area);
    return true;
}

// The angles come from the demanded part, not from the cut, and the width becomes zero. The id is
// set to -1, so the new part is not linked to the piece's demanded part; kind 1 marks it as
// linear.
void t_piece_fractional_1d::to_part(t_part_fractional_or_true_shape& part) const
{
    part.length = length;
    part.width = fractional_double();
    part.quantity = 1;
    part.label.assign(label);
    part.customer.assign(customer);
    part.id = -1;
    part.use_it = 1;
    part.kind = 1;
    part.angle_1 = original_a1;
    part.angle_2 = original_a2;
}

// Starts a run of one piece; group_equal_pieces_1d sets the real count afterwards.
void t_piece_1d_quantity_fractional::assign_from_piece(const t_piece_fractional_1d& piece)
{
    length = piece.length;
    a1 = piece.a1;
    a2 = piece.a2;
    label.assign(piece.label);
    customer.assign(piece.customer);
    count = 1;
}

// The length is compared with fractional_double's ==, the angles within the tolerance, and label
// and customer exactly.
bool t_piece_1d_quantity_fractional::same_as_piece(const t_piece_fractional_1d& piece) const
{
    return length == piece.length && label.equals(piece.label) && customer.equals(piece.customer) &&
           same_angles(a1, a2, piece.a1, piece.a2);
}

// Each run is compared against its first piece, whose values it holds, and the first piece that
// differs starts a new run. For example, lengths 500, 500, 250, 500 give the runs 2x500, 1x250 and
// 1x500. An empty span gives no runs.
std::vector<t_piece_1d_quantity_fractional> group_equal_pieces_1d(std::span<const t_piece_fractional_1d> pieces)
{
    std::vector<t_piece_1d_quantity_fractional> runs;
    std::size_t i = 0;
    while (i < pieces.size()) {
        // The reference is used only in this pass, because the next emplace_back may move the
        // vector's items.
        t_piece_1d_quantity_fractional& run = runs.emplace_back();
        run.assign_from_piece(pieces[i]);
        std::size_t j = i + 1;
        while (j < pieces.size() && run.same_as_piece(pieces[j]))
            ++j;
        // j stops at the first piece that differs or at the end, so j - i is the length of the
        // run.
        run.count = static_cast<int>(j - i);
        i = j;
    }
    return runs;
}

// Length, width, wastes, prices and the bar's other fields stay as they are.
void t_solution_fractional_1d::clear_pieces()
{
    pieces.clear();
    size_of_parts = fractional_double();
    label = my_w_string();
}

// Checks the bar's own fields first and the pieces last. Pieces are compared by position, so the
// same pieces in another order make a different layout.
bool t_solution_fractional_1d::same_layout(const t_solution_fractional_1d& other) const
{
    if (!material.equals(other.material))
        return false;
    if (!equal_within(length.to_double(), other.length.to_double(), tolerance) ||
        !equal_within(width.to_double(), other.width.to_double(), tolerance) ||
        !equal_within(size_of_parts.to_double(), other.size_of_parts.to_double(), tolerance))
        return false;
    // The counts must be equal before the loop, which indexes other.pieces with this bar's
    // indices.
    if (num_pieces() != other.num_pieces() || !label.equals(other.label) || !trim.equals(other.trim))
        return false;
    if (!equal_within(bar_price, other.bar_price, tolerance) || !same_angles(a1, a2, other.a1, other.a2))
        return false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const t_piece_fractional_1d& x = pieces[i];
        const t_piece_fractional_1d& y = other.pieces[i];
        if (compare_within(x.length.to_double(), y.length.to_double(), tolerance) != 0 || !x.label.equals(y.label) ||
            !same_angles(x.a1, x.a2, y.a1, y.a2) || !x.customer.equals(y.customer) || x.id != y.id)
            return false;
    }
    return true;
}

// read_xml does not read num_pieces; it takes the count from the list itself. Material and label
// are left out when they are empty.
void t_solution_fractional_1d::write_xml(pugi::xml_node element) const
{
    xml_append_fraction(element, "length", length);
    xml_append_fraction(element, "width", width);
    xml_append_int(element, "num_pieces", num_pieces());
    xml_append_element_list(element, "pieces", "piece", pieces);
    xml_append_fraction(element, "size_of_parts", size_of_parts);
    xml_append_int(element, "quantity", quantity);
    xml_append_text_if_any(element, "material", material);
    xml_append_text_if_any(element, "label", label);
    xml_append_int(element, "priority", priority);
    xml_append_fraction(element, "waste", waste);
    xml_append_fraction(element, "garbage_waste", garbage_waste);
    xml_append_double(element, "bar_price", bar_price);
    xml_append_double(element, "solution_cost", solution_cost);
    xml_append_int(element, "id", id);
    trim.write_xml(element.append_child("trim"));
    xml_append_double(element, "a1", a1);
    xml_append_double(element, "a2", a2);
    xml_append_fraction(element, "mass", mass);
    xml_append_fraction(element, "area", area);
}

bool t_solution_fractional_1d::read_xml(pugi::xml_node element)
{
    // Empties the pieces, size of parts and label first, so the list starts empty before the
    // elements are read.
    clear_pieces();
    read_fraction_or_zero(element, "garbage_waste", garbage_waste);
    read_fraction_or_zero(element, "waste", waste);
    // Both wastes are already read at this point, so a false return leaves them changed and every
    // later field as it was.
    if (!read_fraction_or_zero(element, "length", length))
        return false;
    read_fraction_or_zero(element, "width", width);

    xml_read_element_list(element, "pieces", "piece", pieces);

    xml_read_text(element, "label", label);
    xml_read_text(element, "material", material);
    xml_read_double_or(element, "bar_price", bar_price, 0.0);
    xml_read_double_or(element, "solution_cost", solution_cost, 0.0);
    xml_read_int_or(element, "priority", priority, 0);
    xml_read_int_or(element, "quantity", quantity, 0);
    read_fraction_or_zero(element, "size_of_parts", size_of_parts);
    xml_read_int_or(element, "id", id, -1);

    // A "trim" child is read whole. Without one, only the left and right thicknesses come from the
    // flat trim_left and trim_right elements.
    if (pugi::xml_node trims = element.child("trim")) {
        trim.read_xml(trims);
    } else {
        read_fraction_or_zero(element, "trim_left", trim.left_thick);
        read_fraction_or_zero(element, "trim_right", trim.right_thick);
    }

    xml_read_double_or(element, "a1", a1, 90.0);
    xml_read_double_or(element, "a2", a2, 90.0);
    read_fraction_or_zero(element, "mass", mass);
    read_fraction_or_zero(element, "area", area);
    return true;
}

// Unlike to_part, this keeps the bar's id, so the item keeps the index of its stock entry. It is
// one item with grain 0.
void t_solution_fractional_1d::to_stock_item(t_stock_fractional_or_true_shape& item) const
{
    item.length = length;
    item.width = width;
    item.quantity = 1;
    item.grain = 0;
    item.label.assign(label);
    item.material.assign(material);
    item.priority = priority;
    item.id = id;
    item.price = bar_price;
    item.trim.assign(trim);
    item.use_it = 1;
    item.angle_1 = a1;
    item.angle_2 = a2;
    // A bar stays a bar: with the width of its parts it would otherwise
    // count as a sheet.
    item.kind = 1;
}

// The first pass looks at every piece so that all items are decorated alike. If one piece is
// angled, every item shows its angles, and one shown label or customer puts parentheses around
// every item.
my_w_string format_bar_summary_1d(const t_solution_fractional_1d& bar, bool group_identical, bool show_label,
                                  bool show_customer, bool show_waste, int decimals)
{
    bool angled = false;
    bool labelled = false;
    bool with_customer = false;
    for (const t_piece_fractional_1d& piece : bar.pieces) {
        angled = angled || !same_angles(piece.a1, piece.a2, 90.0, 90.0);
        labelled = labelled || (show_label && !piece.label.is_empty());
        with_customer = with_customer || (show_customer && !piece.customer.is_empty());
    }
    const bool decorate = angled || labelled || with_customer;

    std::vector<t_piece_1d_quantity_fractional> items;
    if (group_identical) {
        items = group_equal_pieces_1d(bar.pieces);
    } else {
        // Without grouping each piece becomes its own item with a count of 1, so no item gets a
        // count prefix.
        for (const t_piece_fractional_1d& piece : bar.pieces)
            items.emplace_back().assign_from_piece(piece);
    }

    my_w_string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const t_piece_1d_quantity_fractional& item = items[i];
        if (i > 0)
            text.append_utf8("+");
        // The count prefix goes outside the parentheses, as in 2x(500 45 90).
        if (item.count > 1) {
            text.append(my_w_string::from_int(item.count));
            text.append_utf8("x");
        }
        if (decorate)
            text.append_utf8("(");
        text.append(item.length.to_w_string());
        if (angled) {
            // Example: with grouping, pieces 500 and 500 at 90/90 and 250 at 45/90 give 2x(500 90
            // 90)+(250 45 90). Each angle is shown with at most two decimals.
            for (double angle : {item.a1, item.a2}) {
                my_w_string angle_text;
                angle_text.assign_double_max_decimals(angle, 2);
                text.append_utf8(" ");
                text.append(angle_text);
            }
        }
        if (show_label && !item.label.is_empty()) {
            text.append_utf8(" ");
            text.append(item.label);
        }
        if (show_customer && !item.customer.is_empty()) {
            text.append_utf8(" ");
            text.append(item.customer);
        }
        if (decorate)
            text.append_utf8(")");
    }
    // Only the waste uses decimals; the lengths use their own text form.
    if (show_waste) {
        text.append_utf8("<");
        text.append(bar.waste.to_wide_text_decimals(decimals));
        text.append_utf8(">");
    }
    return text;
}
