#include "nesting/outline_checks.h"

#include <cmath>

#include "core/geometry/my_circle.h"
#include "core/geometry/my_polygon.h"

bool polygon_is_usable(const t_my_polygon& polygon, double tolerance)
{
    // Counting distinct vertices would turn away outlines bounded by arcs,
    // which need only two (a half disc, a circle drawn as two half arcs);
    // what makes an outline worth nesting is the area it encloses.
    for (const t_polygon_vertex& v : polygon.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y))
            return false;
    for (const t_my_arc& e : polygon.edges)
        if (e.is_arc && (!std::isfinite(e.center.x) || !std::isfinite(e.center.y) || !std::isfinite(e.radius)))
            return false;
    const double area = std::fabs(polygon.signed_area());
    return std::isfinite(area) && area > tolerance;
}

bool circle_is_usable(const t_my_circle& circle, double tolerance)
{
    return std::isfinite(circle.radius) && circle.radius > tolerance;
}
