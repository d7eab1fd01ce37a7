#pragma once

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/optim2d.h"

// Runs the single-sheet layer once and keeps what its solution callback saw.
struct layer_outcome {
    t_augumented_sheet_2d_int layout;
    int32_t copies = 0;
    int solution_calls = 0;
    int progress_calls = 0;
    uint8_t idle_in_callback = 0;
};

inline t_part_2d_int make_part_2d(int32_t length, int32_t width, uint8_t rotation, int32_t index)
{
    t_part_2d_int part;
    part.length = length;
    part.width = width;
    part.rotation = rotation;
    part.transposed = 0;
    part.index = index;
    part.id = 1000u + static_cast<uint32_t>(index);
    part.fit_count = 1;
    return part;
}

inline t_piece_2d_int make_piece_2d(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t part = 0)
{
    t_piece_2d_int p;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.length = x2 - x1;
    p.width = y2 - y1;
    p.part_index = part;
    return p;
}

inline t_stock_2d_int make_sheet_2d(int32_t length, int32_t width, t_trim_2d_int trims = {})
{
    t_stock_2d_int sheet;
    sheet.length = length;
    sheet.width = width;
    sheet.trims = trims;
    return sheet;
}

// Lays out one sheet, with the guillotine kind unless another is named.
layer_outcome run_layer(t_optimizer_ss_2d_int& layer, const t_stock_2d_int& sheet,
                        const std::vector<t_part_2d_int>& parts, int32_t order_kind = 0, int32_t seed = 1,
                        t_layout_kind_2d kind = layout_guillotine);

// The parts in an array, in the same order.
t_parts_array_2d_int parts_array_of(const std::vector<t_part_2d_int>& parts);

// Corners (x1, y1, x2, y2) of a layout's pieces or wastes, in no order.
using rect_set = std::set<std::tuple<int, int, int, int>>;
rect_set pieces_of(const t_basic_sheet_2d_int& layout);
rect_set wastes_of(const t_basic_sheet_2d_int& layout);
