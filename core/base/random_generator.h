#pragma once

#include <cstdint>

// xoroshiro64**: every optimisation run owns one, seeded from its parameters,
// so that the same job and seed always give the same layouts.
class t_random_generator {
public:
    t_random_generator() = default;

    void seed(int32_t s);
    uint32_t next();
    // lo + next() mod (hi - lo); with hi <= lo it returns lo.
    uint32_t next_in_range(uint32_t lo, uint32_t hi);
    uint32_t next_bit();
    // In [0, 1], both ends included.
    double next_unit();

    uint32_t s0 = 1;
    uint32_t s1 = 1;
};
