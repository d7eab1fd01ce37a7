#pragma once

#include "core/geometry/my_arc.h"
#include "core/geometry/real_point.h"

// Crossings of polygon edges, as the offset walk needs them.

// Whether the point lies within the x and y range of the segment a-b; for a
// horizontal segment only x is tested, for a vertical one only y.
bool point_in_segment_range(const t_real_point& point, const t_real_point& a, const t_real_point& b,
                            double tolerance);

// The crossing of the straight edge on the line p1-p2, taken from the
// reference point to p2, with the edge q1-q2 described by `edge`. For an arc
// edge the crossing nearest to the reference wins and its angle on the arc
// is written; for a straight edge the angle is not written.
bool intersect_segment_with_edge(const t_real_point& p1, const t_real_point& p2, const t_real_point& q1,
                                 const t_real_point& q2, const t_real_point& reference, const t_my_arc& edge,
                                 t_real_point& point, double& angle, double tolerance);

// The first crossing, going from angle `from_angle` along the arc, of that
// arc with the edge q1-q2 described by `edge`. The angle on the edge is
// written only when the edge is an arc.
bool intersect_arc_with_edge(const t_real_point& q1, const t_real_point& q2, const t_my_arc& arc,
                             const t_real_point& from_point, double from_angle, const t_my_arc& edge,
                             t_real_point& point, double& angle_on_arc, double& angle_on_edge, double tolerance);
