/*
 * Checks a free-shape result sheet by turning every outline, hole and defect into a ring of
 * sampled points, then testing single points against those rings. sampled() flattens polygons with
 * straight or arc edges, and circles. inside() and distance() test one point against one ring.
 * region pairs an outline with its holes. faults() runs every piece through the border, defect and
 * overlap tests. Every test allows a slack, so shapes that only touch are not reported.
 */
#pragma once
// Free-shape results judged from their outlines alone: arcs sampled
// densely, every piece inside its sheet and outside its defects, no two
// pieces overlapping (a piece may lie in another's hole).

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/base_shape.h"
#include "core/geometry/my_polygon.h"
#include "core/results/solution_any.h"

namespace free_shape_checks {

using ring = std::vector<t_real_point>;

// Each edge gives 32 points, starting at its own vertex and stopping short of the next vertex,
// which the following edge supplies. A circle gives 128 points. A shape with neither a polygon nor
// a circle gives an empty ring.
inline ring sampled(const TBaseShape& shape)
{
    ring points;
    constexpr double pi = 3.14159265358979323846;
    if (shape.polygon) {
        const t_my_polygon& p = *shape.polygon;
        for (int v = 0; v < p.count(); ++v) {
            const t_my_arc& edge = p.edges[std::size_t(v)];
            const t_real_point a = p.vertices[std::size_t(v)];
            const t_real_point b = p.vertices[std::size_t((v + 1) % p.count())];
            for (int k = 0; k < 32; ++k) {
                const double t = k / 32.0;
                if (edge.is_arc) {
                    // Direction 1 sweeps the angle down from start_angle and any other value
                    // sweeps it up. Angles are kept in degrees and converted to radians only here.
                    const double sign = edge.direction == 1 ? -1.0 : 1.0;
                    const double angle = (edge.start_angle + sign * edge.sweep_angle * t) * pi / 180;
                    points.emplace_back(edge.center.x + edge.radius * std::cos(angle),
                                        edge.center.y + edge.radius * std::sin(angle));
                } else {
                    points.emplace_back(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
                }
            }
        }
    } else if (shape.circle) {
        for (int k = 0; k < 128; ++k) {
            const double angle = 2 * pi * k / 128;
            points.emplace_back(shape.circle->center.x + shape.circle->radius * std::cos(angle),
                                shape.circle->center.y + shape.circle->radius * std::sin(angle));
        }
    }
    return points;
}

// Even-odd ray test: each ring edge that straddles p's height and crosses to the right of p flips
// the result, so an odd number of crossings means p is inside.
inline bool inside(const ring& r, const t_real_point& p)
{
    bool in = false;
    for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
        if ((r[i].y > p.y) != (r[j].y > p.y) &&
            p.x < (r[j].x - r[i].x) * (p.y - r[i].y) / (r[j].y - r[i].y) + r[i].x)
            in = !in;
    return in;
}

// Smallest distance from p to any ring edge. t projects p onto the edge and is clamped to [0, 1]
// so the nearest point stays on the segment; a zero-length edge uses its end point.
inline double distance(const ring& r, const t_real_point& p)
{
    double best = 1e300;
    for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
        const double dx = r[i].x - r[j].x, dy = r[i].y - r[j].y;
        const double length = dx * dx + dy * dy;
        double t = length > 0 ? ((p.x - r[j].x) * dx + (p.y - r[j].y) * dy) / length : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        best = std::min(best, std::hypot(p.x - (r[j].x + t * dx), p.y - (r[j].y + t * dy)));
    }
    return best;
}

// Material: inside the outline and outside every hole.
struct region {
    ring outline;
    std::vector<ring> holes;

    // Whether p lies in the material deeper than the slack.
    bool holds(const t_real_point& p, double slack) const
    {
        // A point within slack of the outline or of any hole counts as not held, so a piece that
        // only touches another shape's edge is not reported as overlapping it.
        if (!inside(outline, p) || distance(outline, p) <= slack)
            return false;
        for (const ring& hole : holes)
            if (inside(hole, p) || distance(hole, p) <= slack)
                return false;
        return true;
    }
};

inline region region_of(const TBaseShape& outline, const std::vector<t_hole_any>& holes)
{
    region r{sampled(outline), {}};
    for (const t_hole_any& hole : holes)
        r.holes.push_back(sampled(hole.shape));
    return r;
}

// One line per fault.
inline std::vector<std::string> faults(const t_solution_any& sheet, double slack = 1e-3)
{
    std::vector<std::string> found;
    const ring border = sampled(sheet.main_shape);
    std::vector<region> pieces;
    for (const TPieceAny& piece : sheet.pieces)
        pieces.push_back(region_of(piece.shape, piece.holes));
    // Each piece is tested alone against the border and the defects, then its probes are tested
    // against every other piece. Both orders of each pair run, so one overlap is reported twice,
    // as "pieces 0 and 1" and "pieces 1 and 0".
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (const t_real_point& p : pieces[i].outline) {
            if (!inside(border, p) && distance(border, p) > slack) {
                found.push_back("piece " + std::to_string(i) + " outside the sheet");
                break;
            }
        }
        for (const t_hole_any& defect : sheet.holes) {
            const region d{sampled(defect.shape), {}};
            for (const t_real_point& p : pieces[i].outline)
                if (d.holds(p, slack)) {
                    found.push_back("piece " + std::to_string(i) + " on a defect");
                    break;
                }
            // This catches a small defect lying wholly inside a large piece, where no piece point
            // falls in the defect. A defect lying in one of the piece's holes is not held by the
            // piece and passes.
            for (const t_real_point& p : d.outline)
                if (pieces[i].holds(p, slack)) {
                    found.push_back("defect inside piece " + std::to_string(i));
                    break;
                }
        }
        // The mean of the outline catches a piece laid exactly on another.
        std::vector<t_real_point> probes = pieces[i].outline;
        // The mean becomes a probe only when the piece itself holds it, so a centre that falls in
        // the piece's own hole cannot raise a false overlap.
        t_real_point mean;
        for (const t_real_point& p : pieces[i].outline)
            mean.set(mean.x + p.x / double(pieces[i].outline.size()), mean.y + p.y / double(pieces[i].outline.size()));
        if (pieces[i].holds(mean, slack))
            probes.push_back(mean);
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            if (i == j)
                continue;
            for (const t_real_point& p : probes)
                if (pieces[j].holds(p, slack)) {
                    found.push_back("pieces " + std::to_string(i) + " and " + std::to_string(j) + " overlap");
                    break;
                }
        }
    }
    return found;
}

} // namespace free_shape_checks
