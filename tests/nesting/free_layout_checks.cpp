/*
 * Turns pieces and sheets into sampled point rings and finds faults in a layout. Each piece must
 * match its part's outline at the reported angle, lie on the sheet and off its defects, not
 * overlap another piece, and keep the clearance to other outlines. Each test tolerates
 * rules.slack. Faults are returned as text naming pieces by their index in the list.
 */
#include "free_layout_checks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "../core/geometry_support.h"
#include "nesting_builders.h"
#include "core/geometry/my_circle.h"
#include "nesting/parts_any_array.h"
#include "nesting/piece_with_offset_any.h"
#include "nesting/rectangle_pass.h"
#include "nesting/stock_any.h"

namespace {

// The spacing between sampled points along outlines and circles.
constexpr double sample_step = 0.1;

std::vector<t_real_point> circle_ring(const t_my_circle& c)
{
    // Uses at least 256 points. A radius of 10 gives ceil(628.3), which is 629 points.
    const int steps = std::max(256, int(std::ceil(2 * geometry_pi * c.radius / sample_step)));
    std::vector<t_real_point> ring;
    for (int k = 0; k < steps; ++k) {
        const double a = 2 * geometry_pi * k / steps;
        ring.emplace_back(c.center.x + c.radius * std::cos(a), c.center.y + c.radius * std::sin(a));
    }
    return ring;
}

// A polygon is preferred over a circle. With neither, the ring is empty.
std::vector<t_real_point> ring_of(const t_my_polygon* polygon, const t_my_circle* circle)
{
    if (polygon)
        return outline_points(*polygon, 1e-5, sample_step);
    if (circle)
        return circle_ring(*circle);
    return {};
}

t_sampled_region region_of(const t_my_polygon* polygon, const t_my_circle* circle, const std::vector<t_hole_any>& holes)
{
    t_sampled_region region;
    region.outline = ring_of(polygon, circle);
    for (const t_hole_any& hole : holes)
        region.holes.push_back(ring_of(hole.shape.polygon.get(), hole.shape.circle.get()));
    // The box starts inverted, so the first point sets both bounds. It is taken from the outer
    // ring only. An empty outline leaves the box inverted, so in_box fails for every point.
    region.min_x = region.min_y = 1e300;
    region.max_x = region.max_y = -1e300;
    for (const t_real_point& p : region.outline) {
        region.min_x = std::min(region.min_x, p.x);
        region.max_x = std::max(region.max_x, p.x);
        region.min_y = std::min(region.min_y, p.y);
        region.max_y = std::max(region.max_y, p.y);
    }
    return region;
}

// How deep a point lies in the region's material: the distance to its
// nearest boundary, negative outside the material.
double depth(const t_sampled_region& region, const t_real_point& p)
{
    // Outside the outline, the distance to the outline is returned, negated. Inside a hole, the
    // distance to that hole is returned, negated. Otherwise the result is the smallest distance to
    // the outline and every hole.
    if (!inside_ring(p, region.outline))
        return -distance_to_ring(p, region.outline);
    double d = distance_to_ring(p, region.outline);
    for (const std::vector<t_real_point>& hole : region.holes) {
        if (inside_ring(p, hole))
            return -distance_to_ring(p, hole);
        d = std::min(d, distance_to_ring(p, hole));
    }
    return d;
}

bool in_box(const t_sampled_region& region, const t_real_point& p, double margin)
{
    return p.x >= region.min_x - margin && p.x <= region.max_x + margin && p.y >= region.min_y - margin &&
           p.y <= region.max_y + margin;
}

// Whether a point lies deeper than the slack outside the region's material;
// distances are measured only where the cheap ring tests leave a doubt.
bool outside_by_more(const t_sampled_region& region, const t_real_point& p, double slack)
{
    // A point inside a hole is measured against that hole alone. Points in the material return
    // false at once.
    if (!inside_ring(p, region.outline))
        return distance_to_ring(p, region.outline) > slack;
    for (const std::vector<t_real_point>& hole : region.holes)
        if (inside_ring(p, hole))
            return distance_to_ring(p, hole) > slack;
    return false;
}

// Whether a point lies deeper than the slack inside the region's material.
bool inside_by_more(const t_sampled_region& region, const t_real_point& p, double slack)
{
    // The box test runs first to avoid the ring and distance work for far points.
    return in_box(region, p, 0) && depth(region, p) > slack;
}

// Each box is widened by the gap. Pairs further apart than this skip all point tests.
bool boxes_near(const t_sampled_region& a, const t_sampled_region& b, double gap)
{
    return a.min_x <= b.max_x + gap && b.min_x <= a.max_x + gap && a.min_y <= b.max_y + gap &&
           b.min_y <= a.max_y + gap;
}

// Hole rings are included, so a piece lying in another's hole is still caught when the two touch.
std::vector<t_real_point> boundary_samples(const t_sampled_region& region)
{
    std::vector<t_real_point> points = region.outline;
    for (const std::vector<t_real_point>& hole : region.holes)
        points.insert(points.end(), hole.begin(), hole.end());
    return points;
}

// The defined outline turned by the reported angle (and reflected for a
// mirrored piece) must be the placed outline moved.
bool shape_matches(const t_piece_with_offset_any& piece, const t_part_any& part)
{
    // Circles match on radius alone, within 1e-6.
    if (part.is_circle())
        return piece.circle && part.circle && std::fabs(piece.circle->radius - part.circle->radius) < 1e-6;
    if (!piece.outline || !part.outline)
        return false;
    const double angle = reported_orientation_angle(part, piece);
    const t_real_point origin;
    // Without mirroring, only the reported angle is tried, because the loop breaks after the first
    // turn. With mirroring, the outline is reflected in x and all eight turns are tried.
    for (const double turn : {angle, -angle, angle + 90, angle - 90, angle + 180, -angle + 90, -angle - 90, -angle + 180}) {
        t_my_polygon expected(*part.outline);
        if (piece.mirrored)
            expected.mirror_x();
        expected.rotate(origin, piece.mirrored ? turn : angle);
        if (same_shape(expected, *piece.outline, 1e-6))
            return true;
        if (!piece.mirrored)
            break;
    }
    return false;
}

}  // namespace

t_sampled_region sampled_piece(const t_piece_with_offset_any& piece)
{
    return region_of(piece.outline.get(), piece.circle.get(), piece.holes);
}

t_sampled_region sampled_sheet(const t_stock_any& sheet)
{
    // Sheet defects are sampled as holes of the sheet region.
    return region_of(sheet.outline.get(), sheet.circle.get(), sheet.defects);
}

std::vector<std::string> layout_faults(const t_stock_any& sheet, const std::vector<t_piece_with_offset_any>& pieces,
                                       int piece_count, const t_parts_any_array& parts, const t_layout_rules& rules)
{
    std::vector<std::string> faults;
    // Builds text such as "overlap piece 2 and piece 5". The second piece is left out when b is
    // negative.
    const auto fault = [&faults](const char* what, int a, int b = -1) {
        std::ostringstream text;
        text << what << " piece " << a;
        if (b >= 0)
            text << " and piece " << b;
        faults.push_back(text.str());
    };
    const t_sampled_region board = sampled_sheet(sheet);
    std::vector<t_sampled_region> regions;
    // Only the first piece_count pieces are sampled and checked.
    for (int i = 0; i < piece_count; ++i)
        regions.push_back(sampled_piece(pieces[std::size_t(i)]));

    for (int i = 0; i < piece_count; ++i) {
        const t_sampled_region& a = regions[std::size_t(i)];
        if (!shape_matches(pieces[std::size_t(i)], parts[pieces[std::size_t(i)].part_index]))
            fault("shape", i);
        bool outside = false;
        bool on_defect = false;
        // An outline sample deeper than the slack outside the board's material means one of two
        // things. If it is still inside the board outline, it lies in a defect. Otherwise it lies
        // off the sheet.
        for (const t_real_point& p : a.outline)
            if (outside_by_more(board, p, rules.slack)) {
                (inside_ring(p, board.outline) ? on_defect : outside) = true;
            }
        // Defect samples deep inside the piece catch defects smaller than the gaps between piece
        // samples.
        for (const std::vector<t_real_point>& defect : board.holes)
            for (const t_real_point& q : defect)
                if (inside_by_more(a, q, rules.slack))
                    on_defect = true;
        if (outside)
            fault("outside the sheet", i);
        if (on_defect)
            fault("on a defect", i);

        // Each pair is checked once, with j above i.
        for (int j = i + 1; j < piece_count; ++j) {
            const t_sampled_region& b = regions[std::size_t(j)];
            if (!boxes_near(a, b, rules.clearance + rules.slack))
                continue;
            bool overlap = false;
            for (const t_real_point& p : boundary_samples(a))
                overlap = overlap || inside_by_more(b, p, rules.slack);
            for (const t_real_point& p : boundary_samples(b))
                overlap = overlap || inside_by_more(a, p, rules.slack);
            // An overlapping pair is not tested again for clearance.
            if (overlap) {
                fault("overlap", i, j);
                continue;
            }
            // Outside each other's holes, outlines keep the clearance.
            bool close = false;
            // Only samples outside the other outline count, measured against that outline alone. A
            // piece inside another's hole is therefore not held to the clearance.
            const auto too_close = [&](const t_sampled_region& from, const t_sampled_region& to) {
                for (const t_real_point& p : from.outline)
                    if (in_box(to, p, rules.clearance) && !inside_ring(p, to.outline) &&
                        distance_to_ring(p, to.outline) < rules.clearance - rules.slack)
                        return true;
                return false;
            };
            // A zero clearance skips the test.
            close = rules.clearance > 0 && (too_close(a, b) || too_close(b, a));
            if (close)
                fault("clearance", i, j);
        }
    }
    return faults;
}
