#pragma once

// Shapes, an exact line oracle and grid queries for the occupancy grid tests.
// The oracle works from the vertices and arc centres alone, not from the
// scan-line slicing the grid is built with.

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/geometry/hole_any.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/my_polygon.h"
#include "nesting/x_grid.h"
#include "nesting_builders.h"

// Readable failure messages.
inline void PrintTo(const t_x_interval& s, std::ostream* os)
{
    *os << "[" << s.lo << ", " << s.hi << "]";
}

inline void PrintTo(const t_grid_probe& p, std::ostream* os)
{
    *os << "(row " << p.row << ", column " << p.column << ")";
}

namespace grid_test {

constexpr double pi = 3.141592653589793;

// The x scale of the grids that the search and copy tests build.
constexpr double scale = 1e6;

// A hole or defect; usable holes may receive other parts.
inline t_hole_any hole(t_my_polygon outline, bool usable)
{
    return polygon_hole(std::move(outline), 0, usable ? 1 : 0);
}

inline t_hole_any hole(const t_my_circle& outline, bool usable)
{
    return circle_hole(outline.center.x, outline.center.y, outline.radius, 0, usable ? 1 : 0);
}

// One boundary of a shape: a polygon ring or a circle.
struct t_boundary {
    const t_my_polygon* polygon = nullptr;
    const t_my_circle* circle = nullptr;
};

inline t_boundary boundary_of(const t_hole_any& h)
{
    return h.shape.polygon ? t_boundary{h.shape.polygon.get(), nullptr} : t_boundary{nullptr, h.shape.circle.get()};
}

// Degrees travelled from angle `from` to `to` going the arc's way, in [0, 360).
inline double travel(double from, double to, bool clockwise)
{
    double d = std::fmod(clockwise ? from - to : to - from, 360.0);
    return d < 0 ? d + 360 : d;
}

inline double angle_of(double x, double y, const t_real_point& c)
{
    return std::atan2(y - c.y, x - c.x) * 180 / pi;
}

struct t_arc_view {
    t_real_point center;
    double radius = 0;
    double start = 0;
    double sweep = 0;
    bool clockwise = false;

    bool passes(double x, double y) const { return travel(start, angle_of(x, y, center), clockwise) < sweep; }
};

inline t_arc_view arc_view(const t_my_polygon& p, int i)
{
    const t_polygon_vertex& a = p.vertex(i);
    const t_polygon_vertex& b = p.vertex(i + 1);
    const t_my_arc& e = p.edge(i);
    t_arc_view v;
    v.center = e.center;
    v.radius = std::hypot(a.x - e.center.x, a.y - e.center.y);
    v.clockwise = e.direction == 1;
    v.start = angle_of(a.x, a.y, e.center);
    v.sweep = travel(v.start, angle_of(b.x, b.y, e.center), v.clockwise);
    if (std::hypot(a.x - b.x, a.y - b.y) < 1e-12)
        v.sweep = 360;
    return v;
}

// Where the boundary meets the horizontal line y (y at no vertex height and
// tangent to no arc).
inline void line_crossings(const t_boundary& b, double y, std::vector<double>& xs)
{
    if (b.circle) {
        const double d = y - b.circle->center.y;
        const double r = b.circle->radius;
        if (std::fabs(d) < r) {
            const double s = std::sqrt(r * r - d * d);
            xs.push_back(b.circle->center.x - s);
            xs.push_back(b.circle->center.x + s);
        }
        return;
    }
    const t_my_polygon& p = *b.polygon;
    for (int i = 0; i < p.count(); ++i) {
        const t_polygon_vertex& a = p.vertex(i);
        const t_polygon_vertex& c = p.vertex(i + 1);
        if (!p.edge(i).is_arc) {
            if ((a.y > y) != (c.y > y))
                xs.push_back(a.x + (y - a.y) / (c.y - a.y) * (c.x - a.x));
            continue;
        }
        const t_arc_view arc = arc_view(p, i);
        const double d = y - arc.center.y;
        if (std::fabs(d) >= arc.radius)
            continue;
        const double s = std::sqrt(arc.radius * arc.radius - d * d);
        for (double x : {arc.center.x - s, arc.center.x + s})
            if (arc.passes(x, y))
                xs.push_back(x);
    }
}

struct t_span {
    double lo;
    double hi;
};

// The inside of the boundaries on line y by the even-odd rule.
inline std::vector<t_span> inside_on_line(const std::vector<t_boundary>& boundaries, double y)
{
    std::vector<double> xs;
    for (const t_boundary& b : boundaries)
        line_crossings(b, y, xs);
    std::sort(xs.begin(), xs.end());
    std::vector<t_span> spans;
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
        spans.push_back({xs[i], xs[i + 1]});
    return spans;
}

// The x extent of the boundary's points with y in [y_low, y_high].
inline std::optional<t_span> band_extent(const t_boundary& b, double y_low, double y_high)
{
    std::optional<t_span> extent;
    auto add = [&](double x) {
        if (!extent)
            extent = t_span{x, x};
        extent->lo = std::min(extent->lo, x);
        extent->hi = std::max(extent->hi, x);
    };
    auto in_band = [&](double y) { return y_low <= y && y <= y_high; };
    if (b.circle) {
        const t_my_circle& c = *b.circle;
        const double d = std::clamp(c.center.y, y_low, y_high) - c.center.y;
        if (std::fabs(d) <= c.radius) {
            const double s = std::sqrt(c.radius * c.radius - d * d);
            add(c.center.x - s);
            add(c.center.x + s);
        }
        return extent;
    }
    const t_my_polygon& p = *b.polygon;
    for (int i = 0; i < p.count(); ++i) {
        const t_polygon_vertex& a = p.vertex(i);
        const t_polygon_vertex& c = p.vertex(i + 1);
        if (in_band(a.y))
            add(a.x);
        if (!p.edge(i).is_arc) {
            for (double y : {y_low, y_high})
                if ((a.y - y) * (c.y - y) < 0)
                    add(a.x + (y - a.y) / (c.y - a.y) * (c.x - a.x));
            continue;
        }
        const t_arc_view arc = arc_view(p, i);
        for (double y : {y_low, y_high}) {
            const double d = y - arc.center.y;
            if (std::fabs(d) > arc.radius)
                continue;
            const double s = std::sqrt(arc.radius * arc.radius - d * d);
            for (double x : {arc.center.x - s, arc.center.x + s})
                if (arc.passes(x, y))
                    add(x);
        }
        if (in_band(arc.center.y))
            for (double x : {arc.center.x - arc.radius, arc.center.x + arc.radius})
                if (arc.passes(x, arc.center.y))
                    add(x);
    }
    return extent;
}

// Heights worth sampling inside band k: evenly spread ones, every vertex
// height and the height of every arc's sideways extreme in the band, each
// kept a little away from the band's scan lines.
inline std::vector<double> band_samples(const std::vector<t_boundary>& boundaries, double y0, double pitch, int k)
{
    const double low = y0 + k * pitch;
    const double high = low + pitch;
    const double margin = 1e-4 * pitch;
    std::vector<double> ys;
    for (int i = 1; i <= 9; ++i)
        ys.push_back(low + pitch * (i - 0.37) / 9.3);
    ys.push_back(low + 2 * margin);
    ys.push_back(high - 2 * margin);
    auto add = [&](double y) {
        for (double dy : {-3e-5, 3e-5}) {
            const double s = y + dy * pitch;
            if (s > low + margin && s < high - margin)
                ys.push_back(s);
        }
    };
    for (const t_boundary& b : boundaries) {
        if (b.circle) {
            add(b.circle->center.y);
            continue;
        }
        for (int i = 0; i < b.polygon->count(); ++i) {
            add(b.polygon->vertex(i).y);
            if (b.polygon->edge(i).is_arc)
                add(b.polygon->edge(i).center.y);
        }
    }
    return ys;
}

// Whether strip k of the grid holds the real span [lo, hi] in one interval,
// within `slack` x units at either end.
inline bool strip_covers(const t_x_grid& grid, int k, double lo, double hi, t_x_units slack = 1)
{
    const t_x_units a = x_units_of(lo, grid.x_scale);
    const t_x_units b = x_units_of(hi, grid.x_scale);
    for (const t_x_interval& s : grid.rows[size_t(k)].intervals)
        if (s.lo <= a + slack && s.hi >= b - slack)
            return true;
    return false;
}

// A star-shaped ring around (cx, cy) with some arc edges, inside the
// circle of radius r and around the disc of radius 0.5 r.
inline t_my_polygon random_star(std::mt19937& rng, double cx, double cy, double r, int n, double arc_share)
{
    std::uniform_real_distribution<double> unit(0, 1);
    t_my_polygon p(n);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * pi * (i + 0.3 * unit(rng)) / n;
        const double d = r * (0.62 + 0.28 * unit(rng));
        p.vertices[size_t(i)].set(cx + d * std::cos(a), cy + d * std::sin(a), i);
        p.edges[size_t(i)].bulge = unit(rng) < arc_share ? (unit(rng) - 0.5) * 0.7 : 0;
    }
    p.recompute_arcs(1e-6);
    p.compute_bounds();
    p.compute_area();
    return p;
}

// Moves the ring so that its bounds start at (0, 0).
inline void normalise(t_my_polygon& p)
{
    p.compute_bounds();
    p.translate(-p.bounds.min_corner.x, -p.bounds.min_corner.y);
    p.compute_bounds();
}

// Checks that every interval of every readable strip is sorted, merged and
// not inverted.
inline bool strips_are_merged(const t_x_grid& grid)
{
    for (int k = 0; k < grid.row_count; ++k) {
        const std::vector<t_x_interval>& s = grid.rows[size_t(k)].intervals;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i].lo > s[i].hi)
                return false;
            if (i > 0 && s[i - 1].hi >= s[i].lo)
                return false;
        }
    }
    return true;
}

// Same strips, spans and probes, ends within `slack` x units.
inline void expect_same_grid(const t_x_grid& got, const t_x_grid& want, t_x_units slack, const std::string& name)
{
    ASSERT_EQ(got.row_count, want.row_count) << name;
    for (int k = 0; k < got.row_count; ++k) {
        const std::vector<t_x_interval>& a = got.rows[size_t(k)].intervals;
        const std::vector<t_x_interval>& b = want.rows[size_t(k)].intervals;
        ASSERT_EQ(a.size(), b.size()) << name << " strip " << k;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(double(a[i].lo), double(b[i].lo), double(slack)) << name << " strip " << k;
            EXPECT_NEAR(double(a[i].hi), double(b[i].hi), double(slack)) << name << " strip " << k;
        }
    }
    auto sorted = [](std::vector<t_grid_probe> p) {
        std::sort(p.begin(), p.end(), [](const t_grid_probe& a, const t_grid_probe& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        return p;
    };
    const std::vector<t_grid_probe> a = sorted(got.probes);
    const std::vector<t_grid_probe> b = sorted(want.probes);
    ASSERT_EQ(a.size(), b.size()) << name;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].row, b[i].row) << name << " probe " << i;
        EXPECT_NEAR(double(a[i].column), double(b[i].column), double(slack)) << name << " probe " << i;
    }
}

} // namespace grid_test
