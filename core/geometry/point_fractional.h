#pragma once

#include "core/base/fractional_double.h"

// A point in exact user units, as the rectangular results place things.
// Both coordinates start as the plain decimal 0.
struct t_point_fractional {
    fractional_double x;
    fractional_double y;

    t_point_fractional()
    {
        x.set_decimal(0);
        y.set_decimal(0);
    }
};
