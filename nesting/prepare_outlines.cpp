/*
 * The first preparation stage. It recomputes the arcs of part and sheet outlines and of hole and
 * defect shapes at the run's precision, and only then computes measures. It then sets the sheet
 * order and sorts the part orders. With both parts and sheets present, it assigns group ids and
 * sizes and resets the best solution.
 */
#include "nesting/optimizer_global_any.h"

namespace {

void recompute_hole_arcs(std::vector<t_hole_any>& holes, double tolerance)
{
    // Holes whose shape has no polygon are skipped.
    for (t_hole_any& hole : holes)
        if (hole.shape.polygon)
            hole.shape.polygon->recompute_arcs(tolerance);
}

}  // namespace

bool t_optimizer_global_any::prepare_outlines(t_poll_function poll)
{
    const double tolerance = parameters.precision;
    for (t_part_any& part : parts.parts) {
        if (part.outline)
            part.outline->recompute_arcs(tolerance);
        recompute_hole_arcs(part.holes, tolerance);
    }
    for (t_stock_any& sheet : sheets.items) {
        if (sheet.outline)
            sheet.outline->recompute_arcs(tolerance);
        recompute_hole_arcs(sheet.defects, tolerance);
    }
    for (t_part_any& part : parts.parts)
        part.compute_measures();
    for (t_stock_any& sheet : sheets.items)
        sheet.compute_measures();

    sheets.init_order(sheet_order);
    // part_order, by bounds area, is the order that grouping and the later grids follow.
    parts.sort_orders(part_area_order, part_order, tolerance);

    // With no sheets or no parts, nothing is grouped, the best solution is untouched, and no poll
    // happens.
    if (sheets.count() > 0 && parts.count() > 0) {
        parts.assign_group_ids(part_order, tolerance);
        best_solution.sheet_count = sheets.count();
        best_solution.part_count = parts.count();
        best_solution.reset();
        sheets.assign_group_ids(sheet_order, tolerance);
        call_poll(poll);
        if (stop_check())
            return false;
    }
    return true;
}
