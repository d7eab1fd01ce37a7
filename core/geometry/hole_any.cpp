/*
 * Wraps a shape together with the flag for nesting parts inside, and passes rotation, mirroring
 * and area on to that shape. Equality looks at the flag first, then at whichever outline both
 * holes carry, polygon before circle.
 */
#include "core/geometry/hole_any.h"

void t_hole_any::assign(const t_hole_any& other)
{
    if (this != &other)
        *this = other;
}

bool t_hole_any::equals_within(const t_hole_any& other, double tolerance) const
{
    const bool mine = shape.polygon != nullptr;
    const bool theirs = other.shape.polygon != nullptr;
    if (mine != theirs || allow_parts_inside != other.allow_parts_inside)
        return false;
    if (mine)
        return shape.polygon->equals_within(*other.shape.polygon, tolerance);
    // Reached only when neither hole has a polygon; both must then carry a circle for the holes to
    // match.
    return shape.circle && other.shape.circle && shape.circle->equals_within(*other.shape.circle, tolerance);
}

void t_hole_any::rotate(const t_real_point& point, double angle)
{
    shape.rotate(point, angle);
}

void t_hole_any::mirror_x()
{
    shape.mirror_x();
}

void t_hole_any::mirror_y()
{
    shape.mirror_y();
}

void t_hole_any::compute_area()
{
    shape.compute_area();
}
