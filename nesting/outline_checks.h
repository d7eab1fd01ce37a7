#pragma once

class t_my_polygon;
class t_my_circle;

// Whether an outline can be nested or nested on: a polygon needs finite
// coordinates and an area, arc segments included, above the tolerance; a
// circle a radius above it. Parts and sheets that fail are kept but never
// placed or filled.
bool polygon_is_usable(const t_my_polygon& polygon, double tolerance);
bool circle_is_usable(const t_my_circle& circle, double tolerance);
