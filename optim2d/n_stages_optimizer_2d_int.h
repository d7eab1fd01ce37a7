#pragma once

#include <cstdint>

#include "core/base/random_generator.h"
#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/block_layout_search.h"
#include "optim2d/factorization_array.h"
#include "optim2d/n_stages_chromosome_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Strip layouts of one sheet with a bounded number of cutting stages,
// searched by an evolutionary algorithm over
// t_tovr_2d_int_chromosome_n_stages.
class t_n_stages_optimizer_2d_int : public t_block_layout_search<t_tovr_2d_int_chromosome_n_stages> {
public:
    // Searches a layout of the parts on the sheet and writes the best into
    // layout. An estimate of 0 leaves the layout untouched.
    void run(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
             int32_t order_kind, int32_t estimate, t_factorization_array& divisors, void (*progress)(void*),
             void* user_data, t_random_generator& rng);
    void seed_population(const t_parts_array_2d_int& parts, int32_t order_kind, const t_stock_2d_int& sheet,
                         t_random_generator& rng);
    void create_population(int32_t gene_count, const t_stock_2d_int& sheet, int32_t estimate);

private:
    // Part count, sheet size, capacity and the parameter copies a
    // chromosome of this run carries.
    void prepare(t_tovr_2d_int_chromosome_n_stages& chromosome, int32_t gene_count, const t_stock_2d_int& sheet,
                 int32_t estimate) const;
};
