#pragma once

#include <vector>

#include "core/geometry/real_point.h"

class t_hole_any;
class t_parameters_any;

// Placement always starts in one corner of the sheet and runs in one
// direction. The sheet and every part are carried into that working frame
// by a turn and/or a mirror about the origin, chosen by the settings'
// starting_corner (0 to 3) and starting_direction (0 or 1); results are
// carried back by turn_back_to_sheet_frame. Codes outside those ranges
// leave shapes as they are.

// Whether the carrying transform contains a reflection. Orientation angles
// are negated in such a frame, so that after turning back a part keeps the
// physical sense of its rotation.
bool start_transform_mirrors(int starting_corner, int starting_direction);

// Carries a shape (polygon, circle, hole or anything with rotate, mirror_x
// and mirror_y) into the working frame.
template <typename Shape>
void apply_start_transform(Shape& shape, int starting_corner, int starting_direction)
{
    const t_real_point origin;
    if (starting_direction == 0) {
        switch (starting_corner) {
        case 1: shape.mirror_x(); break;
        case 2: shape.rotate(origin, 180); break;
        case 3: shape.mirror_y(); break;
        default: break;
        }
        return;
    }
    if (starting_direction != 1)
        return;
    switch (starting_corner) {
    case 0:
        shape.rotate(origin, 90);
        shape.mirror_x();
        break;
    case 1: shape.rotate(origin, -90); break;
    case 2:
        shape.rotate(origin, 90);
        shape.mirror_y();
        break;
    case 3: shape.rotate(origin, 90); break;
    default: break;
    }
}

// The working-frame copies of a part's holes or a sheet's defects: each
// given polygon first gets its arc radii re-derived from its centres.
void turn_holes_into_working_frame(std::vector<t_hole_any>& holes, std::vector<t_hole_any>& turned,
                                   const t_parameters_any& parameters);
