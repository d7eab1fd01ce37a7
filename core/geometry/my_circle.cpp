/*
 * Keeps a circle's centre and radius together with two caches, area and an axis box, which only
 * compute_area and compute_bounds refill. translate moves the box with the centre, while rotate,
 * mirroring and grow_radius change only the centre or the radius. The circle's three defining
 * values are written to and read from XML, and the circle can be cut into four arc records for
 * code that works on edges.
 */
#include "core/geometry/my_circle.h"

#include "core/geometry/angles.h"
#include "core/base/tolerance.h"
#include "core/base/xml_value.h"

t_my_circle::t_my_circle()
{
    bounds.set_zero();
}

void t_my_circle::assign(const t_my_circle& other)
{
    if (this != &other)
        *this = other;
}

void t_my_circle::compute_bounds()
{
    // A square of side 2r around the centre: radius 5 at (0, 0) gives (-5, -5) to (5, 5).
    bounds.min_corner.set(center.x - radius, center.y - radius);
    bounds.max_corner.set(center.x + radius, center.y + radius);
    bounds.recompute_size();
}

void t_my_circle::compute_area()
{
    area = radius * (radius * geometry_pi);
}

bool t_my_circle::equals_within(const t_my_circle& other, double tolerance) const
{
    return equal_within(radius, other.radius, tolerance) && equal_within(center.x, other.center.x, tolerance) &&
           equal_within(center.y, other.center.y, tolerance);
}

void t_my_circle::rotate(const t_real_point& point, double angle)
{
    rotate_point_about(center, point, angle);
}

void t_my_circle::rotate_about_point(const t_real_point& point, double angle)
{
    rotate(point, angle);
}

void t_my_circle::translate(double dx, double dy)
{
    center.x += dx;
    center.y += dy;
    bounds.min_corner.x += dx;
    bounds.min_corner.y += dy;
    bounds.max_corner.x += dx;
    bounds.max_corner.y += dy;
}

void t_my_circle::mirror_x()
{
    // Only the centre changes; bounds keep the old place until compute_bounds.
    center.x = -center.x;
}

void t_my_circle::mirror_y()
{
    center.y = -center.y;
}

t_real_point t_my_circle::get_reference_point(int kind, const t_real_point& point) const
{
    if (kind == 0)
        return point;
    return bounds.center();
}

void t_my_circle::grow_radius(double d)
{
    radius += d;
    // Example: radius 5 grown by -7 ends at 0, not at -2.
    if (radius < 0)
        radius = 0;
}

void t_my_circle::split_into_quarter_arcs(std::span<t_real_point> points, std::span<t_my_arc> edges,
                                          int& count) const
{
    // Bottom, right, top and left, so walking the corners in order turns counter-clockwise.
    const t_real_point corners[4] = {
        {center.x, center.y - radius},
        {center.x + radius, center.y},
        {center.x, center.y + radius},
        {center.x - radius, center.y},
    };
    count = 0;
    // Stops at the smaller span. Only end points, centre, radius and flags are written, so angles,
    // sweep and bulge keep whatever the span held.
    for (int i = 0; i < 4 && i < int(points.size()) && i < int(edges.size()); ++i) {
        points[i] = corners[i];
        t_my_arc& edge = edges[i];
        edge.is_arc = 1;
        edge.direction = 0;
        edge.center = center;
        edge.radius = radius;
        edge.start_point = corners[i];
        edge.end_point = corners[(i + 1) % 4];
        count = i + 1;
    }
}

void t_my_circle::write_xml(pugi::xml_node element) const
{
    xml_append_double(element, "center_x", center.x);
    xml_append_double(element, "center_y", center.y);
    xml_append_double(element, "radius", radius);
}

bool t_my_circle::read_xml(pugi::xml_node element)
{
    if (!xml_read_double(element, "center_x", center.x) || !xml_read_double(element, "center_y", center.y) ||
        !xml_read_double(element, "radius", radius))
        return false;
    compute_bounds();
    // A circle read from a file is measured as a constructed one is.
    compute_area();
    return true;
}
