#pragma once
// What the singly and doubly linked lists of untyped item pointers share:
// the chain of nodes from head to tail, appending at the tail, taking off
// the head and freeing the nodes, never the items. Nodes that link back to
// their previous node keep that link right.

template <typename Node>
class t_linked_list_base {
public:
    Node* head = nullptr;
    Node* tail = nullptr;
    int count = 0;

    void append(void* item)
    {
        Node* node = new Node{};
        node->item = item;
        if constexpr (links_back)
            node->previous = tail;
        if (tail)
            tail->next = node;
        else
            head = node;
        tail = node;
        ++count;
    }

    void remove_head()
    {
        if (!head)
            return;
        Node* old = head;
        head = head->next;
        if (!head)
            tail = nullptr;
        else if constexpr (links_back)
            head->previous = nullptr;
        delete old;
        --count;
    }

    void* first_item() const { return item_of_node(head); }
    static void* item_of_node(const Node* node) { return node ? node->item : nullptr; }

protected:
    t_linked_list_base() = default;
    ~t_linked_list_base() = default;

    // Derived owning lists call this from their own destructor after
    // deleting their items, since a base destructor cannot reach the override.
    void free_nodes()
    {
        Node* node = head;
        while (node) {
            Node* next = node->next;
            delete node;
            node = next;
        }
        head = nullptr;
        tail = nullptr;
        count = 0;
    }

private:
    static constexpr bool links_back = requires(Node node) { node.previous; };
};
