/*
 * Gives the guillotine and strip chromosomes the run lengths their block search needs, the
 * recording of decoded pieces, cuts and free rectangles into the working arrays, and the ranking
 * of two layouts. start_decoding must come first on each decode: it clears the counts and the
 * placed marks and seeds the whole sheet as the only free rectangle. The add_ methods then append
 * at those counts. compute_runs has to be run again whenever the order or the rotation genes
 * change.
 */
#include "optim2d/block_chromosome_2d_int.h"

#include <algorithm>

#include "core/base/tolerance.h"
#include "optim2d/layout_record_helpers.h"
#include "optim2d/layout_work_arrays.h"

void t_block_chromosome_2d_int::allocate_block_genes()
{
    allocate_shared_genes();
    const size_t n = static_cast<size_t>(std::max(part_count, 0));
    // Every position starts with a run of 1, since each run counts its own position.
    same_run.assign(n, 1);
    turnable_run.assign(n, 1);
}

void t_block_chromosome_2d_int::release_block_genes()
{
    release_shared_genes();
    same_run = {};
    turnable_run = {};
}

void t_block_chromosome_2d_int::copy_block_genes(const t_block_chromosome_2d_int& source)
{
    copy_shared_genes(source);
    same_run = source.same_run;
    turnable_run = source.turnable_run;
    try_rotated = source.try_rotated;
}

int32_t t_block_chromosome_2d_int::size_x(const t_parts_array_2d_int& parts, int32_t p) const
{
    // A rotation gene of 1 exchanges the part's length and width.
    return rotation_genes[static_cast<size_t>(p)] ? parts[p].width : parts[p].length;
}

int32_t t_block_chromosome_2d_int::size_y(const t_parts_array_2d_int& parts, int32_t p) const
{
    return rotation_genes[static_cast<size_t>(p)] ? parts[p].length : parts[p].width;
}

// Walks the order from the back, so each run can extend the run one position later. For example,
// if the sizes in order are 200x100, 200x100 and 300x100, same_run becomes 2, 1, 1.
void t_block_chromosome_2d_int::compute_runs(const t_parts_array_2d_int& parts)
{
    const int32_t n = part_count;
    if (n <= 0)
        return;
    // The last position has no successor, so its runs hold only itself.
    same_run[static_cast<size_t>(n - 1)] = 1;
    turnable_run[static_cast<size_t>(n - 1)] = 1;
    for (int32_t i = n - 2; i >= 0; --i) {
        const int32_t p = order[static_cast<size_t>(i)];
        const int32_t q = order[static_cast<size_t>(i + 1)];
        // Sizes are compared as the rotation genes set them, so the same part turned and unturned
        // does not count as the same.
        const bool same = size_x(parts, p) == size_x(parts, q) && size_y(parts, p) == size_y(parts, q);
        same_run[static_cast<size_t>(i)] = same ? same_run[static_cast<size_t>(i + 1)] + 1 : 1;
        const t_part_2d_int& a = parts[p];
        const t_part_2d_int& b = parts[q];
        // Ignores the rotation genes. Two parts count as turnable together when both allow
        // rotation and their raw sizes match either way round; this is what lets a whole run be
        // turned as one block.
        const bool turnable = a.rotation != 0 && b.rotation != 0 &&
                              ((a.length == b.length && a.width == b.width) ||
                               (a.length == b.width && a.width == b.length));
        turnable_run[static_cast<size_t>(i)] = turnable ? turnable_run[static_cast<size_t>(i + 1)] + 1 : 1;
    }
}

void t_block_chromosome_2d_int::write_to_sheet(t_augumented_sheet_2d_int& layout) const
{
    write_shared_to_sheet(layout);
    // Cuts are written from the chromosome's own cut array and its count.
    copy_records(layout.cuts, cuts, cut_count);
    layout.cut_count = cut_count;
}

void t_block_chromosome_2d_int::start_decoding(const t_stock_2d_int& sheet, std::vector<t_waste_2d_int>& work_wastes)
{
    piece_count = 0;
    cut_count = 0;
    waste_count = 0;
    placed_area = 0.0;
    free_area = 0.0;
    used_length = 0;
    used_width = 0;
    // 255 marks a part as not placed; add_piece sets the mark to 0.
    std::fill(placed.begin(), placed.end(), 255);

    // The seed rectangle reaches the sheet's length and width, and its border trims are set from
    // the sheet before it is stored.
    t_waste_2d_int whole;
    whole.x2 = sheet.length;
    whole.y2 = sheet.width;
    set_size_and_border_trims(whole, sheet);
    clear_cut_links(whole);
    add_rectangle(whole, work_wastes);
}

void t_block_chromosome_2d_int::add_piece(const t_parts_array_2d_int& parts, int32_t p, int32_t x, int32_t y, int32_t lx,
                                          int32_t ly, std::vector<t_piece_2d_int>& work_pieces)
{
    // The piece goes into slot piece_count, and the count is then advanced.
    t_piece_2d_int& piece = slot_at(work_pieces, piece_count++);
    piece.x1 = x;
    piece.y1 = y;
    piece.x2 = x + lx;
    piece.y2 = y + ly;
    piece.length = lx;
    piece.width = ly;
    // The gene and the part's transposed flag add modulo 2. For example, gene 1 on a transposed
    // part gives 0, because the turn undoes the transposition.
    piece.rotated = static_cast<uint8_t>((rotation_genes[static_cast<size_t>(p)] + parts[p].transposed) % 2);
    piece.part_index = parts[p].index;
    piece.part_id = parts[p].id;
    placed[static_cast<size_t>(p)] = 0;
}

int32_t t_block_chromosome_2d_int::add_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                                           int32_t level, int32_t flag, std::vector<t_cutline_2d_int>& work_cuts)
{
    // The slot index used, the count before it is increased, is the index returned.
    slot_at(work_cuts, cut_count) = make_cutline(x1, y1, x2, y2, thickness, level, flag);
    return cut_count++;
}

int32_t t_block_chromosome_2d_int::add_rectangle(const t_waste_2d_int& rectangle,
                                                 std::vector<t_waste_2d_int>& work_wastes)
{
    slot_at(work_wastes, waste_count) = rectangle;
    return waste_count++;
}

int t_block_chromosome_2d_int::compare_layouts(const t_block_chromosome_2d_int& a, const t_block_chromosome_2d_int& b,
                                               bool by_extent, int32_t extent_a, int32_t extent_b,
                                               double free_tolerance)
{
    // Larger first for areas; each key decides only when the two differ.
    int c = compare_within(a.placed_area, b.placed_area, 1e-6);
    if (c != 0)
        return -c;
    c = compare_within(a.free_area, b.free_area, 1e-6);
    if (c != 0)
        return -c;
    // The used extent is consulted only when by_extent is set, and the smaller extent wins. For
    // example, extents of 500 and 600 return -1 once the earlier keys tie.
    if (by_extent && extent_a != extent_b)
        return extent_a < extent_b ? -1 : 1;
    c = compare_within(a.largest_free, b.largest_free, free_tolerance);
    if (c != 0)
        return -c;
    c = compare_within(a.second_free, b.second_free, free_tolerance);
    if (c != 0)
        return -c;
    c = compare_within(a.third_free, b.third_free, free_tolerance);
    if (c != 0)
        return -c;
    // Last of all, the layout with fewer free rectangles ranks better.
    if (a.waste_count != b.waste_count)
        return a.waste_count < b.waste_count ? -1 : 1;
    return 0;
}
