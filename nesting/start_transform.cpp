/*
 * Tells whether the start transform includes a reflection, and builds working-frame copies of
 * holes with that transform applied.
 */
#include "nesting/start_transform.h"

#include <cstddef>

#include "core/geometry/hole_any.h"
#include "core/job/parameters_any.h"

bool start_transform_mirrors(int starting_corner, int starting_direction)
{
    if (starting_corner < 0 || starting_corner > 3)
        return false;
    // Direction 0 mirrors at corners 1 and 3, and direction 1 at corners 0 and 2, matching the
    // mirror calls in apply_start_transform.
    if (starting_direction == 0)
        return starting_corner == 1 || starting_corner == 3;
    if (starting_direction == 1)
        return starting_corner == 0 || starting_corner == 2;
    return false;
}

void turn_holes_into_working_frame(std::vector<t_hole_any>& holes, std::vector<t_hole_any>& turned,
                                   const t_parameters_any& parameters)
{
    turned.resize(holes.size());
    for (std::size_t h = 0; h < holes.size(); ++h) {
        // The arc radii are refreshed on the originals before copying, so both vectors carry them.
        if (holes[h].shape.polygon)
            holes[h].shape.polygon->recompute_arc_radii(parameters.precision);
        turned[h] = holes[h];
        apply_start_transform(turned[h], parameters.starting_corner, parameters.starting_direction);
    }
}
