#pragma once

#include "core/base/linked_list_base.h"

struct t_list_single_link_node {
    void* item = nullptr;
    t_list_single_link_node* next = nullptr;
};

// A singly linked list of untyped item pointers. The list never frees its
// items: lists that own them derive from it and override clear().
class t_list_single_link : public t_linked_list_base<t_list_single_link_node> {
public:
    using t_node = t_list_single_link_node;

    t_list_single_link() = default;
    virtual ~t_list_single_link();
    t_list_single_link(const t_list_single_link&) = delete;
    t_list_single_link& operator=(const t_list_single_link&) = delete;

    // Frees the nodes, never the items.
    virtual void clear();

    // Forgets the nodes without freeing them; only for lists whose nodes
    // were handed over elsewhere.
    void reset();

    // Removes node, given with the node before it (ignored for the head).
    // Returns the node now at the removed one's place: the new head when
    // the head went, null when the tail went.
    t_node* remove_node(t_node* node, t_node* previous);

    void* item_at(int index) const;
    t_node* node_at(int index) const;
    void* last_item() const;
};
