#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "optim2d/optim2d.h"

// Generated one-sheet jobs and the checks that the strip and nested layout
// tests add to the shared layout checks.

struct sheet_job {
    t_stock_2d_int sheet;
    std::vector<t_part_2d_int> parts;
    t_parameters_2d_int parameters;
};

// A job drawn from a seed: a sheet with some trims, groups of identical parts
// of mixed sizes (some may turn) and the general settings (kerf, level,
// waste type, break sizes). The strip settings are left at 0.
sheet_job generate_sheet_job(int32_t seed);
std::string describe_job(const sheet_job& job);

t_parts_array_2d_int offered_parts(const sheet_job& job);

// Four 488 x 288 parts that fill a 1000 x 600 sheet trimmed by 10 on every
// side exactly, two by two with a kerf of 4.
sheet_job trimmed_fill_job();

// Every piece's rotated byte says whether it lies turned against its part
// record (square parts may say either).
std::string check_rotated_flags(const t_basic_sheet_2d_int& sheet, const t_parts_array_2d_int& parts);

std::vector<t_piece_2d_int> placed_pieces(const t_basic_sheet_2d_int& sheet);

// The pieces as they lie need no more than `stages` alternating stages, the
// first cutting horizontally (strips along x) when first_horizontal.
std::string check_stages(const t_basic_sheet_2d_int& sheet, int32_t kerf, bool first_horizontal, int stages);

// The cut records agree with that: each level cuts in its stage's direction,
// replayed level by level the cuts stay guillotine, the cuts below level
// `stages` part every piece, so that deeper ones only trim waste, and no cut
// lies beyond level `stages` but those taking the sheet's top or left trim
// off a piece.
std::string check_cut_levels(const t_basic_sheet_2d_int& sheet, const t_stock_2d_int& stock, int32_t kerf,
                             bool first_horizontal, int stages);

// Placed area, part layers and waste measures agree with the records: the
// waste area and the largest waste are those of the wastes (trim strips
// counted or not).
std::string check_totals(const t_augumented_sheet_2d_int& layout, int32_t offered_count, bool count_trim_strips);
