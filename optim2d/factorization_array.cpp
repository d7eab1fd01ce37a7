/*
 * Builds and keeps, for each number j from 1 to count, its list of factor pairs. The layout search
 * uses a list to try every columns x rows shape of a block of j pieces. grow computes only the
 * entries it does not have yet. Each entry sits behind a unique_ptr, so resizing the vector keeps
 * the entries already built.
 */
#include "optim2d/factorization_array.h"

namespace {

std::unique_ptr<t_factorizare> factorize(int32_t j)
{
    // Divisors up to the square root give the rest as their cofactors.
    std::vector<int32_t> small;
    std::vector<int32_t> large;
    // The product is taken in 64 bits, so k * k cannot overflow when j is near the top of the
    // int32 range.
    for (int32_t k = 1; static_cast<int64_t>(k) * k <= j; ++k) {
        if (j % k != 0)
            continue;
        small.push_back(k);
        // A square root is recorded once. For example, j = 12 gives small = 1, 2, 3 and large =
        // 12, 6, 4, and the pairs come out as (1,12) (2,6) (3,4) (4,3) (6,2) (12,1).
        if (k != j / k)
            large.push_back(j / k);
    }
    auto entry = std::make_unique<t_factorizare>();
    entry->pairs.reserve(small.size() + large.size());
    for (int32_t k : small)
        entry->pairs.emplace_back(k, j / k);
    for (auto it = large.rbegin(); it != large.rend(); ++it)
        entry->pairs.emplace_back(*it, j / *it);
    entry->pair_count = static_cast<uint32_t>(entry->pairs.size());
    return entry;
}

}  // namespace

void t_factorization_array::grow(int32_t n)
{
    if (n <= count)
        return;
    // Index j holds the entry for j, so n + 1 slots are needed. Slot 0 is never filled.
    entries.resize(static_cast<size_t>(n) + 1);
    for (int32_t j = count + 1; j <= n; ++j)
        entries[static_cast<size_t>(j)] = factorize(j);
    count = n;
}

void t_factorization_array::destroy()
{
    entries.clear();
    entries.shrink_to_fit();
    count = 0;
}
