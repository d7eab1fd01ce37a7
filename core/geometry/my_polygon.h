#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <pugixml.hpp>

#include "core/geometry/bounding_box.h"
#include "core/geometry/my_arc.h"
#include "core/geometry/real_point.h"

class TOffsetPolygon;

// The closed outline of a free-shape part, sheet, hole or placed piece: a
// ring of vertices whose edges are straight segments or circular arcs.
// Edge i runs from vertex i to vertex (i + 1) mod count and is described by
// edges[i]. The measures (area, perimeter, bounds) are caches that the
// caller recomputes after changing the outline.
class t_my_polygon {
public:
    std::vector<t_polygon_vertex> vertices;
    std::vector<t_my_arc> edges;
    // Absolute area including the arc segments, as last computed.
    double area = 0;
    double perimeter = 0;
    // Cleared by compute_area for a clockwise ring, set by make_counter_clockwise.
    uint8_t counter_clockwise = 1;
    t_bounding_box bounds;

    t_my_polygon() = default;
    // n default vertices and n straight edges.
    explicit t_my_polygon(int n);
    virtual ~t_my_polygon() = default;
    t_my_polygon(const t_my_polygon&) = default;
    t_my_polygon& operator=(const t_my_polygon&) = default;
    t_my_polygon(t_my_polygon&&) = default;
    t_my_polygon& operator=(t_my_polygon&&) = default;

    int count() const { return int(vertices.size()); }
    const t_polygon_vertex& vertex(int i) const { return vertices[size_t(wrap(i))]; }
    const t_my_arc& edge(int i) const { return edges[size_t(wrap(i))]; }

    void assign(const t_my_polygon& other);
    // Frees the ring and empties the bounds; area, perimeter and the
    // orientation flag stay.
    void release();

    void compute_bounds();
    double signed_area() const;
    void compute_area();
    void compute_perimeter();
    // The area centroid, arc segments included; the centre of the bounds
    // for a ring without area.
    t_real_point centroid() const;
    t_real_point bounds_center() const;
    // Kind 0 or unknown: the point given; 1: bounds_center; 2: centroid.
    t_real_point get_reference_point(int kind, const t_real_point& point) const;

    // The same outline up to the choice of the first vertex.
    bool equals_within(const t_my_polygon& other, double tolerance) const;

    void rotate(const t_real_point& point, double angle);
    void mirror_x();
    void mirror_y();
    void translate(double dx, double dy);

    bool is_clockwise(double tolerance) const;
    void make_counter_clockwise(double tolerance);
    bool is_axis_parallel_rectangle(double tolerance) const;
    // Brings the arc data of every edge in line with the vertices.
    void recompute_arcs(double tolerance);
    void recompute_arc_radii(double tolerance);

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);

    // Offsetting (polygon_offset.cpp).
    void remove_degenerate_edges(double tolerance, double angle_tolerance);
    std::unique_ptr<TOffsetPolygon> make_offset(double distance, double tolerance, double angle_tolerance) const;
    void offset_in_place(double distance, double tolerance, double angle_tolerance);

    // Scan-line slicing (scan_line.cpp): the edges cut into pieces that a
    // horizontal line meets at most once each.
    int count_y_monotone_pieces(double tolerance) const;
    void split_into_y_monotone_pieces(std::span<t_real_point> points, std::span<t_my_arc> pieces, int& count,
                                      double tolerance) const;

protected:
    int wrap(int i) const
    {
        const int n = count();
        return ((i % n) + n) % n;
    }
    void remove_vertex(int i);
    // Reverses the ring whatever its orientation; every edge keeps its
    // record (index, bulge negated) while joining its vertices the other way.
    void reverse_ring();
    // Bounds of the vertices and arc bulges, computed without touching the cache.
    t_bounding_box outline_bounds() const;
};
