#pragma once

#include <memory>

#include <pugixml.hpp>

#include "core/geometry/bounding_box.h"
#include "core/geometry/my_circle.h"
#include "core/geometry/my_polygon.h"
#include "core/geometry/real_point.h"

// The holder of one outline, a polygon or a circle. A holder normally holds
// one of them; with neither it is empty, and with both (only a file can
// give that) the polygon takes precedence everywhere. Copies are deep.
class TBaseShape {
public:
    std::unique_ptr<t_my_polygon> polygon;
    std::unique_ptr<t_my_circle> circle;

    TBaseShape() = default;
    TBaseShape(const TBaseShape& other);
    TBaseShape& operator=(const TBaseShape& other);
    TBaseShape(TBaseShape&&) = default;
    TBaseShape& operator=(TBaseShape&&) = default;

    // Takes a deep copy of the other's polygon, else of its circle.
    void assign(const TBaseShape& other);
    void release();
    bool is_empty() const { return !polygon && !circle; }

    bool equals_within(const TBaseShape& other, double tolerance) const;
    void rotate(const t_real_point& point, double angle);
    void translate(double dx, double dy);
    void mirror_x();
    void mirror_y();
    void compute_bounds();
    void compute_area();
    // The outline's bounds, or null for an empty holder.
    const t_bounding_box* get_bounds() const;

    void write_xml(pugi::xml_node element) const;
    // Reads the "circle" and "polygon" children that exist. One that does
    // not read whole is left out, and the result is false.
    bool read_xml(pugi::xml_node element);

private:
    // Applies the operation to the polygon when there is one, else to the
    // circle; an empty holder does nothing.
    template <typename F>
    void on_outline(F operation)
    {
        if (polygon)
            operation(*polygon);
        else if (circle)
            operation(*circle);
    }
};
