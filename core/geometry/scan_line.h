#pragma once

#include <cstdint>

#include "core/geometry/my_arc.h"
#include "core/geometry/my_polygon.h"
#include "core/geometry/real_point.h"

// Crossings of edges with horizontal scan lines, and tests on spans of
// whole numbers for the placement grids.

// x of the line p1-p2 at height y, always written (x1 for a horizontal
// segment, which has no single crossing); true when y lies between y1 and
// y2 within the tolerance.
bool x_at_y_on_segment(double x1, double y1, double x2, double y2, double y, double tolerance, double& x);

// The crossing of a y-monotone piece (arc piece or straight p1-p2) with the
// horizontal line y.
bool x_of_edge_at_y(const t_my_arc& edge, const t_real_point& p1, const t_real_point& p2, double y,
                    double tolerance, double& x);

bool int_in_range(int32_t a, int32_t lo, int32_t hi);
bool int_strictly_between(int32_t a, int32_t lo, int32_t hi);
// Whether [a, b] and [c, d] share more than a touching end.
bool int_ranges_overlap(int32_t a, int32_t b, int32_t c, int32_t d);
