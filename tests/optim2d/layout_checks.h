#pragma once

#include <string>
#include <vector>

#include "optim2d/basic_sheet_2d_int.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Invariant checks of finished sheet layouts, shared by the layout tests.
// Each returns an empty text when the layout holds, else what is wrong.

// A piece of material left by the cuts so far.
struct material_region {
    long long xa, ya, xb, yb;
};

// Replays the cuts in their order on a sheet of that size: every cut must run
// from edge to edge of one piece of material left by the cuts before it.
// material receives the pieces of material left at the end.
std::string replay_cuts(const std::vector<t_cutline_2d_int>& cuts, int32_t length, int32_t width,
                        std::vector<material_region>& material);

// The sheet's own cuts replayed in their order.
std::string check_cut_order(const t_basic_sheet_2d_int& sheet);

// Every piece inside the sheet less its trims and of its recorded size; no
// two pieces overlap or lie closer than the kerf; every cut's removed strip
// lies on the sheet and crosses no piece.
std::string check_pieces_and_cuts(const t_basic_sheet_2d_int& sheet, const t_stock_2d_int& stock, int kerf);

// Every piece names an offered part (by part_index into parts) at most once,
// with that part's size, turned only when the part may turn.
std::string check_parts_used(const t_basic_sheet_2d_int& sheet, const t_parts_array_2d_int& parts);

// No waste rectangle overlaps a piece or another waste, and all lie inside the sheet.
std::string check_wastes(const t_basic_sheet_2d_int& sheet);
