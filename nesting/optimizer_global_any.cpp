/*
 * Derives the placement-frame flags from the starting corner and direction, clears the orders and
 * prepared data, and gives the preparation its stop check, which releases everything and marks the
 * run idle once stop_flag is set.
 */
#include "nesting/optimizer_global_any.h"

#include "nesting/start_transform.h"

void t_optimizer_global_any::set_transform_flags()
{
    const int corner = parameters.starting_corner;
    const int direction = parameters.starting_direction;
    mirrored_frame = start_transform_mirrors(corner, direction) ? 1 : 0;
    // Only direction 1 swaps the axes; any other value leaves them unswapped.
    swapped_axes = direction == 1 ? 1 : 0;
}

void t_optimizer_global_any::free_orders()
{
    sheet_order.clear();
    part_order.clear();
    part_area_order.clear();
}

void t_optimizer_global_any::release()
{
    parts.clear();
    sheets.clear();
    offset_outline_grids.clear();
    plain_outline_grids.clear();
    sheet_grids.clear();
    best_solution.clear();
}

void t_optimizer_global_any::reset_state()
{
    stop_flag = run_flag_set;
    idle_flag = run_flag_set;
    x_scale = 1.0;
    free_orders();
    mirrored_frame = 0;
    swapped_axes = 0;
    part_variant_count = 0;
}

bool t_optimizer_global_any::stop_check()
{
    if (stop_flag.load() == 0)
        return false;
    // abandon_preparation answers false, so the comma operator makes stop_check answer true after
    // releasing.
    return abandon_preparation(), true;
}

bool t_optimizer_global_any::abandon_preparation()
{
    free_orders();
    release();
    part_variant_count = 0;
    idle_flag = run_flag_set;
    // Answering false lets a preparation phase return this call as its own failure.
    return false;
}
