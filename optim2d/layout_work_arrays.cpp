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

t_trim_2d_int trims_from_borders(const t_waste_2d_int& rectangle, const t_stock_2d_int& sheet)
{
    t_trim_2d_int trims;
    if (rectangle.y1 == 0)
        trims.top = sheet.trims.top;
    if (rectangle.x1 == 0)
        trims.left = sheet.trims.left;
    if (rectangle.y2 == sheet.width)
        trims.bottom = sheet.trims.bottom;
    if (rectangle.x2 == sheet.length)
        trims.right = sheet.trims.right;
    return trims;
}

bool kerf_apart(const t_piece_2d_int& a, const t_piece_2d_int& b, int32_t kerf)
{
    const int64_t k = kerf;
    return a.x2 + k <= b.x1 || b.x2 + k <= a.x1 || a.y2 + k <= b.y1 || b.y2 + k <= a.y1;
}
