#pragma once
// A singly linked list that owns its items: clearing it, or destroying it,
// deletes every item with its node. The result lists of the three kinds of
// run derive from it.

#include <vector>

#include "core/base/list_single_link.h"

template <typename T>
class t_owning_list : public t_list_single_link {
public:
    t_owning_list() = default;
    ~t_owning_list() override { delete_items(); }

    void clear() override { delete_items(); }

    // The list takes the item over.
    void append_owned(T* item) { append(item); }
    T* at(int index) const { return static_cast<T*>(item_at(index)); }
    static T* item(const t_node* node) { return static_cast<T*>(item_of_node(node)); }

protected:
    // Takes every item out of the list, which is left empty; the caller
    // owns them.
    std::vector<T*> detach_items()
    {
        std::vector<T*> items;
        for (t_node* node = head; node; node = node->next)
            items.push_back(static_cast<T*>(node->item));
        free_nodes();
        return items;
    }

    void delete_items()
    {
        for (t_node* node = head; node; node = node->next) {
            delete static_cast<T*>(node->item);
            node->item = nullptr;
        }
        free_nodes();
    }
};
