#pragma once

#include <cstdint>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/block_chromosome_2d_int.h"
#include "optim2d/factorization_array.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// The blocks of a strip layout need nothing beyond the common record.
using t_n_stages_block = t_layout_block;

// One candidate of the strip layout search. Cuts come in stages whose
// direction alternates, starting with the first direction; a free
// rectangle's link holds the stage whose cuts divide it and its mark says
// whether a split made it (the whole sheet has neither).
class t_tovr_2d_int_chromosome_n_stages : public t_block_chromosome_2d_int {
public:
    // Gene arrays for part_count genes (set part_count first).
    void allocate_genes();
    // Gene arrays plus layout arrays for `capacity` pieces.
    void allocate_with_layout();
    void release();

    // Builds this chromosome's layout into the working arrays (counts and
    // statistics are the chromosome's own) and turns the rotation genes of
    // turned blocks.
    void decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet, const t_factorization_array& divisors,
                const t_parameters_2d_int& parameters, std::vector<t_piece_2d_int>& work_pieces,
                std::vector<t_cutline_2d_int>& work_cuts, std::vector<t_waste_2d_int>& work_wastes);

    // The block for the part at order position g among the free rectangles.
    t_n_stages_block find_block(int32_t g, const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                const t_factorization_array& divisors, const t_parameters_2d_int& parameters,
                                const std::vector<t_waste_2d_int>& work_wastes) const;

    // Whether block bx x by in rectangle r (whose stage cuts run in the
    // given orientation) replaces best; metric receives its leftover measure.
    static bool accept(const t_n_stages_block& best, const t_waste_2d_int& r, int32_t bx, int32_t by,
                       int32_t orientation, int32_t cut_limit, double& metric);

    // A rectangle of this stage and strip byte takes no more than one row or
    // column of pieces.
    static bool is_last_stage(int32_t stage, uint8_t strip, int32_t stages);

    void mutate(const t_parts_array_2d_int& parts, double rate, int32_t individual, t_random_generator& rng);

    // -1 when a is the better layout, 1 when b is, 0 when they rank equal.
    static int compare(const t_tovr_2d_int_chromosome_n_stages& a, const t_tovr_2d_int_chromosome_n_stages& b);
    static bool is_better(const t_tovr_2d_int_chromosome_n_stages& a, const t_tovr_2d_int_chromosome_n_stages& b)
    {
        return compare(a, b) == -1;
    }

    // Genes, runs, sheet size, flags, capacity, extents and waste type.
    void copy_genes(const t_tovr_2d_int_chromosome_n_stages& source);
    // copy_genes plus the layout counts and statistics (not the records).
    void copy_from(const t_tovr_2d_int_chromosome_n_stages& source);
    void measure_free_rectangles(const std::vector<t_waste_2d_int>& free_rectangles, int32_t count);

    uint8_t first_direction = 0;

private:
    // Lays the block's pieces, inner cuts and trim strips into rectangle r
    // and splits what is left of r into the rest of its strip and the rest
    // beside the block.
    void place_block(const t_n_stages_block& block, const t_parts_array_2d_int& parts, int32_t g,
                     const t_stock_2d_int& sheet, int32_t kerf, std::vector<t_piece_2d_int>& work_pieces,
                     std::vector<t_cutline_2d_int>& work_cuts, std::vector<t_waste_2d_int>& work_wastes);
    // The cut that parts rectangle q from the material just above it (or
    // left of it), when q has not run past the sheet's edge.
    void add_cut_above(const t_waste_2d_int& q, int32_t level, int32_t flag, int32_t kerf,
                       std::vector<t_cutline_2d_int>& work_cuts);
    void add_cut_left_of(const t_waste_2d_int& q, int32_t level, int32_t flag, int32_t kerf,
                         std::vector<t_cutline_2d_int>& work_cuts);
};
