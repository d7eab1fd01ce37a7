#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/tolerant_sort.h"

// The generation step the layout searches share. Each of the first
// `parents` chromosomes hands a mutated copy of its genes to its mirror
// position at the end of the population; the copy is decoded and offered to
// the best, and among the first f it replaces its parent when it beats it.
// True when the best improved.
template <typename Chromosome, typename Decode, typename Offer>
bool breed_generation(std::vector<Chromosome>& population, int32_t parents, int32_t f,
                      const t_parts_array_2d_int& parts, double mutation_rate, t_random_generator& rng,
                      Decode decode, Offer offer_to_best)
{
    const int32_t size = static_cast<int32_t>(population.size());
    bool improved = false;
    for (int32_t i = 0; i < parents; ++i) {
        Chromosome& parent = population[static_cast<size_t>(i)];
        Chromosome& child = population[static_cast<size_t>(size - 1 - i)];
        child.copy_genes(parent);
        child.mutate(parts, mutation_rate, i, rng);
        decode(child);
        if (offer_to_best(child))
            improved = true;
        if (i < f && Chromosome::is_better(child, parent))
            parent.copy_from(child);
    }
    return improved;
}

// Sorts the chromosomes between the first f and the last f best first; the
// first f keep their places as the elite, the last f are the next children.
template <typename Chromosome>
void rerank_between(std::vector<Chromosome>& population, int32_t f)
{
    const int32_t count = static_cast<int32_t>(population.size()) - 2 * f;
    if (count < 2)
        return;
    tolerant_sort(population.data() + f, count,
                  [](const Chromosome& a, const Chromosome& b) { return Chromosome::compare(a, b); });
}
