/*
 * Converts lengths to clamped x units and edits a strip's sorted spans in place; add_shifted
 * inserts another strip's shifted spans in order and merge then joins overlapping or touching
 * ones.
 */
#include "nesting/grid_x_row.h"

#include <algorithm>
#include <cmath>

t_x_units x_units_of(double value, double x_scale)
{
    const double units = std::floor(value * x_scale + 0.5);
    // A NaN fails this test and so gives -max_x_units; e.g. 2.5 at scale 10 rounds to 25.
    if (!(units > double(-max_x_units)))
        return -max_x_units;
    if (units > double(max_x_units))
        return max_x_units;
    return t_x_units(units);
}

void t_grid_x_row::append(t_x_units lo, t_x_units hi)
{
    intervals.push_back({lo, hi});
}

void t_grid_x_row::append_shifted(const t_x_interval& pair, t_x_units shift)
{
    intervals.push_back({pair.lo + shift, pair.hi + shift});
}

void t_grid_x_row::insert_at(int position, const t_x_interval& pair, t_x_units shift)
{
    const size_t at = position < 0 ? 0 : std::min(size_t(position), intervals.size());
    intervals.insert(intervals.begin() + std::ptrdiff_t(at), {pair.lo + shift, pair.hi + shift});
}

void t_grid_x_row::remove_at(int position)
{
    if (position < 0 || position >= count())
        return;
    intervals.erase(intervals.begin() + position);
}

void t_grid_x_row::clear()
{
    intervals.clear();
}

void t_grid_x_row::merge()
{
    if (intervals.empty())
        return;
    size_t kept = 0;
    // kept is the write position: [0,5],[3,8],[9,10] becomes [0,8],[9,10], since 8 is below 9.
    for (size_t i = 1; i < intervals.size(); ++i) {
        t_x_interval& last = intervals[kept];
        if (last.hi >= intervals[i].lo)
            last.hi = std::max(last.hi, intervals[i].hi);
        else
            intervals[++kept] = intervals[i];
    }
    intervals.resize(kept + 1);
}

void t_grid_x_row::add_shifted(const t_grid_x_row& other, t_x_units shift)
{
    // Inserting into the vector being iterated would invalidate it, so a self-add goes through a
    // copy.
    if (&other == this) {
        const t_grid_x_row copy = other;
        add_shifted(copy, shift);
        return;
    }
    // Both strips are sorted, so the insertion point only moves forward.
    size_t at = 0;
    for (const t_x_interval& pair : other.intervals) {
        const t_x_units lo = pair.lo + shift;
        while (at < intervals.size() && intervals[at].lo <= lo)
            ++at;
        intervals.insert(intervals.begin() + std::ptrdiff_t(at), {lo, pair.hi + shift});
        // The next shifted span starts no lower, so the search resumes after this one.
        ++at;
    }
    merge();
}
