#pragma once

// A doubly linked list of untyped item pointers; it never frees its items.
class t_list_double_link {
public:
    struct t_node {
        void* item = nullptr;
        t_node* next = nullptr;
        t_node* previous = nullptr;
    };

    t_list_double_link() = default;
    virtual ~t_list_double_link();
    t_list_double_link(const t_list_double_link&) = delete;
    t_list_double_link& operator=(const t_list_double_link&) = delete;

    virtual void clear();
    void append(void* item);
    void remove_head();
    void* first_item() const;
    static void* item_of_node(const t_node* node);

    t_node* head = nullptr;
    t_node* tail = nullptr;
    int count = 0;

protected:
    void free_nodes();
};
