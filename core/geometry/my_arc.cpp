/*
 * Computes and queries the geometry of one polygon edge kept as an arc record. Angles are degrees
 * seen from the centre, and the sweep is measured from start_angle in the sense the direction flag
 * gives. The compute steps chain: compute_radius feeds compute_angles, which ends in
 * compute_sweep, and compute_bulge reads that sweep. compute_from_bulge instead builds centre,
 * radius and angles from the end points and a bulge alone. The angle tests all reduce to
 * angle_between, and they, like the bounds and lowest-point queries, read the stored angles, so
 * they hold only after the record is computed.
 */
#include "core/geometry/my_arc.h"

#include <cmath>
#include <initializer_list>

#include "core/geometry/angles.h"
#include "core/base/tolerance.h"

void t_my_arc::assign(const t_my_arc& other)
{
    *this = other;
    bulge = 0;
}

void t_my_arc::compute_radius()
{
    radius = point_distance(start_point, center);
}

// Needs the radius first, since both angles are found with it; the sweep then also depends on
// direction already being set.
void t_my_arc::compute_angles()
{
    start_angle = direction_angle(start_point, center, radius);
    end_angle = direction_angle(end_point, center, radius);
    compute_sweep();
}

void t_my_arc::compute_sweep()
{
    // Clockwise: the angle falls from start to end, wrapping through 0. Example: start 30 and end
    // 300 give 30 + 60 = 90.
    if (direction == 1) {
        sweep_angle = start_angle > end_angle ? start_angle - end_angle : start_angle + (360 - end_angle);
    } else {
        // Counter-clockwise: start 300 and end 30 give 390 - 300 = 90. Equal angles give 360, a
        // full circle, in either direction.
        double end = end_angle;
        if (!(start_angle < end))
            end += 360;
        sweep_angle = end - start_angle;
    }
}

void t_my_arc::compute_bulge()
{
    // A quarter of the sweep: a sweep of 180 gives tan 45° = 1, and a sweep of 90 gives about
    // 0.414. The result is never negative for a sweep in (0, 360].
    bulge = std::tan(degrees_to_radians(sweep_angle) / 4);
}

void t_my_arc::compute_from_bulge()
{
    // An arc that is already built keeps its geometry and only gains a bulge if it has none.
    if (is_arc) {
        if (std::fabs(bulge) <= 1e-6)
            compute_bulge();
        return;
    }
    const double chord = point_distance(start_point, end_point);
    // Without a chord or a bulge there is no arc to speak of: the edge stays
    // as it is rather than taking an infinite radius.
    if (!(chord > 0) || compare_within(bulge, 0, 1e-6) == 0)
        return;
    // The signed included angle: bulge 1 gives pi, a half circle, and the radius then comes out as
    // chord / 2.
    const double theta = 4 * std::atan(bulge);
    radius = std::fabs((chord / 2) / std::sin(theta / 2));
    const double d = direction_angle(end_point, start_point, chord);
    // The direction from the start point to the centre, turned from the chord direction. With
    // bulge 1 it equals the chord direction itself, which puts the centre at the chord's midpoint.
    const double e = compare_within(bulge, 0, 1e-6) > 0 ? degrees_to_radians(d) + geometry_pi / 2 - theta / 2
                                                        : degrees_to_radians(d) - geometry_pi / 2 - theta / 2;
    center.set(start_point.x + radius * std::cos(e), start_point.y + radius * std::sin(e));
    sweep_angle = radians_to_degrees(4 * std::atan(std::fabs(bulge)));
    // A negative bulge makes the arc clockwise.
    direction = compare_within(bulge, 0, 1e-6) < 0 ? 1 : 0;
    start_angle = direction_angle_of(start_point, center);
    end_angle = direction_angle_of(end_point, center);
    is_arc = 1;
}

double t_my_arc::segment_area() const
{
    const double t = degrees_to_radians(sweep_angle);
    // The area between the arc and its chord: a sweep of 180 and radius 1 give pi / 2, a half
    // disc.
    return (t - std::sin(t)) * radius * radius / 2;
}

double t_my_arc::length() const
{
    return radius * geometry_pi * (sweep_angle / 180);
}

// Clockwise runs walk down from `from` to `to`, counter-clockwise runs walk up; when a run wraps
// past 0, the test splits into two ranges. Example: clockwise from 30 to 300 holds 10 and 320 but
// not 100.
bool t_my_arc::angle_between(double from, double to, double a, double tolerance) const
{
    auto le = [tolerance](double p, double q) { return compare_within(p, q, tolerance) <= 0; };
    if (direction == 1) {
        if (compare_within(to, from, tolerance) < 0)
            return le(to, a) && le(a, from);
        return (le(to, a) && le(a, 360)) || le(a, from);
    }
    if (compare_within(to, from, tolerance) > 0)
        return le(from, a) && le(a, to);
    return (le(from, a) && le(a, 360)) || le(a, to);
}

bool t_my_arc::contains_angle(double angle, double tolerance) const
{
    return angle_between(start_angle, end_angle, angle, tolerance);
}

bool t_my_arc::angle_in_arc_from(double from, double angle, double tolerance) const
{
    return angle_between(from, end_angle, angle, tolerance);
}

bool t_my_arc::angle_before(double angle, double other, double from, double tolerance) const
{
    return angle_between(from, other, angle, tolerance);
}

void t_my_arc::extreme_bounds(const t_real_point& start, const t_real_point& end, double& min_x, double& min_y,
                              double& max_x, double& max_y) const
{
    min_x = start.x < end.x ? start.x : end.x;
    max_x = start.x > end.x ? start.x : end.x;
    min_y = start.y < end.y ? start.y : end.y;
    max_y = start.y > end.y ? start.y : end.y;

    const double r = std::fabs(radius);
    const double s = start_angle;
    const double w = sweep_angle;
    // Each axis angle the arc crosses moves one side of the box out to the circle: 0 the right
    // side, 90 the top, 180 the left, 270 the bottom.
    auto extend = [&](int a) {
        // Folds negative and over-360 angles, so -90 and 630 both act as 270.
        switch (((a % 360) + 360) % 360) {
        case 0:
            if (center.x + r > max_x)
                max_x = center.x + r;
            break;
        case 90:
            if (center.y + r > max_y)
                max_y = center.y + r;
            break;
        case 180:
            if (center.x - r < min_x)
                min_x = center.x - r;
            break;
        case 270:
            if (center.y - r < min_y)
                min_y = center.y - r;
            break;
        }
    };
    // Clockwise arcs run from s down to s - w, possibly below 0; counter-clockwise arcs run up to
    // s + w, possibly past 360. Example: counter-clockwise s 300 and w 120 reach 420, which
    // crosses 360, so max_x grows.
    if (direction == 1) {
        for (int a : {0, 90, 180, 270})
            if (s >= a && s - w <= a)
                extend(a);
        for (int a : {-90, -180, -270})
            if (s - w <= a)
                extend(a);
    } else {
        for (int a : {90, 180, 270, 360, 450, 540, 630})
            if (s <= a && s + w >= a)
                extend(a);
    }
}

void t_my_arc::lowest_point(const t_real_point& start, const t_real_point& end, t_real_point& point, double& angle,
                            bool& at_end_height, double tolerance) const
{
    // Starts at the lower end point; on a tie the start point wins.
    point = start;
    angle = start_angle;
    if (start.y > end.y) {
        point = end;
        angle = end_angle;
    }
    const double s = start_angle;
    const double w = sweep_angle;
    auto le = [tolerance](double p, double q) { return compare_within(p, q, tolerance) <= 0; };
    bool passes_bottom;
    // Whether the run covers 270, or -90 or 630, which are the same bottom point after a wrap.
    if (direction == 1)
        passes_bottom = (le(270, s) && le(s - w, 270)) || (le(0, s) && le(s - w, -90));
    else
        passes_bottom = (le(s, 270) && le(270, s + w)) || (le(s, 630) && le(630, s + w));
    // The circle's bottom takes over whenever the chosen end point is not lower than it by more
    // than the tolerance.
    if (passes_bottom && compare_within(point.y, center.y - radius, tolerance) >= 0) {
        point.set(center.x, center.y - radius);
        angle = 270;
    }
    at_end_height = equal_within(point.y, end.y, tolerance);
}
