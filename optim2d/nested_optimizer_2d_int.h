#pragma once

#include <cstdint>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/factorization_array.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/nested_chromosome_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Nested (non-guillotine) layouts of one sheet, or of one free rectangle of
// a sheet. The search runs on the sheet and on the sheet turned by a right
// angle, a guillotine search runs beside it, and the guillotine layout
// pushed towards the origin competes with the best nested layout.
class t_nested_optimizer_2d_int {
public:
    // Lays the parts out inside the region of the sheet and writes the
    // result into layout (one part layer per part). For the whole sheet the
    // trims are kept clear, the layout is given in sheet coordinates and the
    // trim strips lead its wastes; for a smaller region the layout is given
    // relative to the region's corner and trims play no part. The estimate
    // sizes the layout arrays.
    void run(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts, const t_waste_2d_int& region,
             const t_stock_2d_int& sheet, int32_t order_kind, int32_t estimate, t_factorization_array& divisors,
             void (*progress)(void*), void* user_data, t_random_generator& rng);

    // Lays still unplaced parts (part layer -1) into the free rectangles of
    // a finished sheet layout; true when at least one rectangle took parts.
    bool fill_free_rectangles(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts,
                              int32_t part_count, int32_t order_kind, const t_stock_2d_int& sheet,
                              t_factorization_array& divisors, void (*progress)(void*), void* user_data,
                              t_random_generator& rng);

    // The running search ends after its generation.
    void stop() { stop_byte = 1; }

    // Seeds the first P chromosomes of a population.
    void seed_population(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes, const t_parts_array_2d_int& parts,
                         int32_t order_kind, t_random_generator& rng) const;
    void create_population(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes, int32_t gene_count,
                           const t_stock_2d_int& sheet, int32_t capacity) const;
    void free_population(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes) const;
    // Sorts the middle of a population best first (only when P > 5).
    void rerank(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes) const;

    std::vector<t_tovr_2d_int_chromosome_nested> population;
    std::vector<t_tovr_2d_int_chromosome_nested> transposed_population;
    t_tovr_2d_int_chromosome_nested transposed_best;
    t_tovr_2d_int_chromosome_nested repacked;
    t_tovr_2d_int_chromosome_nested best;
    t_parameters_2d_int parameters;
    uint8_t stop_byte = 1;
    int32_t stagnation_limit = 1;
    double mutation_rate = 0.1;

private:
    int32_t population_parameter() const;
    void prepare(t_tovr_2d_int_chromosome_nested& chromosome, int32_t gene_count, const t_stock_2d_int& sheet,
                 int32_t capacity) const;
    // The evolutionary search on one orientation of the working sheet;
    // `winner` ends up holding the best layout in its own arrays.
    void search(std::vector<t_tovr_2d_int_chromosome_nested>& chromosomes, t_tovr_2d_int_chromosome_nested& winner,
                const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet, int32_t order_kind, int32_t capacity,
                void (*progress)(void*), void* user_data, t_random_generator& rng);
    bool offer_to_best(t_tovr_2d_int_chromosome_nested& winner, const t_tovr_2d_int_chromosome_nested& candidate);
    // The layout of the guillotine search beside the nested one, its pieces
    // re-packed towards the origin.
    void repack_guillotine(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet, int32_t order_kind,
                           int32_t capacity, t_factorization_array& divisors, void (*progress)(void*),
                           void* user_data, t_random_generator& rng);

    std::vector<t_piece_2d_int> work_pieces_;
};
