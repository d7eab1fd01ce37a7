#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The factor pairs (k, j / k) of one number j, k ascending.
struct t_factorizare {
    uint32_t pair_count = 0;
    std::vector<std::pair<int32_t, int32_t>> pairs;

    void destroy()
    {
        pairs = {};
        pair_count = 0;
    }
};

// Every way to write j as rows x columns, for j from 1 to count. Entries are
// built once and kept while the table grows, so the layout optimisers of a
// run share them sheet after sheet.
class t_factorization_array {
public:
    // Makes the table hold entries up to n; nothing when n <= count.
    void grow(int32_t n);
    void destroy();

    const t_factorizare& operator[](int32_t j) const { return *entries[static_cast<size_t>(j)]; }

    int32_t count = 0;
    // count + 1 entries once grown; entry 0 is always null.
    std::vector<std::unique_ptr<t_factorizare>> entries;
};
