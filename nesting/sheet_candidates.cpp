/*
 * Builds the list of parts offered to one sheet. It walks the part order in runs of equal group
 * id, skips parts that are already placed, and takes each free part while the fill areas taken so
 * far in its run still fit the sheet's net area plus tolerance. Per entry, it records how many
 * entries of its run remain. Both flags are cleared by the first polygon part, and
 * single_orientation also by one with several orientations.
 */
#include "nesting/sheet_candidates.h"

#include <cstddef>

#include "nesting/parts_any_array.h"
#include "nesting/stock_any_array.h"

t_sheet_candidates select_parts_for_sheet(const std::vector<int>& part_sheet, const t_parts_any_array& parts,
                                          const t_stock_any_array& sheets, const std::vector<int>& part_order,
                                          const std::vector<int>& sheet_order, int sheet_position,
                                          double tolerance)
{
    t_sheet_candidates result;
    // An out-of-range position yields an empty list with both flags still true.
    if (sheet_position < 0 || std::size_t(sheet_position) >= sheet_order.size())
        return result;
    const t_stock_any& sheet = sheets[sheet_order[std::size_t(sheet_position)]];
    // The sheet count is the value that part_sheet holds for an unplaced part.
    const int unassigned = sheets.count();
    const auto is_free = [&](int p) { return std::size_t(p) < part_sheet.size() && part_sheet[std::size_t(p)] == unassigned; };
    const auto group_of = [&](int p) {
        // A part without a group id forms a group keyed by its own index.
        return std::size_t(p) < parts.group_ids.size() ? parts.group_ids[std::size_t(p)] : p;
    };

    std::size_t position = 0;
    while (position < part_order.size()) {
        const int first = part_order[position];
        if (!is_free(first)) {
            ++position;
            continue;
        }
        const t_part_any& model = parts[first];
        if (!model.is_circle()) {
            result.no_polygon = false;
            if (model.orientation_count > 1)
                result.single_orientation = false;
        }
        const std::size_t run_start = result.list.size();
        const int group = group_of(first);
        double sum = 0;
        for (; position < part_order.size() && group_of(part_order[position]) == group; ++position) {
            const int p = part_order[position];
            // A part that would overflow is skipped, but smaller parts later in the same run can
            // still be taken.
            if (is_free(p) && sum + parts[p].fill_area <= sheet.net_area + tolerance) {
                result.list.push_back(p);
                sum += parts[p].fill_area;
            }
        }
        const int length = static_cast<int>(result.list.size());
        // Example: if a run adds entries at list positions 4 to 6, length is 7 and remaining gets
        // 3, 2, 1.
        for (std::size_t e = run_start; e < result.list.size(); ++e)
            result.remaining.push_back(length - static_cast<int>(e));
    }
    return result;
}
