/*
 * Tests the part-ordering operators from the layer harness: index-order sorts that first put a
 * part with zero fit count ahead, then order the rest by area, longer side or shorter side;
 * operators that order groups of neighbouring equal-sized parts by count or total area, or shuffle
 * them with a seeded generator; and an in-place sort of part records that permutes two parallel
 * arrays along with them. Each test builds a few parts with make_part_2d and compares the result
 * with a hand-worked order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "layer_harness.h"

namespace {

// Groups: A 10x10 x3, B 50x40 x1, C 20x20 x2, D 30x30 x2 (by position).
t_parts_array_2d_int grouped_parts()
{
    // Neighbouring equal sizes form the groups, so indices 0-2, 3, 4-5 and 6-7 are the A, B, C and
    // D groups that the later assertions name.
    const int sizes[][2] = {{10, 10}, {10, 10}, {10, 10}, {50, 40}, {20, 20}, {20, 20}, {30, 30}, {30, 30}};
    t_parts_array_2d_int parts(8);
    for (int i = 0; i < 8; ++i)
        parts[i] = make_part_2d(sizes[i][0], sizes[i][1], 1, i);
    return parts;
}

std::vector<int32_t> identity(int n)
{
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

TEST(ordering, sorts_by_fit_count_then_size)
{
    t_parts_array_2d_int parts(4);
    parts[0] = make_part_2d(100, 10, 1, 0);  // area 1000, longer 100, shorter 10
    parts[1] = make_part_2d(40, 40, 1, 1);   // area 1600, longer 40, shorter 40
    parts[2] = make_part_2d(60, 30, 1, 2);   // area 1800, longer 60, shorter 30
    parts[3] = make_part_2d(5, 5, 1, 3);
    parts[3].fit_count = 0;
    std::vector<int32_t> order = identity(4);
    // Part 3's zero fit count puts it first in all three sorts. The others go by area 1800, 1600,
    // 1000, giving 3,2,1,0. By longer side (100, 60, 40) they give 3,0,2,1, and by shorter side
    // (40, 30, 10) they give 3,1,2,0.
    sort_order_fit_area(order, parts);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 1, 0}));
    order = identity(4);
    sort_order_fit_longest(order, parts);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 0, 2, 1}));
    order = identity(4);
    sort_order_fit_shortest(order, parts);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 1, 2, 0}));
}

TEST(ordering, groups_move_as_blocks)
{
    const t_parts_array_2d_int parts = grouped_parts();
    // The -1 fill shows that the group operators write every slot themselves rather than permuting
    // what is already there.
    std::vector<int32_t> order(8, -1);
    // By count: A (3); then C and D (2 each), D first by total area; then B.
    order_groups_by_count(order, parts);
    // C and D tie at two parts each, so total area decides: D's 2*900=1800 beats C's 2*400=800,
    // and 6,7 come before 4,5.
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 6, 7, 4, 5, 3}));
    // By total area: B 2000, D 1800, C 800, A 300.
    order_groups_by_total_area(order, parts);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 6, 7, 4, 5, 0, 1, 2}));
}

TEST(ordering, shuffled_groups_stay_whole_and_repeat_with_the_seed)
{
    const t_parts_array_2d_int parts = grouped_parts();
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    t_random_generator rng;
    // Reseeding with the same value before each call must reproduce the same shuffle.
    rng.seed(42);
    shuffle_groups(first, parts, rng);
    rng.seed(42);
    shuffle_groups(second, parts, rng);
    EXPECT_EQ(first, second);
    std::vector<int32_t> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // A sorted copy equal to 0..7 proves the shuffle is a permutation that loses or repeats no
    // index.
    EXPECT_EQ(sorted, identity(8));
    // Every group's positions stay next to each other and in their order.
    for (size_t i = 0; i + 1 < first.size(); ++i) {
        const t_part_2d_int& a = parts[first[i]];
        const t_part_2d_int& b = parts[first[i + 1]];
        // Every group in this fixture has a distinct size, so equal sizes on adjacent positions
        // mean the same group, and consecutive indices there show the block stayed whole and in
        // its inner order.
        if (a.length == b.length && a.width == b.width) {
            EXPECT_EQ(first[i + 1], first[i] + 1);
        }
    }
    bool moved = false;
    // Up to ten seeds are tried, so a seed whose shuffle happens to leave the order unchanged does
    // not fail the test, while a shuffler that never moves anything still does.
    for (int seed = 0; seed < 10 && !moved; ++seed) {
        rng.seed(seed);
        shuffle_groups(first, parts, rng);
        moved = first != identity(8);
    }
    EXPECT_TRUE(moved);

    t_parts_array_2d_int one_group(3);
    for (int i = 0; i < 3; ++i)
        one_group[i] = make_part_2d(10, 10, 1, i);
    // With one group there is nothing to move, so the result is the identity whatever state the
    // generator is in.
    shuffle_groups(first, one_group, rng);
    EXPECT_EQ(first, identity(3));
}

TEST(ordering, sorting_part_records_carries_the_parallel_arrays)
{
    t_parts_array_2d_int parts(3);
    parts[0] = make_part_2d(10, 10, 1, 0);
    parts[1] = make_part_2d(30, 30, 1, 1);
    parts[2] = make_part_2d(20, 20, 1, 2);
    parts[2].fit_count = 0;
    std::vector<int32_t> order{7, 8, 9};
    std::vector<uint8_t> flags{1, 2, 3};
    // Part 2's zero fit count puts it first, then area 900 before 100. The order and flags vectors
    // are permuted in step, so 9 and 3 follow part 2 to the front.
    sort_parts_fit_area(parts, &order, &flags);
    EXPECT_EQ(parts[0].index, 2);
    EXPECT_EQ(parts[1].index, 1);
    EXPECT_EQ(parts[2].index, 0);
    EXPECT_EQ(order, (std::vector<int32_t>{9, 8, 7}));
    EXPECT_EQ(flags, (std::vector<uint8_t>{3, 2, 1}));
    // Null parallel arrays are accepted, and re-sorting already sorted parts leaves part 2 first.
    sort_parts_fit_area(parts, nullptr, nullptr);
    EXPECT_EQ(parts[0].index, 2);
}

}  // namespace
