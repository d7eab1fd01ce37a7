/*
 * Compares, converts and stores free-shape pieces and the sheets that hold them. Layout equality
 * of a sheet builds on the equality of each piece, and both use same_holes, which matches holes by
 * position. Pieces and sheets write and read their holes in one XML form through write_holes and
 * read_holes. outline_area gives the area of a polygon or circle outline; the net-area computation
 * uses it. Reading a sheet clears it first, so nothing of an earlier sheet remains.
 */
#include "core/results/solution_any.h"

#include <algorithm>

#include "core/base/tolerance.h"
#include "core/base/xml_element_list.h"
#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

namespace {

bool same_holes(const std::vector<t_hole_any>& a, const std::vector<t_hole_any>& b, double tolerance)
{
    // Holes are matched by position, so the same holes in another order count as different.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].equals_within(b[i], tolerance))
            return false;
    return true;
}

// "holes": "count", then one "hole" per hole holding its outline.
void write_holes(pugi::xml_node element, const std::vector<t_hole_any>& holes)
{
    pugi::xml_node list = element.append_child("holes");
    // count is written ahead of the holes so that the reader can cap how many it takes.
    xml_append_int(list, "count", static_cast<long long>(holes.size()));
    for (const t_hole_any& hole : holes)
        hole.shape.write_xml(list.append_child("hole"));
}

// Without "holes" or its "count" there are no holes. Otherwise the "hole"
// elements are read in order, never more than the count says and never more
// than are present.
void read_holes(pugi::xml_node element, std::vector<t_hole_any>& holes)
{
    holes.clear();
    pugi::xml_node list = element.child("holes");
    long long count = 0;
    // A list with no readable count gives no holes, even when hole elements are present.
    if (!list || !xml_read_int(list, "count", count))
        return;
    // Example: count 2 with three hole elements reads two holes; count 5 with three elements reads
    // three.
    for (pugi::xml_node hole = list.child("hole"); hole && static_cast<long long>(holes.size()) < count;
         hole = hole.next_sibling("hole"))
        holes.emplace_back().shape.read_xml(hole);
}

} // namespace

double outline_area(const TBaseShape& shape)
{
    // A polygon takes precedence when both are set. A shape with neither has area 0.
    if (shape.polygon)
        return shape.polygon->area;
    if (shape.circle)
        return shape.circle->area;
    return 0.0;
}

void TPieceAny::clear()
{
    shape.release();
    holes.clear();
}

bool TPieceAny::equals_within(const TPieceAny& other, double tolerance) const
{
    // Offsets, price and id take no part in this comparison, so equal pieces placed at different
    // positions still compare equal.
    return shape.equals_within(other.shape, tolerance) && num_holes() == other.num_holes() &&
           customer.equals(other.customer) && label.equals(other.label) && color == other.color &&
           equal_within(rotated_angle, other.rotated_angle, tolerance) &&
           equal_within(rotation_step, other.rotation_step, tolerance) && mirrored == other.mirrored &&
           same_holes(holes, other.holes, tolerance);
}

bool TPieceAny::to_part(t_part_fractional_or_true_shape& part, const t_parts_fractional_or_true_shape_array& parts) const
{
    // id indexes the parts array. When it is out of range, part is left untouched and the result
    // is false.
    if (id < 0 || id >= parts.count())
        return false;
    part.assign(parts[id]);
    part.kind = 0;
    return true;
}

void TPieceAny::write_xml(pugi::xml_node element) const
{
    shape.write_xml(element.append_child("main_shape"));
    xml_append_double(element, "offset_x", offset_x);
    xml_append_double(element, "offset_y", offset_y);
    xml_append_double(element, "rotated_angle", rotated_angle);
    xml_append_flag(element, "mirrored", mirrored != 0);
    xml_append_text(element, "label", label);
    xml_append_text(element, "customer", customer);
    xml_append_int(element, "color", color);
    xml_append_double(element, "price", price);
    write_holes(element, holes);
    xml_append_int(element, "id", id);
}

bool TPieceAny::read_xml(pugi::xml_node element)
{
    // A missing main_shape leaves the current shape in place; the result is true either way.
    if (pugi::xml_node outline = element.child("main_shape"))
        shape.read_xml(outline);
    xml_read_double_or(element, "offset_x", offset_x, 0.0);
    xml_read_double_or(element, "offset_y", offset_y, 0.0);
    xml_read_double_or(element, "rotated_angle", rotated_angle, 0.0);
    xml_read_double_or(element, "rotation_step", rotation_step, 0.0);
    xml_read_flag_or_if_empty<uint8_t>(element, "mirrored", mirrored, 0);
    xml_read_int_or(element, "color", color, 16777215);
    xml_read_text(element, "label", label);
    xml_read_text(element, "customer", customer);
    read_holes(element, holes);
    // A missing id gives -1, which to_part and to_stock_item reject as out of range.
    xml_read_int_or(element, "id", id, -1);
    xml_read_double_or(element, "price", price, 0.0);
    return true;
}

void compute_net_area_of_shape_with_holes(TPieceAny& piece)
{
    // The areas are computed before outline_area reads them, both for the outline and for each
    // hole.
    piece.shape.compute_area();
    piece.area = outline_area(piece.shape);
    // Example: an outline of 100 with holes of 10 and 15 leaves a net area of 75.
    piece.net_area = piece.area;
    for (t_hole_any& hole : piece.holes) {
        hole.compute_area();
        piece.net_area -= outline_area(hole.shape);
    }
}

void t_solution_any::clear()
{
    pieces.clear();
    holes.clear();
    // Quantity, prices, id, label and material are left as they were.
    main_shape.release();
    area_covered = 0.0;
}

bool t_solution_any::same_layout(const t_solution_any& other, double tolerance) const
{
    if (!main_shape.equals_within(other.main_shape, tolerance))
        return false;
    // The piece counts are checked here so that the loop below can index other.pieces by j.
    if (num_holes() != other.num_holes() || num_pieces() != other.num_pieces())
        return false;
    if (!material.equals(other.material) || !label.equals(other.label))
        return false;
    // Quantity, sheet_price and id take no part, so repeated copies of one layout compare equal.
    if (!equal_within(trim, other.trim, tolerance) || !equal_within(solution_cost, other.solution_cost, tolerance))
        return false;
    if (priority != other.priority || !same_holes(holes, other.holes, tolerance))
        return false;
    for (std::size_t j = 0; j < pieces.size(); ++j)
        if (!pieces[j].equals_within(other.pieces[j], tolerance))
            return false;
    return true;
}

bool t_solution_any::to_stock_item(t_stock_fractional_or_true_shape& item,
                                   const t_stock_fractional_or_true_shape_array& inventory) const
{
    // When id is out of range, item is left untouched and the result is false.
    if (id < 0 || id >= inventory.count())
        return false;
    item.assign(inventory[id]);
    item.id = id;
    return true;
}

void t_solution_any::count_pieces_inside_holes(double tolerance)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TPieceAny& piece = pieces[i];
        // The count is reset first so that it reflects only this call. A piece without bounds
        // keeps 0.
        piece.enclosing_piece_count = 0;
        const t_bounding_box* bounds = piece.shape.get_bounds();
        if (!bounds)
            continue;
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            if (j == i)
                continue;
            // Each other piece counts at most once, however many of its holes this piece fits in.
            const bool inside = std::any_of(pieces[j].holes.begin(), pieces[j].holes.end(),
                                            [&](const t_hole_any& hole) {
                                                const t_bounding_box* hole_bounds = hole.shape.get_bounds();
                                                // The test compares bounding boxes alone: this
                                                // piece's box against the hole's box, within
                                                // tolerance.
                                                return hole_bounds && bounds->fits_inside(*hole_bounds, tolerance);
                                            });
            if (inside)
                ++piece.enclosing_piece_count;
        }
    }
}

void t_solution_any::write_xml(pugi::xml_node element) const
{
    main_shape.write_xml(element.append_child("main_shape"));
    write_holes(element, holes);
    xml_append_double(element, "trim", trim);
    // read_xml does not read num_pieces back.
    xml_append_int(element, "num_pieces", num_pieces());
    xml_append_element_list(element, "pieces", "piece", pieces);
    xml_append_double(element, "area_covered", area_covered);
    xml_append_int(element, "quantity", quantity);
    xml_append_text(element, "material", material);
    xml_append_text(element, "label", label);
    xml_append_int(element, "priority", priority);
    xml_append_double(element, "sheet_price", sheet_price);
    xml_append_double(element, "solution_cost", solution_cost);
    xml_append_int(element, "id", id);
}

bool t_solution_any::read_xml(pugi::xml_node element)
{
    clear();
    pugi::xml_node outline = element.child("main_shape");
    // A sheet outline that does not read whole fails the sheet.
    if (!outline || !main_shape.read_xml(outline))
        return false;
    xml_read_double_or(element, "trim", trim, 0.0);
    // A sheet without a pieces element fails, even when its outline was read.
    if (!element.child("pieces"))
        return false;
    xml_read_element_list(element, "pieces", "piece", pieces);
    xml_read_text(element, "label", label);
    xml_read_text(element, "material", material);
    xml_read_double_or(element, "sheet_price", sheet_price, 0.0);
    xml_read_double_or(element, "solution_cost", solution_cost, 0.0);
    xml_read_int_or(element, "quantity", quantity, 0);
    xml_read_int_or(element, "priority", priority, 0);
    // area_covered is taken as stored, not recomputed from the pieces.
    xml_read_double_or(element, "area_covered", area_covered, 0.0);
    xml_read_int_or(element, "id", id, -1);
    read_holes(element, holes);
    return true;
}
