#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/population_search.h"

// The evolutionary search the guillotine and the strip layout optimisers
// share: a population of 4P chromosomes whose first 2P are the parents, a
// best that owns the layout in the working arrays, and generations that
// halve the mutation rate after every third one in a row without
// improvement.
template <typename Chromosome>
class t_block_layout_search {
public:
    // The running search ends at its next test.
    void stop() { stop_byte = 1; }
    void free_population() { population = {}; }
    // Sorts the chromosomes between the first f and the last f best first.
    void rerank(int32_t f) { rerank_between(population, f); }

    std::vector<Chromosome> population;
    Chromosome best;
    t_parameters_2d_int parameters;
    uint8_t stop_byte = 1;
    int32_t stagnation_limit = 1;
    double mutation_rate = 0.1;

protected:
    // Keeps the chromosome as the best when it beats it; the best then owns
    // the layout in the working arrays.
    bool offer_to_best(const Chromosome& candidate)
    {
        if (!Chromosome::is_better(candidate, best))
            return false;
        best.copy_from(candidate);
        best.swap_arrays(work_wastes_, work_cuts_, work_pieces_);
        return true;
    }

    // Working arrays for `estimate` pieces, with room for the given number
    // of cuts and free rectangles per piece.
    void allocate_work_arrays(int32_t estimate, size_t cuts_per_piece, size_t wastes_per_piece)
    {
        const size_t e = static_cast<size_t>(estimate);
        work_pieces_.assign(e, t_piece_2d_int{});
        work_cuts_.assign(cuts_per_piece * e + 2, t_cutline_2d_int{});
        work_wastes_.assign(wastes_per_piece * e + 4, t_waste_2d_int{});
    }

    void release_work_arrays()
    {
        work_pieces_ = {};
        work_cuts_ = {};
        work_wastes_ = {};
    }

    // Decodes and offers the 2 x pairs seeded chromosomes (the empty best
    // ranks below any decoded layout, so the first seed always becomes the
    // best), then breeds generations while goes_on() holds, until the search
    // is stopped or has not improved for `limit` generations.
    template <typename Decode, typename GoesOn, typename Report>
    void evolve(const t_parts_array_2d_int& parts, int32_t pairs, int32_t limit, t_random_generator& rng,
                Decode decode, GoesOn goes_on, Report report)
    {
        const int32_t f = std::min(2 * pairs, 5);
        for (int32_t i = 0; i < 2 * pairs; ++i) {
            Chromosome& c = population[static_cast<size_t>(i)];
            decode(c);
            offer_to_best(c);
        }
        report();
        int32_t stagnation = 0;
        int32_t since_halving = 0;
        while (goes_on()) {
            report();
            if (stop_byte || stagnation >= limit)
                break;
            const bool improved = breed_generation(population, 2 * pairs, f, parts, mutation_rate, rng, decode,
                                                   [this](const Chromosome& c) { return offer_to_best(c); });
            rerank(f);
            if (improved) {
                stagnation = 0;
                since_halving = 0;
            } else {
                ++stagnation;
                if (++since_halving == 3) {
                    mutation_rate *= 0.5;
                    since_halving = 0;
                }
            }
        }
    }

    std::vector<t_piece_2d_int> work_pieces_;
    std::vector<t_cutline_2d_int> work_cuts_;
    std::vector<t_waste_2d_int> work_wastes_;
};
