/*
 * Tests a stable bubble sort that works on raw bytes through a C-style comparator, its typed
 * overload, and the swap_bytes helper. Each record carries a key to sort on and a tag holding its
 * input position, so equal keys can be checked for keeping their input order. The typed test
 * passes the same comparator through a lambda, so both forms must give the same tag sequence.
 */
#include "core/base/bubble_sort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A key to order by and a tag that tells equal keys apart once they have been sorted.
struct Record {
    int key;
    int tag;
};

// Negative means the pair is out of order: larger keys first.
int larger_first(const void* a, const void* b)
{
    const Record* ra = static_cast<const Record*>(a);
    const Record* rb = static_cast<const Record*>(b);
    if (ra->key < rb->key)
        return -1;
    // Equal keys give 0, and the stability test below expects that to leave such a pair where it
    // is.
    return ra->key > rb->key ? 1 : 0;
}

} // namespace

TEST(BubbleSort, SortsAndKeepsEqualRecordsInOrder)
{
    // Keys 1,3,2,3,1,2 carry tags 0 to 5; a stable descending sort gives keys 3,3,2,2,1,1 with
    // tags 1,3 then 2,5 then 0,4.
    Record r[] = {{1, 0}, {3, 1}, {2, 2}, {3, 3}, {1, 4}, {2, 5}};
    EXPECT_TRUE(bubble_sort(r, 6, sizeof(Record), larger_first));
    const int keys[] = {3, 3, 2, 2, 1, 1};
    const int tags[] = {1, 3, 2, 5, 0, 4};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r[i].key, keys[i]);
        EXPECT_EQ(r[i].tag, tags[i]);
    }
}

TEST(BubbleSort, ReportsWhetherAnythingMoved)
{
    Record sorted[] = {{3, 0}, {2, 1}, {2, 2}};
    // 3,2,2 is already in order, so nothing moves; with counts of 1 and 0 there is no pair to
    // compare.
    EXPECT_FALSE(bubble_sort(sorted, 3, sizeof(Record), larger_first));
    EXPECT_FALSE(bubble_sort(sorted, 1, sizeof(Record), larger_first));
    EXPECT_FALSE(bubble_sort(sorted, 0, sizeof(Record), larger_first));
}

TEST(BubbleSort, TypedFormMatchesByteForm)
{
    std::vector<Record> a, b;
    unsigned seed = 17;
    for (int i = 0; i < 200; ++i) {
        // A fixed linear congruential step makes the data the same on every run; keys fall in
        // 0..19, so 200 records hold many ties.
        seed = seed * 1103515245u + 12345u;
        a.push_back({static_cast<int>((seed >> 16) % 20), i});
    }
    b = a;
    bubble_sort(a.data(), static_cast<int>(a.size()), sizeof(Record), larger_first);
    bubble_sort(b.data(), static_cast<int>(b.size()), [](const Record& x, const Record& y) { return larger_first(&x, &y); });
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].tag, b[i].tag);
        if (i > 0) {
            EXPECT_GE(a[i - 1].key, a[i].key);
            if (a[i - 1].key == a[i].key) {
                // Tags were assigned in input order, so among equal keys they must still rise.
                EXPECT_LT(a[i - 1].tag, a[i].tag);
            }
        }
    }
}

TEST(SwapBytes, ExchangesExactlyTheGivenBytes)
{
    unsigned char a[4] = {1, 2, 3, 4};
    unsigned char b[4] = {5, 6, 7, 8};
    swap_bytes(a, b, 3);
    EXPECT_EQ((std::vector<int>(a, a + 4)), (std::vector<int>{5, 6, 7, 4}));
    EXPECT_EQ((std::vector<int>(b, b + 4)), (std::vector<int>{1, 2, 3, 8}));
    // A count of 0 still exchanges the first byte.
    swap_bytes(a, b, 0);
    // Before this call a[0] held 5 and b[0] held 1.
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(b[0], 5);
}
