#pragma once
// Small hand-made jobs for the engine's tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutting_engine.h"

// frac() and text_of(), shared with the data model's tests.
#include "../core/fraction_values.h"
#include "tests/support/text_checks.h"


// An engine whose optimisers search briefly, so that tests stay fast.
inline void make_quick(t_cutting_engine& engine)
{
    engine.parameters.rectangular.optimization_level = 2;
    engine.parameters.linear.optimization_level = 2;
    engine.parameters.rectangular.random_seed = 7;
    engine.parameters.linear.random_seed = 7;
}

// Appends a part with its index as id; width "0" makes it linear.
inline t_part_fractional_or_true_shape& add_part(t_cutting_engine& engine, const char* material, const char* length,
                                                 const char* width, int quantity, const char* label = "")
{
    t_part_fractional_or_true_shape& part = engine.parts.items.emplace_back();
    part.material.assign_utf8(material);
    part.length = frac(length);
    part.width = frac(width);
    part.quantity = quantity;
    part.label.assign_utf8(label);
    part.id = engine.parts.count() - 1;
    return part;
}

// Appends a stock item with its index as id; width "0" makes it a bar.
inline t_stock_fractional_or_true_shape& add_stock(t_cutting_engine& engine, const char* material, const char* length,
                                                   const char* width, int quantity, const char* label = "")
{
    t_stock_fractional_or_true_shape& item = engine.stock.items.emplace_back();
    item.material.assign_utf8(material);
    item.length = frac(length);
    item.width = frac(width);
    item.quantity = quantity;
    item.label.assign_utf8(label);
    item.id = engine.stock.count() - 1;
    return item;
}

template <typename List>
auto items_of(const List& list)
{
    using T = std::remove_pointer_t<decltype(list.at(0))>;
    std::vector<T*> items;
    for (auto* node = list.head; node; node = node->next)
        items.push_back(List::item(node));
    return items;
}

// Pieces placed over all result sheets or bars, repeat counts included.
template <typename List>
int placed_pieces(const List& list)
{
    int total = 0;
    for (auto* item : items_of(list))
        total += item->num_pieces() * item->quantity;
    return total;
}
