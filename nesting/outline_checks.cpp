#include "nesting/outline_checks.h"

#include <cmath>
#include <vector>

#include "core/base/tolerance.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/my_polygon.h"

bool polygon_is_usable(const t_my_polygon& polygon, double tolerance)
{
    std::vector<t_real_point> distinct;
    for (const t_polygon_vertex& v : polygon.vertices) {
        bool seen = false;
        for (const t_real_point& d : distinct)
            seen = seen || (equal_within(d.x, v.x, tolerance) && equal_within(d.y, v.y, tolerance));
        if (!seen)
            distinct.push_back(v);
        if (distinct.size() >= 3)
            break;
    }
    // A ring with a non-finite coordinate has no finite area and fails here.
    return distinct.size() >= 3 && std::fabs(polygon.signed_area()) > tolerance;
}

bool circle_is_usable(const t_my_circle& circle, double tolerance)
{
    return std::isfinite(circle.radius) && circle.radius > tolerance;
}
