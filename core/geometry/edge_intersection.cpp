#include "core/geometry/edge_intersection.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/angles.h"
#include "core/base/tolerance.h"

// The points at height y of the circle (c, r): false when the line passes
// more than the tolerance above or below it; a touching line gives its
// touching point twice.
static bool circle_points_at_height(double y, const t_real_point& c, double r, double tolerance,
                                    t_real_point (&points)[2])
{
    if (compare_within(std::fabs(y - c.y), r, tolerance) > 0)
        return false;
    const double s = sqrt_non_negative(r * r - (y - c.y) * (y - c.y));
    points[0].set(c.x - s, y);
    points[1].set(c.x + s, y);
    return true;
}

bool point_in_segment_range(const t_real_point& p, const t_real_point& a, const t_real_point& b, double tolerance)
{
    auto within = [tolerance](double v, double lo, double hi) {
        return compare_within(lo, v, tolerance) <= 0 && compare_within(v, hi, tolerance) <= 0;
    };
    const bool in_x = within(p.x, std::min(a.x, b.x), std::max(a.x, b.x));
    const bool in_y = within(p.y, std::min(a.y, b.y), std::max(a.y, b.y));
    if (equal_within(a.y, b.y, tolerance))
        return in_x;
    if (equal_within(a.x, b.x, tolerance))
        return in_y;
    return in_x && in_y;
}

bool intersect_segment_with_edge(const t_real_point& p1, const t_real_point& p2, const t_real_point& q1,
                                 const t_real_point& q2, const t_real_point& reference, const t_my_arc& edge,
                                 t_real_point& point, double& angle, double tolerance)
{
    if (!edge.is_arc) {
        const double a1 = p1.y - p2.y, b1 = p2.x - p1.x, c1 = p1.x * p2.y - p2.x * p1.y;
        const double a2 = q1.y - q2.y, b2 = q2.x - q1.x, c2 = q1.x * q2.y - q2.x * q1.y;
        // Parallel when the lines drift apart by no more than the tolerance
        // along the longer segment: a test in lengths, whatever the unit.
        const double det = a1 * b2 - a2 * b1;
        if (std::fabs(det) <= tolerance * std::max(std::hypot(a1, b1), std::hypot(a2, b2)))
            return false;
        const t_real_point x((b1 * c2 - b2 * c1) / det, (c1 * a2 - c2 * a1) / det);
        if (!point_in_segment_range(x, reference, p2, tolerance) || !point_in_segment_range(x, q1, q2, tolerance))
            return false;
        point = x;
        return true;
    }

    const t_real_point& c = edge.center;
    const double r = edge.radius;
    t_real_point candidates[2];
    if (equal_within(p1.y, p2.y, tolerance)) {
        if (!circle_points_at_height(p1.y, c, r, tolerance, candidates))
            return false;
    } else {
        const double u1x = p1.x - c.x, u1y = p1.y - c.y;
        const double u2x = p2.x - c.x, u2y = p2.y - c.y;
        const double dx = u2x - u1x, dy = u2y - u1y;
        const double dr2 = dx * dx + dy * dy;
        const double d = u1x * u2y - u2x * u1y;
        // disc is (r^2 - h^2) dr^2 for a line at distance h from the centre.
        // A tangent line, which rounding leaves a hair inside the circle,
        // would give two crossings some 1e-8 apart whose angles straddle the
        // touching point: the line merely touches when half its chord is
        // within the tolerance, as for the arc against a straight edge.
        const double disc = r * r * dr2 - d * d;
        if (disc <= 0 || !(dr2 > 0) || compare_within(std::sqrt(disc / dr2), 0, tolerance) <= 0)
            return false;
        const double root = std::sqrt(disc);
        const double g = sign_of(dy);
        candidates[0].set(c.x + (d * dy + g * dx * root) / dr2, c.y + (-d * dx + std::fabs(dy) * root) / dr2);
        candidates[1].set(c.x + (d * dy - g * dx * root) / dr2, c.y + (-d * dx - std::fabs(dy) * root) / dr2);
    }

    angle = -1;
    for (const t_real_point& candidate : candidates) {
        const double a = direction_angle(candidate, c, r);
        if (!edge.contains_angle(a, tolerance) || !point_in_segment_range(candidate, reference, p2, tolerance))
            continue;
        if (angle != -1 && !(point_distance(candidate, reference) < point_distance(point, reference)))
            continue;
        point = candidate;
        angle = a;
    }
    return angle != -1;
}

bool intersect_arc_with_edge(const t_real_point& q1, const t_real_point& q2, const t_my_arc& arc,
                             const t_real_point& /*from_point*/, double from_angle, const t_my_arc& edge,
                             t_real_point& point, double& angle_on_arc, double& angle_on_edge, double tolerance)
{
    const t_real_point& ca = arc.center;
    const double ra = arc.radius;
    angle_on_arc = -1;

    // Takes a candidate when it lies on the arc ahead of from_angle, and
    // replaces an earlier one only when it comes first going from there.
    auto consider = [&](const t_real_point& candidate, double on_arc, double on_edge, bool acceptable) {
        if (!acceptable || !arc.angle_in_arc_from(from_angle, on_arc, tolerance))
            return;
        if (angle_on_arc != -1 && !arc.angle_before(on_arc, angle_on_arc, from_angle, tolerance))
            return;
        point = candidate;
        angle_on_arc = on_arc;
        if (edge.is_arc)
            angle_on_edge = on_edge;
    };

    if (edge.is_arc) {
        const t_real_point& cb = edge.center;
        const double rb = edge.radius;
        const double d = point_distance(ca, cb);
        if (compare_within(d, 0, tolerance) <= 0 ||
            compare_within(d, std::fabs(ra) + std::fabs(rb), tolerance) > 0 ||
            compare_within(d, std::fabs(std::fabs(ra) - std::fabs(rb)), tolerance) < 0)
            return false;
        const double m = (ra * ra - rb * rb + d * d) / (2 * d);
        const double h = sqrt_non_negative(ra * ra - m * m);
        const t_real_point mid(ca.x + (cb.x - ca.x) * m / d, ca.y + (cb.y - ca.y) * m / d);
        const t_real_point candidates[2] = {
            {mid.x + h * (cb.y - ca.y) / d, mid.y - h * (cb.x - ca.x) / d},
            {mid.x - h * (cb.y - ca.y) / d, mid.y + h * (cb.x - ca.x) / d},
        };
        for (const t_real_point& candidate : candidates) {
            const double on_arc = direction_angle(candidate, ca, std::fabs(ra));
            const double on_edge = direction_angle(candidate, cb, std::fabs(rb));
            consider(candidate, on_arc, on_edge,
                     arc.contains_angle(on_arc, tolerance) && edge.contains_angle(on_edge, tolerance));
        }
        return angle_on_arc != -1;
    }

    t_real_point candidates[2];
    if (equal_within(q1.y, q2.y, tolerance)) {
        if (!circle_points_at_height(q1.y, ca, ra, tolerance, candidates))
            return false;
    } else {
        const double dx = q1.x - q2.x, dy = q1.y - q2.y;
        const double k = q2.x * q1.y - q1.x * q2.y;
        const double g = k - ca.x * dy;
        const double l = dx * dx + dy * dy;
        const double o = dy * dy * ca.y - dx * g;
        const double tau = g * g + dy * dy * ca.y * ca.y - dy * dy * ra * ra;
        // disc is (r^2 - h^2) dy^2 L for a line at distance h from the
        // centre: the line merely touches when half its chord is within the
        // tolerance, a test in lengths whatever the unit.
        const double disc = o * o - l * tau;
        if (disc <= 0 || compare_within(std::sqrt(disc / (dy * dy * l)), 0, tolerance) <= 0)
            return false;
        const double root = std::sqrt(disc);
        const double y1 = (o - root) / l;
        const double y2 = (o + root) / l;
        candidates[0].set((k + y1 * dx) / dy, y1);
        candidates[1].set((k + y2 * dx) / dy, y2);
    }
    for (const t_real_point& candidate : candidates)
        consider(candidate, direction_angle(candidate, ca, ra), 0, point_in_segment_range(candidate, q1, q2, tolerance));
    return angle_on_arc != -1;
}
