/*
 * Puts the cuts of a hand-edited sheet back into guillotine cutting order and rebuilds their
 * relative measurements from that order. cuts_in_cutting_order walks regions kept on a stack,
 * starting with the whole sheet: in each region it takes one cut, gives it a stage, and pushes the
 * two regions that cut leaves behind. relative_cuts_of_layout runs the resulting order through
 * build_relative_cuts on a scratch sheet and copies the result out.
 */
#include "arrange/relative_cuts.h"

#include <algorithm>

#include "optim2d/sheet_layout_operations.h"
#include "optim2d/solution_single_sheet_2d_int.h"

namespace {

// True when the segment a1..a2, taken in either direction, runs from exactly from to exactly to: a
// cut can be made in a region only when it spans the region's whole side.
bool spans_exactly(int a1, int a2, int from, int to) { return std::min(a1, a2) == from && std::max(a1, a2) == to; }

}  // namespace

bool cuts_in_cutting_order(const std::vector<t_cutline_2d_int>& cuts, int length, int width, int first_direction,
                           std::vector<t_cutline_2d_int>& ordered)
{
    // A region to cut, with the stage and direction of the cuts that made
    // it: more cuts its way are their siblings, cuts across them the next
    // stage.
    struct region {
        int xa, ya, xb, yb;
        int level;
        bool horizontal;
    };
    const size_t count = cuts.size();
    std::vector<char> taken(count, 0);
    ordered.clear();
    ordered.reserve(count);
    // The walk opens with the whole sheet at stage 0; for example, first_direction 2 makes its
    // first cuts horizontal and 3 makes them vertical.
    std::vector<region> pending{{0, 0, length, width, 0, first_direction % 2 == 0}};
    while (!pending.empty()) {
        // Last in, first out: the part before the cut was pushed second, so it is cut through
        // before the rest of its parent region.
        const region r = pending.back();
        pending.pop_back();

        int chosen = -1;
        for (size_t i = 0; i < count; ++i) {
            const t_cutline_2d_int& c = cuts[i];
            if (taken[i] || !is_cut_horizontal(c) || !spans_exactly(c.x1, c.x2, r.xa, r.xb) || c.y1 < r.ya ||
                c.y1 > r.yb)
                continue;
            // Of the unused horizontal cuts across the region's whole width, the one with the
            // smallest y wins.
            if (chosen < 0 || c.y1 < cuts[static_cast<size_t>(chosen)].y1)
                chosen = static_cast<int>(i);
        }
        if (chosen >= 0) {
            // A vertical cut down the whole height that stands at the region's right end beats the
            // horizontal cut, so the choice falls to the vertical search below.
            for (size_t i = 0; i < count; ++i) {
                const t_cutline_2d_int& c = cuts[i];
                if (!taken[i] && is_cut_vertical(c) && spans_exactly(c.y1, c.y2, r.ya, r.yb) && c.x1 == r.xb) {
                    chosen = -1;
                    break;
                }
            }
        }
        if (chosen < 0) {
            for (size_t i = 0; i < count; ++i) {
                const t_cutline_2d_int& c = cuts[i];
                if (taken[i] || !is_cut_vertical(c) || !spans_exactly(c.y1, c.y2, r.ya, r.yb) || c.x1 < r.xa ||
                    c.x1 > r.xb)
                    continue;
                if (chosen < 0 || c.x1 < cuts[static_cast<size_t>(chosen)].x1)
                    chosen = static_cast<int>(i);
            }
        }
        // When no remaining cut spans a region, that region is finished; any cut that is never
        // taken shows up in the count check at the end.
        if (chosen < 0)
            continue;
        taken[static_cast<size_t>(chosen)] = 1;
        t_cutline_2d_int c = cuts[static_cast<size_t>(chosen)];
        const bool horizontal = is_cut_horizontal(c);
        // Example: in a region made by horizontal stage-0 cuts, another horizontal cut stays at
        // stage 0 and a vertical cut gets stage 1.
        c.level = horizontal == r.horizontal ? r.level : r.level + 1;
        ordered.push_back(c);
        // The rest of the region is cut on at this cut's stage; the part
        // before the cut, a strip of it, at the next.
        if (horizontal) {
            // The rest of the region starts beyond the cut's thickness, so the kerf belongs to
            // neither part.
            pending.push_back({r.xa, c.y1 + c.thickness, r.xb, r.yb, c.level, true});
            pending.push_back({r.xa, r.ya, r.xb, c.y1, c.level + 1, false});
        } else {
            pending.push_back({c.x1 + c.thickness, r.ya, r.xb, r.yb, c.level, false});
            pending.push_back({r.xa, r.ya, c.x1, r.yb, c.level + 1, true});
        }
    }
    // Each cut is taken at most once, so a shorter list means some cut never spanned a region the
    // walk reached.
    if (ordered.size() != count) {
        ordered.clear();
        return false;
    }
    return true;
}

bool relative_cuts_of_layout(const std::vector<t_cutline_2d_int>& cuts, int length, int width, int first_direction,
                             std::vector<t_cutline_2d_int>& relative)
{
    relative.clear();
    t_solution_single_sheet_2d_int sheet;
    if (!cuts_in_cutting_order(cuts, length, width, first_direction, sheet.cuts))
        return false;
    sheet.cut_count = static_cast<int32_t>(sheet.cuts.size());
    build_relative_cuts(sheet);
    // The scratch sheet carries only the ordered cuts and their count; the result leaves it as its
    // first relative_cut_count relative cuts.
    relative.assign(sheet.relative_cuts.begin(), sheet.relative_cuts.begin() + sheet.relative_cut_count);
    return true;
}
