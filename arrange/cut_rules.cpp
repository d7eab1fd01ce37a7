// The rules that keep an edited sheet consistent: which rectangles lie
// against a cut, which cuts end on which, when a cut may go, and how the free
// rectangles beside a removed cut grow together.

#include <algorithm>

#include "arrange/manual_arrange_2d.h"
#include "core/geometry/scan_line.h"
#include "optim2d/layout_record_helpers.h"

template <typename R>
t_manual_arrange_2d::t_side t_manual_arrange_2d::touching_side(const R& rect, const t_cutline_2d_int& cut)
{
    const int64_t far_line = int64_t(is_cut_horizontal(cut) ? cut.y1 : cut.x1) + cut.thickness;
    if (is_cut_horizontal(cut)) {
        if (!int_ranges_overlap(rect.x1, rect.x2, cut.x1, cut.x2))
            return t_side::none;
        if (rect.y1 == far_line)
            return t_side::below;
        if (rect.y2 == cut.y1)
            return t_side::above;
        return t_side::none;
    }
    if (!int_ranges_overlap(rect.y1, rect.y2, cut.y1, cut.y2))
        return t_side::none;
    if (rect.x1 == far_line)
        return t_side::right;
    if (rect.x2 == cut.x1)
        return t_side::left;
    return t_side::none;
}

template <typename R>
bool t_manual_arrange_2d::within_span(const R& rect, const t_cutline_2d_int& cut)
{
    if (is_cut_horizontal(cut))
        return cut.x1 <= rect.x1 && rect.x1 <= cut.x2 && cut.x1 <= rect.x2 && rect.x2 <= cut.x2;
    return cut.y1 <= rect.y1 && rect.y1 <= cut.y2 && cut.y1 <= rect.y2 && rect.y2 <= cut.y2;
}

bool t_manual_arrange_2d::piece_touches(const t_piece_2d_int& piece, const t_cutline_2d_int& cut) const
{
    return touching_side(piece, cut) != t_side::none;
}

bool t_manual_arrange_2d::touched_by_a_piece(const t_cutline_2d_int& cut) const
{
    for (int p = 0; p < sheet_layout->piece_count; ++p)
        if (piece_touches(sheet_layout->pieces[static_cast<size_t>(p)], cut))
            return true;
    return false;
}

// A starts one kerf after B's line, or right after B's band: a loaded layout
// may hold cuts thinner than the kerf, and a cut starting beyond such a band
// still ends on it, so it must go first. Sums in 64 bits: a line plus a
// thickness must not wrap near the int limits.
bool t_manual_arrange_2d::ends_on(const t_cutline_2d_int& a, const t_cutline_2d_int& b) const
{
    const int64_t kerf = params.kerf;
    auto strictly_inside = [](int64_t v, int64_t lo, int64_t hi) { return lo < v && v < hi; };
    auto starts_after = [&](int64_t start, int64_t line, int64_t thickness) {
        return start == line + kerf || start == line + thickness;
    };
    if (is_cut_horizontal(a) && !is_cut_horizontal(b)) {
        const bool meets = starts_after(a.x1, b.x1, b.thickness) || a.x2 == b.x1;
        return meets && (strictly_inside(int64_t(a.y1) + a.thickness, b.y1, b.y2) ||
                         strictly_inside(int64_t(a.y1) - a.thickness, b.y1, b.y2));
    }
    if (!is_cut_horizontal(a) && is_cut_horizontal(b)) {
        const bool meets = starts_after(a.y1, b.y1, b.thickness) || a.y2 == b.y1;
        return meets && (strictly_inside(int64_t(a.x1) + a.thickness, b.x1, b.x2) ||
                         strictly_inside(int64_t(a.x1) - a.thickness, b.x1, b.x2));
    }
    return false;
}

bool t_manual_arrange_2d::is_cut_removable(int cut_index) const
{
    if (!sheet_layout || cut_index < 0 || cut_index >= sheet_layout->cut_count)
        return false;
    const t_cutline_2d_int& c = sheet_layout->cuts[static_cast<size_t>(cut_index)];
    if (touched_by_a_piece(c) || !band_can_be_freed(c))
        return false;
    for (int j = 0; j < sheet_layout->cut_count; ++j) {
        const bool marked = static_cast<size_t>(j) < cut_marks.size() && cut_marks[static_cast<size_t>(j)];
        if (!marked && ends_on(sheet_layout->cuts[static_cast<size_t>(j)], c))
            return false;
    }
    return true;
}

// Whether the far side of a thin band (the side away from cut, below it
// when the band lies before the cut) needs no backing from cut: it is the
// sheet's edge (a trim narrower than the kerf), beyond which nothing lies,
// or the band of a full cut over the whole stretch the two share.
bool t_manual_arrange_2d::thin_band_backed_beyond(const t_cutline_2d_int& thin, const t_cutline_2d_int& cut,
                                                  bool band_before_cut) const
{
    const bool horizontal = is_cut_horizontal(thin);
    const int64_t line = horizontal ? thin.y1 : thin.x1;
    const int64_t far = band_before_cut ? line : line + thin.thickness;
    const int64_t edge = horizontal ? sheet_record.width : sheet_record.length;
    if ((band_before_cut && far <= 0) || (!band_before_cut && far >= edge))
        return true;
    const int from = std::max(horizontal ? thin.x1 : thin.y1, horizontal ? cut.x1 : cut.y1);
    const int to = std::min(horizontal ? thin.x2 : thin.y2, horizontal ? cut.x2 : cut.y2);
    for (int c = 0; c < sheet_layout->cut_count; ++c) {
        const t_cutline_2d_int& b = sheet_layout->cuts[static_cast<size_t>(c)];
        if (is_cut_horizontal(b) != horizontal || b.thickness < params.kerf)
            continue;
        const int64_t b_line = horizontal ? b.y1 : b.x1;
        const bool adjacent = band_before_cut ? b_line + b.thickness == far : b_line == far;
        const int b_from = horizontal ? b.x1 : b.y1;
        const int b_to = horizontal ? b.x2 : b.y2;
        if (adjacent && b_from <= from && to <= b_to)
            return true;
    }
    return false;
}

// A cut with free rectangles on both sides goes only when they are one on
// each side over the same stretch, so that they join into one. Otherwise
// free rectangles would face each other with no cut between them, and
// pieces laid into both could touch.
bool t_manual_arrange_2d::band_can_be_freed(const t_cutline_2d_int& cut) const
{
    const bool horizontal = is_cut_horizontal(cut);
    // A band thinner than the kerf (cut beside a remainder narrower than a
    // cut) stays backed by the cut it leans on: without it, a piece could
    // be laid closer than the kerf beyond the thin band.
    for (int c = 0; c < sheet_layout->cut_count; ++c) {
        const t_cutline_2d_int& thin = sheet_layout->cuts[static_cast<size_t>(c)];
        if (is_cut_horizontal(thin) != horizontal || thin.thickness >= params.kerf)
            continue;
        const bool leans = horizontal ? int64_t(thin.y1) + thin.thickness == cut.y1 &&
                                            int_ranges_overlap(thin.x1, thin.x2, cut.x1, cut.x2)
                                      : int64_t(thin.x1) + thin.thickness == cut.x1 &&
                                            int_ranges_overlap(thin.y1, thin.y2, cut.y1, cut.y2);
        const bool leans_back = horizontal ? int64_t(cut.y1) + cut.thickness == thin.y1 &&
                                                 int_ranges_overlap(thin.x1, thin.x2, cut.x1, cut.x2)
                                           : int64_t(cut.x1) + cut.thickness == thin.x1 &&
                                                 int_ranges_overlap(thin.y1, thin.y2, cut.y1, cut.y2);
        if ((leans || leans_back) && !thin_band_backed_beyond(thin, cut, leans))
            return false;
    }
    int low = -1, high = -1, low_count = 0, high_count = 0;
    for (int w = 0; w < sheet_layout->waste_count; ++w) {
        const t_waste_2d_int& r = sheet_layout->wastes[static_cast<size_t>(w)];
        if (r.length <= 0 || r.width <= 0)
            continue;
        const t_side side = touching_side(r, cut);
        if (side == t_side::above || side == t_side::left) {
            low = w;
            ++low_count;
        } else if (side == t_side::below || side == t_side::right) {
            high = w;
            ++high_count;
        }
    }
    if (low_count == 0 || high_count == 0)
        return true;
    if (low_count > 1 || high_count > 1)
        return false;
    const t_waste_2d_int& a = sheet_layout->wastes[static_cast<size_t>(low)];
    const t_waste_2d_int& b = sheet_layout->wastes[static_cast<size_t>(high)];
    return horizontal ? a.x1 == b.x1 && a.x2 == b.x2 : a.y1 == b.y1 && a.y2 == b.y2;
}

// The free rectangles beside a removed cut take its band. The usual case is
// one rectangle on each side over the same stretch of the cut: they become
// one. Otherwise the rectangles on one side grow over the band, each along
// its own stretch, so that nothing is covered twice: the side whose
// rectangles cover more of the cut, or the first rectangle's side on a tie.
void t_manual_arrange_2d::merge_free_rectangles_across_cut(const t_cutline_2d_int& cut)
{
    if (!sheet_layout)
        return;
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    const bool horizontal = is_cut_horizontal(cut);
    std::vector<int> touching;
    std::vector<t_side> sides;
    for (int w = 0; w < s.waste_count; ++w) {
        const t_waste_2d_int& r = s.wastes[static_cast<size_t>(w)];
        const t_side side = touching_side(r, cut);
        if (side != t_side::none && within_span(r, cut)) {
            touching.push_back(w);
            sides.push_back(side);
        }
    }
    if (touching.empty())
        return;
    auto stretch = [&](int w) {
        const t_waste_2d_int& r = s.wastes[static_cast<size_t>(w)];
        return horizontal ? std::make_pair(r.x1, r.x2) : std::make_pair(r.y1, r.y2);
    };
    const int first = touching[0];
    int second = -1;
    for (size_t i = 1; i < touching.size() && second < 0; ++i)
        if (sides[i] != sides[0])
            second = touching[i];
    if (second >= 0 && stretch(first) == stretch(second)) {
        take_in_free_rectangle(first, second, !horizontal);
        return;
    }
    int64_t cover_first = 0;
    int64_t cover_other = 0;
    for (size_t i = 0; i < touching.size(); ++i) {
        const auto st = stretch(touching[i]);
        (sides[i] == sides[0] ? cover_first : cover_other) += int64_t(st.second) - st.first;
    }
    const t_side growing = cover_other > cover_first ? (sides[0] == t_side::below   ? t_side::above
                                                        : sides[0] == t_side::above ? t_side::below
                                                        : sides[0] == t_side::left  ? t_side::right
                                                                                    : t_side::left)
                                                     : sides[0];
    for (size_t i = 0; i < touching.size(); ++i) {
        if (sides[i] != growing)
            continue;
        t_waste_2d_int& f = s.wastes[static_cast<size_t>(touching[i])];
        switch (growing) {
        case t_side::below: f.y1 -= cut.thickness; break;
        case t_side::above: f.y2 += cut.thickness; break;
        case t_side::right: f.x1 -= cut.thickness; break;
        case t_side::left: f.x2 += cut.thickness; break;
        case t_side::none: break;
        }
        set_rectangle_size(f);
    }
}

std::vector<int> t_manual_arrange_2d::removal_order(const std::vector<int>& candidates) const
{
    const size_t n = candidates.size();
    // waits[a * n + b]: candidate b ends on candidate a, so a goes after b.
    std::vector<uint8_t> waits(n * n, 0);
    for (size_t a = 0; a < n; ++a)
        for (size_t b = 0; b < n; ++b)
            if (a != b)
                waits[a * n + b] = ends_on(sheet_layout->cuts[static_cast<size_t>(candidates[b])],
                                           sheet_layout->cuts[static_cast<size_t>(candidates[a])]);
    std::vector<uint8_t> taken(n, 0);
    std::vector<int> order;
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t a = 0; a < n && !progress; ++a) {
            if (taken[a])
                continue;
            bool free_to_go = true;
            for (size_t b = 0; b < n && free_to_go; ++b)
                if (!taken[b] && waits[a * n + b])
                    free_to_go = false;
            if (free_to_go) {
                taken[a] = 1;
                order.push_back(candidates[a]);
                progress = true;
            }
        }
    }
    return order;
}

void t_manual_arrange_2d::drop_marked_cuts()
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    std::vector<t_cutline_2d_int> kept;
    kept.reserve(static_cast<size_t>(s.cut_count));
    for (int c = 0; c < s.cut_count; ++c)
        if (!cut_marks[static_cast<size_t>(c)])
            kept.push_back(s.cuts[static_cast<size_t>(c)]);
    s.cuts = std::move(kept);
    s.cut_count = static_cast<int32_t>(s.cuts.size());
    cut_marks.clear();
    join_free_rectangles_without_a_cut_between();
}

// Free rectangle `into` takes in `other`, which lies beside it over the
// same stretch (left or right of it when side_by_side, else above or below)
// with a band or nothing between them: it reaches to the other's far edge,
// with the trim there, and the other's record goes.
void t_manual_arrange_2d::take_in_free_rectangle(int into, int other, bool side_by_side)
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    t_waste_2d_int& f = s.wastes[static_cast<size_t>(into)];
    const t_waste_2d_int& o = s.wastes[static_cast<size_t>(other)];
    if (side_by_side) {
        if (o.x1 < f.x1) {
            f.x1 = o.x1;
            f.trims.left = o.trims.left;
        } else {
            f.x2 = o.x2;
            f.trims.right = o.trims.right;
        }
    } else if (o.y1 < f.y1) {
        f.y1 = o.y1;
        f.trims.top = o.trims.top;
    } else {
        f.y2 = o.y2;
        f.trims.bottom = o.trims.bottom;
    }
    f.trim_strip = f.trim_strip && o.trim_strip ? 1 : 0;
    set_rectangle_size(f);
    remove_waste_record(other);
}

// Whether a cut (of no thickness, when it lies between two rectangles that
// meet) runs on that line over part of the stretch.
bool t_manual_arrange_2d::cut_along(bool horizontal, int line, int from, int to) const
{
    for (const t_cutline_2d_int& c : sheet_layout->cuts) {
        if (is_cut_horizontal(c) != horizontal || (horizontal ? c.y1 : c.x1) != line)
            continue;
        if (int_ranges_overlap(from, to, horizontal ? c.x1 : c.y1, horizontal ? c.x2 : c.y2))
            return true;
    }
    return false;
}

// Removing cuts in turn grows each rectangle over one band at a time, and a
// rectangle may grow over a band before its neighbour beyond it has grown to
// the same stretch; the two then meet with no cut between them, and pieces
// laid into both could touch. Rectangles meeting along a whole common side
// are one free area and become one record.
void t_manual_arrange_2d::join_free_rectangles_without_a_cut_between()
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    for (bool joined = true; joined;) {
        joined = false;
        for (int i = 0; i < s.waste_count && !joined; ++i) {
            for (int j = 0; j < s.waste_count && !joined; ++j) {
                const t_waste_2d_int& a = s.wastes[static_cast<size_t>(i)];
                const t_waste_2d_int& b = s.wastes[static_cast<size_t>(j)];
                if (i == j || a.length <= 0 || a.width <= 0 || b.length <= 0 || b.width <= 0)
                    continue;
                const bool side_by_side =
                    a.x2 == b.x1 && a.y1 == b.y1 && a.y2 == b.y2 && !cut_along(false, a.x2, a.y1, a.y2);
                const bool one_over_other =
                    a.y2 == b.y1 && a.x1 == b.x1 && a.x2 == b.x2 && !cut_along(true, a.y2, a.x1, a.x2);
                if (!side_by_side && !one_over_other)
                    continue;
                take_in_free_rectangle(i, j, side_by_side);
                joined = true;
            }
        }
    }
}

void t_manual_arrange_2d::clean_up_cuts()
{
    if (!sheet_layout)
        return;
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    // Joining free rectangles after a pass can free a cut that the pass had
    // to keep; passes repeat until one neither removes a cut nor joins
    // rectangles, so that a sheet left by an edit is clean and the next
    // clean-up finds nothing to do.
    for (int32_t cuts_before = -1, wastes_before = -1;
         cuts_before != s.cut_count || wastes_before != s.waste_count;) {
        cuts_before = s.cut_count;
        wastes_before = s.waste_count;
        std::vector<int> candidates;
        for (int c = 0; c < s.cut_count; ++c)
            if (!touched_by_a_piece(s.cuts[static_cast<size_t>(c)]))
                candidates.push_back(c);
        if (candidates.empty())
            return;
        const std::vector<int> order = removal_order(candidates);
        cut_marks.assign(static_cast<size_t>(s.cut_count), 0);
        remove_in_order(order);
    }
}

// With the cut marks allocated: each cut in turn goes when it is removable
// by then, its band joining the free rectangles beside it.
void t_manual_arrange_2d::remove_in_order(const std::vector<int>& order)
{
    for (int c : order) {
        if (!is_cut_removable(c))
            continue;
        cut_marks[static_cast<size_t>(c)] = 1;
        merge_free_rectangles_across_cut(sheet_layout->cuts[static_cast<size_t>(c)]);
    }
    drop_marked_cuts();
}

// A trim strip: a copy of the rectangle it is cut from, with new corners,
// marked, its sheet-edge trims from the sheet; kept only when not empty.
void t_manual_arrange_2d::append_trim_strip(const t_waste_2d_int& source, int x1, int y1, int x2, int y2)
{
    if (x2 - x1 <= 0 || y2 - y1 <= 0)
        return;
    t_waste_2d_int strip = source;
    strip.x1 = x1;
    strip.y1 = y1;
    strip.x2 = x2;
    strip.y2 = y2;
    strip.trim_strip = 1;
    set_edge_trims(strip);
    append_waste(strip);
}

// Record helpers: every list stays exactly as long as its count.

void t_manual_arrange_2d::remove_piece_record(int k)
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    if (k < 0 || k >= s.piece_count)
        return;
    s.pieces.erase(s.pieces.begin() + k);
    s.piece_count -= 1;
    for (int p = k; p < s.piece_count; ++p)
        s.pieces[static_cast<size_t>(p)].part_index -= 1;
}

void t_manual_arrange_2d::remove_waste_record(int k)
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    s.wastes.erase(s.wastes.begin() + k);
    s.waste_count -= 1;
}

int t_manual_arrange_2d::append_waste(const t_waste_2d_int& w)
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    s.wastes.resize(static_cast<size_t>(s.waste_count));
    s.wastes.push_back(w);
    set_rectangle_size(s.wastes.back());
    return s.waste_count++;
}

int t_manual_arrange_2d::append_cut(int x1, int y1, int x2, int y2, int thickness)
{
    t_solution_single_sheet_2d_int& s = *sheet_layout;
    s.cuts.resize(static_cast<size_t>(s.cut_count));
    s.cuts.push_back(make_cutline(x1, y1, x2, y2, thickness));
    return s.cut_count++;
}

// Empty records (kept beyond a cut so that removing it gives the area back)
// hold no point: a cut made in one would have no length.
int t_manual_arrange_2d::containing_waste(int x, int y) const
{
    for (int w = 0; w < sheet_layout->waste_count; ++w) {
        const t_waste_2d_int& r = sheet_layout->wastes[static_cast<size_t>(w)];
        if (r.length > 0 && r.width > 0 && r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2)
            return w;
    }
    return -1;
}

void t_manual_arrange_2d::set_edge_trims(t_waste_2d_int& w) const
{
    if (w.y1 == 0)
        w.trims.top = sheet_record.trims.top;
    if (w.x1 == 0)
        w.trims.left = sheet_record.trims.left;
    if (w.y2 == sheet_record.width)
        w.trims.bottom = sheet_record.trims.bottom;
    if (w.x2 == sheet_record.length)
        w.trims.right = sheet_record.trims.right;
}

int t_manual_arrange_2d::allowance(int trim, int minimal_break) const
{
    if (trim == 0)
        return 0;
    return std::max(trim, minimal_break + params.kerf);
}
