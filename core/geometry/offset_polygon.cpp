/*
 * Copies an offset outline or clears it, base polygon first, then the extent corners; taking in a
 * plain polygon leaves the corners at (0, 0).
 */
#include "core/geometry/offset_polygon.h"

void TOffsetPolygon::release()
{
    t_my_polygon::release();
    offset_min_corner.clear();
    offset_max_corner.clear();
}

void TOffsetPolygon::assign(const TOffsetPolygon& other)
{
    if (this == &other)
        return;
    t_my_polygon::assign(other);
    offset_min_corner = other.offset_min_corner;
    offset_max_corner = other.offset_max_corner;
}

void TOffsetPolygon::assign_polygon(const t_my_polygon& other)
{
    if (this != &other)
        t_my_polygon::assign(other);
    offset_min_corner.clear();
    offset_max_corner.clear();
}
