#pragma once

#include <cstdint>

// The rectangular parameter block: copied whole from the multi-sheet driver
// to the single-sheet layer and from there to a layout optimiser.
struct t_parameters_2d_int {
    int32_t kerf = 0;
    // Smallest leftover strip, besides the kerf, a piece may leave beside it
    // across the width (y) of its free rectangle.
    int32_t minimal_break_width = 0;
    // The same along the length (x).
    int32_t minimal_break_length = 0;
    // Population parameter of the layout search.
    int32_t level = 100;
    uint8_t cut_all_strips_first = 0;
    int32_t first_direction = 0;
    int32_t size_tolerance = 0;
    // Longest allowed cut; 0 means no limit.
    int32_t maximal_cut_length = 0;
    // A waste rectangle with a side below it is garbage.
    int32_t minimal_useful_size = 0;
    int32_t number_of_stages = 0;
    uint8_t only_same_size_in_a_strip = 0;
    int32_t single_piece_strips = 0;
    // 1 prefers layouts that keep the unused rest of the sheet in one piece.
    int32_t waste_type = 0;
    int32_t random_seed = 0;

    t_parameters_2d_int() { set_defaults(); }
    void set_defaults();
};
