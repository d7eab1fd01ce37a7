// Laying a piece into a strip of a multi-stage layout: the trims across the
// first direction are cut first, then the placement cuts, then the trims
// along the piece.

#include <cstdlib>
#include <utility>

#include "arrange/manual_arrange_2d.h"
#include "optim2d/layout_record_helpers.h"
#include "optim2d/part_fits_in_waste.h"

// Lays the piece into the first free rectangle that holds the first corner, is bounded by full
// strip cuts and passes the fit test. It cuts the trims across the first direction, sets the piece
// in the corner nearest the first corner, makes up to two placement cuts and the trims along the
// piece, then drops the used record. On refusal, ok stays false and every index output stays -1.
void t_manual_arrange_2d::place_piece_multi_stage(int x1, int y1, int x2, int y2, uint8_t rotated, int part_id,
                                                  bool& ok, int& used_waste, int& first_waste, int& second_waste,
                                                  int& first_cut, int& second_cut)
{
    ok = false;
    // Minus one marks a cut or a new record that was not made.
    used_waste = first_waste = second_waste = first_cut = second_cut = -1;
    // Without a sheet the call returns before refuse, so no clean-up or notification happens.
    if (!sheet_layout)
        return;
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    if (x2 < x1 && y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // A rectangle given with only one pair of corners reversed still has
    // its size; the area added below must not turn negative.
    const int pw = std::abs(x2 - x1);
    const int ph = std::abs(y2 - y1);
    t_part_2d_int part;
    part.length = pw;
    part.width = ph;

    // A refusal still runs the cut clean-up and the notification that a success ends with.
    auto refuse = [&]() {
        clean_up_cuts();
        notify();
    };
    int used = -1;
    for (int w = 0; w < s.waste_count && used < 0; ++w) {
        const t_waste_2d_int& r = s.wastes[static_cast<size_t>(w)];
        if (!is_bounded_by_strip_cuts(r) || !(r.x1 <= x1 && x1 <= r.x2 && r.y1 <= y1 && y1 <= r.y2) ||
            !part_fits_in_waste(part, r, 0, sheet_record, params))
            continue;
        if (params.only_same_size_in_a_strip) {
            // With strips along x, a rectangle at the left sheet edge always passes; elsewhere its
            // width may exceed the piece height by at most the tolerance, e.g. width 600 with
            // tolerance 10 admits ph 590 but not 589.
            const bool same = params.first_direction == 0 ? r.x1 == 0 || int64_t(r.width) - ph <= params.size_tolerance
                                                          : r.y1 == 0 || int64_t(r.length) - pw <= params.size_tolerance;
            if (!same)
                continue;
        }
        used = w;
    }
    if (used < 0)
        return refuse();
    // Kept by value, because the record list is changed and may be restored below.
    const t_waste_2d_int chosen = s.wastes[static_cast<size_t>(used)];
    const bool strips_along_x = params.first_direction == 0;
    // Strips along x start horizontal only at the left sheet edge; strips along y start horizontal
    // everywhere except at the top edge.
    const bool horizontal_first = strips_along_x ? chosen.x1 == 0 : chosen.y1 != 0;
    const int limit = params.maximal_cut_length;
    // Each cut of the chosen order must fit the maximal cut length: with a limit of 2000, a
    // horizontal-first placement in a rectangle 2500 long is refused.
    if ((horizontal_first && (limit < chosen.length || limit < ph)) ||
        (!horizontal_first && (limit < chosen.width || limit < pw)))
        return refuse();
    settle_maximal_cut_length();

    // For x from 0 to 1000 the midpoint is 500, so a corner at 499 puts the piece low and one at
    // 500 puts it high.
    const bool xlow = x1 < static_cast<int>((int64_t(chosen.x1) + chosen.x2) / 2);
    const bool ylow = y1 < static_cast<int>((int64_t(chosen.y1) + chosen.y2) / 2);
    const int k = params.kerf;
    const int mbw = params.minimal_break_width;
    const int mbl = params.minimal_break_length;
    // Pending trims: a sheet trim on a side of the rectangle that lies on
    // that sheet edge, until its trim cut is made.
    int pending_top = chosen.y1 == 0 ? sheet_record.trims.top : 0;
    int pending_left = chosen.x1 == 0 ? sheet_record.trims.left : 0;
    int pending_bottom = chosen.y2 == sheet_record.width ? sheet_record.trims.bottom : 0;
    int pending_right = chosen.x2 == sheet_record.length ? sheet_record.trims.right : 0;

    // A refused piece (one that the trim allowances push out of its
    // rectangle) leaves the sheet as it was.
    const std::vector<t_cutline_2d_int> cuts_before = s.cuts;
    const std::vector<t_waste_2d_int> wastes_before = s.wastes;
    const int32_t cut_count_before = s.cut_count;
    const int32_t waste_count_before = s.waste_count;

    t_waste_2d_int work = chosen;
    auto trim_rectangle = [&](int rx1, int ry1, int rx2, int ry2) { append_trim_strip(work, rx1, ry1, rx2, ry2); };

    // Phase A: the two trims across the first direction, over the whole
    // rectangle; the far one only when the piece fills up to it.
    auto cut_low_trim = [&](bool across_y) {
        // A low trim is pending only when the rectangle starts at the sheet edge, so the allowance
        // measured from zero is the new low edge; with allowance 14 and kerf 4 the cut is at 10,
        // the strip runs 0 to 10 and the rectangle then starts at 14.
        int& pending = across_y ? pending_top : pending_left;
        const int a = allowance(pending, across_y ? mbw : mbl);
        const int line = a - k;
        if (across_y) {
            append_cut(work.x1, line, work.x2, line, k);
            trim_rectangle(work.x1, work.y1, work.x2, line);
            work.y1 = a;
        } else {
            append_cut(line, work.y1, line, work.y2, k);
            trim_rectangle(work.x1, work.y1, line, work.y2);
            work.x1 = a;
        }
        set_rectangle_size(work);
        // Cleared so the piece is not set back by this trim again and phase D does not cut it
        // twice.
        pending = 0;
    };
    auto cut_high_trim = [&](bool across_y) {
        int& pending = across_y ? pending_bottom : pending_right;
        const int a = allowance(pending, across_y ? mbw : mbl);
        if (across_y) {
            // Mirror of the low trim: the kerf band starts one allowance before the high edge, and
            // the strip lies past the band.
            const int line = work.y2 - a;
            append_cut(work.x1, line, work.x2, line, k);
            trim_rectangle(work.x1, line + k, work.x2, work.y2);
            work.y2 -= a;
        } else {
            const int line = work.x2 - a;
            append_cut(line, work.y1, line, work.y2, k);
            trim_rectangle(line + k, work.y1, work.x2, work.y2);
            work.x2 -= a;
        }
        set_rectangle_size(work);
        pending = 0;
    };
    {
        const bool across_y = strips_along_x;
        const bool low_side = across_y ? ylow : xlow;
        const int size = across_y ? ph : pw;
        const int mb = across_y ? mbw : mbl;
        // Near is the trim on the piece's side, far the opposite one; both are references, so
        // cutting a trim clears it.
        int& near = low_side ? (across_y ? pending_top : pending_left) : (across_y ? pending_bottom : pending_right);
        int& far = low_side ? (across_y ? pending_bottom : pending_right) : (across_y ? pending_top : pending_left);
        if (near > 0)
            low_side ? cut_low_trim(across_y) : cut_high_trim(across_y);
        // The far trim is cut only when piece and far allowance exactly fill what is left, e.g.
        // width 986, allowance 14 and ph 972.
        if (far > 0 && int64_t(size) + allowance(far, mb) == (across_y ? work.width : work.length))
            low_side ? cut_high_trim(across_y) : cut_low_trim(across_y);
    }

    // The piece, inside the allowances of the trims still pending.
    const int64_t px1 = xlow ? work.x1 + allowance(pending_left, mbl) : work.x2 - allowance(pending_right, mbl) - pw;
    const int64_t py1 = ylow ? work.y1 + allowance(pending_top, mbw) : work.y2 - allowance(pending_bottom, mbw) - ph;
    // Phase A may already have added cuts and strips, so the saved records are put back before
    // refusing.
    if (px1 < work.x1 || px1 + pw > work.x2 || py1 < work.y1 || py1 + ph > work.y2) {
        s.cuts = cuts_before;
        s.wastes = wastes_before;
        s.cut_count = cut_count_before;
        s.waste_count = waste_count_before;
        return refuse();
    }
    const t_piece_2d_int piece =
        append_piece(static_cast<int>(px1), static_cast<int>(py1), pw, ph, rotated, part_id);

    // Phase C: the placement cuts.
    const bool need_y = cut_beside_piece_needed(ph, work.width, pending_top, pending_bottom, !ylow, 1);
    const bool need_x = cut_beside_piece_needed(pw, work.length, pending_left, pending_right, !xlow, 2);
    const int row_y1 = ylow ? work.y1 : piece.y1;
    const int row_y2 = ylow ? piece.y2 : work.y2;
    const int column_x1 = xlow ? work.x1 : piece.x1;
    const int column_x2 = xlow ? piece.x2 : work.x2;
    // Horizontal first: the vertical cut spans only the piece's row, whether or not the first cut
    // was made.
    if (horizontal_first) {
        if (need_y)
            first_cut = placement_cut(true, piece, ylow, work.x1, work.x2, work.y1, work.y2, first_waste);
        if (need_x)
            second_cut = placement_cut(false, piece, xlow, row_y1, row_y2, work.x1, work.x2, second_waste);
    } else {
        if (need_x)
            first_cut = placement_cut(false, piece, xlow, work.y1, work.y2, work.x1, work.x2, first_waste);
        if (need_y) {
            // Without a vertical first cut, no band bounds the column, so the horizontal cut
            // crosses the whole rectangle.
            const int from = first_cut >= 0 ? column_x1 : work.x1;
            const int to = first_cut >= 0 ? column_x2 : work.x2;
            second_cut = placement_cut(true, piece, ylow, from, to, work.y1, work.y2, second_waste);
        }
    }

    // Phase D: the trims along the first direction, only along the piece.
    if (strips_along_x) {
        const int a_left = allowance(pending_left, mbl);
        const int a_right = allowance(pending_right, mbl);
        // Both side trims are cut only when piece and both allowances fill the length, e.g. 14 +
        // 2412 + 14 = 2440; otherwise only the trim on the piece's side is cut.
        const bool fills = int64_t(a_left) + pw + a_right == work.length;
        if (pending_left > 0 && (xlow || fills)) {
            // Measured from zero on the left and from the sheet length on the right, since a
            // pending trim lies on the sheet edge.
            const int line = a_left - k;
            append_cut(line, row_y1, line, row_y2, k);
            trim_rectangle(work.x1, row_y1, line, row_y2);
        }
        if (pending_right > 0 && (!xlow || fills)) {
            const int line = sheet_record.length - a_right;
            append_cut(line, row_y1, line, row_y2, k);
            trim_rectangle(line + k, row_y1, work.x2, row_y2);
        }
    } else {
        const int a_top = allowance(pending_top, mbw);
        const int a_bottom = allowance(pending_bottom, mbw);
        const bool fills = int64_t(a_top) + ph + a_bottom == work.width;
        if (pending_top > 0 && (ylow || fills)) {
            const int line = a_top - k;
            append_cut(piece.x1, line, piece.x2, line, k);
            trim_rectangle(piece.x1, work.y1, piece.x2, line);
        }
        if (pending_bottom > 0 && (!ylow || fills)) {
            const int line = sheet_record.width - a_bottom;
            append_cut(piece.x1, line, piece.x2, line, k);
            trim_rectangle(piece.x1, line + k, piece.x2, work.y2);
        }
    }

    // Records appended after the used one move down one place once it is removed, so their
    // returned indices are lowered to match.
    remove_waste_record(used);
    if (first_waste > used)
        first_waste -= 1;
    if (second_waste > used)
        second_waste -= 1;
    // Recomputed over all remaining records, since the used rectangle may have been the largest;
    // products are taken in double, and the result is zero when none remain.
    double largest = 0.0;
    for (int w = 0; w < s.waste_count; ++w)
        largest = std::max(largest, double(s.wastes[static_cast<size_t>(w)].length) *
                                        double(s.wastes[static_cast<size_t>(w)].width));
    s.largest_waste = largest;
    s.placed_area += double(pw) * double(ph);
    used_waste = used;
    ok = true;
    clean_up_cuts();
    notify();
}
