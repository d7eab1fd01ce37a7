#pragma once

#include <cstdint>

// Plane points of the free-shape geometry. The y axis points up and angles
// are degrees counter-clockwise from the positive x axis.

struct t_real_point {
    double x = 0;
    double y = 0;

    t_real_point() = default;
    t_real_point(double x_value, double y_value) : x(x_value), y(y_value) {}

    void clear();
    t_real_point& set(double x_value, double y_value);
    t_real_point& assign(const t_real_point& other);
};

void copy_point(t_real_point& destination, const t_real_point& source);

// A vertex of a polygon ring. It is a point (so every point operation takes
// it) plus an index the caller attaches; geometry copies that index along
// with the vertex and never interprets it.
struct t_polygon_vertex : t_real_point {
    int32_t index = 0;

    t_polygon_vertex() = default;
    t_polygon_vertex(double x_value, double y_value, int32_t index_value = 0)
        : t_real_point(x_value, y_value), index(index_value) {}

    void set(double x_value, double y_value, int32_t index_value);
    void set_point(const t_real_point& point);
    void assign(const t_polygon_vertex& other);
};

double point_distance(const t_real_point& a, const t_real_point& b);

// Turns the point in place about the centre, counter-clockwise for a
// positive angle in degrees.
void rotate_point_about(t_real_point& point, const t_real_point& centre, double angle);

// Twice the signed area of the triangle; positive when the points turn
// counter-clockwise.
double triangle_area_twice(double x1, double y1, double x2, double y2, double x3, double y3);
