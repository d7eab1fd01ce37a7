/*
 * Basic operations on plane points and ring vertices: setting, copying, distance, rotation about a
 * centre and a triangle's doubled signed area. Vertex copies carry the caller's index along,
 * except set_point, which resets it to 0.
 */
#include "core/geometry/real_point.h"

#include <cmath>

#include "core/geometry/angles.h"

void t_real_point::clear()
{
    x = 0;
    y = 0;
}

t_real_point& t_real_point::set(double x_value, double y_value)
{
    x = x_value;
    y = y_value;
    return *this;
}

t_real_point& t_real_point::assign(const t_real_point& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

void copy_point(t_real_point& destination, const t_real_point& source)
{
    destination.x = source.x;
    destination.y = source.y;
}

void t_polygon_vertex::set(double x_value, double y_value, int32_t index_value)
{
    x = x_value;
    y = y_value;
    index = index_value;
}

void t_polygon_vertex::set_point(const t_real_point& point)
{
    x = point.x;
    y = point.y;
    index = 0;
}

void t_polygon_vertex::assign(const t_polygon_vertex& other)
{
    x = other.x;
    y = other.y;
    index = other.index;
}

double point_distance(const t_real_point& a, const t_real_point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

void rotate_point_about(t_real_point& point, const t_real_point& centre, double angle)
{
    // Degrees become radians once, then the rotation matrix turns the offset from the centre: (1,
    // 0) about the origin by 90 gives (0, 1).
    const double a = degrees_to_radians(angle);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    point.x = centre.x + c * dx - s * dy;
    point.y = centre.y + s * dx + c * dy;
}

double triangle_area_twice(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // Expanded cross product of p2 - p1 and p3 - p1; for (0, 0), (1, 0), (0, 1) it gives 1.
    return x1 * y2 + x2 * y3 + y1 * x3 - y2 * x3 - x1 * y3 - x2 * y1;
}
