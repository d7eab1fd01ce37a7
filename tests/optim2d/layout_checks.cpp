/*
 * Geometric checks on a finished sheet layout, each returning an empty string when it holds and
 * otherwise a message about the first failing cut, piece or waste. replay_cuts replays the cuts in
 * stored order on a list of material regions and requires each cut to cross one current region
 * from edge to edge, which is what makes a layout guillotine. The other checks compare cuts,
 * pieces and wastes pairwise against the sheet, trims, kerf and offered parts, so they take
 * quadratic time in the counts.
 */
#include "layout_checks.h"

#include <algorithm>
#include <sstream>

namespace {

template <typename A, typename B>
bool interiors_overlap(const A& a, const B& b)
{
    // Compares interiors only: rectangles that share an edge, such as a.x2 == b.x1, do not count
    // as overlapping.
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

std::string describe(const t_cutline_2d_int& c)
{
    std::ostringstream out;
    out << "cut (" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") t" << c.thickness;
    return out.str();
}

std::string describe(const t_piece_2d_int& p)
{
    std::ostringstream out;
    out << "piece (" << p.x1 << "," << p.y1 << ")-(" << p.x2 << "," << p.y2 << ") part " << p.part_index;
    return out.str();
}

}  // namespace

std::string replay_cuts(const std::vector<t_cutline_2d_int>& cuts, int32_t length, int32_t width,
                        std::vector<material_region>& material)
{
    // Starts from one region, the whole sheet without trims; material keeps the regions left after
    // the last cut for the caller.
    material.assign(1, {0, 0, length, width});
    for (size_t i = 0; i < cuts.size(); ++i) {
        const t_cutline_2d_int& c = cuts[i];
        const bool horizontal = is_cut_horizontal(c);
        if (!horizontal && !is_cut_vertical(c))
            return describe(c) + " is not straight";
        const long long from = horizontal ? std::min(c.x1, c.x2) : std::min(c.y1, c.y2);
        const long long to = horizontal ? std::max(c.x1, c.x2) : std::max(c.y1, c.y2);
        // from and to are the cut's extent along its own direction, and at is its position across
        // it; a horizontal cut lies at y = at.
        const long long at = horizontal ? c.y1 : c.x1;
        bool found = false;
        for (size_t m = 0; m < material.size(); ++m) {
            const material_region r = material[m];
            // The cut must run exactly from one edge of a region to the opposite edge; at may
            // equal a region edge, which yields an empty side region.
            const bool spans = horizontal ? (r.xa == from && r.xb == to && r.ya <= at && at <= r.yb)
                                          : (r.ya == from && r.yb == to && r.xa <= at && at <= r.xb);
            if (!spans)
                continue;
            material.erase(material.begin() + static_cast<long>(m));
            if (horizontal) {
                // The cut's thickness is taken from the far side: a vertical cut at x = 498 with
                // thickness 4 through 0..1000 by 0..500 leaves 0..498 and 502..1000.
                material.push_back({r.xa, r.ya, r.xb, at});
                material.push_back({r.xa, at + c.thickness, r.xb, r.yb});
            } else {
                material.push_back({r.xa, r.ya, at, r.yb});
                material.push_back({at + c.thickness, r.ya, r.xb, r.yb});
            }
            found = true;
            break;
        }
        // A cut that starts or ends inside a region, or needs a region that only a later cut
        // creates, fails here, so cut order matters.
        if (!found)
            return describe(c) + " (number " + std::to_string(i) + ") crosses no piece of material from edge to edge";
    }
    return {};
}

std::string check_cut_order(const t_basic_sheet_2d_int& sheet)
{
    std::vector<material_region> material;
    return replay_cuts(std::vector<t_cutline_2d_int>(sheet.cuts.begin(), sheet.cuts.begin() + sheet.cut_count),
                       sheet.length, sheet.width, material);
}

std::string check_pieces_and_cuts(const t_basic_sheet_2d_int& sheet, const t_stock_2d_int& stock, int kerf)
{
    for (int c = 0; c < sheet.cut_count; ++c) {
        const t_cutline_2d_int& cut = sheet.cuts[static_cast<size_t>(c)];
        const bool horizontal = is_cut_horizontal(cut);
        // Thickness extends a horizontal cut downward in y and a vertical one rightward in x, and
        // the far edge of that band must stay within the sheet.
        const long long far_x = std::max(cut.x1, cut.x2) + (horizontal ? 0LL : cut.thickness);
        const long long far_y = std::max(cut.y1, cut.y2) + (horizontal ? cut.thickness : 0LL);
        if (cut.thickness < 0 || std::min(cut.x1, cut.x2) < 0 || std::min(cut.y1, cut.y2) < 0 ||
            far_x > sheet.length || far_y > sheet.width)
            return describe(cut) + " leaves the sheet";
    }
    for (int i = 0; i < sheet.piece_count; ++i) {
        const t_piece_2d_int& p = sheet.pieces[static_cast<size_t>(i)];
        if (p.x2 - p.x1 != p.length || p.y2 - p.y1 != p.width || p.length <= 0 || p.width <= 0)
            return describe(p) + " has a wrong size";
        // Trims shrink the usable area: left and top are measured from the origin, right and
        // bottom from the far edges.
        if (p.x1 < stock.trims.left || p.y1 < stock.trims.top || p.x2 > stock.length - stock.trims.right ||
            p.y2 > stock.width - stock.trims.bottom)
            return describe(p) + " lies outside the usable sheet";
        for (int j = i + 1; j < sheet.piece_count; ++j) {
            const t_piece_2d_int& q = sheet.pieces[static_cast<size_t>(j)];
            // Each gap is negative when the pieces overlap along that axis. Pieces pass if at
            // least one gap reaches the kerf, e.g. 498 and 502 with kerf 4; with kerf 0, touching
            // pieces pass.
            const long long gap_x = std::max(q.x1 - p.x2, p.x1 - q.x2);
            const long long gap_y = std::max(q.y1 - p.y2, p.y1 - q.y2);
            if (gap_x < kerf && gap_y < kerf)
                return describe(p) + " and " + describe(q) + " are closer than the kerf";
        }
        for (int c = 0; c < sheet.cut_count; ++c) {
            const t_cutline_2d_int& cut = sheet.cuts[static_cast<size_t>(c)];
            t_piece_2d_int removed;
            removed.x1 = std::min(cut.x1, cut.x2);
            removed.y1 = std::min(cut.y1, cut.y2);
            removed.x2 = std::max(cut.x1, cut.x2);
            removed.y2 = std::max(cut.y1, cut.y2);
            // The band the cut removes, widened by its thickness, must not share interior with any
            // piece.
            if (is_cut_horizontal(cut))
                removed.y2 += cut.thickness;
            else
                removed.x2 += cut.thickness;
            if (interiors_overlap(removed, p))
                return describe(cut) + " crosses " + describe(p);
        }
    }
    return {};
}

std::string check_parts_used(const t_basic_sheet_2d_int& sheet, const t_parts_array_2d_int& parts)
{
    std::vector<int> uses(static_cast<size_t>(parts.count), 0);
    for (int i = 0; i < sheet.piece_count; ++i) {
        const t_piece_2d_int& p = sheet.pieces[static_cast<size_t>(i)];
        if (p.part_index < 0 || p.part_index >= parts.count)
            return describe(p) + " names no offered part";
        // Counts uses per offered part, so a part placed twice is caught on its second piece.
        if (++uses[static_cast<size_t>(p.part_index)] > 1)
            return describe(p) + " uses its part twice";
        const t_part_2d_int& part = parts[p.part_index];
        if (p.part_id != part.id)
            return describe(p) + " has another part's id";
        const bool as_is = p.length == part.length && p.width == part.width;
        // A turned size passes only if the part allows rotation; a square part matches as is
        // either way.
        const bool turned = p.length == part.width && p.width == part.length;
        if (!as_is && !(turned && part.rotation != 0))
            return describe(p) + " does not have its part's size";
    }
    return {};
}

std::string check_wastes(const t_basic_sheet_2d_int& sheet)
{
    for (int i = 0; i < sheet.waste_count; ++i) {
        const t_waste_2d_int& w = sheet.wastes[static_cast<size_t>(i)];
        // Wastes are checked against the whole sheet, not the trimmed area, and their stored size
        // must match their corners.
        if (w.x1 < 0 || w.y1 < 0 || w.x2 > sheet.length || w.y2 > sheet.width || w.x2 - w.x1 != w.length ||
            w.y2 - w.y1 != w.width)
            return "waste " + std::to_string(i) + " lies outside the sheet or has a wrong size";
        for (int j = 0; j < sheet.piece_count; ++j)
            if (interiors_overlap(w, sheet.pieces[static_cast<size_t>(j)]))
                return "waste " + std::to_string(i) + " overlaps " + describe(sheet.pieces[static_cast<size_t>(j)]);
        for (int j = i + 1; j < sheet.waste_count; ++j)
            if (interiors_overlap(w, sheet.wastes[static_cast<size_t>(j)]))
                return "wastes " + std::to_string(i) + " and " + std::to_string(j) + " overlap";
    }
    return {};
}
