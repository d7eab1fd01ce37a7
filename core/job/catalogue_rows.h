#pragma once

#include <cstddef>
#include <vector>

#include <pugixml.hpp>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"

// What the catalogues (edge bands, extra components, material types) and the
// demand lists share: records keyed by an exact, case-sensitive name, rows
// that are dropped when their name is empty, and merges that look names up
// among the records as they were before the merge.

// First index below limit whose record has that name, or -1.
template <typename Item>
int find_named(const std::vector<Item>& items, const my_w_string& name, std::size_t limit)
{
    if (limit > items.size())
        limit = items.size();
    for (std::size_t i = 0; i < limit; ++i)
        if (items[i].name.equals(name))
            return static_cast<int>(i);
    return -1;
}

template <typename Item>
int find_named(const std::vector<Item>& items, const my_w_string& name)
{
    return find_named(items, name, items.size());
}

// Appends a copy of each record of other whose name is not empty and not
// among the records held before the call (so a new name that other holds
// twice goes in twice); a record of other whose name was held goes to
// on_held(held record, other record) instead. Returns whether anything was
// appended.
template <typename Item, typename OnHeld>
bool merge_named(std::vector<Item>& items, const std::vector<Item>& other, OnHeld on_held)
{
    const std::size_t before = items.size();
    std::vector<Item> grown;
    grown.reserve(before + other.size());
    grown = items;
    for (const Item& item : other) {
        if (item.name.is_empty())
            continue;
        const int index = find_named(items, item.name, before);
        if (index < 0)
            grown.push_back(item);
        else
            on_held(grown[index], item);
    }
    const bool appended = grown.size() > before;
    items = std::move(grown);
    return appended;
}

// Records of other with new names are appended; held ones stay as they are.
template <typename Item>
bool append_missing_named(std::vector<Item>& items, const std::vector<Item>& other)
{
    return merge_named(items, other, [](Item&, const Item&) {});
}

// Records of other with new names are appended; a held name adds the other
// record's quantity to the held record.
template <typename Item>
void merge_named_quantities(std::vector<Item>& items, const std::vector<Item>& other)
{
    merge_named(items, other, [](Item& held, const Item& added) { held.quantity += added.quantity; });
}

// Takes amount off the record of that name; a name not held is appended with
// the plain decimal minus the amount as its quantity.
template <typename Item>
void consume_named_quantity(std::vector<Item>& items, const my_w_string& name, const fractional_double& amount)
{
    const int index = find_named(items, name);
    if (index >= 0) {
        items[index].quantity -= amount;
        return;
    }
    Item added;
    added.name = name;
    added.quantity.set_decimal(-amount.to_double());
    items.push_back(added);
}

// One element named row_name per record with a non-empty name.
template <typename Item>
void write_named_rows(pugi::xml_node parent, const char* row_name, const std::vector<Item>& items)
{
    for (const Item& item : items)
        if (!item.name.is_empty())
            item.write_xml(parent.append_child(row_name));
}

// Replaces items by the rows named row_name, in document order. Every row is
// read into a record fresh from its defaults, so a dropped row (empty name)
// leaves nothing behind in the next one.
template <typename Item>
void read_named_rows(pugi::xml_node parent, const char* row_name, std::vector<Item>& items)
{
    items.clear();
    for (pugi::xml_node row : parent.children(row_name)) {
        Item item;
        item.read_xml(row);
        if (!item.name.is_empty())
            items.push_back(std::move(item));
    }
}
