#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Positions along a grid strip, in x units (a run spreads its widest sheet
// over 1e8 of them). They are 64-bit so that no interval end, column, sum of
// a column and an interval end, or jump column can overflow, whatever the
// width of a part compared with the sheets.
using t_x_units = int64_t;

// Coordinates are held at this magnitude when converted: no sheet is wider
// than 1e8 units, so a shape that reaches it cannot be placed anyway, and a
// sum of two such values stays far inside 64 bits.
inline constexpr t_x_units max_x_units = t_x_units(1) << 52;

// Whole x units of a length: floor(value * x_scale + 0.5), held inside
// +-max_x_units (a value that is not a number gives -max_x_units).
t_x_units x_units_of(double value, double x_scale);

// A closed span [lo, hi] of one strip.
struct t_x_interval {
    t_x_units lo = 0;
    t_x_units hi = 0;

    bool operator==(const t_x_interval&) const = default;
};

// The occupied spans of one strip, sorted by lo. After merge they are
// disjoint and not even touching: each hi lies below the next lo.
//
// The spans sit in one vector rather than in linked nodes: copying a strip
// then costs one block copy, and a strip that is assigned again reuses its
// storage, which is what a decode that copies its sheet's grid needs.
class t_grid_x_row {
public:
    std::vector<t_x_interval> intervals;

    int count() const { return int(intervals.size()); }
    bool empty() const { return intervals.empty(); }
    const t_x_interval& operator[](int i) const { return intervals[size_t(i)]; }
    t_x_interval& operator[](int i) { return intervals[size_t(i)]; }

    void append(t_x_units lo, t_x_units hi);
    void append_shifted(const t_x_interval& pair, t_x_units shift);
    // The shifted pair becomes the position-th span; a position at or past
    // the count appends it.
    void insert_at(int position, const t_x_interval& pair, t_x_units shift);
    void remove_at(int position);
    void clear();
    // Joins each span with the spans after it that it overlaps or touches.
    // Expects the spans sorted by lo.
    void merge();
    // Joins the other strip's spans, shifted, into this sorted strip and
    // merges. Both strips must be sorted by lo.
    void add_shifted(const t_grid_x_row& other, t_x_units shift);
};
