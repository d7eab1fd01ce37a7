#pragma once

#include <cstdint>

#include "core/geometry/real_point.h"

// The data of one polygon edge: edge i of a polygon runs from vertex i to
// vertex (i + 1) mod n and owns arc record i, straight or not. A straight
// edge with a non-zero bulge stands for an arc known only by its bulge.
struct t_my_arc {
    uint8_t is_arc = 0;
    // 1 clockwise, 0 counter-clockwise.
    uint8_t direction = 0;
    int32_t index = 0;
    double radius = 0;
    double start_angle = 0;
    double end_angle = 0;
    // Degrees from start to end going in direction, in (0, 360].
    double sweep_angle = 0;
    // Tangent of a quarter of the included angle, positive counter-clockwise.
    double bulge = 0;
    t_real_point center;
    t_real_point start_point;
    t_real_point end_point;

    // Copies every field but the bulge, which becomes 0. (Plain copies of
    // the record keep the bulge.)
    void assign(const t_my_arc& other);

    void compute_radius();
    void compute_angles();
    void compute_sweep();
    void compute_bulge();
    void compute_from_bulge();

    double segment_area() const;
    double length() const;

    // Whether angle lies on the way from `from` to `to` in this arc's direction.
    bool angle_between(double from, double to, double angle, double tolerance) const;
    bool contains_angle(double angle, double tolerance) const;
    bool angle_in_arc_from(double from, double angle, double tolerance) const;
    // Whether angle is reached no later than other, going from `from`.
    bool angle_before(double angle, double other, double from, double tolerance) const;

    // Extends the box of the two end points by the circle's extreme points
    // that the arc passes.
    void extreme_bounds(const t_real_point& start, const t_real_point& end, double& min_x, double& min_y,
                        double& max_x, double& max_y) const;
    // The lowest point of the arc between its end points and its angle;
    // at_end_height tells that this lowest point is the end point's height.
    void lowest_point(const t_real_point& start, const t_real_point& end, t_real_point& point, double& angle,
                      bool& at_end_height, double tolerance) const;

    // The x where a y-monotone arc piece meets the horizontal line y.
    bool x_at_y(double y, double tolerance, double& x) const;
};
