/*
 * Keeps a box's corners and its width and height in step: each method that moves a corner ends by
 * recomputing the size from the corners. The empty box starts with inverted corners, so the first
 * extend sets both of them; set_zero instead gives a box of no size at the origin.
 */
#include "core/geometry/bounding_box.h"

void t_bounding_box::reset()
{
    width = 0;
    height = 0;
    min_corner.set(empty_limit, empty_limit);
    max_corner.set(-empty_limit, -empty_limit);
}

void t_bounding_box::set_zero()
{
    width = 0;
    height = 0;
    min_corner.clear();
    max_corner.clear();
}

void t_bounding_box::recompute_size()
{
    width = max_corner.x - min_corner.x;
    height = max_corner.y - min_corner.y;
}

void t_bounding_box::extend_by_rect(double x, double y, double w, double h)
{
    if (min_corner.x > x)
        min_corner.x = x;
    // The far edge x + w is compared: a rectangle at x 2 with width 3 pushes max_corner.x to 5.
    if (x + w > max_corner.x)
        max_corner.x = x + w;
    if (min_corner.y > y)
        min_corner.y = y;
    if (y + h > max_corner.y)
        max_corner.y = y + h;
    recompute_size();
}

void t_bounding_box::extend_by_size(double x, double y, const t_real_point& size)
{
    extend_by_rect(x, y, size.x, size.y);
}

void t_bounding_box::grow_from_origin(double dx, double dy)
{
    max_corner.x += dx;
    // On an empty box, max_corner.x is -empty_limit, and adding dx leaves it negative, so it
    // becomes dx. Since dx is below empty_limit, min_corner.x then goes to 0. With dx 4 this gives
    // 0 to 4.
    if (max_corner.x < 0)
        max_corner.x = dx;
    if (dx < min_corner.x)
        min_corner.x = 0;
    max_corner.y += dy;
    if (max_corner.y < 0)
        max_corner.y = dy;
    if (dy < min_corner.y)
        min_corner.y = 0;
    recompute_size();
}

bool t_bounding_box::has_smaller_area(const t_bounding_box& other) const
{
    return width * height < other.width * other.height;
}

bool t_bounding_box::fits_inside(const t_bounding_box& outer, double margin) const
{
    // A box wider or taller than the outer one fails before any corner is compared.
    if (outer.width < width || outer.height < height)
        return false;
    // Each side may stick out by up to twice the margin beyond the outer box's corners.
    return outer.min_corner.x - 2 * margin <= min_corner.x && outer.max_corner.x + 2 * margin >= max_corner.x &&
           outer.min_corner.y - 2 * margin <= min_corner.y && outer.max_corner.y + 2 * margin >= max_corner.y;
}

t_real_point t_bounding_box::center() const
{
    return t_real_point((min_corner.x + max_corner.x) / 2, (min_corner.y + max_corner.y) / 2);
}
