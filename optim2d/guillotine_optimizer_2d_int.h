#pragma once

#include <cstdint>

#include "core/base/random_generator.h"
#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/block_layout_search.h"
#include "optim2d/factorization_array.h"
#include "optim2d/guillotine_chromosome_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Guillotine layouts of one sheet, searched by an evolutionary algorithm
// over t_tovr_2d_int_chromosome_guillotine.
class t_guillotine_optimizer_2d_int : public t_block_layout_search<t_tovr_2d_int_chromosome_guillotine> {
public:
    // Searches a layout of the parts on the sheet and writes the best into
    // layout. An estimate of 0 leaves the layout untouched.
    void run(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
             int32_t order_kind, int32_t estimate, t_factorization_array& divisors, void (*progress)(void*),
             void* user_data, t_random_generator& rng);
    void seed_population(const t_parts_array_2d_int& parts, int32_t order_kind, const t_stock_2d_int& sheet,
                         t_random_generator& rng);
    void create_population(int32_t gene_count, const t_stock_2d_int& sheet, int32_t estimate);

    // 1: the best chromosome's arrays are released at the end of a run.
    uint8_t release_flag = 1;
};
