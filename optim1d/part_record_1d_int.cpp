/*
 * Supplies equality, end-angle queries and sort orders for integer piece records; the angle
 * queries pass both end angles to the shared end-angle helpers, and each sort hands quicksort_1d a
 * three-way comparator built from compare_keys.
 */
#include "optim1d/part_record_1d_int.h"

#include "core/base/tolerance.h"
#include "optim1d/end_angles_1d.h"
#include "optim1d/quicksort_1d.h"

namespace {
constexpr double record_tolerance = 1e-6;
}

bool t_part_1d_int::equals(const t_part_1d_int& other) const
{
    // Length is an int and must match exactly; only the double fields get the tolerance.
    return length == other.length && equal_within(angle_1, other.angle_1, record_tolerance) &&
           equal_within(angle_2, other.angle_2, record_tolerance) &&
           equal_within(value, other.value, record_tolerance);
}

// Each step replaces r only when the candidate is smaller by more than tolerance; angles 120 and
// 90 give 120, then 180-120 = 60, so 60.
double t_part_1d_int::sharpest_fold(double tolerance) const
{
    double r = angle_1;
    if (r - (180.0 - angle_1) > tolerance)
        r = 180.0 - angle_1;
    if (r - angle_2 > tolerance)
        r = angle_2;
    if (r - (180.0 - angle_2) > tolerance)
        r = 180.0 - angle_2;
    return r;
}

double t_part_1d_int::angle_overlap(int width, double tolerance) const
{
    return ends_overlap(angle_1, angle_2, width, tolerance);
}

double t_part_1d_int::trailing_angle(bool turned_x, bool turned_y, bool turned_z) const
{
    return piece_trailing_angle(angle_1, angle_2, turned_x, turned_y, turned_z);
}

double t_part_1d_int::leading_angle(bool turned_x, bool turned_y, bool turned_z) const
{
    return piece_leading_angle(angle_1, angle_2, turned_x, turned_y, turned_z);
}

bool t_part_1d_int_array::all_ends_square() const
{
    for (const t_part_1d_int& p : items)
        if (!equal_within(p.angle_1, 90.0, record_tolerance) || !equal_within(p.angle_2, 90.0, record_tolerance))
            return false;
    return true;
}

void t_part_1d_int_array::sort_by_length()
{
    quicksort_1d(items, [](const t_part_1d_int& a, const t_part_1d_int& b) { return compare_keys(a.length, b.length); });
}

void t_part_1d_int_array::sort_by_priority_length()
{
    quicksort_1d(items, [](const t_part_1d_int& a, const t_part_1d_int& b) {
        if (int c = compare_keys(a.priority, b.priority))
            return c;
        // Arguments are swapped so longer pieces come first; index then breaks any remaining tie.
        if (int c = compare_keys(b.length, a.length))
            return c;
        return compare_keys(a.index, b.index);
    });
}

void t_part_1d_int_array::sort_by_priority_value()
{
    quicksort_1d(items, [](const t_part_1d_int& a, const t_part_1d_int& b) {
        if (int c = compare_keys(a.priority, b.priority))
            return c;
        // Without an index tie-break, records equal in priority and value keep whatever order
        // quicksort_1d leaves.
        return compare_keys(b.value, a.value);
    });
}
