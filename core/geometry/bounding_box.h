#pragma once

#include "core/geometry/real_point.h"

// Axis-aligned bounds. The empty state has its minimum corner far above and
// its maximum corner far below any real point, so that the first point
// extended into it sets both corners.
struct t_bounding_box {
    static constexpr double empty_limit = 1.79769e307;

    double width = 0;
    double height = 0;
    t_real_point min_corner;
    t_real_point max_corner;

    t_bounding_box() { reset(); }

    // The empty state.
    void reset();
    // Every field 0: the box of a shape that has no points.
    void set_zero();
    void recompute_size();

    void extend_by_rect(double x, double y, double w, double h);
    void extend_by_size(double x, double y, const t_real_point& size);
    // Grows the maximum corner by (dx, dy) and pulls the minimum corner to
    // the origin where needed; on an empty box it gives (0, 0)-(dx, dy).
    void grow_from_origin(double dx, double dy);

    bool has_smaller_area(const t_bounding_box& other) const;
    bool fits_inside(const t_bounding_box& outer, double margin) const;

    t_real_point center() const;
};
