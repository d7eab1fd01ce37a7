#pragma once

#include "core/geometry/my_polygon.h"
#include "core/geometry/real_point.h"

// An offset outline together with the extent the free-shape optimiser
// keeps for it (its minimum corner minus the distance, its maximum corner
// plus the distance).
class TOffsetPolygon : public t_my_polygon {
public:
    t_real_point offset_min_corner;
    t_real_point offset_max_corner;

    TOffsetPolygon() = default;

    void release();
    void assign(const TOffsetPolygon& other);
    // Takes a plain polygon; the extent goes back to (0, 0).
    void assign_polygon(const t_my_polygon& other);
};
