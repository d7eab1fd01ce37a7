#include "core/geometry/angles.h"

#include <cmath>

#include "core/base/tolerance.h"

double degrees_to_radians(double a)
{
    return a * geometry_pi * (1.0 / 180.0);
}

double radians_to_degrees(double a)
{
    return a * 180.0 * (1.0 / geometry_pi);
}

double direction_angle(const t_real_point& p, const t_real_point& q, double length)
{
    if (!(std::fabs(length) > 0))
        return 0;
    // The direction of the vector itself. Taking the sine over the length
    // loses the angle near 90 and 270 degrees, where a sine within 1e-11 of
    // 1 is clamped: arc ends moved along their circle by up to 4.5e-6 of the
    // radius, far beyond the tolerances the arcs are compared with. Where
    // the point lies on the circle of that length, both give one direction.
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    if (dx == 0 && dy == 0)
        return 0;
    double angle = std::atan2(dy, dx);
    if (angle < 0)
        angle += 2 * geometry_pi;
    angle = angle * 180.0 * (1.0 / geometry_pi);
    // A tiny negative direction rounds to exactly 360.
    return angle >= 360.0 ? angle - 360.0 : angle;
}

double direction_angle_of(const t_real_point& p, const t_real_point& q)
{
    return direction_angle(p, q, point_distance(p, q));
}

double mirror_angle_about_y_axis(double a)
{
    return a <= 180 ? 180 - a : 540 - a;
}

double mirror_angle_about_x_axis(double a)
{
    return 360 - a;
}

double arc_sweep_between(double from, double to, int direction, double tolerance)
{
    if (direction == 1)
        return compare_within(to, from, tolerance) < 0 ? from - to : from + 360 - to;
    return compare_within(to, from, tolerance) > 0 ? to - from : to + 360 - from;
}
