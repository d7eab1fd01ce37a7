#pragma once

#include <cstdint>

#include "optim2d/trim_2d_int.h"

// A placed piece: it occupies x1..x2 by y1..y2.
struct t_piece_2d_int {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t length = 0;  // x2 - x1
    int32_t width = 0;   // y2 - y1
    uint8_t rotated = 0;
    int32_t part_index = 0;
    uint32_t part_id = 0;
};

// A saw cut: a reference line plus a thickness that lies towards larger y
// (horizontal cut) or larger x (vertical cut).
struct t_cutline_2d_int {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t thickness = 0;
    int32_t level = 0;  // stage, 0 for the first
    int32_t flag = 0;   // a count kept by the guillotine and strip decoders
    uint8_t side = 0;   // side of the piece a cut of a nested layout belongs to, 1..4
};

inline bool is_cut_horizontal(const t_cutline_2d_int& cut) { return cut.y1 == cut.y2; }
inline bool is_cut_vertical(const t_cutline_2d_int& cut) { return cut.x1 == cut.x2; }

// A free rectangle while a layout is built, an offcut in a finished layout.
struct t_waste_2d_int {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t length = 0;
    int32_t width = 0;
    int32_t link = 0;   // strip layouts: the stage of the rectangle
    uint8_t mark = 0;   // strip layouts: 1 for a rectangle made by a split
    // Guillotine layouts: indices of the cuts along each edge, -1 for none.
    int32_t top_cut = 0;
    int32_t left_cut = 0;
    int32_t bottom_cut = 0;
    int32_t right_cut = 0;
    // The sheet trim lying along each side that touches the sheet border.
    t_trim_2d_int trims;
    int32_t parent = -1;  // guillotine layouts: the rectangle it was split from
    uint8_t trim_strip = 0;  // 1: a strip of sheet trim, not usable waste
};

// The larger of two values.
inline int32_t max_int(int32_t a, int32_t b) { return a > b ? a : b; }
