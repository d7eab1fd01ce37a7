/*
 * Cuts a ring's edges into pieces that only rise or fall, and finds the x where a piece or segment
 * reaches a given height. count_y_monotone_pieces gives the room split_into_y_monotone_pieces
 * fills: one piece per edge plus one per arc cut. Arcs are cut at their circle's top and bottom,
 * so x_at_y meets one half-circle with one x per height.
 */
#include "core/geometry/scan_line.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/angles.h"
#include "core/base/tolerance.h"

namespace {

// Where an arc edge from v to w must be cut so that every piece rises or
// falls only: at the top (90) and bottom (270) of its circle when the arc
// passes them more than the tolerance away from its ends. The cuts are
// listed in the order the arc passes them.
struct t_arc_cuts {
    int count = 0;
    double angles[2] = {0, 0};
    // Distance from the centre to the start vertex, not the edge's stored radius; the cut points
    // and every piece use it.
    double radius = 0;
};

t_arc_cuts cuts_of_arc(const t_my_arc& e, const t_real_point& v, const t_real_point& w, double tolerance)
{
    t_arc_cuts cuts;
    cuts.radius = point_distance(e.center, v);
    // A start vertex on the centre gives no cuts, so the arc stays one piece.
    if (!(cuts.radius > 0))
        return cuts;
    const double from = direction_angle(v, e.center, cuts.radius);
    const double to = direction_angle_of(w, e.center);
    const bool clockwise = e.direction == 1;
    // Degrees travelled from the start to angle a in the arc's direction, folded into [0, 360):
    // clockwise from 100 to 30 gives 70.
    auto travel = [&](double a) {
        double delta = clockwise ? from - a : a - from;
        delta = std::fmod(delta, 360.0);
        return delta < 0 ? delta + 360 : delta;
    };
    double sweep = travel(to);
    // Meeting ends make a full circle, whose travel would otherwise read as about 0.
    if (point_distance(v, w) <= tolerance)
        sweep = 360;
    const double arc_per_degree = cuts.radius * geometry_pi / 180;
    double found[2];
    int n = 0;
    for (double a : {90.0, 270.0}) {
        const double delta = travel(a);
        // Cuts within the tolerance of either end, measured as arc length, are dropped: at radius
        // 10 and tolerance 0.01, a top 0.05 degrees past the start lies 0.0087 away and is not
        // cut.
        if (delta * arc_per_degree > tolerance && (sweep - delta) * arc_per_degree > tolerance)
            found[n++] = a;
    }
    // Counter-clockwise from 200, 270 comes after 70 degrees and 90 after 250, so they swap.
    if (n == 2 && travel(found[1]) < travel(found[0]))
        std::swap(found[0], found[1]);
    cuts.count = n;
    for (int i = 0; i < n; ++i)
        cuts.angles[i] = found[i];
    return cuts;
}

} // namespace

int t_my_polygon::count_y_monotone_pieces(double tolerance) const
{
    const int n = count();
    // A full-circle arc starting at angle 0 adds two cuts, making three pieces.
    int pieces = n;
    for (int i = 0; i < n; ++i)
        if (edges[size_t(i)].is_arc)
            pieces += cuts_of_arc(edges[size_t(i)], vertices[size_t(i)], vertex(i + 1), tolerance).count;
    return pieces;
}

void t_my_polygon::split_into_y_monotone_pieces(std::span<t_real_point> points, std::span<t_my_arc> pieces,
                                                int& count_out, double tolerance) const
{
    const size_t room = std::min(points.size(), pieces.size());
    size_t k = 0;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const t_polygon_vertex& v = vertices[size_t(i)];
        const t_polygon_vertex& w = vertex(i + 1);
        const t_my_arc& e = edges[size_t(i)];
        if (!e.is_arc) {
            // Writing stops when either span is full, and count_out reports only the pieces
            // written.
            if (k >= room)
                break;
            points[k] = v;
            pieces[k] = t_my_arc();
            ++k;
            continue;
        }
        const t_arc_cuts cuts = cuts_of_arc(e, v, w, tolerance);
        t_real_point ends[4];
        ends[0] = v;
        for (int c = 0; c < cuts.count; ++c) {
            const double a = degrees_to_radians(cuts.angles[c]);
            ends[c + 1].set(e.center.x + cuts.radius * std::cos(a), e.center.y + cuts.radius * std::sin(a));
        }
        ends[cuts.count + 1] = w;
        for (int c = 0; c <= cuts.count && k < room; ++c, ++k) {
            t_my_arc piece;
            piece.is_arc = 1;
            piece.center = e.center;
            piece.direction = e.direction;
            piece.radius = cuts.radius;
            piece.start_point = ends[c];
            piece.end_point = ends[c + 1];
            points[k] = ends[c];
            pieces[k] = piece;
        }
    }
    count_out = int(k);
}

bool t_my_arc::x_at_y(double y, double tolerance, double& x) const
{
    const double y1 = start_point.y;
    const double y2 = end_point.y;
    auto le = [tolerance](double p, double q) { return compare_within(p, q, tolerance) <= 0; };
    if (!((le(y1, y) && le(y, y2)) || (le(y2, y) && le(y, y1))))
        return false;
    // fabs keeps the root real for a height just past the circle's top or bottom within the
    // tolerance.
    const double s = std::sqrt(std::fabs(radius * radius - (y - center.y) * (y - center.y)));
    const bool rising = y1 < y2;
    // Counter-clockwise, a rising piece runs up the right half of its
    // circle; clockwise, up the left half.
    const bool right_half = (direction == 1) != rising;
    x = right_half ? center.x + s : center.x - s;
    return true;
}

bool x_at_y_on_segment(double x1, double y1, double x2, double y2, double y, double tolerance, double& x)
{
    const double dy = y2 - y1;
    // A level segment gives its start x; otherwise x is interpolated even outside the segment, and
    // the range test decides the result.
    x = dy == 0 ? x1 : x1 + (y - y1) / dy * (x2 - x1);
    auto le = [tolerance](double p, double q) { return compare_within(p, q, tolerance) <= 0; };
    return (le(y1, y) && le(y, y2)) || (le(y2, y) && le(y, y1));
}

bool x_of_edge_at_y(const t_my_arc& edge, const t_real_point& p1, const t_real_point& p2, double y,
                    double tolerance, double& x)
{
    if (edge.is_arc)
        return edge.x_at_y(y, tolerance, x);
    return x_at_y_on_segment(p1.x, p1.y, p2.x, p2.y, y, tolerance, x);
}

bool int_in_range(int32_t a, int32_t lo, int32_t hi)
{
    return lo <= a && a <= hi;
}

bool int_strictly_between(int32_t a, int32_t lo, int32_t hi)
{
    return lo < a && a < hi;
}

bool int_ranges_overlap(int32_t a, int32_t b, int32_t c, int32_t d)
{
    // Ranges that only touch, one ending where the other begins, do not overlap.
    if ((a < d && b == c) || (a == d && c < b))
        return false;
    // Otherwise two of the four ends must lie in the other range: [0, 5] and [3, 8] hold 5 and 3.
    const int held = int(int_in_range(a, c, d)) + int(int_in_range(b, c, d)) + int(int_in_range(c, a, b)) +
                     int(int_in_range(d, a, b));
    return held >= 2;
}
