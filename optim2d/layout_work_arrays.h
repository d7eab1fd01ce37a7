#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/layout_records_2d_int.h"

// Record i of a working array, growing the array when a layout needs more
// records than its estimate allowed for. The estimates bound the usual
// layouts, but trim strips and split cuts can pass them on small sheets, and
// a layout must never be cut short or written past its array.
template <typename T>
T& slot_at(std::vector<T>& records, int32_t i)
{
    const size_t needed = static_cast<size_t>(i) + 1;
    if (records.size() < needed)
        records.resize(needed < 2 * records.size() ? 2 * records.size() : needed);
    return records[static_cast<size_t>(i)];
}

// Copies the first count records of source into target's leading records.
template <typename T>
void copy_records(std::vector<T>& target, const std::vector<T>& source, int32_t count)
{
    if (count <= 0)
        return;
    if (target.size() < static_cast<size_t>(count))
        target.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        target[static_cast<size_t>(i)] = source[static_cast<size_t>(i)];
}

// Keeps the three largest areas seen so far, a rectangle at a time; areas
// within the tolerance count as equal, and an equal area pushes the smaller
// ones down as a larger one would.
void track_three_largest(double area, double& largest, double& second, double& third, double tolerance);

// The total area of the first count wastes and the three largest of them
// (tolerance 0.01); trim strips count only when asked.
void measure_wastes(const std::vector<t_waste_2d_int>& wastes, int32_t count, bool count_trim_strips, double& total,
                    double& largest, double& second, double& third);

inline double rectangle_area(int32_t length, int32_t width)
{
    return static_cast<double>(static_cast<int64_t>(length) * width);
}

// A fresh working layout for part_count parts on a sheet of that size, its
// arrays allocated and every part layer -1.
void prepare_working_layout(t_augumented_sheet_2d_int& layout, int32_t part_count, int32_t length, int32_t width);

// Whether a and b keep at least the kerf apart along x or along y.
bool kerf_apart(const t_piece_2d_int& a, const t_piece_2d_int& b, int32_t kerf);
