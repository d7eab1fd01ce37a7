/*
 * Implements the placement side of the scan-line occupancy grid: copying, mirroring, measuring the
 * rightmost span end, stamping a placed part's spans into a sheet, and searching for a free
 * position. find_position walks rows and columns and asks collides at each step, and collides
 * answers with a jump column or a row skip so the search never retests a blocked column. Spans
 * shift by whole x units and strips by whole rows, so a part and a sheet must share row pitch and
 * x scale.
 */
#include "nesting/x_grid.h"

#include <algorithm>
#include <utility>

void t_x_grid::release()
{
    rows.clear();
    probes.clear();
    row_count = 0;
    row_pitch = 1.0;
}

void t_x_grid::assign(const t_x_grid& other)
{
    if (&other == this)
        return;
    const size_t n = size_t(std::max(other.row_count, 0));
    // The rows are resized only when the count differs, so each strip's interval vector is kept
    // and reassigned in place, reusing its capacity.
    if (rows.size() != n)
        rows.resize(n);
    for (size_t k = 0; k < n; ++k)
        rows[k].intervals = other.rows[k].intervals;
    probes = other.probes;
    row_count = other.row_count;
    width_units = other.width_units;
    row_pitch = other.row_pitch;
    x_scale = other.x_scale;
    rightmost = other.rightmost;
}

void t_x_grid::mirror_across_x(const t_x_grid& source)
{
    const size_t n = size_t(std::max(source.row_count, 0));
    const t_x_units width = source.width_units;
    std::vector<t_grid_x_row> mirrored(n);
    // Each span [lo, hi] becomes [width - hi, width - lo]; with width 100, [10, 30] becomes [70,
    // 90].
    for (size_t k = 0; k < n; ++k) {
        const std::vector<t_x_interval>& from = source.rows[k].intervals;
        std::vector<t_x_interval>& to = mirrored[k].intervals;
        to.reserve(from.size());
        // Taken from the back, the mirrored spans come out sorted.
        for (auto it = from.rbegin(); it != from.rend(); ++it)
            to.push_back({width - it->hi, width - it->lo});
    }
    std::vector<t_grid_probe> turned = source.probes;
    // Probe rows are unchanged, so a probe on a scan line keeps row -1.
    for (t_grid_probe& probe : turned)
        probe.column = width - probe.column;
    // Built aside first, so that a grid may be mirrored into itself.
    rows = std::move(mirrored);
    probes = std::move(turned);
    row_count = source.row_count;
    width_units = source.width_units;
    row_pitch = source.row_pitch;
    x_scale = source.x_scale;
}

void t_x_grid::compute_rightmost()
{
    bool found = false;
    t_x_units largest = 0;
    for (int k = 0; k < row_count; ++k) {
        const t_grid_x_row& strip = rows[size_t(k)];
        if (strip.empty())
            continue;
        // The strips are kept sorted and merged, so the back span holds the strip's largest end.
        const t_x_units hi = strip.intervals.back().hi;
        if (!found || hi > largest)
            largest = hi;
        found = true;
    }
    // With every strip empty, rightmost becomes 0.
    rightmost = largest;
}

void t_x_grid::stamp(const t_x_grid& part, t_x_units column, int row)
{
    for (int i = 0; i < part.row_count; ++i) {
        // The 64-bit sum keeps row + i from overflowing int.
        const int64_t target = int64_t(row) + i;
        if (target < 0)
            continue;
        // Targets only increase with i, so nothing later can land inside the grid.
        if (target >= row_count)
            break;
        rows[size_t(target)].add_shifted(part.rows[size_t(i)], column);
    }
}

bool t_x_grid::collides(const t_x_grid& part, t_x_units column, int row, t_x_units& jump, int& next_row) const
{
    jump = column;
    next_row = 0;
    const auto strip_at = [this](int64_t k) -> const t_grid_x_row* {
        return k >= 0 && k < row_count ? &rows[size_t(k)] : nullptr;
    };

    // A few vertices often show a collision before whole strips are walked.
    if (part.probe_count() < part.row_count) {
        for (const t_grid_probe& probe : part.probes) {
            // A vertex on a scan line belongs to no single strip.
            if (probe.row == -1)
                continue;
            const t_grid_x_row* strip = strip_at(int64_t(row) + probe.row);
            if (!strip)
                continue;
            const t_x_units x = column + probe.column;
            const std::vector<t_x_interval>& spans = strip->intervals;
            // Merged spans are sorted by their ends too.
            const auto after =
                std::partition_point(spans.begin(), spans.end(), [x](const t_x_interval& s) { return s.hi <= x; });
            if (after != spans.end()) {
                // after is the first span ending right of x. With span [40, 60], probe column 5
                // and column 45, x is 50 and jump becomes 55, which puts the vertex at 60.
                if (after->lo < x && x < after->hi) {
                    jump = after->hi - probe.column;
                    return true;
                }
            } else if (spans.empty() || x > spans.back().lo) {
                next_row = 1;
                return true;
            }
        }
    }

    for (int i = 0; i < part.row_count; ++i) {
        const std::vector<t_x_interval>& own = part.rows[size_t(i)].intervals;
        if (own.empty())
            continue;
        const t_grid_x_row* strip = strip_at(int64_t(row) + i);
        if (!strip) {
            next_row = 1;
            return true;
        }
        const std::vector<t_x_interval>& spans = strip->intervals;
        size_t at = 0;
        for (const t_x_interval& pair : own) {
            const t_x_units lo = column + pair.lo;
            const t_x_units hi = column + pair.hi;
            // The part's spans are sorted, so at only moves forward and each strip pair is walked
            // once.
            while (at < spans.size() && spans[at].hi <= lo)
                ++at;
            // Past the last span lies the outside right of a sheet.
            if (at == spans.size()) {
                next_row = 1;
                return true;
            }
            // A span that starts at or after hi only touches, which is not an overlap.
            if (spans[at].lo >= hi)
                continue;
            // With blocking span [40, 60] and pair.lo 5, jump is 55, so the part's span then
            // starts at 60.
            jump = spans[at].hi - pair.lo;
            return true;
        }
    }
    return false;
}

bool t_x_grid::find_position(const t_x_grid& part, t_grid_memo& memo, int& row_limit, t_x_units& column,
                             int& row) const
{
    // A larger column would push the part's right edge past the sheet's width.
    const t_x_units last_column = width_units - part.width_units;
    // A bottom-left search never starts left of the sheet or below it.
    for (int64_t r = std::max(memo.row, 0); r <= row_limit; ++r) {
        // Only the memo's row resumes at the memo's column. Every other row starts at 0.
        t_x_units c = r == memo.row || memo.row == -1 ? std::max<t_x_units>(memo.column, 0) : 0;
        while (c <= last_column) {
            t_x_units jump = c;
            int next_row = 0;
            // jump always lies beyond c, so the inner loop always advances.
            if (!collides(part, c, int(r), jump, next_row)) {
                memo.column = c;
                memo.row = int(r);
                row_limit = int(r);
                column = c;
                row = int(r);
                return true;
            }
            if (next_row > 0) {
                // Together with the loop's ++r, this moves on by next_row rows.
                r += next_row - 1;
                break;
            }
            c = jump;
        }
    }
    return false;
}
