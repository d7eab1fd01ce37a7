/*
 * Reads, writes, compares and rounds the result of a sheet run: the sheet it was cut from, the
 * pieces placed on it, its cuts and relative cuts, and its wastes. Each record writes its own
 * fields. t_solution_fractional_2d writes the sheet under "board" and each list under its own
 * element, then reads them back by name with fallbacks for absent values. same_layout matches
 * pieces and cuts in any order, so layouts that differ only in the order of their records count as
 * equal. round_values rounds lengths to a step and areas to the square of that step. The
 * insert_room_for_trim_ helpers put empty records ahead of the existing ones.
 */
#include "core/results/solution_fractional_2d.h"

#include <algorithm>
#include <cstdlib>

#include "core/job/data_row_xml.h"
#include "core/base/tolerance.h"
#include "core/base/xml_element_list.h"
#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

// Byte codes are written as signed numbers, so "none" (255) is stored as
// "-1". A single digit reads as its value; "-1" and "255" read as none.
// An absent or empty element gives the reader's missing value.
uint8_t read_byte_code(pugi::xml_node element, const char* name, uint8_t missing)
{
    const char* text = xml_child_text(element, name);
    if (!text || !*text)
        return missing;
    // strtol and the skipped trailing spaces check that the whole text is one number; only a whole
    // -1 or 255 can mean none.
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    while (*end == ' ')
        ++end;
    if (end != text && *end == '\0' && (value == -1 || value == 255))
        return 255;
    // Any other text gives its first character's offset from '0', so "3" gives 3.
    return static_cast<uint8_t>(text[0] - '0');
}

void write_byte_code(pugi::xml_node element, const char* name, uint8_t code)
{
    // The int8_t cast writes 255 as -1 and writes codes up to 127 unchanged.
    xml_append_int(element, name, static_cast<int8_t>(code));
}

// Pieces and wastes write their rectangles through this helper, and read_rect_values below reads
// any absent value as zero.
void write_rect_values(pugi::xml_node element, const t_rect_fractional& rect)
{
    xml_append_fraction(element, "length", rect.length);
    xml_append_fraction(element, "width", rect.width);
    xml_append_fraction(element, "top_x", rect.top_x);
    xml_append_fraction(element, "top_y", rect.top_y);
    xml_append_fraction(element, "bottom_x", rect.bottom_x);
    xml_append_fraction(element, "bottom_y", rect.bottom_y);
}

void read_rect_values(pugi::xml_node element, t_rect_fractional& rect)
{
    read_fraction_or_zero(element, "length", rect.length);
    read_fraction_or_zero(element, "width", rect.width);
    read_fraction_or_zero(element, "top_x", rect.top_x);
    read_fraction_or_zero(element, "top_y", rect.top_y);
    read_fraction_or_zero(element, "bottom_x", rect.bottom_x);
    read_fraction_or_zero(element, "bottom_y", rect.bottom_y);
}

// Only the four corner coordinates count; length and width are not compared. The template lets
// pieces and cuts share the check.
template <typename A, typename B>
bool corners_within(const A& a, const B& b, double tolerance)
{
    return fractional_double::equals_within(a.top_x, b.top_x, tolerance) &&
           fractional_double::equals_within(a.top_y, b.top_y, tolerance) &&
           fractional_double::equals_within(a.bottom_x, b.bottom_x, tolerance) &&
           fractional_double::equals_within(a.bottom_y, b.bottom_y, tolerance);
}

// Whether every record of ys has its own match among xs, in any order.
template <typename T, typename Match>
bool every_record_matched(const std::vector<T>& xs, const std::vector<T>& ys, Match match)
{
    // The match is greedy and each xs record can be used once, so duplicates need as many matches.
    // Example: xs {A, A, B} against ys {A, B, B} fails because the second B finds no unused
    // record. Only ys is walked, so callers check the counts first.
    std::vector<bool> used(xs.size(), false);
    for (const T& y : ys) {
        bool found = false;
        for (std::size_t q = 0; q < xs.size() && !found; ++q) {
            if (!used[q] && match(xs[q], y)) {
                used[q] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

// Moves the corners only; length and width stay as they are.
void t_rect_fractional::move_by(const fractional_double& dx, const fractional_double& dy)
{
    top_x += dx;
    bottom_x += dx;
    top_y += dy;
    bottom_y += dy;
}

void t_rect_fractional::round_rect_to_fraction(double d)
{
    for (fractional_double* value : {&length, &width, &top_x, &top_y, &bottom_x, &bottom_y})
        value->round_to_fraction(d);
}

// Copies the sheet's size, price, grain, trim, priority, texts and id member by member.
t_sheet_fractional_2d::t_sheet_fractional_2d(const t_sheet_fractional_2d& other)
    : length(other.length),
      width(other.width),
      sheet_price(other.sheet_price),
      grain(other.grain),
      trim(other.trim),
      priority(other.priority),
      label(other.label),
      material(other.material),
      id(other.id)
{
}

// Only the rectangle's length and width are written, and read_xml rebuilds the corners from them.
// Grain goes through the byte code, so none is stored as -1.
void t_sheet_fractional_2d::write_xml(pugi::xml_node element) const
{
    xml_append_fraction(element, "length", length);
    xml_append_fraction(element, "width", width);
    trim.write_xml(element.append_child("trim"));
    write_byte_code(element, "grain", grain);
    xml_append_text_if_any(element, "material", material);
    xml_append_text_if_any(element, "label", label);
    xml_append_int(element, "priority", priority);
    xml_append_int(element, "id", id);
    xml_append_double(element, "sheet_price", sheet_price);
}

bool t_sheet_fractional_2d::read_xml(pugi::xml_node element)
{
    read_fraction_or_zero(element, "length", length);
    read_fraction_or_zero(element, "width", width);
    // The corners span from the origin to (length, width); for example, a 2800 by 2070 sheet gets
    // the bottom corner (2800, 2070).
    top_x = fractional_double();
    top_y = fractional_double();
    bottom_x = length;
    bottom_y = width;
    read_row_trims(element, trim);
    xml_read_text(element, "label", label);
    xml_read_text(element, "material", material);
    xml_read_double_or(element, "sheet_price", sheet_price, 0.0);
    // An absent grain reads as 255 (none) here, while a piece's absent grain reads as 0.
    grain = read_byte_code(element, "grain", 255);
    xml_read_int_or(element, "priority", priority, 0);
    xml_read_int_or(element, "id", id, -1);
    return true;
}

// The id is not compared, so the same sheet taken from two stock entries still counts as the same
// sheet.
bool t_sheet_fractional_2d::same_as(const t_sheet_fractional_2d& other, double tolerance) const
{
    return fractional_double::equals_within(length, other.length, tolerance) &&
           fractional_double::equals_within(width, other.width, tolerance) && material.equals(other.material) &&
           label.equals(other.label) && equal_within(sheet_price, other.sheet_price, tolerance) &&
           trim.equals(other.trim) && priority == other.priority && grain == other.grain;
}

void t_sheet_fractional_2d::round_to_fraction(double d)
{
    length.round_to_fraction(d);
    width.round_to_fraction(d);
    trim.round_to_fraction(d);
}

// The item's id is left as it was, and kind 2 marks a sheet. Grain is narrowed to int8_t, so none
// (255) becomes -1.
void t_sheet_fractional_2d::to_stock_item(t_stock_fractional_or_true_shape& item) const
{
    item.length = length;
    item.width = width;
    item.grain = static_cast<int8_t>(grain);
    item.label.assign(label);
    item.material.assign(material);
    item.price = sheet_price;
    item.trim.assign(trim);
    item.priority = priority;
    item.quantity = 1;
    item.use_it = 1;
    item.kind = 2;
}

void t_cut_fractional::write_xml(pugi::xml_node element) const
{
    xml_append_fraction(element, "top_x", top_x);
    xml_append_fraction(element, "top_y", top_y);
    xml_append_fraction(element, "bottom_x", bottom_x);
    xml_append_fraction(element, "bottom_y", bottom_y);
    xml_append_fraction(element, "thickness", thickness);
    xml_append_int(element, "level", level);
    xml_append_int(element, "position", position);
}

bool t_cut_fractional::read_xml(pugi::xml_node element)
{
    read_fraction_or_zero(element, "top_x", top_x);
    read_fraction_or_zero(element, "top_y", top_y);
    read_fraction_or_zero(element, "bottom_x", bottom_x);
    read_fraction_or_zero(element, "bottom_y", bottom_y);
    read_fraction_or_zero(element, "thickness", thickness);
    xml_read_int_or(element, "level", level, 0);
    xml_read_int_or(element, "position", position, 0);
    return true;
}

// A cut whose two ends share their y within the tolerance is horizontal. Any other cut, a vertical
// one included, is not.
bool t_cut_fractional::is_horizontal(double tolerance) const
{
    return fractional_double::equals_within(top_y, bottom_y, tolerance);
}

void t_cut_fractional::round_to_fraction(double d)
{
    // The thickness is rounded along with the corners.
    for (fractional_double* value : {&top_x, &top_y, &bottom_x, &bottom_y, &thickness})
        value->round_to_fraction(d);
}

void t_cut_fractional::move_by(const fractional_double& dx, const fractional_double& dy)
{
    top_x += dx;
    bottom_x += dx;
    top_y += dy;
    bottom_y += dy;
}

void t_piece_fractional_2d::write_xml(pugi::xml_node element) const
{
    write_rect_values(element, *this);
    write_byte_code(element, "grain", grain);
    write_byte_code(element, "allow_rotation", allow_rotation);
    xml_append_flag(element, "rotated", rotated != 0);
    xml_append_flag(element, "manually_rotated", manually_rotated != 0);
    xml_append_text(element, "label", label);
    xml_append_text(element, "customer", customer);
    edge_band.write_xml(element.append_child("edge_band"));
    grinding.write_xml(element.append_child("grinding"));
    xml_append_int(element, "color", color);
    xml_append_double(element, "price", price);
    xml_append_double(element, "mass", mass);
    // Keeps the link from a reloaded piece to its part.
    xml_append_int(element, "id", id);
}

// An absent grain reads as 0 and an absent allow_rotation as 255 (none). Edge band and grinding
// are read only when their child exists; otherwise they keep what they held.
bool t_piece_fractional_2d::read_xml(pugi::xml_node element)
{
    read_rect_values(element, *this);
    xml_read_text(element, "label", label);
    xml_read_text(element, "customer", customer);
    grain = read_byte_code(element, "grain", 0);
    allow_rotation = read_byte_code(element, "allow_rotation", 255);
    xml_read_flag_or_if_empty<uint8_t>(element, "rotated", rotated, 0);
    xml_read_flag_or_if_empty<uint8_t>(element, "manually_rotated", manually_rotated, 0);
    if (pugi::xml_node bands = element.child("edge_band"))
        edge_band.read_xml(bands);
    if (pugi::xml_node sides = element.child("grinding"))
        grinding.read_xml(sides);
    xml_read_int_or(element, "color", color, 0xFFFFFF);
    xml_read_double_or(element, "price", price, 0.0);
    xml_read_double_or(element, "mass", mass, 0.0);
    xml_read_int_or(element, "id", id, -1);
    return true;
}

// For a rotated piece, length and width are swapped back and the band and grinding are turned to
// match before any thickness is added or taken. Example: an unrotated 600 by 400 piece with bands
// of 1 left, 1 right, 2 top and 2 bottom becomes 602 by 404 with add_band_thickness. Grinding of
// 0.5 on each side then takes it to 601 by 403.
void t_piece_fractional_2d::to_part(t_part_fractional_or_true_shape& part, bool add_band_thickness,
                                    bool remove_grinding) const
{
    part.length = rotated ? width : length;
    part.width = rotated ? length : width;
    part.quantity = 1;
    part.grain = static_cast<int8_t>(grain);
    part.allow_rotation = static_cast<int8_t>(allow_rotation);
    part.label.assign(label);
    part.customer.assign(customer);
    part.id = id;
    part.use_it = 1;
    part.kind = 2;
    // Parts made from sheet pieces always get square ends.
    part.angle_1 = 90.0;
    part.angle_2 = 90.0;
    part.color = color;
    part.edge_band.assign(edge_band);
    part.grinding.assign(grinding);
    if (rotated) {
        part.edge_band.rotate_left_to_top(true);
        part.grinding.rotate_left_to_top(true);
    }
    if (add_band_thickness) {
        part.length += part.edge_band.left_thick + part.edge_band.right_thick;
        part.width += part.edge_band.top_thick + part.edge_band.bottom_thick;
    }
    if (remove_grinding) {
        part.length -= part.grinding.left_thick + part.grinding.right_thick;
        part.width -= part.grinding.top_thick + part.grinding.bottom_thick;
    }
}

// Only the rectangle and the grinding are rounded; the edge band is not.
void t_piece_fractional_2d::round_to_fraction(double d)
{
    round_rect_to_fraction(d);
    grinding.round_to_fraction(d);
}

void t_waste_fractional_2d::write_xml(pugi::xml_node element) const
{
    write_rect_values(element, *this);
    xml_append_text(element, "label", label);
    trim.write_xml(element.append_child("trim"));
    xml_append_int(element, "is_trim", is_trim);
}

bool t_waste_fractional_2d::read_xml(pugi::xml_node element)
{
    read_rect_values(element, *this);
    xml_read_text(element, "label", label);
    if (pugi::xml_node trims = element.child("trim"))
        trim.read_xml(trims);
    xml_read_int_or(element, "is_trim", is_trim, 0);
    return true;
}

void t_waste_fractional_2d::round_to_fraction(double d)
{
    round_rect_to_fraction(d);
    trim.round_to_fraction(d);
}

// Delegates to the copy assignment, so both copy paths copy the same members.
t_solution_fractional_2d::t_solution_fractional_2d(const t_solution_fractional_2d& other)
{
    *this = other;
}

// The sheet, quantity and the waste and cut totals stay as they are. Only the lists, the cost, the
// size of parts and the mass are reset.
void t_solution_fractional_2d::clear()
{
    cuts.clear();
    wastes.clear();
    pieces.clear();
    cuts_relative.clear();
    solution_cost = 0.0;
    size_of_parts = fractional_double();
    mass = fractional_double();
}

void t_solution_fractional_2d::write_xml(pugi::xml_node element) const
{
    // Each count is written before its list, but read_xml takes the counts from the lists
    // themselves.
    sheet.write_xml(element.append_child("board"));
    xml_append_int(element, "num_pieces", num_pieces());
    xml_append_element_list(element, "pieces", "piece", pieces);
    xml_append_int(element, "num_cuts", num_cuts());
    xml_append_element_list(element, "cuts", "cut", cuts);
    xml_append_int(element, "num_cuts_relative", num_cuts_relative());
    xml_append_element_list(element, "cuts_relative", "relative_cut", cuts_relative);
    xml_append_int(element, "num_wastes", num_wastes());
    xml_append_element_list(element, "wastes", "waste", wastes);
    xml_append_fraction(element, "size_of_parts", size_of_parts);
    xml_append_int(element, "quantity", quantity);
    xml_append_fraction(element, "garbage_waste", garbage_waste);
    xml_append_fraction(element, "waste_surface", waste_surface);
    xml_append_fraction(element, "cut_length", cut_length);
    xml_append_fraction(element, "cut_waste", cut_waste);
    xml_append_double(element, "solution_cost", solution_cost);
    xml_append_fraction(element, "mass", mass);
}

bool t_solution_fractional_2d::read_xml(pugi::xml_node element)
{
    clear();
    // The sheet is read from "board", else from "sheet", else from the solution element's own
    // fields.
    pugi::xml_node board = element.child("board");
    if (!board)
        board = element.child("sheet");
    sheet.read_xml(board ? board : element);
    read_fraction_or_zero(element, "garbage_waste", garbage_waste);
    read_fraction_or_zero(element, "waste_surface", waste_surface);
    read_fraction_or_zero(element, "cut_length", cut_length);
    read_fraction_or_zero(element, "cut_waste", cut_waste);
    xml_read_element_list(element, "pieces", "piece", pieces);
    xml_read_element_list(element, "cuts", "cut", cuts);
    xml_read_element_list(element, "cuts_relative", "relative_cut", cuts_relative);
    xml_read_element_list(element, "wastes", "waste", wastes);
    xml_read_double_or(element, "solution_cost", solution_cost, 0.0);
    xml_read_int_or(element, "quantity", quantity, 0);
    read_fraction_or_zero(element, "size_of_parts", size_of_parts);
    // The mass falls back to "mass_of_parts" when "mass" is absent.
    if (!xml_read_fraction(element, "mass", mass))
        read_fraction_or_zero(element, "mass_of_parts", mass);
    return true;
}

// Wastes, relative cuts, quantity and totals do not count. Pieces match on corners, edge band
// names, grinding, texts and id, and cuts match on their corners, each in any order.
bool t_solution_fractional_2d::same_layout(const t_solution_fractional_2d& other, double tolerance) const
{
    if (!sheet.same_as(other.sheet, tolerance))
        return false;
    // The counts must be equal because every_record_matched only checks that each record of the
    // other side finds a match.
    if (num_pieces() != other.num_pieces() || num_cuts() != other.num_cuts())
        return false;
    const bool pieces_match = every_record_matched(
        pieces, other.pieces, [&](const t_piece_fractional_2d& q, const t_piece_fractional_2d& p) {
            return corners_within(q, p, tolerance) && q.edge_band.same_names(p.edge_band) &&
                   q.label.equals(p.label) && q.grinding.equals(p.grinding) && q.customer.equals(p.customer) &&
                   q.id == p.id;
        });
    if (!pieces_match)
        return false;
    return every_record_matched(cuts, other.cuts, [&](const t_cut_fractional& q, const t_cut_fractional& p) {
        return corners_within(q, p, tolerance);
    });
}

// Lengths round to d and areas to d*d. With d of 0.1, the cut length rounds to tenths and the
// waste surface and size of parts round to hundredths.
void t_solution_fractional_2d::round_values(double d)
{
    sheet.round_to_fraction(d);
    for (t_cut_fractional& cut : cuts)
        cut.round_to_fraction(d);
    for (t_cut_fractional& cut : cuts_relative)
        cut.round_to_fraction(d);
    for (t_piece_fractional_2d& piece : pieces)
        piece.round_to_fraction(d);
    for (t_waste_fractional_2d& waste : wastes)
        waste.round_to_fraction(d);
    cut_length.round_to_fraction(d);
    waste_surface.round_to_fraction(d * d);
    size_of_parts.round_to_fraction(d * d);
}

// Trim wastes always count as garbage, and any other waste counts when either side is below
// minimal_useful_size. Example with 100: a 300 by 80 waste adds 24000, while a 300 by 150 waste
// adds nothing.
void t_solution_fractional_2d::compute_garbage_waste(const fractional_double& minimal_useful_size)
{
    garbage_waste = fractional_double();
    for (const t_waste_fractional_2d& waste : wastes)
        if (waste.is_trim != 0 || waste.width < minimal_useful_size || waste.length < minimal_useful_size)
            garbage_waste += waste.width * waste.length;
}

// Puts n default wastes before the existing ones, which keep their order; an n of zero or less
// does nothing.
void t_solution_fractional_2d::insert_room_for_trim_wastes(int n)
{
    if (n > 0)
        wastes.insert(wastes.begin(), static_cast<std::size_t>(n), t_waste_fractional_2d());
}

// Every existing cut in both lists has its level raised by stage_step, even when n is zero or
// less. The new cuts are inserted after that shift, so they keep their default level.
void t_solution_fractional_2d::insert_room_for_trim_cuts(int n, int stage_step)
{
    for (std::vector<t_cut_fractional>* list : {&cuts, &cuts_relative}) {
        for (t_cut_fractional& cut : *list)
            cut.level += stage_step;
        if (n > 0)
            list->insert(list->begin(), static_cast<std::size_t>(n), t_cut_fractional());
    }
}
