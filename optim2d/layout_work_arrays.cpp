#include "optim2d/layout_work_arrays.h"

#include "core/tolerance.h"

void track_three_largest(double area, double& largest, double& second, double& third, double tolerance)
{
    const int against_largest = compare_within(area, largest, tolerance);
    if (against_largest > 0) {
        third = second;
        second = largest;
        largest = area;
        return;
    }
    if (against_largest == 0) {
        third = second;
        second = largest;
        return;
    }
    const int against_second = compare_within(area, second, tolerance);
    if (against_second > 0) {
        third = second;
        second = area;
        return;
    }
    if (against_second == 0) {
        third = second;
        return;
    }
    if (compare_within(area, third, tolerance) > 0)
        third = area;
}

bool kerf_apart(const t_piece_2d_int& a, const t_piece_2d_int& b, int32_t kerf)
{
    const int64_t k = kerf;
    return a.x2 + k <= b.x1 || b.x2 + k <= a.x1 || a.y2 + k <= b.y1 || b.y2 + k <= a.y1;
}
