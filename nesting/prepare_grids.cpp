/*
 * Builds what the grid search needs, in a fixed order. It prepares parts, then sheets, marks
 * usable holes and makes areas non-negative. It then derives x_scale from the widest sheet and
 * builds the sheet grids, then the plain outline grids, then the offset outline grids. Every stage
 * polls and checks the stop flag in between; a stop returns false. Too many orientations or a
 * failed grid build goes through abandon_preparation instead.
 */
#include <cmath>
#include <cstddef>

#include "nesting/optimizer_global_any.h"
#include "nesting/x_grid.h"

bool t_optimizer_global_any::prepare_parts(t_poll_function poll)
{
    const double tolerance = parameters.precision;
    const bool ignore_reference_point = parameters.rotation_center != 0;
    for (int i = 0; i < parts.count(); ++i) {
        t_part_any& part = parts[i];
        // Every orientation costs an outline and one or two grids.
        if (static_cast<int>(part.angles.size()) > max_part_orientations)
            return abandon_preparation();
        if (part.is_circle()) {
            part.prepare_circle(parameters, mirrored_frame != 0);
            part.allocate_variants();
        } else if (i > 0 && parts[i - 1].equals(part, tolerance, ignore_reference_point)) {
            part.copy_preparation(parts[i - 1]);
        } else {
            part.prepare_polygon(parameters, mirrored_frame != 0);
            part.allocate_variants();
        }
        call_poll(poll);
        if (stop_check())
            return false;
    }
    return true;
}

bool t_optimizer_global_any::prepare_sheets(t_poll_function poll)
{
    for (t_stock_any& sheet : sheets.items) {
        // Each sheet starts this preparation with no grid index (-1).
        sheet.grid_index = -1;
        if (sheet.is_circle())
            sheet.prepare_circle(parameters);
        else
            sheet.prepare_polygon(parameters);
        call_poll(poll);
        if (stop_check())
            return false;
    }
    return true;
}

bool t_optimizer_global_any::prepare_grids(t_poll_function poll)
{
    const double tolerance = parameters.precision;
    const double resolution = parameters.resolution;
    set_transform_flags();
    if (!prepare_parts(poll))
        return false;
    call_poll(poll);
    if (stop_check())
        return false;
    if (!prepare_sheets(poll))
        return false;
    call_poll(poll);
    if (stop_check())
        return false;

    // This runs after parts and sheets are both prepared, because it tests part outlines and sheet
    // defects against holes and adds to fill_area.
    parts.mark_usable_holes(sheets);
    for (t_part_any& part : parts.parts) {
        // Every stored area is made non-negative here, including the fill_area just raised by
        // usable holes.
        part.gross_area = std::fabs(part.gross_area);
        part.net_area = std::fabs(part.net_area);
        part.fill_area = std::fabs(part.fill_area);
    }
    for (t_stock_any& sheet : sheets.items) {
        sheet.gross_area = std::fabs(sheet.gross_area);
        sheet.net_area = std::fabs(sheet.net_area);
    }

    // Without a usable sheet there is no width to scale by: nothing gets a
    // grid, so nothing is placed and no x unit is ever computed.
    const t_grid_room room{sheets.max_extent(), sheets.max_height()};
    // For example, a widest usable sheet of 2000 gives x_scale 50000, so that width spans 1e8 grid
    // x units. Without a usable sheet, x_scale is not written here.
    if (room.width > 0)
        x_scale = 1e8 / room.width;

    // The sheet grid array is sized by the groups of equal sheets along sheet_order.
    sheet_grids.allocate(sheets.count_groups(sheet_order, tolerance));
    if (!sheets.build_grids(sheet_order, resolution, tolerance, x_scale, sheet_grids, poll, stop_flag))
        return abandon_preparation();
    call_poll(poll);
    if (stop_check())
        return false;

    // This uses the same rule for ignoring the reference point as prepare_parts.
    part_variant_count = parts.count_grid_variants(part_order, tolerance, parameters.rotation_center != 0);
    // Plain outline grids are allocated only for cutter_type 1, while offset outline grids are
    // always allocated.
    if (parameters.cutter_type == 1)
        plain_outline_grids.allocate(part_variant_count);
    offset_outline_grids.allocate(part_variant_count);
    // With no usable sheet no variant has room, whatever the tolerance.
    const t_grid_room part_room = room.width > 0 ? room : t_grid_room{-1e300, -1e300};

    if (!parts.build_plain_outline_grids(part_order, resolution, tolerance, parameters.rotation_center, x_scale,
                                         parameters.starting_direction, parameters.cutter_type, part_room,
                                         plain_outline_grids, poll, stop_flag))
        return abandon_preparation();
    call_poll(poll);
    if (stop_check())
        return false;
    if (!parts.build_offset_outline_grids(part_order, resolution, tolerance, parameters.rotation_center, x_scale,
                                          parameters.starting_direction, part_room, offset_outline_grids, poll,
                                          stop_flag))
        return abandon_preparation();
    call_poll(poll);
    if (stop_check())
        return false;
    call_poll(poll);
    if (stop_check())
        return false;
    // The result is true only if no stop was requested after this last poll.
    call_poll(poll);
    return !stop_check();
}
