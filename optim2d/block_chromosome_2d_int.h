#pragma once

#include <cstdint>
#include <vector>

#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/layout_chromosome_2d_int.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// A block of identical pieces found for one order position: the free
// rectangle it goes into, its columns and rows and whether it is turned.
struct t_layout_block {
    int32_t rectangle = -1;
    int32_t columns = 0;
    int32_t rows = 0;
    bool turned = false;
    int32_t count = 0;
    double area = 0.0;    // of the free rectangle
    double metric = 0.0;  // the larger single leftover the block leaves
};

// What the guillotine and the strip layout chromosomes share: both lay
// blocks of identical pieces at once, so each order position knows how many
// parts from it on have its size (and how many of them could all be turned),
// and both rank layouts by the same measures.
class t_block_chromosome_2d_int : public t_layout_chromosome_2d_int {
public:
    // The shared genes plus the runs, for part_count parts.
    void allocate_block_genes();
    void release_block_genes();
    // The shared genes, the runs and the rotated-try flag.
    void copy_block_genes(const t_block_chromosome_2d_int& source);

    // Size of part p along x and y under its rotation gene.
    int32_t size_x(const t_parts_array_2d_int& parts, int32_t p) const;
    int32_t size_y(const t_parts_array_2d_int& parts, int32_t p) const;

    void compute_runs(const t_parts_array_2d_int& parts);

    // Hands the layout held in this chromosome's own arrays, cuts included,
    // to the working layout of the single-sheet layer.
    void write_to_sheet(t_augumented_sheet_2d_int& layout) const;

    // -1 when a is the better layout, 1 when b is, 0 when they rank equal:
    // more placed area, then less free area, then (when by_extent) the
    // smaller used extent, then larger free rectangles (areas within
    // free_tolerance rank equal), then fewer of them.
    // Empties the layout and its measures, marks every part unplaced and
    // makes the whole sheet the one free rectangle: where decoding starts.
    void start_decoding(const t_stock_2d_int& sheet, std::vector<t_waste_2d_int>& work_wastes);
    // Decoding appends to the working arrays (grown when the estimate falls
    // short) and counts in this chromosome. A piece of part p at x, y sized
    // lx by ly also marks p placed; cuts and rectangles return their index.
    void add_piece(const t_parts_array_2d_int& parts, int32_t p, int32_t x, int32_t y, int32_t lx, int32_t ly,
                   std::vector<t_piece_2d_int>& work_pieces);
    int32_t add_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, int32_t level, int32_t flag,
                    std::vector<t_cutline_2d_int>& work_cuts);
    int32_t add_rectangle(const t_waste_2d_int& rectangle, std::vector<t_waste_2d_int>& work_wastes);

    static int compare_layouts(const t_block_chromosome_2d_int& a, const t_block_chromosome_2d_int& b, bool by_extent,
                               int32_t extent_a, int32_t extent_b, double free_tolerance);

    std::vector<int32_t> same_run;      // by order position
    std::vector<int32_t> turnable_run;  // by order position
    uint8_t try_rotated = 0;
};
