/*
 * Holds and moves the state that layout chromosomes share. prepare stores the sheet size and the
 * counts, and allocate_shared_genes then sizes the order, rotation and placed arrays from that
 * part count. The copy methods carry genes and measures from one chromosome to another.
 * write_shared_to_sheet turns the decoded state into a sheet layout and leaves its cuts to the
 * caller.
 */
#include "optim2d/layout_chromosome_2d_int.h"

#include <algorithm>

#include "optim2d/layout_work_arrays.h"

// Only sizes are stored and no array is touched, so allocate_shared_genes must follow before the
// new part count has any effect.
void t_layout_chromosome_2d_int::prepare(int32_t gene_count, const t_stock_2d_int& sheet, int32_t estimate,
                                         int32_t waste_type_)
{
    part_count = gene_count;
    length = sheet.length;
    width = sheet.width;
    capacity = estimate;
    waste_type = waste_type_;
}

void t_layout_chromosome_2d_int::allocate_shared_genes()
{
    // A negative part count gives empty arrays rather than a huge size_t.
    const size_t n = static_cast<size_t>(std::max(part_count, 0));
    order.assign(n, 0);
    rotation_genes.assign(n, 0);
    // Every part starts unplaced (255), while order and rotations start at 0.
    placed.assign(n, 255);
}

void t_layout_chromosome_2d_int::release_shared_genes()
{
    order = {};
    rotation_genes = {};
    placed = {};
}

void t_layout_chromosome_2d_int::copy_shared_genes(const t_layout_chromosome_2d_int& source)
{
    order = source.order;
    rotation_genes = source.rotation_genes;
    placed = source.placed;
    part_count = source.part_count;
    length = source.length;
    width = source.width;
    capacity = source.capacity;
    used_length = source.used_length;
    used_width = source.used_width;
    waste_type = source.waste_type;
}

// used_length and used_width are copied here as well as by copy_shared_genes; the piece, cut and
// waste records are not copied.
void t_layout_chromosome_2d_int::copy_shared_statistics(const t_layout_chromosome_2d_int& source)
{
    piece_count = source.piece_count;
    cut_count = source.cut_count;
    waste_count = source.waste_count;
    placed_area = source.placed_area;
    free_area = source.free_area;
    largest_free = source.largest_free;
    second_free = source.second_free;
    third_free = source.third_free;
    used_length = source.used_length;
    used_width = source.used_width;
}

void t_layout_chromosome_2d_int::write_shared_to_sheet(t_augumented_sheet_2d_int& layout) const
{
    // The layer array never shrinks: with part_count 3 and a sheet of 5 parts it keeps 5 entries,
    // and the loop below rewrites only the first 3.
    layout.part_layers.resize(static_cast<size_t>(std::max(part_count, layout.part_count)), -1);
    for (int32_t p = 0; p < part_count; ++p)
        layout.part_layers[static_cast<size_t>(p)] = placed[static_cast<size_t>(p)] == 0 ? 0 : -1;
    copy_records(layout.pieces, pieces, piece_count);
    copy_records(layout.wastes, wastes, waste_count);
    layout.piece_count = piece_count;
    layout.waste_count = waste_count;
    layout.length = length;
    layout.width = width;
    layout.placed_area = placed_area;
    // The chromosome's largest, second and third free areas become the sheet's waste ranking.
    layout.largest_waste = largest_free;
    layout.second_waste = second_free;
    layout.third_waste = third_free;
    layout.waste_area = free_area;
    layout.used_length = used_length;
    layout.used_width = used_width;
}
