/*
 * Holds a whole solution. clear empties it; reset restores the nothing-placed state for the
 * current counts; assign copies another solution's counts, arrays and sums. repeat_layout copies
 * one sheet's layout onto the following sheets by matching each piece to an equal unplaced part,
 * and is_better_than ranks two solutions. part_sheet and sheet_layout_index use sheet_count as
 * their unplaced and unused marker, so the counts must be set before reset.
 */
#include "nesting/solution_global_any.h"

#include <cstddef>
#include <memory>

#include "core/base/tolerance.h"
#include "core/job/parameters_any.h"
#include "nesting/parts_any_array.h"
#include "nesting/stock_any_array.h"

void t_solution_global_any::clear()
{
    layouts.clear();
    part_sheet.clear();
    sheet_layout_index.clear();
    placed_count = 0;
    sheet_count = 0;
    part_count = 0;
    covered_area = 0;
    sheet_area = 0;
}

void t_solution_global_any::reset()
{
    layouts.clear();
    // Every part starts unplaced, marked by sheet_count, which is one past the last sheet index; a
    // negative count gives an empty array.
    part_sheet.assign(static_cast<std::size_t>(part_count > 0 ? part_count : 0), sheet_count);
    // A sheet without a layout is marked with the same sheet_count value.
    sheet_layout_index.assign(static_cast<std::size_t>(sheet_count > 0 ? sheet_count : 0), sheet_count);
    placed_count = 0;
    covered_area = 0;
    sheet_area = 0;
}

void t_solution_global_any::assign(const t_solution_global_any& source)
{
    // Without this early return, clear would empty the source before it is copied.
    if (this == &source)
        return;
    clear();
    for (const t_list_single_link_node* node = source.layouts.head; node; node = node->next) {
        auto copy = std::make_unique<t_solution_single_sheet_any>();
        copy->assign(*layouts.item(node));
        layouts.append_owned(copy.release());
    }
    sheet_count = source.sheet_count;
    part_count = source.part_count;
    placed_count = source.placed_count;
    part_sheet = source.part_sheet;
    sheet_layout_index = source.sheet_layout_index;
    covered_area = source.covered_area;
    sheet_area = source.sheet_area;
}

int t_solution_global_any::repeat_layout(t_parts_any_array& parts, const t_stock_any_array& sheets,
                                         const t_solution_single_sheet_any& layout, int count, int b,
                                         const t_parameters_any& parameters, const std::vector<int>& sheet_order)
{
    // Read before any change, because it is the marker that the loops below compare against.
    const int unplaced = sheet_count;
    const bool ignore_reference_point = parameters.rotation_center != 0;
    // i starts at 1 because position b already holds the layout. Example: with count 3 and b 5,
    // positions 6 and 7 are tried; if the copy at 7 fails, 2 is returned.
    int i = 1;
    for (; i < count; ++i) {
        const std::size_t position = static_cast<std::size_t>(b + i);
        if (position >= sheet_order.size())
            break;
        const int s = sheet_order[position];
        if (s < 0 || s >= sheets.count() || static_cast<std::size_t>(s) >= sheet_layout_index.size())
            break;
        auto copy = std::make_unique<t_solution_single_sheet_any>();
        copy->assign(layout);
        bool complete = true;
        for (t_piece_with_offset_any& piece : copy->pieces) {
            if (piece.part_index < 0 || piece.part_index >= parts.count()) {
                complete = false;
                break;
            }
            const t_part_any& model = parts[piece.part_index];
            int found = -1;
            // Takes the first unplaced part equal to the piece's model within the precision; a
            // nonzero rotation_center makes the comparison ignore reference points.
            for (int k = 0; k < parts.count() && static_cast<std::size_t>(k) < part_sheet.size() && found < 0; ++k)
                if (part_sheet[std::size_t(k)] == unplaced &&
                    parts[k].equals(model, parameters.precision, ignore_reference_point))
                    found = k;
            if (found < 0) {
                complete = false;
                break;
            }
            const t_part_any& part = parts[found];
            piece.part_index = part.index;
            piece.part_id = part.id;
            for (std::size_t h = 0; h < piece.holes.size() && h < part.holes.size(); ++h)
                piece.holes[h].index = part.holes[h].index;
            // Marking the part at once keeps later pieces of the same copy from matching it again.
            part_sheet[std::size_t(found)] = s;
        }
        if (!complete) {
            // Returns every part recorded on sheet s to unplaced, which undoes this copy's
            // matches; earlier sheets keep theirs.
            for (int& sheet : part_sheet)
                if (sheet == s)
                    sheet = unplaced;
            break;
        }
        copy->sheet_index = s;
        // The new layout's index is the list length before the append below.
        sheet_layout_index[std::size_t(s)] = layouts.count;
        covered_area += layout.covered_area;
        sheet_area += sheets[s].gross_area;
        placed_count += layout.piece_count;
        layouts.append_owned(copy.release());
    }
    return i;
}

bool t_solution_global_any::is_better_than(const t_solution_global_any& best, double tolerance) const
{
    // When best has nothing placed, any placement wins.
    if (best.placed_count == 0)
        return placed_count > 0;
    if (placed_count == 0)
        return false;
    // Only differences larger than the tolerance decide; anything within the band falls through to
    // the next criterion.
    if (best.covered_area + tolerance < covered_area)
        return true;
    if (covered_area < best.covered_area - tolerance)
        return false;
    if (best.sheet_area - tolerance > sheet_area)
        return true;
    if (sheet_area > best.sheet_area + tolerance)
        return false;
    // At equal areas, a different number of layouts ranks as not better.
    if (layouts.count != best.layouts.count)
        return false;
    const t_list_single_link_node* mine = layouts.head;
    const t_list_single_link_node* theirs = best.layouts.head;
    // Layouts are compared pairwise in fill order and the first nonzero result decides; a full tie
    // returns false, so best is kept.
    for (; mine && theirs; mine = mine->next, theirs = theirs->next) {
        const int c = layouts.item(mine)->compare(*best.layouts.item(theirs), tolerance);
        if (c != 0)
            return c > 0;
    }
    return false;
}
