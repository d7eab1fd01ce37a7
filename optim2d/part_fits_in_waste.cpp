#include "optim2d/part_fits_in_waste.h"

#include <algorithm>
#include <cstdint>

namespace {

// Whether a piece of size `piece` fits along one axis of a free rectangle of
// size `space` with the given allowances at its near and far ends. All sums
// are taken in 64 bits so that extreme sizes cannot wrap.
bool fits_along(int64_t space, int64_t near_allowance, int64_t far_allowance, int64_t minimal_break, int64_t kerf,
                int64_t piece)
{
    const int64_t after_near = space - near_allowance;
    // Room for the piece and a leftover that is either nothing but the far
    // allowance or a usable strip of at least the minimal break.
    if (after_near - std::max(far_allowance, minimal_break + kerf) >= piece)
        return true;
    // The piece takes the rest up to one kerf at most.
    return after_near - far_allowance >= piece && piece + kerf >= after_near;
}

// Room taken at the top or left sheet edge. A trim there is taken off by a
// cut whose kerf lies on the trim's inner side, so a trim thinner than the
// kerf still costs a whole kerf; an edge without a trim needs no cut and
// costs nothing, so that a part as large as the usable sheet fits.
int64_t near_edge_allowance(int64_t trim, int64_t kerf)
{
    return trim > 0 ? std::max(trim, kerf) : 0;
}

}  // namespace

bool part_fits_in_waste(const t_part_2d_int& part, const t_waste_2d_int& free_rectangle, int orientation,
                        const t_stock_2d_int& sheet, const t_parameters_2d_int& parameters)
{
    if (part.length <= 0 || part.width <= 0 || sheet.length <= 0 || sheet.width <= 0)
        return false;
    const int64_t along_x = orientation == 0 ? part.length : part.width;
    const int64_t along_y = orientation == 0 ? part.width : part.length;
    const t_waste_2d_int& r = free_rectangle;
    if (r.length < along_x || r.width < along_y)
        return false;

    const int64_t kerf = parameters.kerf;
    const int64_t top = r.y1 == 0 ? near_edge_allowance(sheet.trims.top, kerf) : 0;
    const int64_t left = r.x1 == 0 ? near_edge_allowance(sheet.trims.left, kerf) : 0;
    const int64_t bottom = r.y2 == sheet.width ? sheet.trims.bottom : 0;
    const int64_t right = r.x2 == sheet.length ? sheet.trims.right : 0;

    return fits_along(r.length, left, right, parameters.minimal_break_length, kerf, along_x) &&
           fits_along(r.width, top, bottom, parameters.minimal_break_width, kerf, along_y);
}
