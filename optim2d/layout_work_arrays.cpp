/*
 * Measures free rectangles and readies working layouts. measure_wastes sums areas and ranks the
 * three largest through track_three_largest. kerf_apart tests whether two pieces keep a kerf of
 * spacing, and prepare_working_layout sets up a layout for a decoding.
 */
#include "optim2d/layout_work_arrays.h"

#include "core/base/tolerance.h"

void track_three_largest(double area, double& largest, double& second, double& third, double tolerance)
{
    // With largest 10, second 5, third 2 and tolerance 0.01, an area of 10.005 leaves 10, 10, 5,
    // an area of 7 gives 10, 7, 5, and an area of 3 gives 10, 5, 3.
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
    // The sums are taken in 64 bits, so a coordinate near INT32_MAX plus the kerf cannot overflow;
    // with kerf 3, a.x2 100 and b.x1 103 count as apart.
    const int64_t k = kerf;
    return a.x2 + k <= b.x1 || b.x2 + k <= a.x1 || a.y2 + k <= b.y1 || b.y2 + k <= a.y1;
}

void measure_wastes(const std::vector<t_waste_2d_int>& wastes, int32_t count, bool count_trim_strips, double& total,
                    double& largest, double& second, double& third)
{
    // The outputs are reset first, so a count of 0 returns all zeros.
    total = largest = second = third = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const t_waste_2d_int& w = wastes[static_cast<size_t>(i)];
        if (w.trim_strip && !count_trim_strips)
            continue;
        const double area = rectangle_area(w.length, w.width);
        total += area;
        track_three_largest(area, largest, second, third, 0.01);
    }
}

void prepare_working_layout(t_augumented_sheet_2d_int& layout, int32_t part_count, int32_t length, int32_t width)
{
    // The sizes are set before allocate() and reset() run, in that order.
    layout.part_count = part_count;
    layout.length = length;
    layout.width = width;
    layout.allocate();
    layout.reset();
}
