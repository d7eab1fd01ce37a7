/*
 * Searches strip layouts of one sheet by evolution. run sizes the population to four chromosomes
 * per level and sizes the best holder, then seeds the even slots and makes each odd slot a twin
 * with try_rotated set. It then evolves them, decoding every candidate into the shared work
 * arrays, and writes the best layout into the caller's sheet. create_population must run before
 * seed_population, because seeding writes into gene arrays that allocate_genes has sized. prepare
 * gives every chromosome, best included, the same part count, sheet, capacity and parameter
 * copies.
 */
#include "optim2d/n_stages_optimizer_2d_int.h"

#include <algorithm>
#include <numeric>

#include "optim2d/order_rotation_genes.h"
#include "optim2d/ordering_operators.h"

void t_n_stages_optimizer_2d_int::prepare(t_tovr_2d_int_chromosome_n_stages& chromosome, int32_t gene_count,
                                          const t_stock_2d_int& sheet, int32_t estimate) const
{
    chromosome.prepare(gene_count, sheet, estimate, parameters.waste_type);
    chromosome.first_direction = static_cast<uint8_t>(parameters.first_direction);
}

void t_n_stages_optimizer_2d_int::create_population(int32_t gene_count, const t_stock_2d_int& sheet,
                                                    int32_t estimate)
{
    // A level of 0 or less still gives 4 chromosomes; seed_population fills only slots 0 to 2p-1.
    const int32_t p = std::max(parameters.level, 1);
    population.assign(static_cast<size_t>(4 * p), t_tovr_2d_int_chromosome_n_stages{});
    for (t_tovr_2d_int_chromosome_n_stages& c : population) {
        prepare(c, gene_count, sheet, estimate);
        c.allocate_genes();
    }
}

void t_n_stages_optimizer_2d_int::seed_population(const t_parts_array_2d_int& parts, int32_t order_kind,
                                                  const t_stock_2d_int& sheet, t_random_generator& rng)
{
    const int32_t p = std::max(parameters.level, 1);
    const int32_t n = parts.count;
    for (int32_t i = 0; i < p; ++i) {
        t_tovr_2d_int_chromosome_n_stages& c = population[static_cast<size_t>(2 * i)];
        c.try_rotated = 0;
        // With one seed pair the caller's order_kind is used; otherwise seed i uses order kind i,
        // so seeds 0 to 4 each get a different sort. Seeds from index 5 on get a random bit per
        // turnable part and a group shuffle.
        if (i < 5) {
            // Sorted seeds lay every part that may turn with its longer side
            // along the sheet's longer side.
            std::iota(c.order.begin(), c.order.end(), 0);
            for (int32_t q = 0; q < n; ++q)
                c.rotation_genes[static_cast<size_t>(q)] = longer_side_along_sheet(parts[q], sheet);
            apply_order_kind(p == 1 ? order_kind : i, c.order, parts);
        } else {
            for (int32_t q = 0; q < n; ++q)
                c.rotation_genes[static_cast<size_t>(q)] =
                    parts[q].rotation != 0 ? static_cast<uint8_t>(rng.next_bit()) : 0;
            shuffle_groups(c.order, parts, rng);
        }
        c.compute_runs(parts);

        // The twin takes the seed's genes and runs as they are, so only try_rotated tells the two
        // apart.
        t_tovr_2d_int_chromosome_n_stages& twin = population[static_cast<size_t>(2 * i + 1)];
        twin.order = c.order;
        twin.rotation_genes = c.rotation_genes;
        twin.same_run = c.same_run;
        twin.turnable_run = c.turnable_run;
        twin.try_rotated = 1;
    }
}

void t_n_stages_optimizer_2d_int::run(t_augumented_sheet_2d_int& layout, const t_parts_array_2d_int& parts,
                                      const t_stock_2d_int& sheet, int32_t order_kind, int32_t estimate,
                                      t_factorization_array& divisors, void (*progress)(void*), void* user_data,
                                      t_random_generator& rng)
{
    // Returns before the layout's size is set, so a layout given a zero estimate is left as it
    // came.
    if (estimate <= 0)
        return;
    const int32_t n = parts.count;
    const int32_t p = std::max(parameters.level, 1);
    layout.length = sheet.length;
    layout.width = sheet.width;
    divisors.grow(n);
    auto report = [&] {
        if (progress)
            progress(user_data);
    };

    create_population(n, sheet, estimate);
    best = t_tovr_2d_int_chromosome_n_stages{};
    prepare(best, n, sheet, estimate);
    best.allocate_with_layout();
    stop_byte = 0;

    seed_population(parts, order_kind, sheet, rng);
    allocate_work_arrays(estimate, 3, 4);
    auto decode = [&](t_tovr_2d_int_chromosome_n_stages& c) {
        c.decode(parts, sheet, divisors, parameters, work_pieces_, work_cuts_, work_wastes_);
    };
    // A single part gets a stagnation limit of 2; the acceptance test passed to evolve always
    // answers true.
    evolve(parts, p, n == 1 ? 2 : stagnation_limit, rng, decode, [] { return true; }, report);

    stop_byte = 1;
    // The population goes first and best is written to the layout before its own arrays are
    // released.
    free_population();
    best.write_to_sheet(layout);
    best.release();
    release_work_arrays();
}
