#pragma once

#include <vector>

class t_parts_any_array;
class t_stock_any_array;

// The parts offered to the layout search of one sheet.
struct t_sheet_candidates {
    // Part indices, in part order.
    std::vector<int> list;
    // Per entry: how many entries of its run of identical parts follow it,
    // itself included.
    std::vector<int> remaining;
    // No polygon part among them; no polygon part with more than one
    // orientation.
    bool no_polygon = true;
    bool single_orientation = true;

    int count() const { return static_cast<int>(list.size()); }
};

// The unplaced parts (part_sheet[p] equal to the sheet count) for the sheet
// at position sheet_position of the sheet order, walking the part order run
// by run of identical parts: each part is taken while the fill areas taken
// in its run stay within the sheet's net area. The sum starts again with
// each run.
t_sheet_candidates select_parts_for_sheet(const std::vector<int>& part_sheet, const t_parts_any_array& parts,
                                          const t_stock_any_array& sheets, const std::vector<int>& part_order,
                                          const std::vector<int>& sheet_order, int sheet_position,
                                          double tolerance);
