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

// The pieces can be parted by guillotine cuts in at most `levels` stages
// whose direction alternates, the first stage's cuts horizontal (strips
// along x) when first_horizontal.
std::string check_stages(const t_basic_sheet_2d_int& sheet, bool first_horizontal, int levels);

// Placed area, part layers and waste measures agree with the records: the
// waste area and the largest waste are those of the wastes (trim strips
// counted or not).
std::string check_totals(const t_augumented_sheet_2d_int& layout, int32_t offered_count, bool count_trim_strips);
