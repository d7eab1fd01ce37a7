#pragma once
// A vector of records stored as one list element holding one child element
// per record, each record writing and reading itself.

#include <vector>

#include <pugixml.hpp>

template <typename T>
void xml_append_element_list(pugi::xml_node parent, const char* list_name, const char* item_name,
                             const std::vector<T>& items)
{
    pugi::xml_node list = parent.append_child(list_name);
    for (const T& item : items)
        item.write_xml(list.append_child(item_name));
}

// Replaces items by the records read from the list's children; the count
// comes from the children found, never from a stored count. A missing list
// leaves no items.
template <typename T>
void xml_read_element_list(pugi::xml_node parent, const char* list_name, const char* item_name,
                           std::vector<T>& items)
{
    items.clear();
    for (pugi::xml_node item = parent.child(list_name).child(item_name); item; item = item.next_sibling(item_name))
        items.emplace_back().read_xml(item);
}
