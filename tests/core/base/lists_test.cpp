/*
 * Tests the singly and doubly linked pointer lists and the simple error record's reset. The lists
 * store untyped pointers into the shared values array, so item i of a filled list points at the
 * int i and reading it back needs a cast. expect_consistent recounts the singly linked chain, so
 * each removal test can confirm that count, tail and emptiness still agree with the nodes.
 */
#include "core/base/error_with_info_simple.h"
#include "core/base/list_double_link.h"
#include "core/base/list_single_link.h"

#include <gtest/gtest.h>

namespace {

// The lists hold addresses into this array and never own them, so it must outlive every list.
int values[5] = {0, 1, 2, 3, 4};

void fill(t_list_single_link& list, int n)
{
    for (int i = 0; i < n; ++i)
        list.append(&values[i]);
}

int value_at(const t_list_single_link& list, int index)
{
    // Only for in-range indices: item_at returns null past the end, and dereferencing that would
    // crash.
    return *static_cast<int*>(list.item_at(index));
}

void expect_consistent(const t_list_single_link& list)
{
    int n = 0;
    const t_list_single_link::t_node* last = nullptr;
    // Walks from the head so that the count, the tail and emptiness are all checked against the
    // actual chain.
    for (auto* node = list.head; node; node = node->next) {
        ++n;
        last = node;
    }
    EXPECT_EQ(n, list.count);
    EXPECT_EQ(last, list.tail);
    EXPECT_EQ(list.head == nullptr, list.count == 0);
}

} // namespace

TEST(ListSingleLink, IndexedAccessOutOfRangeIsNull)
{
    t_list_single_link list;
    EXPECT_EQ(list.item_at(0), nullptr);
    EXPECT_EQ(list.first_item(), nullptr);
    EXPECT_EQ(list.last_item(), nullptr);
    fill(list, 3);
    EXPECT_EQ(list.item_at(3), nullptr);
    EXPECT_EQ(list.item_at(-1), nullptr);
    EXPECT_EQ(list.node_at(-1), nullptr);
    EXPECT_EQ(value_at(list, 2), 2);
    EXPECT_EQ(*static_cast<int*>(list.last_item()), 2);
}

TEST(ListSingleLink, RemoveHeadDownToEmpty)
{
    t_list_single_link list;
    list.remove_head();
    EXPECT_EQ(list.count, 0);
    fill(list, 1);
    list.remove_head();
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.count, 0);
}

TEST(ListSingleLink, RemoveNodeReturnsWhatFollows)
{
    t_list_single_link list;
    fill(list, 5);
    // Middle node: returns the one after it.
    auto* next = list.remove_node(list.node_at(2), list.node_at(1));
    EXPECT_EQ(*static_cast<int*>(list.item_of_node(next)), 3);
    expect_consistent(list);
    // Tail: previous becomes the tail, null returned.
    EXPECT_EQ(list.remove_node(list.tail, list.node_at(2)), nullptr);
    EXPECT_EQ(*static_cast<int*>(list.last_item()), 3);
    expect_consistent(list);
    // Head: returns the new head.
    next = list.remove_node(list.head, nullptr);
    EXPECT_EQ(next, list.head);
    EXPECT_EQ(*static_cast<int*>(list.first_item()), 1);
    expect_consistent(list);
    EXPECT_EQ(list.count, 2);

    t_list_single_link empty;
    // Null node and null previous on an empty list are tolerated and return null.
    EXPECT_EQ(empty.remove_node(nullptr, nullptr), nullptr);
}

TEST(ListSingleLink, RemovingWhileWalking)
{
    t_list_single_link list;
    fill(list, 5);
    t_list_single_link::t_node* previous = nullptr;
    auto* node = list.head;
    // After a removal, previous stays put and the walk resumes at the returned node; only kept
    // nodes advance previous. Removing the evens from 0..4 leaves 1,3.
    while (node) {
        if (*static_cast<int*>(node->item) % 2 == 0) {
            node = list.remove_node(node, previous);
        } else {
            previous = node;
            node = node->next;
        }
    }
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(value_at(list, 0), 1);
    EXPECT_EQ(value_at(list, 1), 3);
    expect_consistent(list);
}

TEST(ListSingleLink, ClearNeverFreesItems)
{
    int* owned = new int(42);
    {
        t_list_single_link list;
        list.append(owned);
        list.clear();
        EXPECT_EQ(list.count, 0);
        list.append(owned);
    }
    // Neither clear nor the list's destruction touched the item, so it is still readable and is
    // deleted here by its owner.
    EXPECT_EQ(*owned, 42);
    delete owned;
}

TEST(ListDoubleLink, AppendAndRemoveHeadKeepLinks)
{
    t_list_double_link list;
    EXPECT_EQ(list.first_item(), nullptr);
    for (int& v : values)
        list.append(&v);
    EXPECT_EQ(list.count, 5);
    // In a doubly linked list each node links back, so the tail's previous holds values[3].
    EXPECT_EQ(list.tail->previous->item, &values[3]);
    list.remove_head();
    EXPECT_EQ(list.head->previous, nullptr);
    EXPECT_EQ(list.first_item(), &values[1]);
    while (list.count)
        list.remove_head();
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    // Removing the head of an empty list must do nothing.
    list.remove_head();
}

TEST(ErrorWithInfoSimple, ResetClearsEverything)
{
    t_error_with_info_simple e;
    EXPECT_EQ(e.error_code, 0);
    e.error_code = 8;
    e.second_code = 2;
    e.int_info[4] = 7;
    e.double_info[0] = 1.5;
    // reset must zero both codes and every slot of both info arrays, not only the slots set above.
    e.reset();
    EXPECT_EQ(e.error_code, 0);
    EXPECT_EQ(e.second_code, 0);
    for (int d : e.int_info)
        EXPECT_EQ(d, 0);
    for (double d : e.double_info)
        EXPECT_EQ(d, 0.0);
}
