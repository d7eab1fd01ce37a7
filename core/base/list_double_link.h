#pragma once

#include "core/base/linked_list_base.h"

struct t_list_double_link_node {
    void* item = nullptr;
    t_list_double_link_node* next = nullptr;
    t_list_double_link_node* previous = nullptr;
};

// A doubly linked list of untyped item pointers; it never frees its items.
class t_list_double_link : public t_linked_list_base<t_list_double_link_node> {
public:
    using t_node = t_list_double_link_node;

    t_list_double_link() = default;
    virtual ~t_list_double_link();
    t_list_double_link(const t_list_double_link&) = delete;
    t_list_double_link& operator=(const t_list_double_link&) = delete;

    virtual void clear();
};
