/*
 * Sizes, clears, drops and copies the arrays and measures of a working single-sheet layout.
 * allocate sizes every array to the most a layout of part_count parts can use, and reset empties
 * the layout while keeping those arrays, so one allocation serves many layouts. copy_from copies
 * only the records in use and never shrinks the target, so it keeps working arrays at full size;
 * the base class's copy_from instead trims each array to the used count.
 */
#include "optim2d/augumented_sheet_2d_int.h"

#include <algorithm>

namespace {

// Copies the first count records of source over the front of target. target grows only when it is
// shorter, so records past count from an earlier layout stay behind, unused. A count of 0 or less
// leaves target as it was. source must hold at least count records.
template <typename T>
void copy_into(std::vector<T>& target, const std::vector<T>& source, int32_t count)
{
    if (count <= 0)
        return;
    if (target.size() < static_cast<size_t>(count))
        target.resize(static_cast<size_t>(count));
    std::copy(source.begin(), source.begin() + count, target.begin());
}

}  // namespace

void t_augumented_sheet_2d_int::allocate()
{
    // A negative part count gives empty arrays. For example, n = 3 gives 3 pieces, 20 cuts, 28
    // wastes and 3 part layers.
    const size_t n = part_count > 0 ? static_cast<size_t>(part_count) : 0;
    pieces.assign(n, t_piece_2d_int{});
    cuts.assign(6 * n + 2, t_cutline_2d_int{});
    wastes.assign(8 * n + 4, t_waste_2d_int{});
    part_layers.assign(n, -1);
}

void t_augumented_sheet_2d_int::reset()
{
    // The piece, cut and waste records are left as they are. With their counts at 0 they count as
    // unused, and the arrays keep the size that allocate gave them.
    std::fill(part_layers.begin(), part_layers.end(), -1);
    placed_area = 0.0;
    largest_waste = 0.0;
    second_waste = 0.0;
    third_waste = 0.0;
    waste_area = 0.0;
    piece_count = 0;
    cut_count = 0;
    waste_count = 0;
    used_length = 0;
    used_width = 0;
}

void t_augumented_sheet_2d_int::forget_arrays()
{
    pieces = {};
    cuts = {};
    wastes = {};
    part_layers = {};
}

void t_augumented_sheet_2d_int::destroy()
{
    t_basic_sheet_2d_int::destroy();
    part_layers = {};
}

void t_augumented_sheet_2d_int::copy_from(const t_augumented_sheet_2d_int& source)
{
    if (&source == this)
        return;
    copy_into(cuts, source.cuts, source.cut_count);
    // part_layers is indexed by offered part, so it is copied up to the part count, not up to a
    // placed count.
    copy_into(part_layers, source.part_layers, source.part_count);
    copy_into(wastes, source.wastes, source.waste_count);
    copy_into(pieces, source.pieces, source.piece_count);
    placed_area = source.placed_area;
    largest_waste = source.largest_waste;
    second_waste = source.second_waste;
    third_waste = source.third_waste;
    waste_area = source.waste_area;
    piece_count = source.piece_count;
    waste_count = source.waste_count;
    cut_count = source.cut_count;
    part_count = source.part_count;
    length = source.length;
    width = source.width;
    used_length = source.used_length;
    used_width = source.used_width;
}
