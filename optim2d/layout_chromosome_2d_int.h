#pragma once

#include <cstdint>
#include <vector>

#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/basic_sheet_2d_int.h"
#include "optim2d/stock_2d_int.h"

// What the nested and the strip layout chromosomes share: an order and a
// rotation gene per part, the placed flags of the last decoding and the
// measures their rankings read.
class t_layout_chromosome_2d_int : public t_basic_sheet_2d_int {
public:
    // Sets the gene count, the sheet size, the capacity and the waste type.
    void prepare(int32_t gene_count, const t_stock_2d_int& sheet, int32_t estimate, int32_t waste_type_);
    // The order, rotation and placed arrays for part_count parts.
    void allocate_shared_genes();
    void release_shared_genes();
    // Order, rotation genes, placed flags, sheet size, capacity, extents and
    // waste type.
    void copy_shared_genes(const t_layout_chromosome_2d_int& source);
    // The layout counts and measures (not the records).
    void copy_shared_statistics(const t_layout_chromosome_2d_int& source);
    // Part layers (0 placed, -1 not), pieces, wastes and measures of the
    // layout held in this chromosome's own arrays; cuts are the caller's.
    void write_shared_to_sheet(t_augumented_sheet_2d_int& layout) const;

    int32_t waste_type = 0;
    int32_t capacity = 0;
    std::vector<int32_t> order;
    std::vector<uint8_t> rotation_genes;  // by part position: 1 turned
    std::vector<uint8_t> placed;          // by part position: 0 placed, 255 not
    double placed_area = 0.0;
    double free_area = 0.0;
    double largest_free = 0.0;
    double second_free = 0.0;
    double third_free = 0.0;
    int32_t used_length = 0;
    int32_t used_width = 0;
};
