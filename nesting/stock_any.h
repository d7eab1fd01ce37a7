#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/hole_any.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/my_polygon.h"
#include "core/geometry/offset_polygon.h"
#include "nesting/shape_kind.h"

class t_parameters_any;

// One sheet copy of a nesting run: a polygon with arc edges or a circle,
// with defects that nothing may cover, prepared into the working frame
// where placement happens. No cutter offset applies to sheets; the edge
// margin shrinks circular sheets only.
//
// A sheet whose outline cannot be filled (no area above the precision,
// arcs included, a coordinate that is not finite, or a circle left without
// a positive radius by its edge margin) is prepared with usable cleared and
// gets no layout.
class t_stock_any {
public:
    static constexpr std::uint8_t kind_polygon = shape_kind::polygon;
    static constexpr std::uint8_t kind_circle = shape_kind::circle;
    static constexpr std::uint8_t kind_none = shape_kind::none;

    std::uint8_t kind = kind_none;
    std::unique_ptr<t_my_polygon> outline;
    std::unique_ptr<t_my_polygon> working_outline;
    // The working outline moved so that its bounds start at (0, 0), its
    // bounds kept as extents; its saved corners stay zero.
    std::unique_ptr<TOffsetPolygon> normalised_outline;
    std::unique_ptr<t_my_circle> circle;
    std::unique_ptr<t_my_circle> working_circle;
    // The working circle less the edge margin, moved to start at (0, 0).
    std::unique_ptr<TOffsetCircle> normalised_circle;
    int id = -1;
    // Defects as defined, after the start transform, and in the normalised
    // frame.
    std::vector<t_hole_any> defects;
    std::vector<t_hole_any> turned_defects;
    std::vector<t_hole_any> normalised_defects;
    // The sheet grid it shares with equal sheets; -1 until built.
    int grid_index = -1;
    int caller_value = 0;
    int index = -1;
    double edge_margin = 0;
    double net_area = 0;
    double gross_area = 0;
    bool usable = true;

    t_stock_any() = default;
    t_stock_any(const t_stock_any&) = delete;
    t_stock_any& operator=(const t_stock_any&) = delete;
    t_stock_any(t_stock_any&&) = default;
    t_stock_any& operator=(t_stock_any&&) = default;

    int number_of_defects() const { return static_cast<int>(defects.size()); }
    bool is_circle() const { return kind == kind_circle; }

    void release();
    // Same kind, equal defined outline and the same defects in the same
    // order: such sheets share one grid and one layout search.
    bool equals(const t_stock_any& other, double tolerance) const;
    void prepare_polygon(const t_parameters_any& parameters);
    void prepare_circle(const t_parameters_any& parameters);
    void compute_measures();

private:
    void clear_preparation();
    void prepare_defects(const t_parameters_any& parameters, double dx, double dy);
};
