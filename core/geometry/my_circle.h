#pragma once

#include <span>

#include <pugixml.hpp>

#include "core/geometry/bounding_box.h"
#include "core/geometry/my_arc.h"
#include "core/geometry/real_point.h"

// A circular outline of a free-shape part, hole or sheet.
class t_my_circle {
public:
    double radius = 0;
    double area = 0;
    t_real_point center;
    // A zero box (not the empty state) until compute_bounds.
    t_bounding_box bounds;

    t_my_circle();
    virtual ~t_my_circle() = default;
    t_my_circle(const t_my_circle&) = default;
    t_my_circle& operator=(const t_my_circle&) = default;

    void assign(const t_my_circle& other);

    void compute_bounds();
    void compute_area();
    bool equals_within(const t_my_circle& other, double tolerance) const;

    // The centre turns about the point; radius and bounds stay as they were.
    void rotate(const t_real_point& point, double angle);
    void rotate_about_point(const t_real_point& point, double angle);
    void translate(double dx, double dy);
    void mirror_x();
    void mirror_y();
    // Kind 0 gives the point passed in; any other kind the centre of bounds.
    t_real_point get_reference_point(int kind, const t_real_point& point) const;
    // Offsetting a circular outline; the radius never goes below 0.
    void grow_radius(double d);

    void write_xml(pugi::xml_node element) const;
    // Needs "center_x", "center_y" and "radius"; false at the first one
    // missing, with the values read so far kept.
    bool read_xml(pugi::xml_node element);

    // The circle as four counter-clockwise quarter arcs starting at its
    // bottom point, for the placement grid. Writes at most the room given;
    // count is the number of arcs written.
    void split_into_quarter_arcs(std::span<t_real_point> points, std::span<t_my_arc> edges, int& count) const;
};

// A circle whose offset outline's extent the free-shape optimiser keeps.
class TOffsetCircle : public t_my_circle {
public:
    double min_x = 0;
    double max_x = 0;
    double min_y = 0;
    double max_y = 0;
};
