// Trims added to a layout that the optimiser made on the usable area of a
// sheet (the sheet less its trims): the trims become the first cuts.

#include "core/results/solution_fractional_2d.h"

#include <array>
#include <utility>

namespace {

struct t_trim_strip {
    bool present = false;
    t_rect_fractional strip;
    // The kerf of the trim's cut: the blade, or the whole trim when the trim
    // is narrower than the blade.
    fractional_double kerf;
    t_cut_fractional cut;
    t_cut_fractional relative_cut;
    bool first_pair = false;
    fractional_double cut_length;
};

// The corners of a strip (a rectangle) or the end points of a cut line.
template <typename R>
void set_corners(R& record, const fractional_double& x1, const fractional_double& y1, const fractional_double& x2,
                 const fractional_double& y2)
{
    record.top_x = x1;
    record.top_y = y1;
    record.bottom_x = x2;
    record.bottom_y = y2;
}

// A trim narrower than the blade is cut from the sheet's edge in one cut as
// wide as the trim (the rule the optimiser follows for its strips), so the
// strip is empty and no cut lies outside the sheet.
fractional_double kerf_of(const fractional_double& trim, const fractional_double& blade)
{
    return trim < blade ? trim : blade;
}

} // namespace

void t_solution_fractional_2d::add_trims(const t_trim_rect_fractional& trims, const fractional_double& blade)
{
    const fractional_double& t = trims.top_thick;
    const fractional_double& l = trims.left_thick;
    const fractional_double& b = trims.bottom_thick;
    const fractional_double& r = trims.right_thick;
    const fractional_double& k = blade;
    const fractional_double zero;

    sheet.width += b + t;
    sheet.length += r + l;
    const fractional_double L = sheet.length;
    const fractional_double W = sheet.width;
    // The corners span the whole sheet, as a reader of the saved sheet
    // would set them.
    sheet.top_x = fractional_double();
    sheet.top_y = fractional_double();
    sheet.bottom_x = L;
    sheet.bottom_y = W;
    sheet.trim.assign(trims);

    const bool has_top = t > 1e-6;
    const bool has_left = l > 1e-6;
    const bool has_bottom = b > 1e-6;
    const bool has_right = r > 1e-6;
    num_trims = int(has_top) + int(has_left) + int(has_bottom) + int(has_right);
    const int side = (has_left || has_right) ? 1 : 0;
    const int ends = (has_top || has_bottom) ? 1 : 0;

    for (t_piece_fractional_2d& piece : pieces)
        piece.move_by(l, t);
    for (t_waste_fractional_2d& waste : wastes)
        waste.move_by(l, t);
    for (t_cut_fractional& cut : cuts)
        cut.move_by(l, t);
    for (t_cut_fractional& cut : cuts_relative)
        cut.move_by(l, t);

    // The trims across the shorter side are cut first over the whole sheet;
    // the other two lie between them.
    t_trim_strip left, right, top, bottom;
    left.present = has_left;
    right.present = has_right;
    top.present = has_top;
    bottom.present = has_bottom;
    left.kerf = kerf_of(l, k);
    right.kerf = kerf_of(r, k);
    top.kerf = kerf_of(t, k);
    bottom.kerf = kerf_of(b, k);
    const fractional_double near_x = l - left.kerf;
    const fractional_double near_y = t - top.kerf;
    const fractional_double far_x = L - r;
    const fractional_double far_y = W - b;
    const bool landscape = L >= W;
    std::array<t_trim_strip*, 4> order = {&left, &right, &top, &bottom};
    if (landscape) {
        set_corners(left.strip, zero, zero, near_x, W);
        set_corners(right.strip, far_x + right.kerf, zero, L, W);
        set_corners(top.strip, l, zero, far_x, near_y);
        set_corners(bottom.strip, l, far_y + bottom.kerf, far_x, W);
        set_corners(left.cut, near_x, zero, near_x, W);
        set_corners(right.cut, far_x, zero, far_x, W);
        set_corners(top.cut, l, near_y, far_x, near_y);
        set_corners(bottom.cut, l, far_y, far_x, far_y);
        left.cut_length = right.cut_length = W;
        top.cut_length = bottom.cut_length = far_x - l;
    } else {
        order = {&top, &bottom, &left, &right};
        set_corners(top.strip, zero, zero, L, near_y);
        set_corners(bottom.strip, zero, far_y + bottom.kerf, L, W);
        set_corners(left.strip, zero, t, near_x, far_y);
        set_corners(right.strip, far_x + right.kerf, t, L, far_y);
        set_corners(top.cut, zero, near_y, L, near_y);
        set_corners(bottom.cut, zero, far_y, L, far_y);
        set_corners(left.cut, near_x, t, near_x, far_y);
        set_corners(right.cut, far_x, t, far_x, far_y);
        top.cut_length = bottom.cut_length = L;
        left.cut_length = right.cut_length = far_y - t;
    }
    order[0]->first_pair = order[1]->first_pair = true;
    // In the relative form the far trim cuts are measured from the near trims.
    left.relative_cut = left.cut;
    top.relative_cut = top.cut;
    right.relative_cut = right.cut;
    right.relative_cut.top_x -= l;
    right.relative_cut.bottom_x -= l;
    bottom.relative_cut = bottom.cut;
    bottom.relative_cut.top_y -= t;
    bottom.relative_cut.bottom_y -= t;

    insert_room_for_trim_wastes(num_trims);
    insert_room_for_trim_cuts(num_trims, side + ends);

    int slot = 0;
    bool first_pair_cut = false;
    for (const t_trim_strip* strip : order) {
        const t_trim_strip& trim = *strip;
        if (!trim.present)
            continue;
        t_waste_fractional_2d& waste = wastes[static_cast<std::size_t>(slot)];
        static_cast<t_rect_fractional&>(waste) = trim.strip;
        waste.length = waste.bottom_x - waste.top_x;
        waste.width = waste.bottom_y - waste.top_y;
        waste.is_trim = 1;

        const int level = trim.first_pair ? 0 : (first_pair_cut ? 1 : 0);
        for (auto [list, line] : {std::pair{&cuts, &trim.cut}, std::pair{&cuts_relative, &trim.relative_cut}}) {
            t_cut_fractional& cut = (*list)[static_cast<std::size_t>(slot)];
            cut = *line;
            cut.thickness = trim.kerf;
            cut.level = level;
        }
        cut_length += trim.cut_length;
        first_pair_cut = first_pair_cut || trim.first_pair;
        ++slot;
    }
}
