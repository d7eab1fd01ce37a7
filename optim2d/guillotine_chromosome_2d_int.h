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

// A guillotine block also carries the direction of the first cut after it
// (1 vertical, 0 horizontal).
struct t_guillotine_block : t_layout_block {
    int32_t direction = 0;
};

// One candidate of the guillotine layout search. Its genes say in which
// order parts are offered, which ones lie turned and which way the material
// beside each block is cut first; decoding turns them into a layout.
class t_tovr_2d_int_chromosome_guillotine : public t_block_chromosome_2d_int {
public:
    // Gene arrays for part_count genes (set part_count first).
    void allocate_genes();
    // Gene arrays plus layout arrays for `capacity` pieces.
    void allocate_with_layout();
    void release();

    // Builds this chromosome's layout into the given working arrays (the
    // counts and statistics are the chromosome's own). Rewrites the rotation
    // genes of turned blocks and the direction genes of placed parts.
    void decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet, const t_factorization_array& divisors,
                const t_parameters_2d_int& parameters, std::vector<t_piece_2d_int>& work_pieces,
                std::vector<t_cutline_2d_int>& work_cuts, std::vector<t_waste_2d_int>& work_wastes);

    // The block for the part at order position g within the free rectangles
    // of the working array.
    t_guillotine_block find_block(int32_t g, const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                  const t_factorization_array& divisors, const t_parameters_2d_int& parameters,
                                  const std::vector<t_waste_2d_int>& work_wastes) const;

    // Acceptance rules of a candidate block bx x by in rectangle r: whether
    // it replaces best, and the split direction and metric it would have.
    bool accept_by_leftover(const t_guillotine_block& best, const t_waste_2d_int& r, int32_t bx, int32_t by,
                            int32_t cut_limit, int32_t& direction, double& metric) const;
    bool accept_by_gene(const t_guillotine_block& best, const t_waste_2d_int& r, int32_t bx, int32_t by,
                        int32_t cut_limit, int32_t part, int32_t& direction, double& metric) const;

    void mutate(const t_parts_array_2d_int& parts, double rate, int32_t individual, t_random_generator& rng);

    // -1 when a is the better layout, 1 when b is, 0 when they rank equal.
    static int compare(const t_tovr_2d_int_chromosome_guillotine& a, const t_tovr_2d_int_chromosome_guillotine& b);
    static bool is_better(const t_tovr_2d_int_chromosome_guillotine& a, const t_tovr_2d_int_chromosome_guillotine& b)
    {
        return compare(a, b) == -1;
    }

    // Genes, runs, sheet size, flags, capacity, extents and waste type.
    void copy_genes(const t_tovr_2d_int_chromosome_guillotine& source);
    // All of copy_genes plus the layout counts and statistics (not the
    // layout records themselves).
    void copy_from(const t_tovr_2d_int_chromosome_guillotine& source);
    void measure_free_rectangles(const std::vector<t_waste_2d_int>& free_rectangles, int32_t count);

    std::vector<uint8_t> direction_genes;  // by part position: 1 vertical cut first
    uint8_t leftover_rule = 0;
};
