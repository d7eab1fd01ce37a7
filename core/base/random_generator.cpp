/*
 * Two 32-bit state words advance on each draw, and each output scrambles s0 as it was before the
 * advance.
 */
#include "core/base/random_generator.h"

#include "core/base/tolerance.h"

void t_random_generator::seed(int32_t s)
{
    const uint32_t u = static_cast<uint32_t>(s);
    // The two words always differ by one, so the state is never all zero, a state this update
    // would never leave.
    s0 = u + 1u;
    s1 = u + 2u;
}

uint32_t t_random_generator::next()
{
    const uint32_t result = rotate_left_32(s0 * 0x9E3779BBu, 5) * 5u;
    s1 ^= s0;
    s0 = rotate_left_32(s0, 26) ^ s1 ^ (s1 << 9);
    s1 = rotate_left_32(s1, 13);
    return result;
}

uint32_t t_random_generator::next_in_range(uint32_t lo, uint32_t hi)
{
    if (hi <= lo)
        return lo;
    return lo + next() % (hi - lo);
}

uint32_t t_random_generator::next_bit()
{
    return next() & 1u;
}

double t_random_generator::next_unit()
{
    return next() / 4294967295.0;
}
