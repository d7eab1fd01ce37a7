// Rasterising the sheets and the part variants before a run's search.

#include <algorithm>
#include <cstddef>

#include "nesting/grid_array.h"
#include "nesting/parts_any_array.h"
#include "nesting/stock_any_array.h"
#include "nesting/x_grid.h"

namespace {

bool stop_asked(t_poll_function poll, const std::atomic<std::uint8_t>& stop_flag)
{
    call_poll(poll);
    return stop_flag.load() != 0;
}

// Whether an orientation of the part can fit some usable sheet at all.
bool fits_room(const t_part_any& part, int orientation, const t_grid_room& room, double tolerance)
{
    double width = 0;
    double height = 0;
    if (part.is_circle()) {
        if (!part.normalised_circle)
            return false;
        width = height = 2 * part.normalised_circle->radius;
    } else {
        if (orientation < 0 || std::size_t(orientation) >= part.orientation_outlines.size())
            return false;
        width = part.orientation_outlines[std::size_t(orientation)].bounds.width;
        height = part.orientation_outlines[std::size_t(orientation)].bounds.height;
    }
    return width <= room.width + tolerance && height <= room.height + tolerance;
}

}  // namespace

double t_stock_any_array::max_height() const
{
    double tallest = 0;
    for (const t_stock_any& sheet : items) {
        if (sheet.normalised_outline)
            tallest = std::max(tallest, sheet.normalised_outline->bounds.max_corner.y);
        else if (sheet.normalised_circle)
            tallest = std::max(tallest, sheet.normalised_circle->bounds.max_corner.y);
    }
    return tallest;
}

bool t_stock_any_array::build_grids(const std::vector<int>& order, double resolution, double tolerance,
                                    double x_scale, TGridArray& grids, t_poll_function poll,
                                    const std::atomic<std::uint8_t>& stop_flag)
{
    int next = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        t_stock_any& sheet = (*this)[order[i]];
        if (i > 0 && sheet.equals((*this)[order[i - 1]], tolerance)) {
            sheet.grid_index = (*this)[order[i - 1]].grid_index;
            continue;
        }
        if (i > 0 && stop_asked(poll, stop_flag))
            return true;
        sheet.grid_index = -1;
        if (!sheet.usable || next >= grids.count)
            continue;
        t_x_grid& grid = grids[next];
        bool built = false;
        if (sheet.normalised_circle)
            built = grid.rasterise(*sheet.normalised_circle, sheet.normalised_defects, resolution, tolerance,
                                   grid_mode_sheet, x_scale);
        else if (sheet.normalised_outline)
            built = grid.rasterise(*sheet.normalised_outline, sheet.normalised_defects, resolution, tolerance,
                                   grid_mode_sheet, x_scale);
        if (!built)
            return false;
        sheet.grid_index = next++;
    }
    return true;
}

template <typename Rasterise>
bool t_parts_any_array::build_variant_grids(const std::vector<int>& order, double tolerance, int rotation_center,
                                            int starting_direction, bool build, const t_grid_room& room,
                                            TGridArray& grids, t_poll_function poll,
                                            const std::atomic<std::uint8_t>& stop_flag, Rasterise rasterise)
{
    const bool ignore_reference_point = rotation_center != 0;
    int h = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        t_part_any& part = (*this)[order[i]];
        if (i > 0 && part.equals((*this)[order[i - 1]], tolerance, ignore_reference_point)) {
            const t_part_any& before = (*this)[order[i - 1]];
            part.variants = before.variants;
            part.variant_count = before.variant_count;
            continue;
        }
        part.variant_count = 0;
        part.variants.resize(std::size_t(part.orientation_count * part.variants_per_orientation()));
        for (int j = 0; j < part.orientation_count; ++j) {
            if (stop_asked(poll, stop_flag))
                return true;
            const bool room_for_it = build && h < grids.count && fits_room(part, j, room, tolerance);
            if (room_for_it) {
                if (!rasterise(part, j, grids[h]))
                    return false;
                grids[h].compute_rightmost();
            }
            part.variants[std::size_t(part.variant_count++)] = {h, j, 0};
            if (part.allow_mirror) {
                if (room_for_it && h + 1 < grids.count) {
                    t_x_grid& mirrored = grids[h + 1];
                    if (starting_direction == 0)
                        mirrored.mirror_across_x(grids[h]);
                    else
                        mirrored.mirror_across_y(grids[h]);
                    mirrored.compute_rightmost();
                }
                part.variants[std::size_t(part.variant_count++)] = {h + 1, j, 1};
                h += 2;
            } else {
                h += 1;
            }
        }
    }
    return true;
}

bool t_parts_any_array::build_plain_outline_grids(const std::vector<int>& order, double resolution,
                                                  double tolerance, int rotation_center, double x_scale,
                                                  int starting_direction, int cutter_type, const t_grid_room& room,
                                                  TGridArray& grids, t_poll_function poll,
                                                  const std::atomic<std::uint8_t>& stop_flag)
{
    return build_variant_grids(
        order, tolerance, rotation_center, starting_direction, cutter_type == 1, room, grids, poll, stop_flag,
        [&](const t_part_any& part, int j, t_x_grid& grid) {
            const std::vector<t_hole_any>& holes = part.orientation_holes[std::size_t(j)];
            if (part.is_circle())
                return grid.rasterise(*part.normalised_circle, holes, resolution, tolerance, grid_mode_part, x_scale);
            return grid.rasterise(part.orientation_outlines[std::size_t(j)], holes, resolution, tolerance,
                                  grid_mode_part, x_scale);
        });
}

bool t_parts_any_array::build_offset_outline_grids(const std::vector<int>& order, double resolution,
                                                   double tolerance, int rotation_center, double x_scale,
                                                   int starting_direction, const t_grid_room& room,
                                                   TGridArray& grids, t_poll_function poll,
                                                   const std::atomic<std::uint8_t>& stop_flag)
{
    return build_variant_grids(
        order, tolerance, rotation_center, starting_direction, true, room, grids, poll, stop_flag,
        [&](const t_part_any& part, int j, t_x_grid& grid) {
            const std::vector<t_hole_any>& holes = part.offset_frame_holes[std::size_t(j)];
            if (part.is_circle())
                return grid.rasterise(*part.offset_circle, holes, resolution, tolerance, grid_mode_part, x_scale);
            return grid.rasterise(part.offset_outlines[std::size_t(j)], holes, resolution, tolerance,
                                  grid_mode_part, x_scale);
        });
}
