/*
 * Copies, places and transforms a piece placed on a sheet. The copy constructor and copy
 * assignment both go through assign, which gives the new piece its own outline and circle objects,
 * so two pieces never share a shape. mirror_x, mirror_y and rotate_about apply one operation to
 * every shape through on_shapes, which recomputes each shape's bounds. They then move position the
 * same way, so it stays the move that matches the moved outline.
 */
#include "nesting/piece_with_offset_any.h"

#include "nesting/part_any.h"

t_piece_with_offset_any::t_piece_with_offset_any(const t_piece_with_offset_any& other)
{
    assign(other);
}

t_piece_with_offset_any& t_piece_with_offset_any::operator=(const t_piece_with_offset_any& other)
{
    assign(other);
    return *this;
}

void t_piece_with_offset_any::assign(const t_piece_with_offset_any& other)
{
    // Self-assignment leaves the piece as it is.
    if (this == &other)
        return;
    kind = other.kind;
    // A null outline or circle in other stays null here; a set one is copied into a new object
    // that this piece owns.
    outline = other.outline ? std::make_unique<t_my_polygon>(*other.outline) : nullptr;
    circle = other.circle ? std::make_unique<t_my_circle>(*other.circle) : nullptr;
    holes = other.holes;
    mirrored = other.mirrored;
    orientation = other.orientation;
    part_index = other.part_index;
    part_id = other.part_id;
    position = other.position;
    grid_offset = other.grid_offset;
}

void t_piece_with_offset_any::set_placement(const t_part_any& part, int orientation_index, std::uint8_t is_mirrored,
                                            double column, double row_position, double x_scale)
{
    part_index = part.index;
    part_id = part.id;
    orientation = orientation_index;
    mirrored = is_mirrored;
    kind = part.kind;
    // The column is in scaled x units and is divided back into length. For example, x_scale 500000
    // and column 25000000 give an x of 50.
    grid_offset.set(column / x_scale, row_position);
}

// The operation receives each hole itself, but the bounds are recomputed on the hole's shape, so
// every shape's bounds match it after the transform.
template <typename F>
void t_piece_with_offset_any::on_shapes(F operation)
{
    if (outline) {
        operation(*outline);
        outline->compute_bounds();
    }
    if (circle) {
        operation(*circle);
        circle->compute_bounds();
    }
    for (t_hole_any& hole : holes) {
        operation(hole);
        hole.shape.compute_bounds();
    }
}

void t_piece_with_offset_any::mirror_x()
{
    on_shapes([](auto& shape) { shape.mirror_x(); });
    position.x = -position.x;
}

void t_piece_with_offset_any::mirror_y()
{
    on_shapes([](auto& shape) { shape.mirror_y(); });
    position.y = -position.y;
}

void t_piece_with_offset_any::rotate_about(const t_real_point& centre, double angle)
{
    on_shapes([&](auto& shape) { shape.rotate(centre, angle); });
    rotate_point_about(position, centre, angle);
}
