// The mutation-only evolutionary search over piece orders for one bar.
#include <algorithm>
#include <utility>

#include "core/base/random_generator.h"
#include "optim1d/optimizer_single_bar_1d.h"

// Fills genes with 0..n-1 in order, so decoding tries the pieces in their working order; the
// resize also drops any longer earlier content.
void t_optimizer_single_bar_1d::identity_permutation(t_chromosome_1d& chromosome, int n)
{
    chromosome.genes.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        chromosome.genes[static_cast<size_t>(i)] = i;
}

// Performs swaps exchanges of two positions drawn with next_in_range(0, n); a draw may pick the
// same position twice, which leaves that exchange without effect.
static void swap_random_genes(t_chromosome_1d& chromosome, int n, int swaps, t_random_generator& generator)
{
    for (int s = 0; s < swaps; ++s) {
        const uint32_t a = generator.next_in_range(0, static_cast<uint32_t>(n));
        const uint32_t b = generator.next_in_range(0, static_cast<uint32_t>(n));
        std::swap(chromosome.genes[a], chromosome.genes[b]);
    }
}

void t_optimizer_single_bar_1d::random_permutation(t_chromosome_1d& chromosome, int n, t_random_generator& generator)
{
    identity_permutation(chromosome, n);
    // Half as many random exchanges as genes, rounded down: n = 7 gives 3 swaps, and n = 1 gives
    // none, keeping the identity order.
    swap_random_genes(chromosome, n, n / 2, generator);
}

void t_optimizer_single_bar_1d::mutate(const t_chromosome_1d& parent, t_chromosome_1d& child, int n,
                                       t_random_generator& generator)
{
    // The child becomes a full copy before mutating, so whatever the reused child buffer held
    // before is overwritten.
    child.genes = parent.genes;
    child.first_piece_gene = parent.first_piece_gene;
    // n / 10 + 1 exchanges, so at least one: n = 25 gives 3.
    swap_random_genes(child, n, n / 10 + 1, generator);
    // When the unit draw is at most 0.1 the first-piece gene flips, any nonzero value becoming 0
    // and 0 becoming 1.
    if (generator.next_unit() <= 0.1)
        child.first_piece_gene = child.first_piece_gene ? 0 : 1;
}

void t_optimizer_single_bar_1d::run_evolutionary_search(std::vector<t_part_1d_int>& working,
                                                        std::vector<t_bar_piece_1d>& out_pattern,
                                                        int& out_piece_count, t_random_generator& generator)
{
    const int n = static_cast<int>(working.size());
    // At least one individual even when population_size is zero or negative, so population[0]
    // always exists to seed best.
    const int size = std::max(population_size, 1);
    population.assign(static_cast<size_t>(size), t_chromosome_1d{});
    t_chromosome_1d best;
    t_chromosome_1d mutant;
    std::vector<t_bar_piece_1d> decoded(static_cast<size_t>(n));
    int decoded_count = 0;
    std::vector<t_piece_ends> ends;
    ends.reserve(working.size());
    for (const t_part_1d_int& part : working)
        ends.push_back(describe_piece_ends(part));
    // out_pattern only grows here, to hold up to n pieces; take_as_best copies decoded_count of
    // them into it.
    if (static_cast<int>(out_pattern.size()) < n)
        out_pattern.resize(static_cast<size_t>(n));

    // The best's decoding goes to the output at once, so a stop at any
    // point leaves the best bar found so far there.
    auto take_as_best = [&](const t_chromosome_1d& c) {
        best = c;
        std::copy(decoded.begin(), decoded.begin() + decoded_count, out_pattern.begin());
        out_piece_count = decoded_count;
        // The part of the last decoded piece is handed to close_bar, falling back to the first
        // working part when nothing was decoded.
        const t_part_1d_int& last =
            decoded_count > 0 ? working[static_cast<size_t>(decoded[static_cast<size_t>(decoded_count - 1)].part_index)]
                              : working.front();
        close_bar(best, angled_cut_sharing, stock.length, stock.angle_2, kerf, decoded, decoded_count, last, closing);
    };

    // Individual 0 is the identity order and the others are random. Each is decoded right before
    // it is compared, because take_as_best copies the buffer decoded, which must belong to the
    // chromosome it takes.
    identity_permutation(population[0], n);
    decode(n, working, population[0], decoded_count, decoded, &ends);
    take_as_best(population[0]);
    for (int i = 1; i < size; ++i) {
        t_chromosome_1d& c = population[static_cast<size_t>(i)];
        random_permutation(c, n, generator);
        decode(n, working, c, decoded_count, decoded, &ends);
        if (t_chromosome_1d::better_than(c, best, tolerance))
            take_as_best(c);
    }
    // Set after seeding, so the first callback sees the initial population as an improvement.
    improved = 1;

    for (;;) {
        // Nothing decides when to stop without a generation callback: keep
        // to the initial population rather than search forever.
        if (generation_callback)
            generation_callback(callback_user_data, callback_context);
        else
            idle = 1;
        // Cleared after the callback, so during a callback improved still tells whether the
        // previous generation raised the best.
        improved = 0;
        if (idle)
            break;
        for (t_chromosome_1d& individual : population) {
            mutate(individual, mutant, n, generator);
            decode(n, working, mutant, decoded_count, decoded, &ends);
            // Only a strictly better mutant replaces its parent; the swap leaves the old genes in
            // mutant, which the next mutate overwrites.
            if (!t_chromosome_1d::better_than(mutant, individual, tolerance))
                continue;
            std::swap(individual, mutant);
            // Individuals are compared only with their own parent, so a mutant can replace it
            // without beating best; only one that also beats best is taken.
            if (t_chromosome_1d::better_than(individual, best, tolerance)) {
                improved = 1;
                take_as_best(individual);
            }
        }
    }

    // Marks each part of the final pattern as used and sums their values, starting from 0 so
    // value_sum covers this pattern only.
    value_sum = 0.0;
    for (int k = 0; k < out_piece_count; ++k) {
        t_part_1d_int& p = working[static_cast<size_t>(out_pattern[static_cast<size_t>(k)].part_index)];
        p.use_mark = 1;
        value_sum += p.value;
    }
    // The population is freed once the best pattern is written out; the next search reassigns it.
    population.clear();
}
