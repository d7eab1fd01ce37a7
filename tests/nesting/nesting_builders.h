/*
 * Builders with which the nesting tests make holes, parts, sheets and frame settings from plain
 * numbers. Each fills in the kind tag and the shape, owned through a unique_ptr, and computes its
 * measures, so the result can be handed to a run or to prepare at once. Parts and sheets are
 * returned by value and moved into the run's arrays. prepare turns a part the way a run does for a
 * given frame, and same_shape compares two outlines whatever their position and winding.
 */
#pragma once

// Small parts, sheets and placed pieces for the nesting tests.

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "../core/geometry_support.h"
#include "core/geometry/hole_any.h"
#include "core/job/parameters_any.h"
#include "nesting/part_any.h"
#include "nesting/start_transform.h"
#include "nesting/stock_any.h"

// Both flags take the value of allow_parts_inside, so by default a part may go inside the hole.
inline t_hole_any polygon_hole(t_my_polygon polygon, int index = 0, std::uint8_t allow_parts_inside = 1)
{
    t_hole_any hole;
    hole.allow_parts_inside = allow_parts_inside;
    hole.second_flag = allow_parts_inside;
    hole.index = index;
    hole.shape.polygon = std::make_unique<t_my_polygon>(std::move(polygon));
    return hole;
}

inline t_hole_any circle_hole(double cx, double cy, double r, int index = 0, std::uint8_t allow_parts_inside = 1)
{
    t_hole_any hole;
    hole.allow_parts_inside = allow_parts_inside;
    hole.second_flag = allow_parts_inside;
    hole.index = index;
    // Bounds and area are computed at once, since the circle is not built through a measures call.
    hole.shape.circle = std::make_unique<t_my_circle>();
    hole.shape.circle->center.set(cx, cy);
    hole.shape.circle->radius = r;
    hole.shape.circle->compute_bounds();
    hole.shape.circle->compute_area();
    return hole;
}

template <typename... Holes>
std::vector<t_hole_any> holes_of(Holes&&... holes)
{
    std::vector<t_hole_any> list;
    (list.push_back(std::forward<Holes>(holes)), ...);
    return list;
}

inline t_my_polygon rectangle(double x, double y, double w, double h)
{
    // Vertices run from the lower left corner counter-clockwise, taking y as pointing up.
    return make_polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

inline t_my_circle make_circle(double cx, double cy, double r)
{
    t_my_circle c;
    c.center.set(cx, cy);
    c.radius = r;
    c.compute_bounds();
    c.compute_area();
    return c;
}

inline t_part_any polygon_part(t_my_polygon outline, std::vector<double> angles = {0.0},
                               std::vector<t_hole_any> holes = {}, std::uint8_t allow_mirror = 0)
{
    t_part_any part;
    part.kind = t_part_any::kind_polygon;
    part.outline = std::make_unique<t_my_polygon>(std::move(outline));
    part.angles = std::move(angles);
    // The orientation count always follows the angle list; the default list {0} allows one
    // orientation only.
    part.orientation_count = static_cast<int>(part.angles.size());
    part.holes = std::move(holes);
    part.allow_mirror = allow_mirror;
    part.compute_measures();
    return part;
}

inline t_part_any circle_part(double cx, double cy, double r, std::vector<double> angles = {0.0},
                              std::vector<t_hole_any> holes = {})
{
    t_part_any part;
    // Circle parts get no allow_mirror argument, so the field keeps its default here.
    part.kind = t_part_any::kind_circle;
    part.circle = std::make_unique<t_my_circle>(make_circle(cx, cy, r));
    part.angles = std::move(angles);
    part.orientation_count = static_cast<int>(part.angles.size());
    part.holes = std::move(holes);
    part.compute_measures();
    return part;
}

// Prepared as the run prepares it: by its kind, in the settings' frame.
inline void prepare(t_part_any& part, const t_parameters_any& parameters = t_parameters_any())
{
    // Default parameters give the frame of corner 0 and direction 0.
    const bool mirrored = start_transform_mirrors(parameters.starting_corner, parameters.starting_direction);
    if (part.is_circle())
        part.prepare_circle(parameters, mirrored);
    else
        part.prepare_polygon(parameters, mirrored);
}

inline t_stock_any polygon_sheet(t_my_polygon outline, std::vector<t_hole_any> defects = {})
{
    t_stock_any sheet;
    sheet.kind = t_stock_any::kind_polygon;
    sheet.outline = std::make_unique<t_my_polygon>(std::move(outline));
    sheet.defects = std::move(defects);
    sheet.compute_measures();
    return sheet;
}

inline t_stock_any circle_sheet(double cx, double cy, double r, std::vector<t_hole_any> defects = {},
                                double edge_margin = 0)
{
    t_stock_any sheet;
    sheet.kind = t_stock_any::kind_circle;
    sheet.circle = std::make_unique<t_my_circle>(make_circle(cx, cy, r));
    sheet.defects = std::move(defects);
    // The edge margin can only be set for a circular sheet by these builders.
    sheet.edge_margin = edge_margin;
    sheet.compute_measures();
    return sheet;
}

// An outline with no symmetry: a right-angled notch and one arc edge.
inline t_my_polygon asymmetric_outline()
{
    // The third value on the vertex (7,2) gives the outline its arc edge.
    return make_polygon({{0, 0}, {7, 0}, {7, 2, 0.4}, {4, 5}, {1, 5}, {1, 3}, {0, 3}});
}

inline t_parameters_any frame_parameters(int corner, int direction)
{
    // All other settings keep their defaults; tests set resolution and cutter fields afterwards.
    t_parameters_any p;
    p.starting_corner = static_cast<std::int8_t>(corner);
    p.starting_direction = static_cast<std::int8_t>(direction);
    return p;
}

// Both moved so that their bounds start at the origin and both turning
// counter-clockwise, so that only their shapes are compared.
inline bool same_shape(t_my_polygon a, t_my_polygon b, double tolerance)
{
    // Both polygons are taken by value, so the caller's outlines are not changed by the
    // normalising below.
    for (t_my_polygon* p : {&a, &b}) {
        p->make_counter_clockwise(1e-9);
        p->compute_bounds();
        p->translate(-p->bounds.min_corner.x, -p->bounds.min_corner.y);
        p->compute_area();
    }
    return a.equals_within(b, tolerance);
}
