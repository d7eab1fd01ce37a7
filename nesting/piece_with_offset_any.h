#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/hole_any.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/my_polygon.h"
#include "core/geometry/real_point.h"
#include "nesting/shape_kind.h"

class t_part_any;

// One part placed on a sheet: its outline or circle and its holes in sheet
// coordinates, which part and variant it is, and where it went. Copies are
// deep.
class t_piece_with_offset_any {
public:
    std::uint8_t kind = shape_kind::none;
    std::unique_ptr<t_my_polygon> outline;
    std::unique_ptr<t_my_circle> circle;
    std::vector<t_hole_any> holes;
    std::uint8_t mirrored = 0;
    // The part's kept orientation used.
    int orientation = 0;
    int part_index = 0;
    int part_id = 0;
    // The move that put the turned (and mirrored) outline on the sheet.
    t_real_point position;
    // Where the decoder put the variant's grid origin, in length units.
    t_real_point grid_offset;

    t_piece_with_offset_any() = default;
    t_piece_with_offset_any(const t_piece_with_offset_any& other);
    t_piece_with_offset_any& operator=(const t_piece_with_offset_any& other);
    t_piece_with_offset_any(t_piece_with_offset_any&&) = default;
    t_piece_with_offset_any& operator=(t_piece_with_offset_any&&) = default;

    int number_of_holes() const { return static_cast<int>(holes.size()); }

    void assign(const t_piece_with_offset_any& other);
    // The scalar data of a placement; grid_offset = (column / x_scale, row_position).
    void set_placement(const t_part_any& part, int orientation_index, std::uint8_t is_mirrored, double column,
                       double row_position, double x_scale);

    // Mirrors everything (outline or circle, holes, position) about the
    // vertical or the horizontal axis, or turns it about the centre by
    // degrees counter-clockwise. Bounds follow.
    void mirror_x();
    void mirror_y();
    void rotate_about(const t_real_point& centre, double angle);

private:
    template <typename F>
    void on_shapes(F operation);
};
