#pragma once
// What the rectangular and linear passes share: the integer form of a
// user-unit size, the checked lookups of the ids the optimisers hand back,
// and the pick of a material's parts and stock.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"

// floor(value * scale + 0.5): the optimisers' integer units.
inline int32_t scaled_size(const fractional_double& value, double scale)
{
    return static_cast<int32_t>(std::floor(value.to_double() * scale + 0.5));
}

// A plain decimal from an integer size of the optimisers.
inline fractional_double unscaled(double value, double scale)
{
    fractional_double result;
    result.set_decimal(value / scale);
    return result;
}

// The record an optimiser's id names, or null when the id lies outside the
// list (the optimisers are handed indices, but nothing they return is
// trusted to index a list unchecked).
template <typename List>
auto* record_of_id(List& list, int64_t id)
{
    return id >= 0 && id < list.count() ? &list[static_cast<int>(id)] : nullptr;
}

// Copies of the items that pass the test, in list order, with their summed
// quantity.
template <typename List, typename Test>
int select_items(const List& from, List& to, Test test)
{
    to.clear();
    int total = 0;
    for (const auto& item : from.items) {
        if (test(item)) {
            to.items.push_back(item);
            total += item.quantity;
        }
    }
    return total;
}

// How many stock records a selection gives the optimiser: per item the
// smaller of its quantity and the demand (no more than could be used).
inline int count_stock_records(const t_stock_fractional_or_true_shape_array& selected, int demand)
{
    int total = 0;
    for (const t_stock_fractional_or_true_shape& item : selected.items)
        total += std::max(0, std::min(item.quantity, demand));
    return total;
}

// Whether a key is already in the list of handled keys; adds it when not.
template <typename Key>
bool already_handled(std::vector<Key>& handled, const Key& key)
{
    for (const Key& seen : handled) {
        if (seen == key)
            return true;
    }
    handled.push_back(key);
    return false;
}

// A price spread over a size (a length or an area): 0 over no size, so that
// a degenerate stock item prices nothing rather than infinitely.
inline double price_per_unit(double price, double size) { return size > 0.0 ? price / size : 0.0; }
