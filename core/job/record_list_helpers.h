#pragma once
// The list operations that the parts list and the inventory share. Their
// records copy by a rule of their own (assign, or the copy constructor),
// which every shift and every growth of a list goes through.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include <pugixml.hpp>

#include "core/base/my_w_string.h"

// Quantities come from files and grids unchecked: a sum or product that
// leaves the int range stops at its end instead of wrapping.
inline int clamp_quantity(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// The sum of pieces(record) over the list, held within the int range.
template <typename T, typename Pieces>
int sum_of_pieces(const std::vector<T>& items, Pieces pieces)
{
    int total = 0;
    for (const T& record : items)
        total = clamp_quantity(static_cast<long long>(total) + pieces(record));
    return total;
}

// Empties the list; saved stays 1 only for a list that was already empty
// and saved.
template <typename T>
void clear_records(std::vector<T>& items, uint8_t& saved)
{
    saved = items.empty() && saved ? 1 : 0;
    items.clear();
}

// Drops every record's true shape; whether any was dropped.
template <typename T>
bool remove_record_shapes(std::vector<T>& items)
{
    bool removed = false;
    for (T& record : items) {
        if (record.shape) {
            record.shape.reset();
            removed = true;
        }
    }
    return removed;
}

// Rebuilds the array n records longer: the old records copied, the new ones
// at their defaults.
template <typename T>
void grow_records_by(std::vector<T>& items, int n)
{
    std::vector<T> grown;
    grown.reserve(items.size() + static_cast<std::size_t>(n));
    for (const T& record : items)
        grown.push_back(record);
    grown.resize(items.size() + static_cast<std::size_t>(n));
    items = std::move(grown);
}

// Folds every later record equal to an earlier one into it (quantities
// summed, the records after it moving down); when anything merged, each id
// becomes its index. Returns whether anything merged.
template <typename T>
bool group_equal_records(std::vector<T>& items)
{
    bool merged = false;
    const auto at = [&](int i) -> T& { return items[static_cast<std::size_t>(i)]; };
    for (int i = static_cast<int>(items.size()) - 2; i >= 0; --i) {
        for (int j = i + 1; j < static_cast<int>(items.size());) {
            if (!at(i).equals(at(j))) {
                ++j;
                continue;
            }
            at(i).quantity = clamp_quantity(static_cast<long long>(at(i).quantity) + at(j).quantity);
            for (int k = j; k + 1 < static_cast<int>(items.size()); ++k)
                at(k).assign(at(k + 1));
            items.pop_back();
            merged = true;
        }
    }
    if (merged)
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i].id = static_cast<int>(i);
    return merged;
}

// Appends copies of added, each with its new index as id.
template <typename T>
void append_records_with_fresh_ids(std::vector<T>& items, const std::vector<T>& added)
{
    const std::size_t first = items.size();
    const std::vector<T> copies(added); // added may be items itself
    grow_records_by(items, static_cast<int>(copies.size()));
    for (std::size_t k = 0; k < copies.size(); ++k) {
        items[first + k].assign(copies[k]);
        items[first + k].id = static_cast<int>(first + k);
    }
}

// Adds quantity to the first record equal to record, or appends a copy
// with that quantity and its index as id. Returns the record's index.
template <typename T>
int add_record_grouped(std::vector<T>& items, const T& record, int quantity)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].equals(record)) {
            items[i].quantity = clamp_quantity(static_cast<long long>(items[i].quantity) + quantity);
            return static_cast<int>(i);
        }
    }
    const int index = static_cast<int>(items.size());
    const T copy(record); // record may lie in items
    grow_records_by(items, 1);
    items.back().assign(copy);
    items.back().quantity = quantity;
    items.back().id = index;
    return index;
}

// Whether an enabled record of that material is a free shape.
template <typename T>
bool any_enabled_free_shape_of_material(const std::vector<T>& items, const my_w_string& material)
{
    for (const T& record : items)
        if (record.use_it != 0 && record.material.equals(material) && record.is_free_shape())
            return true;
    return false;
}

// Copies every record of the other list; the copy counts as unsaved.
template <typename T>
void assign_records(std::vector<T>& items, uint8_t& saved, const std::vector<T>& other)
{
    if (&items == &other)
        return;
    items = other;
    saved = 0;
}

template <typename T>
void write_record_rows(const std::vector<T>& items, pugi::xml_node parent)
{
    for (const T& record : items)
        record.write_xml(parent.append_child("row"));
}

// Reads every "row" child into a fresh record whose id becomes the row
// index; no row is dropped. False when any row could not be read whole (a
// shape cut short): the caller must not take the list for the file's.
template <typename T>
bool read_record_rows(std::vector<T>& items, pugi::xml_node parent)
{
    std::size_t rows = 0;
    for (pugi::xml_node row = parent.child("row"); row; row = row.next_sibling("row"))
        ++rows;
    items.clear();
    items.resize(rows);
    std::size_t index = 0;
    bool whole = true;
    for (pugi::xml_node row = parent.child("row"); row; row = row.next_sibling("row"), ++index) {
        if (!items[index].read_xml(row))
            whole = false;
        items[index].id = static_cast<int>(index);
    }
    return whole;
}
