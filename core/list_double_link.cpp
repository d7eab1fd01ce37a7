/*
 * Implements the untyped doubly linked list: append links at the tail, remove_head unlinks from
 * the front, and free_nodes deletes every node but leaves the items alone, then resets head, tail
 * and count to the empty state.
 */
#include "core/list_double_link.h"

t_list_double_link::~t_list_double_link()
{
    free_nodes();
}

void t_list_double_link::free_nodes()
{
    t_node* node = head;
    while (node) {
        t_node* next = node->next;
        delete node;
        node = next;
    }
    head = nullptr;
    tail = nullptr;
    count = 0;
}

void t_list_double_link::clear()
{
    free_nodes();
}

void t_list_double_link::append(void* item)
{
    t_node* node = new t_node{item, nullptr, tail};
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
    ++count;
}

void t_list_double_link::remove_head()
{
    if (!head)
        return;
    t_node* old = head;
    head = head->next;
    // When the last node goes, tail must be cleared as well, or it would still point at the
    // deleted node.
    if (head)
        head->previous = nullptr;
    else
        tail = nullptr;
    delete old;
    --count;
}

void* t_list_double_link::first_item() const
{
    return item_of_node(head);
}

void* t_list_double_link::item_of_node(const t_node* node)
{
    return node ? node->item : nullptr;
}
