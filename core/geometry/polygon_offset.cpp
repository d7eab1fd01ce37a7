#include <algorithm>
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/edge_intersection.h"
#include "core/geometry/my_polygon.h"
#include "core/geometry/offset_polygon.h"
#include "core/base/tolerance.h"

void t_my_polygon::remove_degenerate_edges(double tolerance, double angle_tolerance)
{
    // Arcs that are no arcs: equal end angles, a full or empty sweep become
    // straight; an arc without radius goes with its start vertex.
    for (int i = 0; i < count();) {
        t_my_arc& e = edges[size_t(i)];
        if (e.is_arc) {
            if (std::fabs(e.start_angle - e.end_angle) <= tolerance ||
                std::fabs(e.sweep_angle - 360) <= angle_tolerance || std::fabs(e.sweep_angle) <= angle_tolerance) {
                e.is_arc = 0;
            } else if (compare_within(e.radius, 0, tolerance) == 0 && count() > 1) {
                remove_vertex(i);
                continue;
            }
        }
        ++i;
    }
    // Straight edges without length.
    for (int i = 0; i < count();) {
        t_my_arc& e = edges[size_t(i)];
        if (e.is_arc) {
            e.radius = std::fabs(e.radius);
        } else if (count() > 1 && point_distance(vertices[size_t(i)], vertex(i + 1)) <= tolerance) {
            remove_vertex(i);
            continue;
        }
        ++i;
    }
    // Middle vertices of straight runs.
    for (int i = 0; i < count();) {
        if (count() > 2 && !edges[size_t(i)].is_arc && !edge(i + 1).is_arc) {
            const t_polygon_vertex& a = vertices[size_t(i)];
            const t_polygon_vertex& b = vertex(i + 1);
            const t_polygon_vertex& c = vertex(i + 2);
            // The middle vertex lies within the tolerance of the line of its
            // neighbours (or is the tip of a spike with no width): a test in
            // lengths, so that short edges of a real corner are not taken
            // for a straight run.
            const double span = std::max({point_distance(a, b), point_distance(b, c), point_distance(a, c)});
            if (std::fabs(triangle_area_twice(a.x, a.y, b.x, b.y, c.x, c.y)) <= tolerance * span) {
                const int k = wrap(i + 1);
                remove_vertex(k);
                if (k < i)
                    --i;
                continue;
            }
        }
        ++i;
    }
}

namespace {

// The box grown by d on every side, as four straight edges counter-clockwise.
void make_grown_rectangle(t_my_polygon& result, const t_bounding_box& box, double d)
{
    result.vertices.assign(4, t_polygon_vertex());
    result.edges.assign(4, t_my_arc());
    result.vertices[0].set(box.min_corner.x - d, box.min_corner.y - d, 0);
    result.vertices[1].set(box.max_corner.x + d, box.min_corner.y - d, 0);
    result.vertices[2].set(box.max_corner.x + d, box.max_corner.y + d, 0);
    result.vertices[3].set(box.min_corner.x - d, box.max_corner.y + d, 0);
    result.compute_bounds();
}

// Copies the circle, radius and direction of a raw edge into a traced edge.
t_my_arc traced_edge_from(const t_my_arc& raw, double start_angle)
{
    t_my_arc traced;
    if (raw.is_arc) {
        traced.is_arc = 1;
        traced.center = raw.center;
        traced.radius = raw.radius;
        traced.direction = raw.direction;
        traced.start_angle = start_angle;
    }
    return traced;
}

// Every edge moved outward by d and every corner rounded by a
// counter-clockwise joint arc of radius d around the corner: edge 2e is the
// offset of edge e, edge 2e + 1 the joint around vertex e + 1. Concave
// corners leave loops behind that the trace cuts away.
t_my_polygon raw_offset_outline(const t_my_polygon& q, double d, double tolerance, double angle_tolerance)
{
    constexpr double end_not_set = 1e200;
    const int n = q.count();
    t_my_polygon r(2 * n);
    for (int e = 0; e < n; ++e) {
        const int k = 2 * e;
        const t_polygon_vertex& a = q.vertex(e);
        const t_polygon_vertex& b = q.vertex(e + 1);
        const t_my_arc& qe = q.edge(e);
        if (qe.is_arc) {
            t_my_arc& re = r.edges[size_t(k)];
            re.is_arc = 1;
            re.center = qe.center;
            re.direction = qe.direction;
            double rho = qe.radius + (qe.direction == 1 ? -d : d);
            double s = qe.start_angle;
            double t = qe.end_angle;
            if (compare_within(rho, 0, tolerance) < 0) {
                // A concave arc tighter than the distance turns inside out
                // to the far side of its centre.
                rho = std::fabs(rho);
                s += 180;
                if (s > 360)
                    s -= 360;
                t += 180;
                if (t > 360)
                    t -= 360;
            }
            re.radius = rho;
            re.start_angle = s;
            re.end_angle = t;
            re.sweep_angle = qe.sweep_angle;
            const double sr = degrees_to_radians(s);
            const double tr = degrees_to_radians(t);
            r.vertices[size_t(k)].set(qe.center.x + rho * std::cos(sr), qe.center.y + rho * std::sin(sr), 0);
            r.vertices[size_t(k + 1)].set(qe.center.x + rho * std::cos(tr), qe.center.y + rho * std::sin(tr), 0);
            re.start_point = r.vertices[size_t(k)];
            re.end_point = r.vertices[size_t(k + 1)];
        } else {
            const double length = sqrt_non_negative((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
            const double theta = std::atan2(b.y - a.y, b.x - a.x);
            double normal = theta - geometry_pi / 2;
            if (normal < 0)
                normal += 2 * geometry_pi;
            t_polygon_vertex& start = r.vertices[size_t(k)];
            start.set(a.x + d * std::cos(normal), a.y + d * std::sin(normal), 0);
            r.vertices[size_t(k + 1)].set(start.x + length * std::cos(theta), start.y + length * std::sin(theta), 0);
        }
        t_my_arc& joint = r.edges[size_t(k + 1)];
        joint.is_arc = 1;
        joint.direction = 0;
        joint.radius = d;
        joint.center = b;
        joint.start_point = r.vertices[size_t(k + 1)];
        joint.end_point.x = end_not_set;
    }
    for (int j = 0; j < 2 * n; ++j) {
        t_my_arc& e = r.edges[size_t(j)];
        if (e.is_arc && equal_within(e.end_point.x, end_not_set, tolerance)) {
            e.end_point = r.vertex(j + 1);
            e.compute_angles();
        }
    }
    r.remove_degenerate_edges(tolerance, angle_tolerance);
    return r;
}

// A position a little way along the current edge from o (at angle phi on an
// arc), far enough that the crossing at o itself is not found again; false
// when the edge ends before that.
bool past_current_position(const t_my_arc& current, const t_real_point& o, const t_real_point& end, double tolerance,
                           t_real_point& reference, double& from)
{
    const double margin = 10 * tolerance;
    if (!current.is_arc) {
        const double length = point_distance(o, end);
        if (!(length > 2 * margin))
            return false;
        reference.set(o.x + (end.x - o.x) * margin / length, o.y + (end.y - o.y) * margin / length);
        return true;
    }
    if (!(current.radius > 0))
        return false;
    // The angles are compared within the tolerance in degrees too.
    const double step = std::max(radians_to_degrees(margin / current.radius), margin);
    from = current.direction == 1 ? from - step : from + step;
    if (from < 0)
        from += 360;
    else if (from >= 360)
        from -= 360;
    return true;
}

// Walks the outer envelope of the raw outline from its lowest point: along
// each edge, the nearest crossing with another edge switches the walk onto
// that edge, which cuts off the loop behind it. Returns false when the walk
// does not close within the room a sound trace needs.
//
// The edge the walk came from is passed over, since the crossing it came by
// lies at the current position. An arc meets another edge twice, though:
// where a ring of two arcs has two concave corners (the outline of two
// overlapping discs), the second crossing is the only way out of the loop
// behind the second corner. With second_crossings set, that edge is searched
// too, from a little way past the current position.
bool trace_envelope(const t_my_polygon& r, t_my_polygon& traced, double tolerance, bool second_crossings)
{
    const int n = r.count();
    if (n < 1)
        return false;

    // The lowest point lies on the envelope; ties go to the later candidate.
    t_real_point o = r.vertices[0];
    int t = 0;
    bool inside = false;
    double phi = 0;
    for (int j = 0; j < n; ++j) {
        if (compare_within(o.y, r.vertices[size_t(j)].y, tolerance) >= 0) {
            o = r.vertices[size_t(j)];
            t = j;
            inside = false;
        }
        const t_my_arc& e = r.edges[size_t(j)];
        if (e.is_arc) {
            t_real_point low;
            double angle;
            bool at_end_height;
            e.lowest_point(r.vertex(j), r.vertex(j + 1), low, angle, at_end_height, tolerance);
            if (!at_end_height && compare_within(o.y, low.y, tolerance) >= 0) {
                o = low;
                t = j;
                inside = true;
                phi = angle;
            }
        }
    }
    // Starting at a vertex that begins an arc, the walk follows that arc
    // from its start.
    if (!inside && r.edges[size_t(t)].is_arc)
        phi = r.edges[size_t(t)].start_angle;

    const size_t room = size_t(2 * n + 1);
    std::vector<t_polygon_vertex> tv(room);
    std::vector<t_my_arc> te(room);
    tv[0].set_point(o);
    te[0] = traced_edge_from(r.edges[size_t(t)], phi);

    int E = t;
    int H = t;
    size_t g = 0;
    int steps = 0;
    do {
        if (++steps > n + 1 || g + 1 >= room)
            return false;
        const t_my_arc& current = r.edges[size_t(E)];
        const t_real_point& end_of_current = r.vertex(E + 1);
        bool found = false;
        t_real_point cross;
        int cross_edge = -1;
        double on_current = 0;
        double on_other = 0;
        double sweep_to_cross = 0;
        double limit = current.is_arc ? current.sweep_angle + 1 : point_distance(r.vertex(E), end_of_current) + 1;

        const int before_current = (E - 1 + n) % n;
        const int after_start = (t + 1) % n;
        const int first = (E + 1) % n;
        for (int j = first; j != E; j = (j + 1) % n) {
            if (j == before_current || (j == after_start && j != first))
                break;
            const t_my_arc& other = r.edges[size_t(j)];
            t_real_point reference = o;
            double from = phi;
            if (j == H) {
                if (!second_crossings || (!current.is_arc && !other.is_arc))
                    continue;
                if (!past_current_position(current, o, end_of_current, tolerance, reference, from))
                    continue;
            }
            t_real_point x;
            if (!current.is_arc) {
                double angle = -1;
                if (!intersect_segment_with_edge(r.vertex(E), end_of_current, r.vertex(j), r.vertex(j + 1), reference,
                                                 other, x, angle, tolerance))
                    continue;
                const double distance = point_distance(o, x);
                if (compare_within(distance, 0, tolerance) > 0 && compare_within(limit, distance, tolerance) >= 0) {
                    limit = distance;
                    found = true;
                    cross = x;
                    cross_edge = j;
                    on_other = angle;
                }
            } else {
                double angle_on_current = -1;
                double angle_on_other = -1;
                if (!intersect_arc_with_edge(r.vertex(j), r.vertex(j + 1), current, o, from, other, x,
                                             angle_on_current, angle_on_other, tolerance))
                    continue;
                const double w = arc_sweep_between(phi, angle_on_current, current.direction, tolerance);
                if (compare_within(w, 0, tolerance) > 0 && compare_within(w, 360, tolerance) < 0 &&
                    compare_within(limit, w, tolerance) >= 0) {
                    limit = w;
                    found = true;
                    cross = x;
                    cross_edge = j;
                    on_current = angle_on_current;
                    on_other = angle_on_other;
                    sweep_to_cross = w;
                }
            }
        }

        if (found) {
            if (te[g].is_arc) {
                te[g].end_angle = on_current;
                te[g].sweep_angle = sweep_to_cross;
            }
            ++g;
            tv[g].set_point(cross);
            te[g] = traced_edge_from(r.edges[size_t(cross_edge)], on_other);
            o = cross;
            phi = on_other;
            H = E;
            E = cross_edge;
        } else {
            if (te[g].is_arc) {
                te[g].end_angle = current.end_angle;
                te[g].compute_sweep();
            }
            H = E;
            E = (E + 1) % n;
            ++g;
            tv[g].set_point(r.vertices[size_t(E)]);
            const t_my_arc& next = r.edges[size_t(E)];
            te[g] = traced_edge_from(next, next.start_angle);
            o = r.vertices[size_t(E)];
            if (next.is_arc)
                phi = next.start_angle;
        }
    } while (E != t);

    // The last traced edge runs on the edge the walk started on: when that
    // is an arc it is the same arc as the first traced edge.
    if (te[g].is_arc && g > 0) {
        tv[0].set_point(o);
        te[0].start_angle = phi;
        te[0].compute_sweep();
        --g;
    }
    tv.resize(g + 1);
    te.resize(g + 1);
    traced.vertices = std::move(tv);
    traced.edges = std::move(te);
    return true;
}

// Distance from a point to edge i of the polygon.
double distance_to_edge(const t_my_polygon& p, int i, const t_real_point& point, double tolerance)
{
    const t_real_point& a = p.vertex(i);
    const t_real_point& b = p.vertex(i + 1);
    const t_my_arc& e = p.edge(i);
    if (e.is_arc) {
        const double from_centre = point_distance(point, e.center);
        if (from_centre > 0 && e.contains_angle(direction_angle(point, e.center, from_centre), tolerance))
            return std::fabs(from_centre - e.radius);
        return std::min(point_distance(point, a), point_distance(point, b));
    }
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    double t = squared > 0 ? ((point.x - a.x) * dx + (point.y - a.y) * dy) / squared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return point_distance(point, t_real_point(a.x + t * dx, a.y + t * dy));
}

// Whether every traced edge keeps at least the distance from the outline.
// A sound envelope runs exactly at the distance; a piece of the raw outline
// that the walk followed into a cut-off loop comes nearer, which is what
// an exact tie (two moved edges lying on one line, a tangent meeting)
// can make the walk do.
bool keeps_distance(const t_my_polygon& traced, const t_my_polygon& q, double d, double slack, double tolerance)
{
    for (int i = 0; i < traced.count(); ++i) {
        const t_my_arc& e = traced.edges[size_t(i)];
        const t_real_point& a = traced.vertices[size_t(i)];
        const t_real_point& b = traced.vertex(i + 1);
        // Samples about half the distance apart: between two of them the
        // edge cannot reach the outline unnoticed.
        const double length = e.is_arc ? e.length() : point_distance(a, b);
        const int samples = int(std::clamp(std::ceil(2 * length / d), 4.0, 64.0));
        for (int k = 0; k < samples; ++k) {
            t_real_point point;
            if (e.is_arc) {
                const double step = (e.direction == 1 ? -e.sweep_angle : e.sweep_angle) * (k + 0.5) / samples;
                const double angle = degrees_to_radians(e.start_angle + step);
                point.set(e.center.x + e.radius * std::cos(angle), e.center.y + e.radius * std::sin(angle));
            } else {
                const double t = double(k) / samples;
                point.set(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            }
            for (int j = 0; j < q.count(); ++j)
                if (distance_to_edge(q, j, point, tolerance) < d - slack)
                    return false;
        }
    }
    return true;
}

} // namespace

std::unique_ptr<TOffsetPolygon> t_my_polygon::make_offset(double d, double tolerance, double angle_tolerance) const
{
    auto result = std::make_unique<TOffsetPolygon>();
    if (count() == 0)
        return result;
    if (compare_within(d, 0, tolerance) <= 0) {
        // Only growth is defined; a zero or inward distance keeps the outline.
        result->assign_polygon(*this);
        return result;
    }

    // The box of the outline as given: cleaning may drop a degenerate arc
    // whose extent the fallback must still cover.
    const t_bounding_box input_box = outline_bounds();
    t_my_polygon q(*this);
    q.remove_degenerate_edges(tolerance, angle_tolerance);
    q.compute_bounds();

    // Without area (a point, a line, a collinear ring) the outline has no
    // outside to walk around: the grown box is its offset.
    const double area_signed = q.signed_area();
    const double diagonal = std::hypot(q.bounds.width, q.bounds.height);
    bool reversed = false;
    bool traced_ok = q.count() > 0 && std::fabs(area_signed) > tolerance * diagonal;
    if (traced_ok && area_signed < 0) {
        // A clockwise ring is grown as its counter-clockwise twin and turned
        // back afterwards, so that growing never flips to shrinking.
        q.reverse_ring();
        reversed = true;
    }

    // Traces the envelope at distance `grow` and checks it against d.
    const double slack = tolerance + 1e-9 * (d + diagonal);
    auto trace_at = [&](double grow, bool second_crossings) {
        const t_my_polygon r = raw_offset_outline(q, grow, tolerance, angle_tolerance);
        if (!trace_envelope(r, *result, tolerance, second_crossings))
            return false;
        result->remove_degenerate_edges(tolerance, angle_tolerance);
        result->compute_bounds();
        // A trace narrower than the grown outline must have lost part of
        // the envelope.
        return result->count() > 0 && !(result->bounds.width < 2 * d + q.bounds.width - tolerance) &&
               !(result->bounds.height < 2 * d + q.bounds.height - tolerance) &&
               keeps_distance(*result, *this, d, slack, tolerance);
    };
    // An exact tie at the distance (a slot exactly twice the distance wide)
    // is broken by growing a little further, which closes the slot. Only a
    // walk that still fails looks for second crossings with the edge it came
    // from.
    traced_ok = traced_ok && (trace_at(d, false) || trace_at(d + 10 * tolerance, false) || trace_at(d, true) ||
                              trace_at(d + 10 * tolerance, true));
    if (traced_ok) {
        for (int i = 0; i < result->count(); ++i) {
            t_my_arc& e = result->edges[size_t(i)];
            if (e.is_arc) {
                e.start_point = result->vertices[size_t(i)];
                e.end_point = result->vertex(i + 1);
            }
        }
        result->compute_bounds();
    } else {
        make_grown_rectangle(*result, input_box, d);
    }
    if (reversed) {
        result->reverse_ring();
        result->counter_clockwise = 0;
    }
    return result;
}

void t_my_polygon::offset_in_place(double d, double tolerance, double angle_tolerance)
{
    if (compare_within(d, 0, tolerance) <= 0)
        return;
    std::unique_ptr<TOffsetPolygon> traced = make_offset(d, tolerance, angle_tolerance);
    vertices = traced->vertices;
    edges = traced->edges;
    for (t_my_arc& e : edges)
        if (e.is_arc)
            e.compute_sweep();
}
