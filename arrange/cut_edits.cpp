// Editing cuts by hand: the cut test, adding a cut across a free rectangle,
// re-linking three cuts at a T-junction, turning the cut that runs through a
// junction, and removing a cut that separates nothing.

#include <cstdlib>
#include <memory>

#include "arrange/manual_arrange_2d.h"

void t_manual_arrange_2d::can_cut_at(int x, int y, uint8_t cut_type, int thickness, uint8_t& ok) const
{
    ok = 0;
    if (!sheet_layout || thickness < 0 || thickness > params.kerf)
        return;
    const int w = containing_waste(x, y);
    if (w < 0)
        return;
    const t_waste_2d_int& r = sheet_layout->wastes[static_cast<size_t>(w)];
    if (cut_type == cut_horizontal || cut_type == cut_vertical)
        ok = cut_fits(r, x, y, cut_type, thickness);
}

// A cut must lie inside the rectangle with the minimal breaks on both sides
// and leave material on both sides: a cut along the rectangle's edge would
// part off an empty rectangle, which later merges cannot place. A cut that
// starts inside a sheet-edge trim must reach the trim line: otherwise the
// rectangle beside it would no longer lie on the sheet edge, and a piece
// could be laid into the trim.
bool t_manual_arrange_2d::cut_fits(const t_waste_2d_int& r, int x, int y, uint8_t cut_type, int thickness) const
{
    const bool horizontal = cut_type == cut_horizontal;
    const int64_t at = horizontal ? y : x;
    const int64_t low = horizontal ? r.y1 : r.x1;
    const int64_t high = horizontal ? r.y2 : r.x2;
    const int64_t sheet_size = horizontal ? sheet_record.width : sheet_record.length;
    const int64_t low_trim = horizontal ? sheet_record.trims.top : sheet_record.trims.left;
    const int64_t high_trim = horizontal ? sheet_record.trims.bottom : sheet_record.trims.right;
    const int64_t minimal_break = horizontal ? params.minimal_break_width : params.minimal_break_length;
    if (high < at + thickness || at - low < minimal_break || high - at < minimal_break)
        return false;
    if (at <= low || at + thickness >= high)
        return false;
    if (low == 0 && at < low_trim && at + thickness < low_trim)
        return false;
    if (high == sheet_size && at + thickness > sheet_size - high_trim && at > sheet_size - high_trim)
        return false;
    return true;
}

void t_manual_arrange_2d::add_cut(int x, int y, uint8_t cut_type, int thickness, uint8_t& ok, int& new_cut,
                                  int& cut_waste, int& first_waste, int& second_waste)
{
    ok = 0;
    new_cut = cut_waste = first_waste = second_waste = -1;
    if (!sheet_layout)
        return;
    const int w = thickness < 0 || thickness > params.kerf ? -1 : containing_waste(x, y);
    if (w < 0) {
        notify();
        return;
    }
    const t_waste_2d_int r = sheet_layout->wastes[static_cast<size_t>(w)];
    const uint8_t type = chosen_cut_type(r, cut_type);
    if ((type == cut_horizontal || type == cut_vertical) && !cut_fits(r, x, y, type, thickness)) {
        notify();
        return;
    }
    ok = 1;
    if (type == cut_horizontal || type == cut_vertical) {
        t_waste_2d_int low_part = r;
        t_waste_2d_int high_part = r;
        if (type == cut_horizontal) {
            new_cut = append_cut(r.x1, y, r.x2, y, thickness);
            low_part.y2 = y;
            high_part.y1 = y + thickness;
        } else {
            new_cut = append_cut(x, r.y1, x, r.y2, thickness);
            low_part.x2 = x;
            high_part.x1 = x + thickness;
        }
        set_edge_trims(low_part);
        set_edge_trims(high_part);
        const int low_size = type == cut_horizontal ? low_part.y2 - low_part.y1 : low_part.x2 - low_part.x1;
        const int high_size = type == cut_horizontal ? high_part.y2 - high_part.y1 : high_part.x2 - high_part.x1;
        const int sheet_low_trim = type == cut_horizontal ? sheet_record.trims.top : sheet_record.trims.left;
        const int sheet_high_trim = type == cut_horizontal ? sheet_record.trims.bottom : sheet_record.trims.right;
        const int own_low_trim = type == cut_horizontal ? low_part.trims.top : low_part.trims.left;
        const int own_high_trim = type == cut_horizontal ? high_part.trims.bottom : high_part.trims.right;
        if (low_size <= sheet_low_trim && own_low_trim > 0)
            low_part.trim_strip = 1;
        if (high_size <= sheet_high_trim && own_high_trim > 0)
            high_part.trim_strip = 1;
        first_waste = append_waste(low_part);
        second_waste = append_waste(high_part);
        remove_waste_record(w);
        cut_waste = w;
    }
    notify();
}

bool t_manual_arrange_2d::relink_records(int a, int b, int c, int& through_cut, int& first_part, int& second_part)
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    const int n = s.cut_count;
    if (a < 0 || a >= n || b < 0 || b >= n || c < 0 || c >= n)
        return false;
    if (s.cuts[static_cast<size_t>(b)].thickness != s.cuts[static_cast<size_t>(c)].thickness)
        return false;
    const bool ha = is_cut_horizontal(s.cuts[static_cast<size_t>(a)]);
    const bool hb = is_cut_horizontal(s.cuts[static_cast<size_t>(b)]);
    const bool hc = is_cut_horizontal(s.cuts[static_cast<size_t>(c)]);
    int ip, ia, ib;
    if (ha == hb && hb == hc)
        return false;
    if (hb == hc) {
        ip = a; ia = b; ib = c;
    } else if (ha == hc) {
        ip = b; ia = a; ib = c;
    } else {
        ip = c; ia = b; ib = a;
    }
    if (ip == ia || ip == ib || ia == ib)
        return false;
    t_cutline_2d_int& P = s.cuts[static_cast<size_t>(ip)];
    t_cutline_2d_int& A = s.cuts[static_cast<size_t>(ia)];
    t_cutline_2d_int& B = s.cuts[static_cast<size_t>(ib)];
    // The part of P after the junction starts beyond the through cut's band,
    // which is one kerf for the cuts the model makes but may be thinner for
    // a loaded cut; starting it one kerf on would leave a sliver uncut.
    const int64_t far_line = int64_t(is_cut_horizontal(P) ? P.y1 : P.x1) + P.thickness;
    if (!is_cut_horizontal(P)) {
        // Both parts of P keep a length: a junction at P's very end would
        // leave a cut of no length.
        if (A.y1 != B.y1 || A.y1 <= P.y1 || int64_t(A.y1) + A.thickness >= P.y2)
            return false;
        if (A.x1 < B.x1 && A.x2 == P.x1 && far_line == B.x1)
            A.x2 = B.x2;
        else if (B.x1 < A.x1 && far_line == A.x1 && B.x2 == P.x1)
            A.x1 = B.x1;
        else
            return false;
        const int junction = A.y1;
        B = P;
        B.y1 = junction + A.thickness;
        P.y2 = junction;
    } else {
        if (A.x1 != B.x1 || A.x1 <= P.x1 || int64_t(A.x1) + A.thickness >= P.x2)
            return false;
        if (A.y1 < B.y1 && A.y2 == P.y1 && far_line == B.y1)
            A.y2 = B.y2;
        else if (B.y1 < A.y1 && far_line == A.y1 && B.y2 == P.y1)
            A.y1 = B.y1;
        else
            return false;
        const int junction = A.x1;
        B = P;
        B.x1 = junction + A.thickness;
        P.x2 = junction;
    }
    through_cut = ia;
    first_part = ip;
    second_part = ib;
    return true;
}

void t_manual_arrange_2d::relink_cuts(int a, int b, int c, int& through_cut, int& first_part, int& second_part,
                                      uint8_t& ok)
{
    through_cut = first_part = second_part = -1;
    ok = 0;
    if (!sheet_layout)
        return;
    if (editing_mode == mode_guillotine)
        ok = relink_records(a, b, c, through_cut, first_part, second_part);
    clean_up_cuts();
    notify();
}

// The junction at cut i nearest to the click: a perpendicular cut A that
// meets cut i's line from one side and, in b, the cut continuing A on the
// other side (-1 when there is none; then the point, type and thickness of
// the cut that would continue it). None when the continuation would have to
// be made from a cut thinner than the kerf.
bool t_manual_arrange_2d::junction_search(int i, int px, int py, int& a, int& b, int& add_x, int& add_y,
                                          uint8_t& add_type) const
{
    const t_solution_single_sheet_2d_int& s = *sheet_layout;
    const t_cutline_2d_int& P = s.cuts[static_cast<size_t>(i)];
    const bool p_vertical = !is_cut_horizontal(P);
    const int64_t k = params.kerf;
    // Along P: its line across, its span and the click's position along it.
    const int line = p_vertical ? P.x1 : P.y1;
    const int span_low = p_vertical ? P.y1 : P.x1;
    const int span_high = p_vertical ? P.y2 : P.x2;
    const int64_t click = p_vertical ? py : px;
    const int64_t p_length = int64_t(span_high) - span_low;
    auto perpendicular = [&](const t_cutline_2d_int& c) { return is_cut_horizontal(c) == p_vertical; };
    auto level = [&](const t_cutline_2d_int& c) { return p_vertical ? c.y1 : c.x1; };
    auto start = [&](const t_cutline_2d_int& c) { return int64_t(p_vertical ? c.x1 : c.y1); };
    auto end = [&](const t_cutline_2d_int& c) { return int64_t(p_vertical ? c.x2 : c.y2); };
    auto nearest = [&](bool before) {
        int best = -1;
        int64_t best_distance = 0;
        for (int c = 0; c < s.cut_count; ++c) {
            const t_cutline_2d_int& cut = s.cuts[static_cast<size_t>(c)];
            if (!perpendicular(cut) || level(cut) < span_low || level(cut) > span_high)
                continue;
            if (before ? end(cut) != line : start(cut) != line + k)
                continue;
            const int64_t distance = std::llabs(level(cut) - click);
            if (distance < p_length && (best < 0 || distance < best_distance)) {
                best = c;
                best_distance = distance;
            }
        }
        return best;
    };
    auto continuation = [&](int on, bool after) {
        for (int c = 0; c < s.cut_count; ++c) {
            const t_cutline_2d_int& cut = s.cuts[static_cast<size_t>(c)];
            if (!perpendicular(cut) || level(cut) != level(s.cuts[static_cast<size_t>(on)]))
                continue;
            if (after ? start(cut) == line + k : end(cut) == line)
                return c;
        }
        return -1;
    };
    a = nearest(true);
    const bool from_before = a >= 0;
    if (!from_before)
        a = nearest(false);
    if (a < 0)
        return false;
    b = continuation(a, from_before);
    // A cut thinner than the kerf is only the rest of a band that another cut
    // already took on its far side. Carried past the junction, where no such
    // band backs it, it would part two free rectangles by less than the saw
    // takes, and pieces laid against it would end closer than the kerf.
    if (b < 0 && s.cuts[static_cast<size_t>(a)].thickness < k)
        return false;
    const int across = static_cast<int>(from_before ? line + k + 1 : int64_t(line) - 1);
    const int at = level(s.cuts[static_cast<size_t>(a)]);
    add_x = p_vertical ? across : at;
    add_y = p_vertical ? at : across;
    add_type = p_vertical ? cut_horizontal : cut_vertical;
    return true;
}

void t_manual_arrange_2d::can_change_cut_orientation(int i, int px, int py, uint8_t& ok) const
{
    ok = 0;
    if (!sheet_layout || editing_mode != mode_guillotine || i < 0 || i >= sheet_layout->cut_count)
        return;
    int a, b, add_x, add_y;
    uint8_t add_type;
    if (!junction_search(i, px, py, a, b, add_x, add_y, add_type))
        return;
    if (b >= 0)
        ok = 1;
    else
        can_cut_at(add_x, add_y, add_type, sheet_layout->cuts[static_cast<size_t>(a)].thickness, ok);
    if (ok)
        ok = turn_would_be_made(i, px, py);
}

bool t_manual_arrange_2d::turn_would_be_made(int i, int px, int py) const
{
    t_manual_arrange_2d trial;
    trial.params = params;
    trial.editing_mode = editing_mode;
    trial.sheet_record = sheet_record;
    trial.sheet_layout = std::make_unique<t_solution_single_sheet_2d_int>(*sheet_layout);
    uint8_t made = 0;
    trial.change_cut_orientation(i, px, py, made);
    return made != 0;
}

// The sheet is split part by part: a part holding two or more pieces or
// free rectangles needs a cut whose band lies inside it, reaches both of its
// edges along the cut and crosses none of them; the part is cut there and
// both sides are judged on their own. Free rectangles count as pieces: a
// piece may be laid into any of them later, and it must come out by the
// saw as well.
bool t_manual_arrange_2d::falls_apart_by_through_cuts() const
{
    const t_solution_single_sheet_2d_int& s = *sheet_layout;
    struct t_part {
        int64_t x1, y1, x2, y2;
    };
    struct t_rect {
        int x1, y1, x2, y2;
    };
    std::vector<t_part> parts{{0, 0, sheet_record.length, sheet_record.width}};
    while (!parts.empty()) {
        const t_part part = parts.back();
        parts.pop_back();
        std::vector<t_rect> held;
        auto hold = [&](int x1, int y1, int x2, int y2) {
            if (part.x1 <= x1 && x2 <= part.x2 && part.y1 <= y1 && y2 <= part.y2)
                held.push_back({x1, y1, x2, y2});
        };
        for (const t_piece_2d_int& piece : s.pieces)
            hold(piece.x1, piece.y1, piece.x2, piece.y2);
        for (const t_waste_2d_int& w : s.wastes)
            if (w.length > 0 && w.width > 0)
                hold(w.x1, w.y1, w.x2, w.y2);
        if (held.size() < 2)
            continue;
        bool parted = false;
        for (int c = 0; c < s.cut_count && !parted; ++c) {
            const t_cutline_2d_int& cut = s.cuts[static_cast<size_t>(c)];
            const bool horizontal = is_cut_horizontal(cut);
            const int64_t line = horizontal ? cut.y1 : cut.x1;
            const int64_t band_end = line + cut.thickness;
            const int64_t across_low = horizontal ? part.y1 : part.x1;
            const int64_t across_high = horizontal ? part.y2 : part.x2;
            const bool reaches_both_edges = horizontal ? cut.x1 <= part.x1 && part.x2 <= cut.x2
                                                       : cut.y1 <= part.y1 && part.y2 <= cut.y2;
            if (!reaches_both_edges || line < across_low || band_end > across_high)
                continue;
            bool crossed = false;
            bool any_before = false;
            bool any_beyond = false;
            for (const t_rect& r : held) {
                const int64_t low = horizontal ? r.y1 : r.x1;
                const int64_t high = horizontal ? r.y2 : r.x2;
                if (high <= line)
                    any_before = true;
                else if (low >= band_end)
                    any_beyond = true;
                else
                    crossed = true;
            }
            // The side holding the pieces must come out smaller than the
            // part, or the split would go on for ever.
            if (crossed || (!any_before && band_end <= across_low) || (!any_beyond && line >= across_high))
                continue;
            if (horizontal) {
                parts.push_back({part.x1, part.y1, part.x2, line});
                parts.push_back({part.x1, band_end, part.x2, part.y2});
            } else {
                parts.push_back({part.x1, part.y1, line, part.y2});
                parts.push_back({band_end, part.y1, part.x2, part.y2});
            }
            parted = true;
        }
        if (!parted)
            return false;
    }
    return true;
}

void t_manual_arrange_2d::change_cut_orientation(int i, int px, int py, uint8_t& ok)
{
    ok = 0;
    if (!sheet_layout)
        return;
    if (editing_mode != mode_guillotine || i < 0 || i >= sheet_layout->cut_count) {
        notify();
        return;
    }
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    notify_flag = 0;
    // A turn adds the continuation only across the free area beyond the
    // junction; elsewhere the cuts that ended on the old through cut may
    // now end on each other in a ring, which no saw can cut. Such a turn is
    // taken back.
    const std::vector<t_cutline_2d_int> cuts_before = s.cuts;
    const std::vector<t_waste_2d_int> wastes_before = s.wastes;
    const int32_t cut_count_before = s.cut_count;
    const int32_t waste_count_before = s.waste_count;
    int a, b, add_x, add_y;
    uint8_t add_type;
    if (junction_search(i, px, py, a, b, add_x, add_y, add_type)) {
        if (b >= 0) {
            ok = 1;
        } else {
            int cut_waste, first_waste, second_waste;
            add_cut(add_x, add_y, add_type, s.cuts[static_cast<size_t>(a)].thickness, ok, b, cut_waste,
                    first_waste, second_waste);
        }
        int through, first_part, second_part;
        if (b >= 0 && relink_records(i, a, b, through, first_part, second_part)) {
            // The two parts of the old through cut are found again by value:
            // each removal may renumber the cuts.
            const t_cutline_2d_int parts[2] = {s.cuts[static_cast<size_t>(first_part)],
                                               s.cuts[static_cast<size_t>(second_part)]};
            clean_up_cuts();
            for (const t_cutline_2d_int& part : parts) {
                for (int c = 0; c < s.cut_count; ++c) {
                    const t_cutline_2d_int& cut = s.cuts[static_cast<size_t>(c)];
                    if (cut.x1 == part.x1 && cut.y1 == part.y1 && cut.x2 == part.x2 && cut.y2 == part.y2 &&
                        cut.thickness == part.thickness) {
                        remove_cut(c);
                        break;
                    }
                }
            }
        }
    }
    clean_up_cuts();
    if (ok && !falls_apart_by_through_cuts()) {
        ok = 0;
        s.cuts = cuts_before;
        s.wastes = wastes_before;
        s.cut_count = cut_count_before;
        s.waste_count = waste_count_before;
        clean_up_cuts();
    }
    notify_flag = 1;
    notify();
}

void t_manual_arrange_2d::can_remove_cut(int i, uint8_t& ok)
{
    ok = 0;
    if (!sheet_layout || sheet_layout->cut_count == 0 || i < 0 || i >= sheet_layout->cut_count)
        return;
    cut_marks.assign(static_cast<size_t>(sheet_layout->cut_count), 0);
    ok = is_cut_removable(i);
    cut_marks.clear();
}

void t_manual_arrange_2d::remove_cut(int i)
{
    if (!sheet_layout)
        return;
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    if (i >= 0 && i < s.cut_count) {
        cut_marks.assign(static_cast<size_t>(s.cut_count), 0);
        if (is_cut_removable(i)) {
            const t_cutline_2d_int removed = s.cuts[static_cast<size_t>(i)];
            s.cuts.erase(s.cuts.begin() + i);
            s.cut_count -= 1;
            cut_marks.assign(static_cast<size_t>(s.cut_count), 0);
            merge_free_rectangles_across_cut(removed);
            join_free_rectangles_without_a_cut_between();
        }
        cut_marks.clear();
    }
    clean_up_cuts();
    notify();
}
