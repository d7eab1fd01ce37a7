/*
 * Tests t_factorization_array. After grow(n), each entry j from 1 to n lists every pair (x, y)
 * with x × y = j in ascending x, and pair_count matches the list. Entry 0 stays null and a smaller
 * grow changes nothing. A larger grow keeps the entries already built, and destroy empties the
 * table.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "optim2d/factorization_array.h"

namespace {

using pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST(factorization_array, lists_every_factor_pair_in_ascending_order)
{
    t_factorization_array table;
    table.grow(12);
    EXPECT_EQ(table.entries[0], nullptr);
    EXPECT_EQ(table[1].pairs, (pairs{{1, 1}}));
    EXPECT_EQ(table[7].pairs, (pairs{{1, 7}, {7, 1}}));
    EXPECT_EQ(table[9].pairs, (pairs{{1, 9}, {3, 3}, {9, 1}}));
    EXPECT_EQ(table[12].pairs, (pairs{{1, 12}, {2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}}));
    for (int32_t j = 1; j <= 12; ++j) {
        EXPECT_EQ(table[j].pair_count, table[j].pairs.size());
        for (auto [x, y] : table[j].pairs)
            EXPECT_EQ(x * y, j);
    }
}

TEST(factorization_array, growing_keeps_built_entries)
{
    t_factorization_array table;
    table.grow(6);
    const t_factorizare* six = table.entries[6].get();
    table.grow(4);
    EXPECT_EQ(table.count, 6);
    EXPECT_EQ(table.entries.size(), 7u);
    table.grow(8);
    EXPECT_EQ(table.count, 8);
    // Same pointer as before the growth, so entry 6 was kept and not rebuilt.
    EXPECT_EQ(table.entries[6].get(), six);
    EXPECT_EQ(table[8].pairs, (pairs{{1, 8}, {2, 4}, {4, 2}, {8, 1}}));
    table.destroy();
    EXPECT_EQ(table.count, 0);
    EXPECT_TRUE(table.entries.empty());
}

}  // namespace
