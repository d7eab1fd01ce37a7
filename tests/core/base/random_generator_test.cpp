/*
 * Tests t_random_generator: its exact output recurrence, how a seed sets the two state words s0
 * and s1, and the draws derived from next() (in a range, as a bit, as a unit fraction).
 * KnownSequenceFromSeed repeats the recurrence step for step, so outputs and state updates are
 * checked against each other. LiteralOutputs pins fixed numbers that any change to a shift,
 * rotation or seed would alter.
 */
#include "core/base/random_generator.h"
#include "core/base/tolerance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RandomGenerator, FirstOutputOfFreshGenerator)
{
    t_random_generator g;
    // A fresh generator's first draw equals that of seed 0, so it starts with s0 = 1.
    // LiteralOutputs shows that its later draws differ from seed 0, so its s1 differs.
    EXPECT_EQ(g.next(), rotate_left_32(0x9E3779BBu, 5) * 5u);
}

TEST(RandomGenerator, KnownSequenceFromSeed)
{
    // Reference values computed by hand-unrolling the recurrence for s0=1, s1=2.
    t_random_generator g;
    g.seed(0);
    // seed(n) gives s0 = n + 1 and s1 = n + 2; the seed -1 check further down, giving 0 and 1,
    // agrees.
    uint32_t s0 = 1, s1 = 2;
    for (int i = 0; i < 100; ++i) {
        // The output depends only on s0 before the update, so it is taken first, just as next()
        // does.
        const uint32_t expected = rotate_left_32(s0 * 0x9E3779BBu, 5) * 5u;
        s1 ^= s0;
        s0 = rotate_left_32(s0, 26) ^ s1 ^ (s1 << 9);
        s1 = rotate_left_32(s1, 13);
        ASSERT_EQ(g.next(), expected) << i;
    }
}

TEST(RandomGenerator, SameSeedSameSequenceAndSeedWraps)
{
    t_random_generator a, b, c;
    a.seed(12345);
    b.seed(12345);
    c.seed(12346);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.next());
        sb.push_back(b.next());
        sc.push_back(c.next());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    t_random_generator w;
    // -1 + 1 wraps to 0 in the unsigned word. With s0 = 0 the first draw is 0, as LiteralOutputs
    // expects.
    w.seed(-1);
    EXPECT_EQ(w.s0, 0u);
    EXPECT_EQ(w.s1, 1u);
}

TEST(RandomGenerator, RangesAndUnit)
{
    t_random_generator g;
    g.seed(7);
    for (int i = 0; i < 1000; ++i) {
        const uint32_t v = g.next_in_range(10, 17);
        EXPECT_GE(v, 10u);
        EXPECT_LT(v, 17u);
        EXPECT_LE(g.next_bit(), 1u);
        const double u = g.next_unit();
        EXPECT_GE(u, 0.0);
        EXPECT_LE(u, 1.0);
    }
    // An empty range yields its low end.
    EXPECT_EQ(g.next_in_range(5, 5), 5u);
}

// Outputs worked out apart from this code, from the published definition of
// the generator; a slip in a shift, a rotation or the seeding changes them.
TEST(RandomGenerator, LiteralOutputs)
{
    struct literal_case {
        bool seeded;
        int32_t seed;
        std::vector<uint32_t> outputs;
    };
    const literal_case cases[] = {
        {false, 0, {0xE2AC153Fu, 0x80000091u, 0xCE000050u, 0xF0227073u}},
        {true, 0, {0xE2AC153Fu, 0x30817EAAu, 0x607A3436u, 0xB030543Bu}},
        {true, 12345, {2665921251u, 1004895481u, 892631387u, 3387495432u}},
        {true, -1, {0u, 987092197u, 2250816600u}},
    };
    for (const literal_case& c : cases) {
        t_random_generator g;
        if (c.seeded)
            g.seed(c.seed);
        std::vector<uint32_t> outputs;
        for (size_t i = 0; i < c.outputs.size(); ++i)
            outputs.push_back(g.next());
        EXPECT_EQ(outputs, c.outputs) << (c.seeded ? "seed " + std::to_string(c.seed) : std::string("fresh"));
    }
    // Seed 7 draws 358655894, 987092257 and 4129864827.
    t_random_generator g;
    g.seed(7);
    // 358655894 % 7 = 2, so the draw maps to 10 + 2 = 12; the bound 17 is never reached.
    EXPECT_EQ(g.next_in_range(10, 17), 12u);
    // 987092257 is odd, and the expected 1 matches its lowest bit.
    EXPECT_EQ(g.next_bit(), 1u);
    // The divisor is 2^32 - 1, so an all-ones draw would give exactly 1.0, which RangesAndUnit
    // allows.
    EXPECT_NEAR(g.next_unit(), 4129864827.0 / 4294967295.0, 1e-15);
}
