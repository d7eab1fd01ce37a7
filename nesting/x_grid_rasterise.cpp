#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/base/tolerance.h"
#include "core/geometry/scan_line.h"
#include "nesting/x_grid.h"

// Rasterisation walks every scan line k (k row pitches above the shape's
// lower bound) and records where each boundary chain meets it. A record
// also remembers how far left and right its chain reaches in the band just
// above and just below the line before leaving that band; pairing the
// records gives the spans of the band above (strip k) and of the band below
// (folded into strip k - 1 at the end), so that a strip sees its band from
// both of its scan lines.

namespace {

// A closed chain of y-monotone pieces: piece k runs from point k to point
// k + 1, cyclically.
struct t_chain {
    std::vector<t_real_point> points;
    std::vector<t_my_arc> pieces;
    double min_x = 0;
    double max_x = 0;
    double min_y = 0;
    double max_y = 0;

    int size() const { return int(points.size()); }
    int wrap(int i) const
    {
        const int n = size();
        return ((i % n) + n) % n;
    }
    const t_real_point& at(int i) const { return points[size_t(wrap(i))]; }
    const t_my_arc& piece(int i) const { return pieces[size_t(wrap(i))]; }

    // x of piece i (from point i to point i + 1) at height y; the fallback
    // when rounding leaves y just outside the piece.
    double x_of_piece(int i, double y, double tolerance, double fallback) const
    {
        double x = fallback;
        if (!x_of_edge_at_y(piece(i), at(i), at(i + 1), y, tolerance, x))
            return fallback;
        return x;
    }

    // The point where an arc piece is furthest left or right, when the
    // piece reaches the height of its circle's centre.
    bool side_extreme(int i, double tolerance, double& x) const
    {
        const t_my_arc& p = piece(i);
        if (!p.is_arc)
            return false;
        const double y = p.center.y;
        const double y1 = at(i).y;
        const double y2 = at(i + 1).y;
        if (y < std::min(y1, y2) || y > std::max(y1, y2))
            return false;
        return p.x_at_y(y, tolerance, x);
    }

    void measure(double tolerance)
    {
        if (points.empty())
            return;
        min_x = max_x = points[0].x;
        min_y = max_y = points[0].y;
        for (int i = 0; i < size(); ++i) {
            const t_real_point& p = points[size_t(i)];
            min_x = std::min(min_x, p.x);
            max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y);
            max_y = std::max(max_y, p.y);
            double x = 0;
            if (side_extreme(i, tolerance, x)) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
            }
        }
    }
};

t_chain chain_of(const t_my_polygon& polygon, double tolerance)
{
    t_chain chain;
    if (polygon.count() < 2)
        return chain;
    const int room = polygon.count_y_monotone_pieces(tolerance);
    chain.points.resize(size_t(room));
    chain.pieces.resize(size_t(room));
    int count = 0;
    polygon.split_into_y_monotone_pieces(chain.points, chain.pieces, count, tolerance);
    chain.points.resize(size_t(count));
    chain.pieces.resize(size_t(count));
    chain.measure(tolerance);
    return chain;
}

t_chain chain_of(const t_my_circle& circle, double tolerance)
{
    t_chain chain;
    chain.points.resize(4);
    chain.pieces.resize(4);
    int count = 0;
    circle.split_into_quarter_arcs(chain.points, chain.pieces, count);
    chain.measure(tolerance);
    return chain;
}

t_chain chain_of(const t_hole_any& hole, double tolerance)
{
    if (hole.shape.polygon)
        return chain_of(*hole.shape.polygon, tolerance);
    if (hole.shape.circle)
        return chain_of(*hole.shape.circle, tolerance);
    return {};
}

struct t_crossing {
    double x = 0;
    bool above = false;
    bool below = false;
    double above_min = 0;
    double above_max = 0;
    double below_min = 0;
    double below_max = 0;

    explicit t_crossing(double at) : x(at), above_min(at), above_max(at), below_min(at), below_max(at) {}

    void widen(bool up, double at)
    {
        if (up) {
            above_min = std::min(above_min, at);
            above_max = std::max(above_max, at);
        } else {
            below_min = std::min(below_min, at);
            below_max = std::max(below_max, at);
        }
    }
};

struct t_scan_line {
    double y = 0;
    double y_below = 0;
    double y_above = 0;
    double tolerance = 0;
};

// Follows the chain from point `start`, reached over the piece from point
// `from`, through the band on one side of the line (up: the band above)
// until it leaves the band, widening the record by every x it passes. The
// bulge of an arc piece counts where the piece's leftmost or rightmost
// point lies in the band, so the record reaches as far as the chain does.
void walk_band(const t_chain& chain, int from, int start, int step, bool up, const t_scan_line& line,
               t_crossing& record)
{
    const double tolerance = line.tolerance;
    const double near = line.y;
    const double far = up ? line.y_above : line.y_below;
    const double band_low = std::min(near, far);
    const double band_high = std::max(near, far);
    int q = from;
    int p = start;
    for (int steps = 0; steps <= chain.size(); ++steps) {
        const int piece = step > 0 ? q : p;
        double x = 0;
        if (chain.side_extreme(piece, tolerance, x)) {
            const double y = chain.piece(piece).center.y;
            if (band_low <= y && y <= band_high)
                record.widen(up, x);
        }
        const t_real_point& point = chain.at(p);
        const int to_near = compare_within(point.y, near, tolerance);
        const int to_far = compare_within(point.y, far, tolerance);
        const bool inside = up ? to_near > 0 && to_far < 0 : to_near < 0 && to_far > 0;
        if (inside) {
            record.widen(up, point.x);
            (up ? record.above : record.below) = true;
            q = p;
            p += step;
            continue;
        }
        const bool beyond = up ? to_far >= 0 : to_far <= 0;
        record.widen(up, chain.x_of_piece(piece, beyond ? far : near, tolerance, point.x));
        if (beyond)
            (up ? record.above : record.below) = true;
        return;
    }
}

// The records of one chain on one scan line.
void gather_crossings(const t_chain& chain, const t_scan_line& line, std::vector<t_crossing>& records)
{
    const int n = chain.size();
    const double tolerance = line.tolerance;
    if (n < 2 || compare_within(chain.max_y, line.y, tolerance) < 0 ||
        compare_within(chain.min_y, line.y, tolerance) > 0)
        return;
    const auto side = [&](int i) { return compare_within(chain.at(i).y, line.y, tolerance); };
    constexpr bool above = true;
    constexpr bool below = false;
    for (int v = 0; v < n; ++v) {
        const int u = v - 1;
        // A point on the line was handled as the end of the piece before.
        if (equal_within(chain.at(u).y, chain.at(v).y, tolerance) || side(u) == 0)
            continue;
        const int side_u = side(u);
        const int side_v = side(v);
        if (side_v != 0) {
            if (side_v == side_u)
                continue;
            t_crossing record(chain.x_of_piece(u, line.y, tolerance, chain.at(v).x));
            const bool down = side_v < 0;
            walk_band(chain, u, v, +1, down ? below : above, line, record);
            walk_band(chain, v, u, -1, down ? above : below, line, record);
            records.push_back(record);
            continue;
        }
        // v starts a run of points on the line; g ends it and j is the
        // first point off it (u at the latest, which lies off the line).
        int g = v;
        for (int steps = 0; steps < n && side(g + 1) == 0; ++steps)
            ++g;
        const int j = g + 1;
        const bool u_above = side_u > 0;
        const bool j_above = side(j) > 0;
        const double x_v = chain.at(v).x;
        const double x_g = chain.at(g).x;
        if (u_above == j_above) {
            // The boundary touches the line from one side.
            t_crossing first(x_v);
            walk_band(chain, v, u, -1, u_above, line, first);
            records.push_back(first);
            t_crossing second(x_g);
            walk_band(chain, g, j, +1, j_above, line, second);
            records.push_back(second);
            continue;
        }
        // The boundary passes through the line along the run.
        const double x_first = u_above ? x_v : x_g;
        const double x_last = u_above ? x_g : x_v;
        t_crossing record(x_first);
        if (u_above)
            walk_band(chain, v, u, -1, above, line, record);
        else
            walk_band(chain, g, j, +1, above, line, record);
        if (!equal_within(x_last, x_first, tolerance)) {
            records.push_back(record);
            record = t_crossing(x_last);
        }
        if (u_above)
            walk_band(chain, g, j, +1, below, line, record);
        else
            walk_band(chain, v, u, -1, below, line, record);
        records.push_back(record);
    }
}

int compare_records(const t_crossing& a, const t_crossing& b, double tolerance)
{
    const double left[] = {a.x, a.above_min, a.above_max, a.below_min, a.below_max};
    const double right[] = {b.x, b.above_min, b.above_max, b.below_min, b.below_max};
    for (int i = 0; i < 5; ++i)
        if (const int c = compare_within(left[i], right[i], tolerance); c != 0)
            return c;
    return 0;
}

// Equal within the tolerance is not transitive, so a sort that only swaps
// neighbours that are clearly out of order is used.
void sort_records(std::vector<t_crossing>& records, double tolerance)
{
    size_t i = 0;
    while (i + 1 < records.size()) {
        if (compare_records(records[i], records[i + 1], tolerance) > 0) {
            std::swap(records[i], records[i + 1]);
            if (i > 0)
                --i;
        } else {
            ++i;
        }
    }
}

double band_min(const t_crossing& r, bool up)
{
    return up ? r.above_min : r.below_min;
}

double band_max(const t_crossing& r, bool up)
{
    return up ? r.above_max : r.below_max;
}

std::vector<const t_crossing*> records_in_band(const std::vector<t_crossing>& records, bool up)
{
    std::vector<const t_crossing*> in_band;
    for (const t_crossing& r : records)
        if (up ? r.above : r.below)
            in_band.push_back(&r);
    return in_band;
}

// Material: the records that reach into the band, taken in pairs; an
// unpaired last record is dropped.
void add_material(const std::vector<t_crossing>& records, bool up, double scale, t_grid_x_row& strip)
{
    const std::vector<const t_crossing*> in_band = records_in_band(records, up);
    for (size_t i = 0; i + 1 < in_band.size(); i += 2)
        strip.append(x_units_of(band_min(*in_band[i], up), scale), x_units_of(band_max(*in_band[i + 1], up), scale));
}

// Outside a sheet's outline: from the left bound to the first record, between
// the records of each pair after it, and from the last record to the right
// bound. With an odd count (only rounding gives one) the last record also
// closes the pair before it, so nothing near it is left free.
void add_outside(const std::vector<t_crossing>& records, bool up, t_x_units left, t_x_units right, double scale,
                 t_grid_x_row& strip)
{
    const std::vector<const t_crossing*> in_band = records_in_band(records, up);
    const size_t m = in_band.size();
    if (m == 0)
        return;
    strip.append(left, x_units_of(band_max(*in_band[0], up), scale));
    for (size_t i = 1; i + 1 < m; i += 2)
        strip.append(x_units_of(band_min(*in_band[i], up), scale), x_units_of(band_max(*in_band[i + 1], up), scale));
    strip.append(x_units_of(band_min(*in_band[m - 1], up), scale), right);
}

void sort_and_merge(t_grid_x_row& strip)
{
    // Pairs of records can come out of lo order when their chains overhang,
    // and merging an unsorted strip would lose coverage.
    std::sort(strip.intervals.begin(), strip.intervals.end(),
              [](const t_x_interval& a, const t_x_interval& b) { return a.lo < b.lo; });
    strip.merge();
}

t_x_units truncated_units(double value, double scale)
{
    const double units = std::trunc(value * scale);
    if (!(units > double(-max_x_units)))
        return -max_x_units;
    return units > double(max_x_units) ? max_x_units : t_x_units(units);
}

// Strip of a height above the lower bound, or -1 on a scan line.
int probe_row(double height, double pitch, double tolerance)
{
    const double q = height / pitch;
    const double whole = std::trunc(q);
    return equal_within(q, whole, tolerance) ? -1 : int(whole);
}

struct t_outline_bounds {
    double min_x = 0;
    double min_y = 0;
    double max_x = 0;
    double max_y = 0;
};

bool build_strips(t_x_grid& grid, const t_chain& outline, const t_outline_bounds& bounds,
                  std::span<const t_hole_any> holes, double pitch, double tolerance, int mode, double scale)
{
    grid.release();
    grid.row_pitch = pitch;
    grid.x_scale = scale;
    grid.width_units = truncated_units(bounds.max_x - bounds.min_x, scale);

    const double height = (bounds.max_y - bounds.min_y) / pitch;
    if (!(pitch > 0) || !(height >= 0) || height > double(max_grid_strips))
        return false;
    int n = int(height);
    if (!equal_within(height, double(n), tolerance))
        ++n;
    if (n > max_grid_strips)
        return false;
    grid.row_count = n;

    const bool sheet = mode == grid_mode_sheet;
    std::vector<t_chain> hole_chains;
    for (const t_hole_any& hole : holes)
        if (sheet || hole.second_flag)
            hole_chains.push_back(chain_of(hole, tolerance));

    grid.rows.assign(size_t(n) + 1, t_grid_x_row());
    std::vector<t_grid_x_row> below(size_t(n) + 1);
    const double y0 = bounds.min_y;
    const t_x_units left = x_units_of(bounds.min_x, scale);
    const t_x_units right = x_units_of(bounds.max_x, scale);

    // A defect that lies wholly between two scan lines meets none of them.
    if (sheet) {
        for (const t_chain& chain : hole_chains) {
            if (chain.size() < 2)
                continue;
            const double band = std::floor((chain.min_y - y0) / pitch);
            if (!(band >= 0 && band <= n))
                continue;
            const int k = int(band);
            if (compare_within(chain.min_y, y0 + k * pitch, tolerance) > 0 &&
                compare_within(chain.max_y, y0 + (k + 1) * pitch, tolerance) < 0)
                grid.rows[size_t(k)].append(x_units_of(chain.min_x, scale), x_units_of(chain.max_x, scale));
        }
    }

    std::vector<t_crossing> records;
    for (int k = 0; k <= n; ++k) {
        t_scan_line line;
        line.y = y0 + k * pitch;
        line.y_below = line.y - pitch;
        line.y_above = line.y + pitch;
        line.tolerance = tolerance;
        t_grid_x_row& strip = grid.rows[size_t(k)];
        records.clear();
        gather_crossings(outline, line, records);
        if (sheet) {
            sort_records(records, tolerance);
            add_outside(records, true, left, right, scale, strip);
            add_outside(records, false, left, right, scale, below[size_t(k)]);
            // Each defect on its own, so that overlapping defects, or a
            // defect over the sheet's edge, stay covered.
            for (const t_chain& chain : hole_chains) {
                records.clear();
                gather_crossings(chain, line, records);
                sort_records(records, tolerance);
                add_material(records, true, scale, strip);
                add_material(records, false, scale, below[size_t(k)]);
            }
        } else {
            for (const t_chain& chain : hole_chains)
                gather_crossings(chain, line, records);
            sort_records(records, tolerance);
            add_material(records, true, scale, strip);
            add_material(records, false, scale, below[size_t(k)]);
        }
        sort_and_merge(strip);
        sort_and_merge(below[size_t(k)]);
    }
    for (int k = 0; k < n; ++k)
        grid.rows[size_t(k)].add_shifted(below[size_t(k) + 1], 0);
    return true;
}

} // namespace

bool t_x_grid::rasterise(const t_my_polygon& outline, std::span<const t_hole_any> holes, double pitch,
                         double tolerance, int mode, double scale)
{
    t_my_polygon measured = outline;
    measured.compute_bounds();
    const t_bounding_box& box = measured.bounds;
    const t_outline_bounds bounds{box.min_corner.x, box.min_corner.y, box.max_corner.x, box.max_corner.y};
    if (!build_strips(*this, chain_of(outline, tolerance), bounds, holes, pitch, tolerance, mode, scale)) {
        release();
        return false;
    }
    probes.reserve(size_t(outline.count()));
    for (const t_polygon_vertex& v : outline.vertices)
        probes.push_back({probe_row(v.y - bounds.min_y, pitch, tolerance), x_units_of(v.x, scale)});
    return true;
}

bool t_x_grid::rasterise(const t_my_circle& outline, std::span<const t_hole_any> holes, double pitch,
                         double tolerance, int mode, double scale)
{
    const double r = outline.radius;
    const t_outline_bounds bounds{outline.center.x - r, outline.center.y - r, outline.center.x + r,
                                  outline.center.y + r};
    if (!build_strips(*this, chain_of(outline, tolerance), bounds, holes, pitch, tolerance, mode, scale)) {
        release();
        return false;
    }
    // The lowest, leftmost, rightmost and highest points of a circle whose
    // bounds start at (0, 0).
    const int middle = probe_row(r, pitch, tolerance);
    probes = {{0, x_units_of(r, scale)},
              {middle, 0},
              {middle, x_units_of(2 * r, scale)},
              {probe_row(2 * r, pitch, tolerance), x_units_of(r, scale)}};
    return true;
}
