#pragma once

#include <cstdint>
#include <vector>

#include "core/random_generator.h"
#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/factorization_array.h"
#include "optim2d/n_stages_chromosome_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Strip layouts of one sheet with a bounded number of cutting stages,
// searched by an evolutionary algorithm over
// t_tovr_2d_int_chromosome_n_stages.
class t_n_stages_optimizer_2d_int {
public:
    // Searches a layout of the parts on the sheet and writes the best into
    // layout. An estimate of 0 leaves the layout untouched.
    void run(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
             int32_t order_kind, int32_t estimate, t_factorization_array& divisors, void (*progress)(void*),
             void* user_data, t_random_generator& rng);
    // The running search ends at its next test.
    void stop() { stop_byte = 1; }

    void seed_population(const t_parts_array_2d_int& parts, int32_t order_kind, const t_stock_2d_int& sheet,
                         t_random_generator& rng);
    void create_population(int32_t gene_count, const t_stock_2d_int& sheet, int32_t estimate);
    void free_population();
    // Sorts the chromosomes between the first f and the last f best first.
    void rerank(int32_t f);

    std::vector<t_tovr_2d_int_chromosome_n_stages> population;
    t_tovr_2d_int_chromosome_n_stages best;
    t_parameters_2d_int parameters;
    uint8_t stop_byte = 1;
    int32_t stagnation_limit = 1;
    double mutation_rate = 0.1;

private:
    // Keeps the chromosome as the best when it beats it; the best then owns
    // the layout in the working arrays.
    bool offer_to_best(const t_tovr_2d_int_chromosome_n_stages& candidate);
    // Part count, sheet size, capacity and the parameter copies a
    // chromosome of this run carries.
    void prepare(t_tovr_2d_int_chromosome_n_stages& chromosome, int32_t gene_count, const t_stock_2d_int& sheet,
                 int32_t estimate) const;

    std::vector<t_piece_2d_int> work_pieces_;
    std::vector<t_cutline_2d_int> work_cuts_;
    std::vector<t_waste_2d_int> work_wastes_;
};
