/*
 * Adds what only the singly linked list offers to the shared node chain: lookup by position,
 * removing an inner node given its predecessor, and forgetting the chain without freeing it.
 */
#include "core/base/list_single_link.h"

t_list_single_link::~t_list_single_link()
{
    free_nodes();
}

void t_list_single_link::clear()
{
    free_nodes();
}

void t_list_single_link::reset()
{
    head = nullptr;
    tail = nullptr;
    count = 0;
}

t_list_single_link::t_node* t_list_single_link::remove_node(t_node* node, t_node* previous)
{
    if (!head || !node)
        return nullptr;
    if (node == head) {
        remove_head();
        return head;
    }
    // A singly linked chain can only unlink a node through its true predecessor, so a mismatched
    // previous leaves the list untouched.
    if (!previous || previous->next != node)
        return nullptr;
    previous->next = node->next;
    if (node == tail)
        tail = previous;
    t_node* following = node->next;
    delete node;
    --count;
    return following;
}

t_list_single_link::t_node* t_list_single_link::node_at(int index) const
{
    if (index < 0)
        return nullptr;
    // Walks from the head, so an index past the end yields null.
    t_node* node = head;
    for (int i = 0; node && i < index; ++i)
        node = node->next;
    return node;
}

void* t_list_single_link::item_at(int index) const
{
    return item_of_node(node_at(index));
}

void* t_list_single_link::last_item() const
{
    return item_of_node(tail);
}
