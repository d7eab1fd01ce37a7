/*
 * Holds one outline behind two owning pointers and forwards each geometric operation to whichever
 * is present, the polygon before the circle. Copying goes through assign, which releases the
 * current outline first, so a copy never sits beside an old outline. Reading XML also releases
 * first, then rebuilds each outline from its child element and drops any outline whose read fails.
 */
#include "core/geometry/base_shape.h"

TBaseShape::TBaseShape(const TBaseShape& other)
{
    assign(other);
}

TBaseShape& TBaseShape::operator=(const TBaseShape& other)
{
    assign(other);
    return *this;
}

void TBaseShape::assign(const TBaseShape& other)
{
    // Without this, release would destroy the very outline that is about to be copied.
    if (this == &other)
        return;
    release();
    // Only one outline is copied: a source that holds both keeps just its polygon.
    if (other.polygon)
        polygon = std::make_unique<t_my_polygon>(*other.polygon);
    else if (other.circle)
        circle = std::make_unique<t_my_circle>(*other.circle);
}

void TBaseShape::release()
{
    polygon.reset();
    circle.reset();
}

bool TBaseShape::equals_within(const TBaseShape& other, double tolerance) const
{
    // A polygon matches only a polygon. A circle matches only a holder with a circle and no
    // polygon. An empty holder equals nothing, not even another empty one.
    if (polygon)
        return other.polygon && polygon->equals_within(*other.polygon, tolerance);
    if (circle)
        return !other.polygon && other.circle && circle->equals_within(*other.circle, tolerance);
    return false;
}

void TBaseShape::rotate(const t_real_point& point, double angle)
{
    on_outline([&](auto& outline) { outline.rotate(point, angle); });
}

void TBaseShape::translate(double dx, double dy)
{
    on_outline([&](auto& outline) { outline.translate(dx, dy); });
}

void TBaseShape::mirror_x()
{
    on_outline([](auto& outline) { outline.mirror_x(); });
}

void TBaseShape::mirror_y()
{
    on_outline([](auto& outline) { outline.mirror_y(); });
}

void TBaseShape::compute_bounds()
{
    on_outline([](auto& outline) { outline.compute_bounds(); });
}

void TBaseShape::compute_area()
{
    on_outline([](auto& outline) { outline.compute_area(); });
}

const t_bounding_box* TBaseShape::get_bounds() const
{
    if (polygon)
        return &polygon->bounds;
    if (circle)
        return &circle->bounds;
    return nullptr;
}

void TBaseShape::write_xml(pugi::xml_node element) const
{
    // Both outlines are written when both are present, so a holder read with both writes both
    // again.
    if (polygon)
        polygon->write_xml(element.append_child("polygon"));
    if (circle)
        circle->write_xml(element.append_child("circle"));
}

bool TBaseShape::read_xml(pugi::xml_node element)
{
    release();
    // An outline whose read stopped half-way is dropped, never kept
    // corrupted.
    bool complete = true;
    // Both outlines are kept when both read whole; on_outline then acts on the polygon only.
    if (pugi::xml_node node = element.child("circle")) {
        circle = std::make_unique<t_my_circle>();
        if (!circle->read_xml(node)) {
            circle.reset();
            complete = false;
        }
    }
    if (pugi::xml_node node = element.child("polygon")) {
        polygon = std::make_unique<t_my_polygon>();
        if (!polygon->read_xml(node)) {
            polygon.reset();
            complete = false;
        }
    }
    return complete;
}
