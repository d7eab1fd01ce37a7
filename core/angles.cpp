/*
 * Converts between degrees and radians, finds the direction in degrees within [0, 360) of the
 * vector from q to p, mirrors such angles about the axes and measures an arc's sweep between two
 * angles in either turning direction.
 */
#include "core/angles.h"

#include <cmath>

#include "core/tolerance.h"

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
    const double s = asin_clamped((p.y - q.y) / length);
    const double c = acos_clamped((p.x - q.x) / length);
    double angle;
    // The sine's sign picks the upper or lower half and the cosine picks the side: p straight
    // below q gives s = -pi/2 and c = pi/2, so the last branch gives 3pi/2, or 270 degrees.
    if (s >= 0)
        angle = c > geometry_pi / 2 ? c : s;
    else
        angle = c > geometry_pi / 2 ? geometry_pi - s : s + 2 * geometry_pi;
    angle = angle * 180.0 * (1.0 / geometry_pi);
    // s + 2 pi of a tiny negative sine rounds to exactly 2 pi.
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
    // Direction 1 sweeps from 'from' down to 'to': from 10 to 350 gives 10 + 360 - 350 = 20, and
    // angles equal within the tolerance give a full 360.
    if (direction == 1)
        return compare_within(to, from, tolerance) < 0 ? from - to : from + 360 - to;
    return compare_within(to, from, tolerance) > 0 ? to - from : to + 360 - from;
}
