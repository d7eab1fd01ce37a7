// Rasterising the sheets and the part variants before a run's search.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "nesting/grid_array.h"
#include "nesting/parts_any_array.h"
#include "nesting/stock_any_array.h"
#include "nesting/x_grid.h"

namespace {

bool stop_asked(t_poll_function poll, const std::atomic<std::uint8_t>& stop_flag)
{
    // Polling happens before the flag is read, so a stop set during the poll is seen at once.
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
        // A circle is the same in every orientation, so its width and height are both the
        // diameter.
        width = height = 2 * part.normalised_circle->radius;
    } else {
        if (orientation < 0 || std::size_t(orientation) >= part.orientation_outlines.size())
            return false;
        width = part.orientation_outlines[std::size_t(orientation)].bounds.width;
        height = part.orientation_outlines[std::size_t(orientation)].bounds.height;
    }
    // The tolerance loosens both limits. Example: a width of 100.0004 fits a room of 100 at
    // tolerance 0.001.
    return width <= room.width + tolerance && height <= room.height + tolerance;
}

// The part-mode grid of a shape whose bounds start at (0, 0), or of its
// mirror image about the horizontal line through the middle of its bounds.
// That image is rasterised afresh rather than derived from the plain grid
// by reversing its strips: the strips end a part of a pitch above the
// shape's top, so reversed strips would hold the image that much higher
// than the mirrored outline is put when the layout is made.
template <typename Shape>
bool rasterise_part_shape(const Shape& shape, const std::vector<t_hole_any>& holes, bool upside_down,
                          double resolution, double tolerance, double x_scale, t_x_grid& grid)
{
    if (!upside_down)
        return grid.rasterise(shape, holes, resolution, tolerance, grid_mode_part, x_scale);
    Shape image(shape);
    image.compute_bounds();
    // Mirroring turns y into -y, so bounds from 2 to 10 become -10 to -2; adding the shift 2 + 10
    // = 12 brings them back to 2 to 10.
    const double shift = image.bounds.min_corner.y + image.bounds.max_corner.y;
    image.mirror_y();
    image.translate(0, shift);
    image.compute_bounds();
    // The holes get the same mirror and shift, so they stay inside the image.
    std::vector<t_hole_any> hole_images(holes);
    for (t_hole_any& hole : hole_images) {
        hole.mirror_y();
        hole.shape.translate(0, shift);
        hole.shape.compute_bounds();
    }
    return grid.rasterise(image, hole_images, resolution, tolerance, grid_mode_part, x_scale);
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
        // An equal follower reuses the previous sheet's grid index, -1 included, without polling
        // or building.
        if (i > 0 && sheet.equals((*this)[order[i - 1]], tolerance)) {
            sheet.grid_index = (*this)[order[i - 1]].grid_index;
            continue;
        }
        // There is no poll before the first grid. A stop returns true, and later sheets keep
        // whatever grid_index they had.
        if (i > 0 && stop_asked(poll, stop_flag))
            return true;
        // Reset first, so an unusable sheet, or one met after the grids run out, gets no grid
        // while the loop still continues for its equal followers.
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
        // One failed rasterisation ends the whole build with false, and next is not advanced.
        if (!built)
            return false;
        // Grids are handed out in order, one per distinct usable sheet.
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
    // As in repeat_layout, a nonzero rotation_center makes part equality ignore reference points.
    const bool ignore_reference_point = rotation_center != 0;
    int h = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        t_part_any& part = (*this)[order[i]];
        // An equal follower copies its predecessor's variants and count, so both parts point at
        // the same grids.
        if (i > 0 && part.equals((*this)[order[i - 1]], tolerance, ignore_reference_point)) {
            const t_part_any& before = (*this)[order[i - 1]];
            part.variants = before.variants;
            part.variant_count = before.variant_count;
            continue;
        }
        part.variant_count = 0;
        // The vector is sized for every orientation times the variants per orientation;
        // variant_count counts the entries filled so far.
        part.variants.resize(std::size_t(part.orientation_count * part.variants_per_orientation()));
        for (int j = 0; j < part.orientation_count; ++j) {
            // A stop returns true and leaves the current part's variants only partly filled.
            if (stop_asked(poll, stop_flag))
                return true;
            // When build is false, the grids have run out, or the orientation fits no room, the
            // variant is still recorded against grid h but that grid is not rasterised.
            const bool room_for_it = build && h < grids.count && fits_room(part, j, room, tolerance);
            if (room_for_it) {
                if (!rasterise(part, j, false, grids[h]))
                    return false;
                grids[h].compute_rightmost();
            }
            // Each entry records grid h and orientation j; the third value is 0 here and 1 for the
            // mirrored variant.
            part.variants[std::size_t(part.variant_count++)] = {h, j, 0};
            if (part.allow_mirror) {
                if (room_for_it && h + 1 < grids.count) {
                    // The layout mirrors a piece about a vertical axis, or
                    // with the axes swapped about a horizontal one; its grid
                    // must hold that image where the piece will lie.
                    t_x_grid& mirrored = grids[h + 1];
                    // Under direction 0 the mirrored grid is derived from the plain grid at h;
                    // under direction 1 it is rasterised afresh upside down.
                    if (starting_direction == 0)
                        mirrored.mirror_across_x(grids[h]);
                    else if (!rasterise(part, j, true, mirrored))
                        return false;
                    mirrored.compute_rightmost();
                }
                part.variants[std::size_t(part.variant_count++)] = {h + 1, j, 1};
                // Indices advance by two per orientation with mirroring and by one without,
                // whether or not a grid was built, so each variant keeps a fixed slot. Example:
                // three mirrored orientations use h to h+5.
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
    // Plain grids are rasterised only when cutter_type is 1; otherwise only the variant entries
    // are recorded.
    return build_variant_grids(
        order, tolerance, rotation_center, starting_direction, cutter_type == 1, room, grids, poll, stop_flag,
        [&](const t_part_any& part, int j, bool upside_down, t_x_grid& grid) {
            // A circle part uses its one normalised circle for every orientation, together with
            // that orientation's holes.
            const std::vector<t_hole_any>& holes = part.orientation_holes[std::size_t(j)];
            if (part.is_circle())
                return rasterise_part_shape(*part.normalised_circle, holes, upside_down, resolution, tolerance,
                                            x_scale, grid);
            return rasterise_part_shape(part.orientation_outlines[std::size_t(j)], holes, upside_down, resolution,
                                        tolerance, x_scale, grid);
        });
}

bool t_parts_any_array::build_offset_outline_grids(const std::vector<int>& order, double resolution,
                                                   double tolerance, int rotation_center, double x_scale,
                                                   int starting_direction, const t_grid_room& room,
                                                   TGridArray& grids, t_poll_function poll,
                                                   const std::atomic<std::uint8_t>& stop_flag)
{
    // Offset grids are always built, from the offset outlines and the offset-frame holes.
    return build_variant_grids(
        order, tolerance, rotation_center, starting_direction, true, room, grids, poll, stop_flag,
        [&](const t_part_any& part, int j, bool upside_down, t_x_grid& grid) {
            const std::vector<t_hole_any>& holes = part.offset_frame_holes[std::size_t(j)];
            if (part.is_circle())
                return rasterise_part_shape<t_my_circle>(*part.offset_circle, holes, upside_down, resolution,
                                                         tolerance, x_scale, grid);
            return rasterise_part_shape<t_my_polygon>(part.offset_outlines[std::size_t(j)], holes, upside_down,
                                                      resolution, tolerance, x_scale, grid);
        });
}
