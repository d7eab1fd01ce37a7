#pragma once

#include <cstdint>

#include "core/geometry/base_shape.h"
#include "core/geometry/real_point.h"

// A hole of a part or a defect of a sheet in the free-shape world.
class t_hole_any {
public:
    // Other parts may be nested inside this hole of a part; 0 for sheet holes.
    uint8_t allow_parts_inside = 0;
    // Mirrors allow_parts_inside for part holes; copied, never compared.
    uint8_t second_flag = 0;
    int32_t index = -1;
    // Two values the optimiser's caller attaches to sheet holes; copied only.
    int32_t value_a = 0;
    int32_t value_b = 0;
    TBaseShape shape;

    void assign(const t_hole_any& other);
    // Compares the outlines and allow_parts_inside; holes without an
    // outline are never equal.
    bool equals_within(const t_hole_any& other, double tolerance) const;
    void rotate(const t_real_point& point, double angle);
    void mirror_x();
    void mirror_y();
    void compute_area();
};
