/*
 * Collapses part and stock arrays into runs of equal neighbouring records, each with a count and
 * the position of its first record. An index map from each record's index to its run is filled at
 * the same time, so results per run can be traced back to records.
 */
#include "optim1d/merged_arrays_1d.h"

#include <algorithm>

namespace {

// One map entry per record index up to the largest present, -1 elsewhere.
template <class Records>
void size_index_map(const Records& records, std::vector<int>& map)
{
    int largest = -1;
    for (const auto& r : records)
        largest = std::max(largest, r.index);
    // With no records, or only negative indices, the map ends up empty.
    map.assign(static_cast<size_t>(largest + 1), -1);
}

} // namespace

void t_part_1d_array_merged::build(const t_part_1d_int_array& parts, std::vector<int>& map)
{
    items.clear();
    size_index_map(parts.items, map);
    for (int i = 0; i < parts.count(); ++i) {
        const t_part_1d_int& p = parts[i];
        // Only neighbours merge, so equal records apart from each other get separate entries.
        // Example: lengths 500, 500, 300 with indices 0, 1, 2 give entries of count 2 and 1, first
        // 0 and 2, and map 0, 0, 1.
        if (i == 0 || p.differs(parts[i - 1]))
            items.push_back({p.length, 1, i, p.angle_1, p.angle_2});
        else
            ++items.back().count;
        // Records with a negative index are still counted in their run but not mapped.
        if (p.index >= 0)
            map[static_cast<size_t>(p.index)] = count() - 1;
    }
}

void t_stock_1d_array_merged::build(const t_stock_1d_int_array& stock, std::vector<int>& map)
{
    items.clear();
    size_index_map(stock.items, map);
    for (int i = 0; i < stock.count(); ++i) {
        const t_stock_1d_int& s = stock[i];
        if (i == 0 || s.differs(stock[i - 1]))
            items.push_back({s.length, 1, s.price, i});
        else
            ++items.back().count;
        if (s.index >= 0)
            map[static_cast<size_t>(s.index)] = count() - 1;
    }
}
