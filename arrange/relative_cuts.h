#pragma once
// The relative cuts of a multi-stage sheet after it was edited by hand. The
// optimiser measures each cut of such a layout from the cuts of the same
// direction before it in cutting order; an edit leaves those measurements
// describing a layout that no longer exists, so they are made again from
// the sheet's cuts as they are now.

#include <vector>

#include "optim2d/layout_records_2d_int.h"

// The cuts in guillotine cutting order over the sheet 0..length by
// 0..width (the choice of the optimiser's ordering: the topmost cut across
// the whole region, unless a cut down its whole height stands at its right
// end, else the leftmost cut down its whole height; the part before the cut
// first), each with its stage: a cut across the region gets the stage of
// the cuts that made the region when it runs their way, one more when it
// runs across them. The first stage runs horizontally when first_direction
// is even (the optimiser's strips alternate from there), vertically when
// it is odd. False, with ordered empty, when some cut is left over: the
// cuts cannot all be made in that order.
bool cuts_in_cutting_order(const std::vector<t_cutline_2d_int>& cuts, int length, int width, int first_direction,
                           std::vector<t_cutline_2d_int>& ordered);

// The relative cuts of the ordered cuts by the optimiser's rule; false,
// with relative empty, when the cuts cannot be put into cutting order.
bool relative_cuts_of_layout(const std::vector<t_cutline_2d_int>& cuts, int length, int width, int first_direction,
                             std::vector<t_cutline_2d_int>& relative);
