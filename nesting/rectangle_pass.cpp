#include "nesting/rectangle_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "core/base/fractional_double.h"
#include "core/base/tolerance.h"
#include "core/results/common_multiplier.h"
#include "nesting/cutter_allowance.h"
#include "nesting/optimizer_global_any.h"

namespace {

// Tolerance of the rectangle and step tests, whatever the run's precision.
constexpr double rectangle_tolerance = 1e-6;
// The largest step that still divides a quarter turn into several parts.
constexpr double below_quarter_turn = 89.999999;

t_bounding_box box_of(const t_my_polygon& polygon)
{
    t_my_polygon copy(polygon);
    copy.compute_bounds();
    return copy.bounds;
}

// A sheet's bounds whatever its outline; empty-sized without one.
t_bounding_box box_of(const t_stock_any& sheet)
{
    if (sheet.outline)
        return box_of(*sheet.outline);
    t_bounding_box box;
    box.set_zero();
    if (sheet.circle) {
        t_my_circle copy(*sheet.circle);
        copy.compute_bounds();
        box = copy.bounds;
    }
    return box;
}

double box_width(const t_bounding_box& box)
{
    return box.max_corner.x - box.min_corner.x;
}

double box_height(const t_bounding_box& box)
{
    return box.max_corner.y - box.min_corner.y;
}

bool is_quarter_turn_step(double step)
{
    return equal_within(step, 90.0, rectangle_tolerance) || equal_within(step, 270.0, rectangle_tolerance);
}

// A step that divides a quarter turn into a whole number of steps: the
// number of steps, else 0. A step that is not above the precision divides
// nothing, so neither a negative step nor 0 is taken for a fraction. The
// count is compared with its nearest whole number, so that a step written
// with a few decimals (12.857143) still counts.
int quarter_turn_divisions(double step, double precision)
{
    if (!(step > precision) || !(step < below_quarter_turn))
        return 0;
    const double steps = 90.0 / step;
    const double whole = std::round(steps);
    // Beyond an int the count means nothing: no part keeps that many
    // orientations.
    if (!(whole <= std::numeric_limits<int>::max()))
        return 0;
    return std::fabs(steps - whole) <= rectangle_tolerance ? static_cast<int>(whole) : 0;
}

// Whether the rectangular optimiser may turn the part by a quarter turn.
bool may_turn(double step, double precision)
{
    if (!(step > precision))
        return false;
    return is_quarter_turn_step(step) || quarter_turn_divisions(step, precision) > 0;
}

// Angle a, taken modulo a full turn, is angle b within the precision.
bool same_angle(double a, double b, double precision)
{
    double difference = std::fmod(a - b, 360.0);
    if (difference < 0)
        difference += 360.0;
    return difference <= precision || 360.0 - difference <= precision;
}

// The rectangular optimiser places every part unturned when it does not
// turn it; a part that may not lie at angle 0 cannot go through it. A part
// given no angle keeps angle 0.
bool allows_angle_zero(const t_part_any& part, double precision)
{
    if (part.angles.empty())
        return true;
    for (const double angle : part.angles)
        if (same_angle(angle, 0.0, precision))
            return true;
    return false;
}

bool is_plain_rectangle_part(const t_part_any& part)
{
    return part.usable && part.kind == t_part_any::kind_polygon && part.outline &&
           part.outline->is_axis_parallel_rectangle(rectangle_tolerance);
}

bool is_plain_rectangle_sheet(const t_stock_any& sheet)
{
    return sheet.usable && sheet.kind == t_stock_any::kind_polygon && sheet.outline &&
           sheet.outline->is_axis_parallel_rectangle(rectangle_tolerance) && sheet.number_of_defects() == 0;
}

// The orientation index of a piece the rectangular optimiser placed: the
// kept orientation at angle 0 when unturned (the first kept one when angle 0
// was dropped as a repeat of it); when turned, 1 for a quarter-turn step,
// the number of steps in a quarter turn for a finer one. That index may lie
// past the kept orientations of a part that keeps fewer (a square, a step of
// 270): the piece then reports the quarter turn itself.
int rectangle_piece_orientation(const t_part_any& part, bool turned, double precision)
{
    if (!turned) {
        for (std::size_t k = 0; k < part.kept_angles.size(); ++k)
            if (same_angle(part.kept_angles[k], 0.0, precision))
                return static_cast<int>(k);
        return 0;
    }
    if (is_quarter_turn_step(part.rotation_step))
        return 1;
    return quarter_turn_divisions(part.rotation_step, precision);
}

int32_t scaled(double value, double multiplier)
{
    return static_cast<int32_t>(std::floor(value * multiplier + 0.5));
}

t_optimizer_global_any& run_of(void* user_data)
{
    return *static_cast<t_optimizer_global_any*>(user_data);
}

}  // namespace

int t_optimizer_global_any::classify_rectangle_case()
{
    const double precision = parameters.precision;
    for (const t_part_any& part : parts.parts)
        if (!is_plain_rectangle_part(part) || !allows_angle_zero(part, precision))
            return rectangle_case_none;
    for (const t_stock_any& sheet : sheets.items)
        if (!is_plain_rectangle_sheet(sheet))
            return rectangle_case_none;
    double multiplier = 1.0;
    double offending = 0;
    if (!find_common_multiplier(parts, sheets, parameters.cutter_diameter, multiplier, offending))
        return rectangle_case_none;
    rect_multiplier = multiplier;
    for (const t_part_any& part : parts.parts)
        if (!is_quarter_turn_step(part.rotation_step) && quarter_turn_divisions(part.rotation_step, precision) > 0)
            return rectangle_case_then_search;
    return rectangle_case_only;
}

void t_optimizer_global_any::run_rectangle_pass()
{
    rect_optimizer = std::make_unique<t_tovr_2d_int_interface>();
    rect_optimizer->set_callbacks(this, rectangle_pass_progress, rectangle_pass_solution);
    set_rectangle_pass_settings();
    feed_rectangle_pass();
    rect_optimizer.reset();
}

void t_optimizer_global_any::set_rectangle_pass_settings()
{
    if (!rect_optimizer)
        return;
    const int32_t kerf =
        parameters.cutter_type == 1 ? scaled(effective_cutter_diameter(parameters), rect_multiplier) : 0;
    rect_optimizer->set_cutter_thickness(kerf);
    rect_optimizer->set_optimization_level(parameters.optimization_level);
    rect_optimizer->set_random_seed(parameters.random_seed);
}

void t_optimizer_global_any::feed_rectangle_pass()
{
    if (!rect_optimizer)
        return;
    const double m = rect_multiplier;
    // With cutter_type 0 the cutter's path is part of every part; with 1 it
    // is the kerf between parts.
    const double allowance = parameters.cutter_type == 0 ? 2 * effective_cutter_diameter(parameters) : 0.0;
    rect_optimizer->set_part_count(parts.count());
    for (int i = 0; i < parts.count(); ++i) {
        const t_part_any& part = parts[i];
        if (!part.outline)
            continue;
        const t_bounding_box box = box_of(*part.outline);
        const uint8_t rotation = may_turn(part.rotation_step, parameters.precision) ? 1 : 0;
        rect_optimizer->set_part(i, scaled(box_width(box) + allowance, m), scaled(box_height(box) + allowance, m),
                                 rotation, static_cast<uint32_t>(part.id));
    }
    rect_optimizer->set_stock_count(sheets.count());
    for (int i = 0; i < sheets.count(); ++i) {
        const t_bounding_box box = box_of(sheets[i]);
        rect_optimizer->set_stock(i, scaled(box_width(box), m), scaled(box_height(box), m), 0, 0, 0, 0,
                                  static_cast<uint32_t>(sheets[i].id), 0, 255, 0.0);
    }
    rect_optimizer->run_nested();
}

void t_optimizer_global_any::convert_rectangle_sheet(const t_solution_single_sheet_2d_int& sheet,
                                                     t_solution_single_sheet_any& layout) const
{
    const double m = rect_multiplier;
    const double d = parameters.cutter_type == 0 ? effective_cutter_diameter(parameters) : 0.0;
    const double precision = parameters.precision;
    layout.sheet_index = sheet.stock_index;
    layout.piece_count = 0;
    layout.pieces.clear();
    layout.covered_area = 0;
    layout.second_area = 0;
    layout.bounds.reset();

    // The rectangular optimiser measures from the sheet's corner; the sheet
    // itself may lie anywhere.
    t_real_point origin;
    if (sheet.stock_index >= 0 && sheet.stock_index < sheets.count())
        origin = box_of(sheets[sheet.stock_index]).min_corner;

    const int count = std::min<int>(sheet.piece_count, static_cast<int>(sheet.pieces.size()));
    for (int i = 0; i < count; ++i) {
        const t_piece_2d_int& placed = sheet.pieces[std::size_t(i)];
        const int k = placed.part_index;
        if (k < 0 || k >= parts.count() || !parts[k].outline)
            continue;
        const t_part_any& part = parts[k];
        const t_bounding_box box = box_of(*part.outline);
        const bool turned = placed.rotated != 0;
        const double x0 = placed.x1 / m;
        const double y0 = placed.y1 / m;
        const double x1 = placed.x2 / m;
        const double y1 = placed.y2 / m;

        t_piece_with_offset_any piece;
        piece.kind = shape_kind::polygon;
        piece.part_index = k;
        piece.part_id = part.id;
        piece.mirrored = 0;
        piece.orientation = rectangle_piece_orientation(part, turned, precision);
        piece.outline = std::make_unique<t_my_polygon>(4);
        const double corners[4][2] = {{x0 + d, y0 + d}, {x1 - d, y0 + d}, {x1 - d, y1 - d}, {x0 + d, y1 - d}};
        for (int v = 0; v < 4; ++v) {
            piece.outline->vertices[std::size_t(v)].x = corners[v][0] + origin.x;
            piece.outline->vertices[std::size_t(v)].y = corners[v][1] + origin.y;
        }
        piece.outline->compute_bounds();
        piece.outline->compute_area();
        piece.position.set(x0 - box.min_corner.x + d + origin.x, y0 - box.min_corner.y + d + origin.y);

        piece.holes = part.holes;
        for (t_hole_any& hole : piece.holes) {
            if (turned) {
                hole.shape.translate(-box.min_corner.x, -box.min_corner.y);
                hole.shape.rotate(t_real_point(), 90.0);
                hole.shape.translate(box_height(box) + x0 + d + origin.x, y0 + d + origin.y);
            } else {
                hole.shape.translate(piece.position.x, piece.position.y);
            }
            hole.shape.compute_bounds();
        }

        const t_bounding_box& outline_box = piece.outline->bounds;
        layout.bounds.extend_by_rect(outline_box.min_corner.x, outline_box.min_corner.y,
                                     outline_box.max_corner.x - outline_box.min_corner.x,
                                     outline_box.max_corner.y - outline_box.min_corner.y);
        // Covered area is what the parts themselves cover: their net areas,
        // as the search counts it, not the grown rectangles.
        layout.covered_area += part.net_area;
        layout.pieces.push_back(std::move(piece));
        ++layout.piece_count;
    }
}

void rectangle_pass_progress(void* user_data)
{
    t_optimizer_global_any& run = run_of(user_data);
    if (run.stop_flag.load() != 0 && run.rect_optimizer)
        run.rect_optimizer->stop();
}

void rectangle_pass_solution(void* user_data)
{
    t_optimizer_global_any& run = run_of(user_data);
    if (!run.rect_optimizer)
        return;
    const t_solution_global_2d_int& result = run.rect_optimizer->driver().best;
    if (result.count == 0)
        return;
    t_solution_global_any& best = run.best_solution;
    best.sheet_count = run.sheets.count();
    best.part_count = run.parts.count();
    best.reset();
    for (const t_list_single_link::t_node* node = result.head; node; node = node->next) {
        const t_solution_single_sheet_2d_int* sheet = t_solution_global_2d_int::sheet_of_node(node);
        if (!sheet)
            continue;
        auto layout = std::make_unique<t_solution_single_sheet_any>();
        run.convert_rectangle_sheet(*sheet, *layout);
        const int s = layout->sheet_index;
        if (layout->piece_count == 0 || s < 0 || s >= run.sheets.count())
            continue;
        // The nesting's own convention: a part names its sheet, a sheet its
        // layout, and the sheet count marks neither.
        best.sheet_layout_index[std::size_t(s)] = best.layouts.count;
        for (const t_piece_with_offset_any& piece : layout->pieces)
            best.part_sheet[std::size_t(piece.part_index)] = s;
        best.placed_count += layout->piece_count;
        best.covered_area += layout->covered_area;
        best.sheet_area += run.sheets[s].gross_area;
        best.layouts.append_owned(layout.release());
    }
}

bool find_common_multiplier(const t_parts_any_array& parts, const t_stock_any_array& sheets, double cutter_diameter,
                            double& multiplier, double& offending)
{
    const double cutter = cutter_diameter > 0 ? cutter_diameter : 0.0;
    std::vector<double> values;
    for (const t_part_any& part : parts.parts) {
        if (part.kind != t_part_any::kind_polygon || !part.outline)
            continue;
        const t_bounding_box box = box_of(*part.outline);
        values.push_back(box_width(box));
        values.push_back(box_height(box));
    }
    for (const t_stock_any& sheet : sheets.items) {
        const t_bounding_box box = box_of(sheet);
        values.push_back(box_width(box));
        values.push_back(box_height(box));
    }
    values.push_back(cutter);

    double m = 1.0;
    int raises = 0;
    for (const double value : values)
        if (!find_multiplier_for_value(value, m, raises)) {
            offending = value;
            return false;
        }
    for (const double value : values)
        if (!check_multiplied_value(value, m)) {
            offending = value;
            return false;
        }
    multiplier = m;
    return true;
}

bool find_multiplier_for_value(double value, double& multiplier, int& raises)
{
    fractional_double decimal;
    decimal.set_decimal(value);
    fractional_double offending;
    return multiply_to_whole(decimal, multiplier, raises, offending);
}

bool check_multiplied_value(double value, double multiplier)
{
    fractional_double decimal;
    decimal.set_decimal(value);
    fractional_double offending;
    return multiplier_fits(decimal, multiplier, offending);
}

double reported_orientation_angle(const t_part_any& part, const t_piece_with_offset_any& piece)
{
    const int o = piece.orientation;
    if (o >= 0 && static_cast<std::size_t>(o) < part.kept_angles.size())
        return part.kept_angles[std::size_t(o)];
    return o > 0 ? 90.0 : 0.0;
}
