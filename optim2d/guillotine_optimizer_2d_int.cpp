/*
 * Runs the evolutionary search for a guillotine layout of one sheet. run builds four chromosomes
 * per level, seeds them in pairs, then hands evolve an evaluation that decodes into shared working
 * arrays and a stop test on free area. The best chromosome is kept apart with its own layout
 * arrays and written into the layout at the end. seed_population must follow create_population,
 * because it writes into the gene arrays that allocate_genes sizes.
 */
#include "optim2d/guillotine_optimizer_2d_int.h"

#include <algorithm>
#include <numeric>

#include "optim2d/order_rotation_genes.h"
#include "optim2d/ordering_operators.h"
#include "optim2d/sheet_layout_operations.h"

void t_guillotine_optimizer_2d_int::create_population(int32_t gene_count, const t_stock_2d_int& sheet,
                                                      int32_t estimate)
{
    // Level 3 gives 12 chromosomes; seed_population fills only two per level, indices 0 to 5 of
    // those 12.
    const int32_t size = 4 * std::max(parameters.level, 1);
    population.assign(static_cast<size_t>(size), t_tovr_2d_int_chromosome_guillotine{});
    for (t_tovr_2d_int_chromosome_guillotine& c : population) {
        c.prepare(gene_count, sheet, estimate, parameters.waste_type);
        c.allocate_genes();
    }
}

void t_guillotine_optimizer_2d_int::seed_population(const t_parts_array_2d_int& parts, int32_t order_kind,
                                                    const t_stock_2d_int& sheet, t_random_generator& rng)
{
    const int32_t pairs = std::max(parameters.level, 1);
    const int32_t n = parts.count;
    for (int32_t i = 0; i < pairs; ++i) {
        t_tovr_2d_int_chromosome_guillotine& first = population[static_cast<size_t>(2 * i)];
        t_tovr_2d_int_chromosome_guillotine& second = population[static_cast<size_t>(2 * i + 1)];
        first.try_rotated = 0;
        first.leftover_rule = static_cast<uint8_t>(rng.next_bit());
        // The first five pairs start from the identity order with longer sides along the sheet,
        // then sort it by an order kind: the caller's kind when there is one pair, otherwise the
        // pair index. Later pairs get random turns of rotatable parts and shuffled groups.
        if (i < 5) {
            std::iota(first.order.begin(), first.order.end(), 0);
            for (int32_t p = 0; p < n; ++p) {
                first.rotation_genes[static_cast<size_t>(p)] = longer_side_along_sheet(parts[p], sheet);
                first.direction_genes[static_cast<size_t>(p)] = static_cast<uint8_t>(rng.next_bit());
            }
            apply_order_kind(pairs == 1 ? order_kind : i, first.order, parts);
        } else {
            for (int32_t p = 0; p < n; ++p) {
                first.rotation_genes[static_cast<size_t>(p)] =
                    parts[p].rotation != 0 ? static_cast<uint8_t>(rng.next_bit()) : 0;
                first.direction_genes[static_cast<size_t>(p)] = static_cast<uint8_t>(rng.next_bit());
            }
            shuffle_groups(first.order, parts, rng);
        }
        first.compute_runs(parts);
        // The second of a pair copies the genes and runs of the first, so the two differ only in
        // try_rotated and their own random leftover rule.
        second.order = first.order;
        second.rotation_genes = first.rotation_genes;
        second.direction_genes = first.direction_genes;
        second.same_run = first.same_run;
        second.turnable_run = first.turnable_run;
        second.try_rotated = 1;
        second.leftover_rule = static_cast<uint8_t>(rng.next_bit());
    }
}

void t_guillotine_optimizer_2d_int::run(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts,
                                        const t_stock_2d_int& sheet, int32_t order_kind, int32_t estimate,
                                        t_factorization_array& divisors, void (*progress)(void*), void* user_data,
                                        t_random_generator& rng)
{
    // A non-positive estimate returns before the layout or the population is touched.
    if (estimate <= 0)
        return;
    auto report = [&] {
        if (progress)
            progress(user_data);
    };
    const int32_t n = parts.count;
    const int32_t pairs = std::max(parameters.level, 1);
    layout.length = sheet.length;
    layout.width = sheet.width;
    divisors.grow(n);

    create_population(n, sheet, estimate);
    // Unlike population members, which get only gene arrays, best also gets layout arrays so it
    // can be written to the sheet.
    best = t_tovr_2d_int_chromosome_guillotine{};
    best.prepare(n, sheet, estimate, parameters.waste_type);
    best.allocate_with_layout();
    stop_byte = 0;

    seed_population(parts, order_kind, sheet, rng);
    allocate_work_arrays(estimate, 6, 8);
    auto evaluate = [&](t_tovr_2d_int_chromosome_guillotine& c) {
        c.decode(parts, sheet, divisors, parameters, work_pieces_, work_cuts_, work_wastes_);
        // Empty free rectangles are dropped after each decode, using the chromosome's own waste
        // count.
        remove_empty_wastes(work_wastes_, c.waste_count);
    };
    if (n == 1)
        stagnation_limit = 2;
    // A layout that leaves no free material cannot be bettered.
    evolve(parts, pairs, stagnation_limit, rng, evaluate, [&] { return best.free_area > 0.0001; }, report);

    stop_byte = 1;
    free_population();
    best.write_to_sheet(layout);
    // With the flag clear, best keeps its arrays after the layout has been written.
    if (release_flag)
        best.release();
    release_work_arrays();
}
