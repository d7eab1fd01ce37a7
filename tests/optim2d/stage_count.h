#pragma once

// How many alternating guillotine stages the placed pieces of a sheet need,
// found from the pieces alone: no cut record is read, so a decoder that
// records levels wrongly cannot hide a layout that needs deeper cuts. Kept in
// a header so that the benchmark counts with the same code as the tests.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "optim2d/layout_records_2d_int.h"

namespace stage_count_detail {

// Beyond every real count: the pieces cannot be parted by guillotine cuts.
constexpr int not_guillotine = INT_MAX / 4;

// The groups that cuts of one direction part the pieces into. A cut fits
// between two pieces only where the gap across the cut is at least the kerf.
inline std::vector<std::vector<t_piece_2d_int>> part_by(std::vector<t_piece_2d_int> pieces, bool horizontal,
                                                        int32_t kerf)
{
    auto from = [horizontal](const t_piece_2d_int& p) { return horizontal ? p.y1 : p.x1; };
    auto to = [horizontal](const t_piece_2d_int& p) { return horizontal ? p.y2 : p.x2; };
    std::sort(pieces.begin(), pieces.end(),
              [&](const t_piece_2d_int& a, const t_piece_2d_int& b) { return from(a) < from(b); });
    std::vector<std::vector<t_piece_2d_int>> groups;
    int64_t end = 0;
    for (const t_piece_2d_int& p : pieces) {
        if (groups.empty() || from(p) >= end + kerf) {
            groups.emplace_back();
            end = to(p);
        }
        groups.back().push_back(p);
        end = std::max<int64_t>(end, to(p));
    }
    return groups;
}

// Stages that part the pieces of one piece of material, its first stage
// cutting in the given direction. Every stage cuts wherever a cut fits: a
// finer parting never needs more stages afterwards.
inline int stages_for(const std::vector<t_piece_2d_int>& pieces, bool horizontal, int32_t kerf)
{
    if (pieces.size() <= 1)
        return 0;
    std::vector<std::vector<t_piece_2d_int>> groups = part_by(pieces, horizontal, kerf);
    if (groups.size() == 1) {
        // This stage parts nothing; the next may, one stage later.
        if (part_by(pieces, !horizontal, kerf).size() == 1)
            return not_guillotine;
        return std::min(not_guillotine, 1 + stages_for(pieces, !horizontal, kerf));
    }
    int deepest = 0;
    for (const std::vector<t_piece_2d_int>& group : groups)
        deepest = std::max(deepest, stages_for(group, !horizontal, kerf));
    return std::min(not_guillotine, 1 + deepest);
}

}  // namespace stage_count_detail

// The smallest number of alternating stages, the first cutting horizontally
// (strips along x) when first_horizontal, after which no two pieces share a
// piece of material. A piece left alone in its strip still has waste beside
// it; the cut that trims it off belongs to no stage. -1 when no guillotine
// cuts part the pieces.
inline int minimal_stages(const std::vector<t_piece_2d_int>& pieces, int32_t kerf, bool first_horizontal)
{
    const int n = stage_count_detail::stages_for(pieces, first_horizontal, kerf);
    return n >= stage_count_detail::not_guillotine ? -1 : n;
}
