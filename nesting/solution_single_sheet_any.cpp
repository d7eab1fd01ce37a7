/*
 * Holds one sheet's layout. allocate_pieces sizes the piece vector from piece_count and zeroes
 * both areas, assign copies every field, and compare ranks two layouts for the global comparison.
 */
#include "nesting/solution_single_sheet_any.h"

#include <cstddef>

#include "core/base/tolerance.h"

void t_solution_single_sheet_any::allocate_pieces()
{
    // A non-positive piece_count leaves the vector empty.
    pieces.assign(static_cast<std::size_t>(piece_count > 0 ? piece_count : 0), t_piece_with_offset_any());
    covered_area = 0;
    second_area = 0;
}

void t_solution_single_sheet_any::assign(const t_solution_single_sheet_any& other)
{
    if (this == &other)
        return;
    pieces = other.pieces;
    piece_count = other.piece_count;
    sheet_index = other.sheet_index;
    covered_area = other.covered_area;
    second_area = other.second_area;
    bounds = other.bounds;
}

int t_solution_single_sheet_any::compare(const t_solution_single_sheet_any& other, double tolerance) const
{
    // Larger covered area wins; smaller extents win.
    if (const int c = compare_within(covered_area, other.covered_area, tolerance))
        return c;
    // The sign is negated so that, at equal covered area, the smaller top ranks better, and after
    // that the smaller right end.
    if (const int c = compare_within(bounds.max_corner.y, other.bounds.max_corner.y, tolerance))
        return -c;
    if (const int c = compare_within(bounds.max_corner.x, other.bounds.max_corner.x, tolerance))
        return -c;
    return 0;
}
