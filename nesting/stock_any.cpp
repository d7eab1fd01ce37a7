/*
 * Prepares one sheet for placement. compute_measures derives the gross and net areas from the
 * defined outline and its defects. prepare_polygon and prepare_circle check usability, carry the
 * shape into the working frame, move it so its bounds start at the origin, and shift the defects
 * by the same offset. Both prepare methods first discard any earlier preparation, so calling them
 * again leaves no stale shapes behind.
 */
#include "nesting/stock_any.h"

#include <cmath>
#include <cstddef>

#include "core/job/parameters_any.h"
#include "core/results/solution_any.h"
#include "nesting/outline_checks.h"
#include "nesting/start_transform.h"

void t_stock_any::release()
{
    *this = t_stock_any();
}

void t_stock_any::clear_preparation()
{
    working_outline.reset();
    normalised_outline.reset();
    working_circle.reset();
    normalised_circle.reset();
    turned_defects.clear();
    normalised_defects.clear();
}

bool t_stock_any::equals(const t_stock_any& other, double tolerance) const
{
    // Defects are compared in order, so the same defects listed in another order make the sheets
    // unequal.
    if (kind != other.kind || defects.size() != other.defects.size())
        return false;
    // Circle sheets compare only their circles, and every other kind only its outline; a missing
    // shape on either side means unequal.
    if (kind == kind_circle) {
        if (!circle || !other.circle || !circle->equals_within(*other.circle, tolerance))
            return false;
    } else if (!outline || !other.outline || !outline->equals_within(*other.outline, tolerance)) {
        return false;
    }
    for (std::size_t d = 0; d < defects.size(); ++d)
        if (!defects[d].equals_within(other.defects[d], tolerance))
            return false;
    return true;
}

void t_stock_any::prepare_defects(const t_parameters_any& parameters, double dx, double dy)
{
    // Defects get the same start transform as the outline, so they stay in place on the sheet.
    turn_holes_into_working_frame(defects, turned_defects, parameters);
    normalised_defects.resize(defects.size());
    for (std::size_t d = 0; d < defects.size(); ++d) {
        turned_defects[d].shape.compute_bounds();
        normalised_defects[d] = turned_defects[d];
        // Only polygon defects are reoriented counter-clockwise.
        if (normalised_defects[d].shape.polygon)
            normalised_defects[d].shape.polygon->make_counter_clockwise(parameters.precision);
        normalised_defects[d].shape.translate(dx, dy);
    }
}

void t_stock_any::prepare_polygon(const t_parameters_any& parameters)
{
    clear_preparation();
    // A non-polygon kind or a missing outline also counts as unusable, leaving every prepared
    // member empty.
    usable = kind == kind_polygon && outline && polygon_is_usable(*outline, parameters.precision);
    if (!usable)
        return;
    outline->compute_bounds();
    working_outline = std::make_unique<t_my_polygon>(*outline);
    apply_start_transform(*working_outline, parameters.starting_corner, parameters.starting_direction);
    working_outline->compute_bounds();

    normalised_outline = std::make_unique<TOffsetPolygon>();
    normalised_outline->assign_polygon(*working_outline);
    normalised_outline->make_counter_clockwise(parameters.precision);
    normalised_outline->compute_bounds();
    // Example: working bounds from (-50, 10) to (150, 60) are shifted by (50, -10), and the box
    // becomes (0, 0) to (200, 50).
    const t_real_point low = normalised_outline->bounds.min_corner;
    normalised_outline->translate(-low.x, -low.y);
    t_bounding_box& box = normalised_outline->bounds;
    // The box is rewritten from the pre-shift bounds as extents from the origin.
    box.max_corner.set(box.max_corner.x - box.min_corner.x, box.max_corner.y - box.min_corner.y);
    box.min_corner.set(0, 0);
    box.recompute_size();

    prepare_defects(parameters, -low.x, -low.y);
}

void t_stock_any::prepare_circle(const t_parameters_any& parameters)
{
    clear_preparation();
    usable = kind == kind_circle && circle && circle_is_usable(*circle, parameters.precision);
    if (!usable)
        return;
    circle->compute_bounds();
    working_circle = std::make_unique<t_my_circle>(*circle);
    apply_start_transform(*working_circle, parameters.starting_corner, parameters.starting_direction);
    working_circle->compute_bounds();

    // What the margin leaves must still be a circle.
    t_my_circle reduced(*working_circle);
    // Example: radius 100 with margin 5 leaves 95; a margin at or above the radius leaves no
    // usable circle, and the sheet is then marked unusable.
    reduced.radius -= edge_margin;
    if (!circle_is_usable(reduced, parameters.precision)) {
        usable = false;
        working_circle.reset();
        return;
    }
    normalised_circle = std::make_unique<TOffsetCircle>();
    normalised_circle->assign(reduced);
    normalised_circle->compute_bounds();
    const t_real_point low = normalised_circle->bounds.min_corner;
    normalised_circle->translate(-low.x, -low.y);
    // The defects follow the reduced circle's offset, so they keep their place relative to it.
    prepare_defects(parameters, -low.x, -low.y);
    normalised_circle->bounds.min_corner.set(0, 0);
    normalised_circle->bounds.recompute_size();
}

void t_stock_any::compute_measures()
{
    if (kind == kind_circle && circle) {
        circle->compute_area();
        circle->compute_bounds();
        gross_area = circle->area;
    } else if (kind == kind_polygon && outline) {
        outline->compute_area();
        outline->compute_bounds();
        gross_area = outline->area;
    } else {
        // With no usable shape, the net area starts at 0 and still loses the defects' areas.
        gross_area = 0;
    }
    // Each defect's absolute area is subtracted. Example: gross 1000 with defects of 100 and 50
    // gives 850; overlapping or oversized defects can drive the net area below 0.
    net_area = std::fabs(gross_area);
    for (t_hole_any& defect : defects) {
        defect.shape.compute_area();
        defect.shape.compute_bounds();
        net_area -= std::fabs(outline_area(defect.shape));
    }
}
