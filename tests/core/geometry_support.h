#pragma once

// Builders and measuring tools shared by the plane geometry tests.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/my_polygon.h"

// A counter-clockwise (or clockwise) arc record from its circle and angles.
inline t_my_arc arc_record(double cx, double cy, double radius, double start, double end, int direction = 0)
{
    t_my_arc a;
    a.is_arc = 1;
    a.direction = uint8_t(direction);
    a.center.set(cx, cy);
    a.radius = radius;
    a.start_angle = start;
    a.end_angle = end;
    a.compute_sweep();
    return a;
}

struct vertex_with_bulge {
    double x;
    double y;
    double bulge = 0;
};

// A ring whose edge i carries the bulge given with vertex i (0: straight).
inline t_my_polygon make_polygon(std::initializer_list<vertex_with_bulge> ring)
{
    t_my_polygon p(int(ring.size()));
    int i = 0;
    for (const vertex_with_bulge& v : ring) {
        p.vertices[size_t(i)].set(v.x, v.y, i);
        p.edges[size_t(i)].bulge = v.bulge;
        ++i;
    }
    p.recompute_arcs(1e-6);
    p.compute_bounds();
    p.compute_area();
    return p;
}

// The outline as a dense closed polyline, walked from the arc data, not
// from the vertices alone: arcs are sampled at most every degree and so
// finely that no chord strays more than max_sagitta from its arc; straight
// edges are cut into pieces of at most max_step.
inline std::vector<t_real_point> outline_points(const t_my_polygon& p, double max_sagitta = 1e-5,
                                                double max_step = 1e300)
{
    std::vector<t_real_point> points;
    for (int i = 0; i < p.count(); ++i) {
        const t_my_arc& e = p.edges[size_t(i)];
        const t_real_point& a = p.vertices[size_t(i)];
        points.push_back(a);
        if (!e.is_arc) {
            const t_real_point& b = p.vertex(i + 1);
            const int pieces = int(std::ceil(point_distance(a, b) / max_step));
            for (int k = 1; k < pieces; ++k)
                points.emplace_back(a.x + (b.x - a.x) * k / pieces, a.y + (b.y - a.y) * k / pieces);
            continue;
        }
        const double r = std::fabs(e.radius);
        const double step = r > max_sagitta ? 2 * std::acos(1 - max_sagitta / r) : 3.2;
        const double sweep = degrees_to_radians(e.sweep_angle);
        const int steps = std::max({2, int(std::ceil(e.sweep_angle)), int(std::ceil(sweep / step))});
        const double sign = e.direction == 1 ? -1 : 1;
        for (int k = 1; k < steps; ++k) {
            const double a = degrees_to_radians(e.start_angle + sign * e.sweep_angle * k / steps);
            points.emplace_back(e.center.x + e.radius * std::cos(a), e.center.y + e.radius * std::sin(a));
        }
    }
    return points;
}

inline double polyline_signed_area(const std::vector<t_real_point>& ring)
{
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const t_real_point& a = ring[i];
        const t_real_point& b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

inline double distance_to_segment(const t_real_point& p, const t_real_point& a, const t_real_point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

inline double distance_to_ring(const t_real_point& p, const std::vector<t_real_point>& ring)
{
    double best = 1e300;
    for (size_t i = 0; i < ring.size(); ++i)
        best = std::min(best, distance_to_segment(p, ring[i], ring[(i + 1) % ring.size()]));
    return best;
}

inline bool inside_ring(const t_real_point& p, const std::vector<t_real_point>& ring)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const t_real_point& a = ring[i];
        const t_real_point& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether two segments cross at a point inside both (touching ends apart).
inline bool segments_cross(const t_real_point& a, const t_real_point& b, const t_real_point& c,
                           const t_real_point& d)
{
    auto orient = [](const t_real_point& p, const t_real_point& q, const t_real_point& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = orient(c, d, a), d2 = orient(c, d, b), d3 = orient(a, b, c), d4 = orient(a, b, d);
    const double eps = 1e-12;
    return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Whether no two non-neighbouring pieces of the closed polyline cross.
inline bool ring_is_simple(const std::vector<t_real_point>& ring)
{
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (segments_cross(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n]))
                return false;
        }
    return true;
}
