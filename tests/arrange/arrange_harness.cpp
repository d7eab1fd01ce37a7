/*
 * Fills a t_manual_arrange_2d in the order the results page uses: sheet, kerf and limits, then
 * counts, then each record by index. It also snapshots the model's layout, either in full and in
 * list order (state_of) or as sorted corner sets (shape_of). Several checks judge the layout from
 * its records alone, each returning the first fault as text and an empty string when the layout is
 * sound: record consistency, material coverage and guillotine cuttability. find_waste and find_cut
 * look up a record by its exact corners.
 */
#include "arrange_harness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "layout_checks.h"

// Minimal break width and maximal cut length are set to 0. All three counts are set before any
// record is written by index.
void load_sheet(t_manual_arrange_2d& model, int length, int width, t_trim_2d_int trims, int kerf,
                const std::vector<piece_spec>& pieces, const std::vector<cut_spec>& cuts,
                const std::vector<waste_spec>& wastes)
{
    model.set_sheet(length, width, trims.top, trims.left, trims.bottom, trims.right);
    model.set_kerf(kerf);
    model.set_minimal_break_width(0);
    model.set_maximal_cut_length(0);
    model.set_cut_count(static_cast<int>(cuts.size()));
    model.set_piece_count(static_cast<int>(pieces.size()));
    model.set_waste_count(static_cast<int>(wastes.size()));
    for (size_t i = 0; i < cuts.size(); ++i) {
        const cut_spec& c = cuts[i];
        model.set_cut(static_cast<int>(i), c.x1, c.y1, c.x2, c.y2, c.thickness);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const piece_spec& p = pieces[i];
        model.set_piece(static_cast<int>(i), p.x1, p.y1, p.x2, p.y2, 0, p.part_id);
    }
    for (size_t i = 0; i < wastes.size(); ++i) {
        const waste_spec& w = wastes[i];
        model.set_waste(static_cast<int>(i), w.x1, w.y1, w.x2, w.y2, w.top, w.left, w.bottom, w.right, w.is_trim);
    }
}

// Copies only the first piece_count, cut_count and waste_count entries of each list, so entries
// beyond a count are not loaded.
void load_layout(t_manual_arrange_2d& model, const t_basic_sheet_2d_int& layout, const t_stock_2d_int& sheet,
                 int kerf)
{
    std::vector<piece_spec> pieces;
    std::vector<cut_spec> cuts;
    std::vector<waste_spec> wastes;
    for (int i = 0; i < layout.piece_count; ++i) {
        const t_piece_2d_int& p = layout.pieces[static_cast<size_t>(i)];
        pieces.push_back({p.x1, p.y1, p.x2, p.y2, static_cast<int>(p.part_id)});
    }
    for (int i = 0; i < layout.cut_count; ++i) {
        const t_cutline_2d_int& c = layout.cuts[static_cast<size_t>(i)];
        cuts.push_back({c.x1, c.y1, c.x2, c.y2, c.thickness});
    }
    for (int i = 0; i < layout.waste_count; ++i) {
        const t_waste_2d_int& w = layout.wastes[static_cast<size_t>(i)];
        wastes.push_back({w.x1, w.y1, w.x2, w.y2, w.trims.top, w.trims.left, w.trims.bottom, w.trims.right,
                          w.trim_strip});
    }
    load_sheet(model, sheet.length, sheet.width, sheet.trims, kerf, pieces, cuts, wastes);
}

// Returns an all-empty state when the model has no layout. The whole vectors are captured, not
// only the counted entries, so stray records beyond a count also make states differ.
model_state state_of(const t_manual_arrange_2d& model)
{
    model_state state;
    const t_solution_single_sheet_2d_int* s = model.layout();
    if (!s)
        return state;
    for (const t_piece_2d_int& p : s->pieces)
        state.pieces.emplace_back(p.x1, p.y1, p.x2, p.y2, p.length, p.width, p.rotated, p.part_index,
                                  static_cast<int>(p.part_id));
    for (const t_cutline_2d_int& c : s->cuts)
        state.cuts.emplace_back(c.x1, c.y1, c.x2, c.y2, c.thickness);
    for (const t_waste_2d_int& w : s->wastes)
        state.wastes.emplace_back(w.x1, w.y1, w.x2, w.y2, w.length, w.width, w.trims.top, w.trims.left,
                                  w.trims.bottom, w.trims.right, w.trim_strip);
    state.piece_count = s->piece_count;
    state.cut_count = s->cut_count;
    state.waste_count = s->waste_count;
    state.area = s->placed_area;
    return state;
}

// Prints corners only; tuple element 10 is the trim_strip flag, shown as a trailing T.
std::string describe(const model_state& state)
{
    std::ostringstream out;
    out << "pieces:";
    for (const auto& p : state.pieces)
        out << " (" << std::get<0>(p) << "," << std::get<1>(p) << ")-(" << std::get<2>(p) << "," << std::get<3>(p)
            << ")";
    out << "\ncuts:";
    for (const auto& c : state.cuts)
        out << " (" << std::get<0>(c) << "," << std::get<1>(c) << ")-(" << std::get<2>(c) << "," << std::get<3>(c)
            << ")t" << std::get<4>(c);
    out << "\nfree:";
    for (const auto& w : state.wastes)
        out << " (" << std::get<0>(w) << "," << std::get<1>(w) << ")-(" << std::get<2>(w) << "," << std::get<3>(w)
            << ")" << (std::get<10>(w) ? "T" : "");
    out << "\narea " << state.area << "\n";
    return out.str();
}

// Sorting makes the comparison independent of list order. Free rectangles keep only their corners,
// so differing trims or sizes on equal corners still compare equal.
layout_shape shape_of(const t_manual_arrange_2d& model)
{
    layout_shape shape;
    const t_solution_single_sheet_2d_int* s = model.layout();
    if (!s)
        return shape;
    for (const t_piece_2d_int& p : s->pieces)
        shape.pieces.emplace_back(p.x1, p.y1, p.x2, p.y2, static_cast<int>(p.part_id));
    for (const t_cutline_2d_int& c : s->cuts)
        shape.cuts.emplace_back(c.x1, c.y1, c.x2, c.y2, c.thickness);
    for (const t_waste_2d_int& w : s->wastes)
        shape.wastes.emplace_back(w.x1, w.y1, w.x2, w.y2);
    std::sort(shape.pieces.begin(), shape.pieces.end());
    std::sort(shape.cuts.begin(), shape.cuts.end());
    std::sort(shape.wastes.begin(), shape.wastes.end());
    return shape;
}

// Checks run in a fixed order and stop at the first fault: counts against lists, piece indices
// against positions, used area, layout size, then pieces and cuts, then free rectangles.
std::string check_model(const t_manual_arrange_2d& model)
{
    const t_solution_single_sheet_2d_int* s = model.layout();
    if (!s)
        return "no sheet layout";
    if (s->piece_count != static_cast<int>(s->pieces.size()) || s->cut_count != static_cast<int>(s->cuts.size()) ||
        s->waste_count != static_cast<int>(s->wastes.size()))
        return "a count differs from its list";
    double area = 0.0;
    for (int i = 0; i < s->piece_count; ++i) {
        const t_piece_2d_int& p = s->pieces[static_cast<size_t>(i)];
        if (p.part_index != i)
            return "piece " + std::to_string(i) + " has index " + std::to_string(p.part_index);
        area += double(p.length) * double(p.width);
    }
    // The tolerance is relative: 1e-6 of the summed area, but never below 1e-6, so an empty sheet
    // is judged with an absolute bound.
    if (std::fabs(area - s->placed_area) > 1e-6 * std::max(1.0, area))
        return "used area " + std::to_string(s->placed_area) + " is not the sum " + std::to_string(area);
    if (s->length != model.sheet().length || s->width != model.sheet().width)
        return "layout size differs from the sheet";
    const std::string cuts = check_pieces_and_cuts(*s, model.sheet(), model.parameters().kerf);
    if (!cuts.empty())
        return cuts;
    // Empty records beyond a cut are allowed; every free rectangle still lies
    // on the sheet.
    t_basic_sheet_2d_int positive;
    // A copy of the layout with only the free rectangles of positive size, so that check_wastes
    // never sees the empty records.
    positive.length = s->length;
    positive.width = s->width;
    positive.pieces = s->pieces;
    positive.piece_count = s->piece_count;
    for (const t_waste_2d_int& w : s->wastes) {
        if (std::min(w.x1, w.x2) < 0 || std::min(w.y1, w.y2) < 0 || std::max(w.x1, w.x2) > s->length ||
            std::max(w.y1, w.y2) > s->width || w.length != w.x2 - w.x1 || w.width != w.y2 - w.y1)
            return "free rectangle (" + std::to_string(w.x1) + "," + std::to_string(w.y1) + ")-(" +
                   std::to_string(w.x2) + "," + std::to_string(w.y2) + ") is off the sheet or mis-sized";
        if (w.length > 0 && w.width > 0)
            positive.wastes.push_back(w);
    }
    positive.waste_count = static_cast<int32_t>(positive.wastes.size());
    // A free rectangle that overlaps a cut band would let a piece be laid
    // across the cut.
    for (const t_cutline_2d_int& c : s->cuts) {
        // A vertical cut's band extends thickness to the right of its line, and a horizontal one
        // extends downward. For example, x1 = x2 = 500 with thickness 4 gives the band x 500..504.
        const int bx2 = c.x2 + (is_cut_horizontal(c) ? 0 : c.thickness);
        const int by2 = c.y2 + (is_cut_horizontal(c) ? c.thickness : 0);
        // The inequalities are strict, so a free rectangle that only touches the band edge does
        // not count as overlapping it.
        for (const t_waste_2d_int& w : positive.wastes)
            if (w.x1 < bx2 && c.x1 < w.x2 && w.y1 < by2 && c.y1 < w.y2)
                return "free rectangle (" + std::to_string(w.x1) + "," + std::to_string(w.y1) + ")-(" +
                       std::to_string(w.x2) + "," + std::to_string(w.y2) + ") overlaps the band of cut (" +
                       std::to_string(c.x1) + "," + std::to_string(c.y1) + ")-(" + std::to_string(c.x2) + "," +
                       std::to_string(c.y2) + ")";
    }
    return check_wastes(positive);
}

// Uses coordinate compression. Every box is clamped to the usable area, and their distinct edges
// split it into grid cells. Each box marks the cells it spans, and the first unmarked cell is
// reported. For example, with usable x 0..100, a piece 0..60, a cut band 60..64 and free space
// 64..100, the edges {0,60,64,100} give three columns, all covered.
std::string check_coverage(const t_manual_arrange_2d& model)
{
    // Only the usable sheet: a trim margin may stay uncut beside a piece that
    // ends on the trim line when the trim is narrower than a cut.
    const t_solution_single_sheet_2d_int* s = model.layout();
    const t_trim_2d_int& trims = model.sheet().trims;
    const int lo_x = trims.left, hi_x = s->length - trims.right;
    const int lo_y = trims.top, hi_y = s->width - trims.bottom;
    std::vector<std::array<int, 4>> boxes;
    for (const t_piece_2d_int& p : s->pieces)
        boxes.push_back({p.x1, p.y1, p.x2, p.y2});
    for (const t_waste_2d_int& w : s->wastes)
        boxes.push_back({w.x1, w.y1, w.x2, w.y2});
    for (const t_cutline_2d_int& c : s->cuts)
        boxes.push_back({c.x1, c.y1, c.x2 + (is_cut_horizontal(c) ? 0 : c.thickness),
                         c.y2 + (is_cut_horizontal(c) ? c.thickness : 0)});
    std::vector<int> xs{lo_x, hi_x};
    std::vector<int> ys{lo_y, hi_y};
    for (auto& b : boxes) {
        b = {std::clamp(b[0], lo_x, hi_x), std::clamp(b[1], lo_y, hi_y), std::clamp(b[2], lo_x, hi_x),
             std::clamp(b[3], lo_y, hi_y)};
        xs.push_back(b[0]);
        xs.push_back(b[2]);
        ys.push_back(b[1]);
        ys.push_back(b[3]);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Fewer than two distinct coordinates means a usable area of zero width or height, so there is
    // nothing to cover.
    if (xs.size() < 2 || ys.size() < 2)
        return {};
    const size_t nx = xs.size() - 1;
    std::vector<uint8_t> covered(nx * (ys.size() - 1), 0);
    auto index = [](const std::vector<int>& v, int value) {
        return static_cast<size_t>(std::lower_bound(v.begin(), v.end(), value) - v.begin());
    };
    for (const auto& b : boxes) {
        // Boxes that clamping reduced to nothing lie wholly outside the usable area and mark no
        // cell.
        if (b[2] <= b[0] || b[3] <= b[1])
            continue;
        // Every box edge was added to xs and ys, so lower_bound finds each edge exactly and the
        // loop covers just the box's cells.
        for (size_t y = index(ys, b[1]); y < index(ys, b[3]); ++y)
            for (size_t x = index(xs, b[0]); x < index(xs, b[2]); ++x)
                covered[y * nx + x] = 1;
    }
    for (size_t y = 0; y + 1 < ys.size(); ++y)
        for (size_t x = 0; x < nx; ++x)
            if (!covered[y * nx + x])
                return "nothing covers (" + std::to_string(xs[x]) + "," + std::to_string(ys[y]) + ")-(" +
                       std::to_string(xs[x + 1]) + "," + std::to_string(ys[y + 1]) + ")";
    return {};
}

// Works through a stack of regions starting with the whole sheet. Each region collects the pieces
// lying wholly inside it, plus the positive free rectangles when requested. A region holding fewer
// than two is done. Otherwise the first listed cut that spans the region edge to edge and crosses
// nothing replaces the region with the two sides of its band.
std::string check_guillotine(const t_manual_arrange_2d& model, bool free_rectangles_too)
{
    const t_solution_single_sheet_2d_int* s = model.layout();
    if (!s)
        return "no sheet layout";
    // Coordinates are widened to long long, so line + thickness is computed without int overflow.
    struct region {
        long long x1, y1, x2, y2;
    };
    std::vector<region> open{{0, 0, s->length, s->width}};
    while (!open.empty()) {
        const region r = open.back();
        open.pop_back();
        std::vector<const t_piece_2d_int*> inside;
        for (const t_piece_2d_int& p : s->pieces)
            if (p.x1 >= r.x1 && p.x2 <= r.x2 && p.y1 >= r.y1 && p.y2 <= r.y2)
                inside.push_back(&p);
        // All copies are pushed before any address is taken, because taking addresses while the
        // vector still grows could leave pointers into storage it has since reallocated.
        std::vector<t_piece_2d_int> free_parts;
        for (const t_waste_2d_int& w : s->wastes) {
            if (!free_rectangles_too || w.length <= 0 || w.width <= 0)
                continue;
            if (w.x1 >= r.x1 && w.x2 <= r.x2 && w.y1 >= r.y1 && w.y2 <= r.y2) {
                t_piece_2d_int f;
                f.x1 = w.x1;
                f.y1 = w.y1;
                f.x2 = w.x2;
                f.y2 = w.y2;
                free_parts.push_back(f);
            }
        }
        for (const t_piece_2d_int& f : free_parts)
            inside.push_back(&f);
        if (inside.size() < 2)
            continue;
        bool split = false;
        for (const t_cutline_2d_int& c : s->cuts) {
            // Orientation here comes from y1 == y2, independently of is_cut_horizontal.
            const bool horizontal = c.y1 == c.y2;
            const long long line = horizontal ? c.y1 : c.x1;
            const long long band_end = line + c.thickness;
            const long long from = horizontal ? std::min(c.x1, c.x2) : std::min(c.y1, c.y2);
            const long long to = horizontal ? std::max(c.x1, c.x2) : std::max(c.y1, c.y2);
            const long long low = horizontal ? r.y1 : r.x1;
            const long long high = horizontal ? r.y2 : r.x2;
            const long long edge_from = horizontal ? r.x1 : r.y1;
            const long long edge_to = horizontal ? r.x2 : r.y2;
            // The band must lie within the region across the cut, and the cut must reach both
            // region edges along it.
            if (line < low || band_end > high || from > edge_from || to < edge_to)
                continue;
            int before = 0, after = 0;
            bool crossed = false;
            for (const t_piece_2d_int* p : inside) {
                const long long p_low = horizontal ? p->y1 : p->x1;
                const long long p_high = horizontal ? p->y2 : p->x2;
                if (p_high <= line)
                    ++before;
                else if (p_low >= band_end)
                    ++after;
                else
                    crossed = true;
            }
            // A cut with pieces on one side only still trims the part down;
            // it must make it smaller, or the split would never end.
            if (crossed || (before == 0 && band_end <= low) || (after == 0 && line >= high))
                continue;
            // For example, a region with y 0..1000 and a horizontal cut at 300 of thickness 4
            // leaves regions y 0..300 and 304..1000; the band itself is dropped.
            if (horizontal) {
                open.push_back({r.x1, r.y1, r.x2, line});
                open.push_back({r.x1, band_end, r.x2, r.y2});
            } else {
                open.push_back({r.x1, r.y1, line, r.y2});
                open.push_back({band_end, r.y1, r.x2, r.y2});
            }
            split = true;
            break;
        }
        // No listed cut separates this region's contents, so the fault names the region and how
        // many items it holds.
        if (!split)
            return "no listed cut runs through (" + std::to_string(r.x1) + "," + std::to_string(r.y1) + ")-(" +
                   std::to_string(r.x2) + "," + std::to_string(r.y2) + "), which holds " +
                   std::to_string(inside.size()) + (free_rectangles_too ? " pieces and free rectangles" : " pieces");
    }
    return {};
}

// Linear search over the counted entries that returns the first exact match; it also returns -1
// when the model has no layout.
int find_waste(const t_manual_arrange_2d& model, int x1, int y1, int x2, int y2)
{
    const t_solution_single_sheet_2d_int* s = model.layout();
    for (int i = 0; s && i < s->waste_count; ++i) {
        const t_waste_2d_int& w = s->wastes[static_cast<size_t>(i)];
        if (w.x1 == x1 && w.y1 == y1 && w.x2 == x2 && w.y2 == y2)
            return i;
    }
    return -1;
}

// Matches corners only, so cuts that differ just in thickness are not told apart.
int find_cut(const t_manual_arrange_2d& model, int x1, int y1, int x2, int y2)
{
    const t_solution_single_sheet_2d_int* s = model.layout();
    for (int i = 0; s && i < s->cut_count; ++i) {
        const t_cutline_2d_int& c = s->cuts[static_cast<size_t>(i)];
        if (c.x1 == x1 && c.y1 == y1 && c.x2 == x2 && c.y2 == y2)
            return i;
    }
    return -1;
}
