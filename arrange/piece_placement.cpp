// Laying a piece into a free rectangle of a guillotine layout: the fit test,
// the placement into one corner with its placement cuts and trim strips, and
// the strip rule that multi-stage layouts add to the fit test.

#include <cstdlib>
#include <utility>

#include "arrange/manual_arrange_2d.h"
#include "optim2d/part_fits_in_waste.h"

namespace {

bool contains_point(const t_waste_2d_int& r, int x, int y)
{
    return r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2;
}

// Midpoint in integer division rounding toward zero, without wrapping.
int midpoint(int a, int b) { return static_cast<int>((int64_t(a) + b) / 2); }

}  // namespace

void t_manual_arrange_2d::settle_maximal_cut_length()
{
    if (params.maximal_cut_length == 0)
        params.maximal_cut_length = max_int(sheet_record.length, sheet_record.width);
}

uint8_t t_manual_arrange_2d::chosen_cut_type(const t_waste_2d_int& r, uint8_t requested) const
{
    if (editing_mode == mode_multi_stage) {
        if (params.first_direction == 0)
            return r.x1 == 0 ? cut_choose : cut_horizontal;
        return r.y1 == 0 ? cut_horizontal : cut_choose;
    }
    if (editing_mode == mode_guillotine && requested == cut_choose)
        return r.length < r.width ? cut_horizontal : cut_vertical;
    return requested;
}

bool t_manual_arrange_2d::admitted_in_mode_2(const t_waste_2d_int& r, int length, int width) const
{
    if (!is_bounded_by_strip_cuts(r))
        return false;
    if (!params.only_same_size_in_a_strip)
        return true;
    if (params.first_direction == 0)
        return r.x1 == 0 || int64_t(r.width) - width <= params.size_tolerance;
    return r.y1 == 0 || int64_t(r.length) - length <= params.size_tolerance;
}

// The optimiser's fit test reserves at the right and bottom sheet edges only
// the bare trim, while a piece laid against a trimmed edge is set back by the
// trim allowance (at least trim and kerf); a piece that the allowance would
// push out of its rectangle onto a neighbour, or into the trim of the
// opposite edge, does not fit.
bool t_manual_arrange_2d::fits_in_corner(const t_waste_2d_int& r, int x, int y, int length, int width) const
{
    t_part_2d_int part;
    part.length = length;
    part.width = width;
    if (!part_fits_in_waste(part, r, 0, sheet_record, params))
        return false;
    const int64_t top = allowance(r.y1 == 0 ? sheet_record.trims.top : 0, params.minimal_break_width);
    const int64_t left = allowance(r.x1 == 0 ? sheet_record.trims.left : 0, params.minimal_break_length);
    const int64_t bottom = allowance(r.y2 == sheet_record.width ? sheet_record.trims.bottom : 0,
                                     params.minimal_break_width);
    const int64_t right = allowance(r.x2 == sheet_record.length ? sheet_record.trims.right : 0,
                                    params.minimal_break_length);
    const bool low_x = x < midpoint(r.x1, r.x2);
    const bool low_y = y < midpoint(r.y1, r.y2);
    const int64_t x1 = low_x ? r.x1 + left : r.x2 - right - length;
    const int64_t y1 = low_y ? r.y1 + top : r.y2 - bottom - width;
    // Nor may the piece reach into the allowance of the trim it does not lie
    // against: only there can the trim cut be made, and a piece ending on a
    // bare trim narrower than the kerf would keep an uncut margin that no
    // record holds, so deleting it could not give the area back.
    if (!(x1 >= r.x1 + left && x1 + length <= r.x2 - right && y1 >= r.y1 + top && y1 + width <= r.y2 - bottom))
        return false;
    // The optimiser's test lays the piece at the low edges and counts a
    // high-edge trim into the remainder; laid against that trim instead, the
    // piece may leave on the other side a remainder wider than a kerf but
    // narrower than a kerf plus the minimal break. It would get no cut and
    // belong to no record, so such a corner is refused.
    auto thin_rest = [&](int64_t extent, int64_t piece, int64_t near_allowance, int64_t far_trim,
                         int64_t minimal_break) {
        const int64_t rest = extent - near_allowance - piece;
        return far_trim == 0 && rest > params.kerf && rest < params.kerf + minimal_break;
    };
    const int64_t far_x_trim = low_x ? (r.x2 == sheet_record.length ? sheet_record.trims.right : 0)
                                     : (r.x1 == 0 ? sheet_record.trims.left : 0);
    const int64_t far_y_trim = low_y ? (r.y2 == sheet_record.width ? sheet_record.trims.bottom : 0)
                                     : (r.y1 == 0 ? sheet_record.trims.top : 0);
    return !thin_rest(r.length, length, low_x ? left : right, far_x_trim, params.minimal_break_length) &&
           !thin_rest(r.width, width, low_y ? top : bottom, far_y_trim, params.minimal_break_width);
}

t_piece_2d_int t_manual_arrange_2d::append_piece(int x1, int y1, int length, int width, uint8_t rotated,
                                                int part_id)
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    t_piece_2d_int piece;
    piece.x1 = x1;
    piece.y1 = y1;
    piece.x2 = x1 + length;
    piece.y2 = y1 + width;
    piece.length = length;
    piece.width = width;
    piece.rotated = rotated;
    piece.part_index = s.piece_count;
    piece.part_id = static_cast<uint32_t>(part_id);
    s.pieces.resize(static_cast<size_t>(s.piece_count));
    s.pieces.push_back(piece);
    s.piece_count += 1;
    return piece;
}

// The requested rectangle: its corners exchanged when both pairs are
// reversed; a zero maximal cut length becomes the longer sheet side.
void t_manual_arrange_2d::normalise_request(int& x1, int& y1, int& x2, int& y2)
{
    settle_maximal_cut_length();
    if (x2 < x1 && y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
}

void t_manual_arrange_2d::piece_fits_at(int x1, int y1, int x2, int y2, uint8_t cut_type, uint8_t& ok)
{
    ok = 0;
    if (!sheet_layout)
        return;
    normalise_request(x1, y1, x2, y2);
    if (editing_mode == mode_nested)
        return;
    const int length = std::abs(x2 - x1);
    const int width = std::abs(y2 - y1);
    const t_solution_single_sheet_2d_int& s = *sheet_layout;
    const t_waste_2d_int* found = nullptr;
    for (int w = 0; w < s.waste_count && !found; ++w) {
        const t_waste_2d_int& r = s.wastes[static_cast<size_t>(w)];
        if (!contains_point(r, x1, y1) || !fits_in_corner(r, x1, y1, length, width))
            continue;
        if (editing_mode == mode_multi_stage && !admitted_in_mode_2(r, length, width))
            continue;
        found = &r;
    }
    if (!found)
        return;
    const uint8_t type = chosen_cut_type(*found, cut_type);
    const int limit = params.maximal_cut_length;
    if (type == cut_horizontal && (limit < found->length || limit < width))
        return;
    if (type == cut_vertical && (limit < found->width || limit < length))
        return;
    ok = 1;
}

bool t_manual_arrange_2d::cut_beside_piece_needed(int p, int w, int trim_low, int trim_high,
                                                  bool piece_at_high_end, int axis) const
{
    const int minimal_break = axis == 1 ? params.minimal_break_width : params.minimal_break_length;
    const int64_t near = piece_at_high_end ? trim_high : trim_low;
    const int64_t far = piece_at_high_end ? trim_low : trim_high;
    const int64_t k = params.kerf;
    const int64_t mb = minimal_break;
    // What lies beside the piece once the trims' allowances are off (an
    // edge without a trim has none).
    const int64_t rest = int64_t(w) - allowance(static_cast<int>(near), minimal_break) -
                         allowance(static_cast<int>(far), minimal_break) - p;
    // A remainder of exactly one kerf plus the minimal break passes the fit
    // test as a usable strip, so it gets its cut too: left uncut it would
    // belong to no record, and a piece laid beside it would end closer to
    // this one than the kerf.
    if (far == 0)
        return 0 < rest && (rest >= k + mb || rest <= k);
    // The far trim's cut lies one allowance from the edge, which is more
    // than the bare trim when the trim is narrower than a kerf plus the
    // minimal break; a piece reaching that cut has nothing left to part off,
    // and a cut of its own would lie on the trim cut.
    return rest > 0;
}

bool t_manual_arrange_2d::is_bounded_by_strip_cuts(const t_waste_2d_int& r) const
{
    if (!sheet_layout)
        return false;
    // Strips along x when the first-stage cuts are horizontal; the other
    // direction is the same rule with the axes exchanged.
    const bool along_x = params.first_direction == 0;
    const int low = along_x ? r.y1 : r.x1;
    const int high = along_x ? r.y2 : r.x2;
    const int sheet_across = along_x ? sheet_record.width : sheet_record.length;
    const int sheet_along = along_x ? sheet_record.length : sheet_record.width;
    const int trim_start = along_x ? sheet_record.trims.left : sheet_record.trims.top;
    const int trim_end = along_x ? sheet_record.trims.right : sheet_record.trims.bottom;
    const int minimal_break = along_x ? params.minimal_break_length : params.minimal_break_width;
    bool low_bounded = low == 0;
    bool high_bounded = high == sheet_across;
    for (int c = 0; c < sheet_layout->cut_count; ++c) {
        const t_cutline_2d_int& cut = sheet_layout->cuts[static_cast<size_t>(c)];
        if (is_cut_horizontal(cut) != along_x)
            continue;
        const int start = along_x ? cut.x1 : cut.y1;
        const int end = along_x ? cut.x2 : cut.y2;
        const int line = along_x ? cut.y1 : cut.x1;
        const bool from_start = start == 0 || (trim_start != 0 && start == allowance(trim_start, minimal_break));
        const bool to_end = end == sheet_along ||
                            (trim_end != 0 && int64_t(end) == int64_t(sheet_along) - allowance(trim_end, minimal_break));
        if (!from_start || !to_end)
            continue;
        if (int64_t(line) + cut.thickness == low)
            low_bounded = true;
        else if (line == high)
            high_bounded = true;
    }
    return low_bounded && high_bounded;
}

// A placement cut lies on the piece's far side. Beside a remainder thinner
// than the kerf a cut of the kerf would reach out of the rectangle: off the
// sheet at a sheet edge, onto a neighbouring free rectangle elsewhere. The
// saw then takes only the remainder, so the band ends at the rectangle's
// edge and the rectangle beyond it is empty.
int t_manual_arrange_2d::placement_cut(bool horizontal, const t_piece_2d_int& piece, bool piece_at_low_side,
                                       int from, int to, int region_low, int region_high, int& new_waste)
{
    const int k = params.kerf;
    const int piece_low = horizontal ? piece.y1 : piece.x1;
    const int piece_high = horizontal ? piece.y2 : piece.x2;
    int line = piece_at_low_side ? piece_high : piece_low - k;
    int thickness = k;
    if (piece_at_low_side && int64_t(line) + k > region_high)
        thickness = region_high - line;
    if (!piece_at_low_side && line < region_low) {
        line = region_low;
        thickness = piece_low - region_low;
    }
    t_waste_2d_int beyond;
    const int beyond_low = piece_at_low_side ? line + thickness : region_low;
    const int beyond_high = piece_at_low_side ? region_high : line;
    int cut;
    if (horizontal) {
        cut = append_cut(from, line, to, line, thickness);
        beyond.x1 = from;
        beyond.x2 = to;
        beyond.y1 = beyond_low;
        beyond.y2 = beyond_high;
    } else {
        cut = append_cut(line, from, line, to, thickness);
        beyond.y1 = from;
        beyond.y2 = to;
        beyond.x1 = beyond_low;
        beyond.x2 = beyond_high;
    }
    set_edge_trims(beyond);
    new_waste = append_waste(beyond);
    return cut;
}

void t_manual_arrange_2d::place_piece(int x1, int y1, int x2, int y2, uint8_t rotated, uint8_t cut_type,
                                      int part_id, int& used_waste, int& first_waste, int& second_waste,
                                      int& first_cut, int& second_cut, uint8_t& ok)
{
    used_waste = first_waste = second_waste = first_cut = second_cut = -1;
    ok = 0;
    if (!sheet_layout)
        return;
    normalise_request(x1, y1, x2, y2);
    const int L = std::abs(x2 - x1);
    const int H = std::abs(y2 - y1);
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    int used = -1;
    for (int w = 0; w < s.waste_count && used < 0; ++w) {
        const t_waste_2d_int& r = s.wastes[static_cast<size_t>(w)];
        if (contains_point(r, x1, y1) && fits_in_corner(r, x1, y1, L, H))
            used = w;
    }
    if (used < 0) {
        notify();
        return;
    }
    const t_waste_2d_int R = s.wastes[static_cast<size_t>(used)];
    uint8_t type = cut_type;
    if (type == cut_choose)
        type = R.length < R.width ? cut_horizontal : cut_vertical;
    const int limit = params.maximal_cut_length;
    if ((type == cut_horizontal && (limit < R.length || limit < H)) ||
        (type != cut_horizontal && (limit < R.width || limit < L))) {
        notify();
        return;
    }

    const int k = params.kerf;
    const int W = sheet_record.width;
    const int SL = sheet_record.length;
    const int tT = R.y1 == 0 ? sheet_record.trims.top : 0;
    const int tL = R.x1 == 0 ? sheet_record.trims.left : 0;
    const int tB = R.y2 == W ? sheet_record.trims.bottom : 0;
    const int tR = R.x2 == SL ? sheet_record.trims.right : 0;
    const int aT = allowance(tT, params.minimal_break_width);
    const int aB = allowance(tB, params.minimal_break_width);
    const int aL = allowance(tL, params.minimal_break_length);
    const int aR = allowance(tR, params.minimal_break_length);
    const bool xlow = x1 < midpoint(R.x1, R.x2);
    const bool ylow = y1 < midpoint(R.y1, R.y2);
    const int corner = xlow ? (ylow ? 0 : 3) : (ylow ? 1 : 2);

    const t_piece_2d_int piece = append_piece(xlow ? R.x1 + aL : R.x2 - aR - L, ylow ? R.y1 + aT : R.y2 - aB - H,
                                              L, H, rotated, part_id);

    const bool need_y = cut_beside_piece_needed(H, R.width, tT, tB, !ylow, 1);
    const bool need_x = cut_beside_piece_needed(L, R.length, tL, tR, !xlow, 2);
    // The piece's row (y range from R's edge on the piece's side to the
    // piece's far edge) and column (the same in x).
    const int row_y1 = ylow ? R.y1 : piece.y1;
    const int row_y2 = ylow ? piece.y2 : R.y2;
    const int column_x1 = xlow ? R.x1 : piece.x1;
    const int column_x2 = xlow ? piece.x2 : R.x2;

    auto horizontal_cut = [&](int from_x, int to_x) {
        int made = -1;
        const int cut = placement_cut(true, piece, ylow, from_x, to_x, R.y1, R.y2, made);
        return std::make_pair(cut, made);
    };
    auto vertical_cut = [&](int from_y, int to_y) {
        int made = -1;
        const int cut = placement_cut(false, piece, xlow, from_y, to_y, R.x1, R.x2, made);
        return std::make_pair(cut, made);
    };

    // Whether the far trim strip across each axis will be made: then its
    // trim cut, one allowance from the edge, takes the material beyond the
    // piece, and a second placement cut spans only the piece's row or column
    // even when the first was not made (reaching to the bare trim would run
    // into that trim cut's band).
    const bool fills_x = int64_t(aL) + L + aR == R.length;
    const bool fills_y = int64_t(aT) + H + aB == R.width;
    const bool far_x_strip = fills_x && (xlow ? tR : tL) > 0;
    const bool far_y_strip = fills_y && (ylow ? tB : tT) > 0;
    if (type == cut_horizontal) {
        if (need_y)
            std::tie(first_cut, first_waste) = horizontal_cut(R.x1, R.x2);
        if (need_x) {
            int from = row_y1;
            int to = row_y2;
            if (first_cut < 0 && !far_y_strip) {
                switch (corner) {
                case 0: from = R.y1; to = R.y2 - tB; break;
                case 1: from = R.y1; to = piece.y2; break;
                case 2: from = R.y1 + tT; to = R.y2; break;
                default: from = piece.y1; to = R.y2; break;
                }
            }
            std::tie(second_cut, second_waste) = vertical_cut(from, to);
        }
    } else {
        if (need_x)
            std::tie(first_cut, first_waste) = vertical_cut(R.y1, R.y2);
        if (need_y) {
            int from = column_x1;
            int to = column_x2;
            if (first_cut < 0 && !far_x_strip) {
                from = xlow ? R.x1 : R.x1 + tL;
                to = xlow ? R.x2 - tR : R.x2;
            }
            std::tie(second_cut, second_waste) = horizontal_cut(from, to);
        }
    }

    // Trim strips: always at the piece's near edges, at a far edge only when
    // the piece fills the rectangle up to that edge's allowance. A strip along
    // x spans the piece's row; one along y spans the piece itself at a near
    // edge and, at a far edge, the piece's column (vertical cut first) or the
    // whole rectangle (horizontal cut first).
    auto trim_strip = [&](int sx1, int sy1, int sx2, int sy2, int cx1, int cy1, int cx2, int cy2) {
        append_trim_strip(R, sx1, sy1, sx2, sy2);
        append_cut(cx1, cy1, cx2, cy2, k);
    };
    auto x_strip_span = [&](bool near, int& from, int& to) {
        from = near || type == cut_horizontal ? row_y1 : R.y1;
        to = near || type == cut_horizontal ? row_y2 : R.y2;
    };
    auto y_strip_span = [&](bool near, int& from, int& to) {
        from = near ? piece.x1 : (type == cut_horizontal ? R.x1 : column_x1);
        to = near ? piece.x2 : (type == cut_horizontal ? R.x2 : column_x2);
    };
    int from = 0;
    int to = 0;
    if (tL > 0 && (xlow || fills_x)) {
        x_strip_span(xlow, from, to);
        const int line = R.x1 + aL - k;
        trim_strip(R.x1, from, line, to, line, from, line, to);
    }
    if (tT > 0 && (ylow || fills_y)) {
        y_strip_span(ylow, from, to);
        const int line = R.y1 + aT - k;
        trim_strip(from, R.y1, to, line, from, line, to, line);
    }
    if (tR > 0 && (!xlow || fills_x)) {
        x_strip_span(!xlow, from, to);
        const int line = R.x2 - aR;
        trim_strip(line + k, from, R.x2, to, line, from, line, to);
    }
    if (tB > 0 && (!ylow || fills_y)) {
        y_strip_span(!ylow, from, to);
        const int line = R.y2 - aB;
        trim_strip(from, line + k, to, R.y2, from, line, to, line);
    }

    remove_waste_record(used);
    if (first_waste > used)
        first_waste -= 1;
    if (second_waste > used)
        second_waste -= 1;
    used_waste = used;
    s.placed_area += double(L) * double(H);
    ok = 1;
    clean_up_cuts();
    notify();
}
