#pragma once

#include <cstdint>
#include <vector>

#include "core/base/random_generator.h"
#include "optim2d/part_record_2d_int.h"

// Orders in which a layout optimiser offers parts to its decoder: arrays of
// part positions into parts (which holds parts.count records, identical
// parts next to each other).

// Order kinds of a run, numbered as the callers pass them.
enum t_order_kind : int32_t {
    order_fit_area = 0,
    order_groups_count = 1,
    order_groups_total_area = 2,
    order_fit_longest = 3,
    order_fit_shortest = 4,
};

// Fit count ascending, then area descending.
void sort_order_fit_area(std::vector<int32_t>& order, const t_parts_array_2d_int& parts);
// Groups of consecutive equal parts, largest group first (ties: larger total
// area first); the order is rebuilt from the identity.
void order_groups_by_count(std::vector<int32_t>& order, const t_parts_array_2d_int& parts);
// The same groups, larger total area first.
void order_groups_by_total_area(std::vector<int32_t>& order, const t_parts_array_2d_int& parts);
// Fit count ascending, then the longer side descending.
void sort_order_fit_longest(std::vector<int32_t>& order, const t_parts_array_2d_int& parts);
// Fit count ascending, then the shorter side descending.
void sort_order_fit_shortest(std::vector<int32_t>& order, const t_parts_array_2d_int& parts);
// Applies the operator of an order kind (0..4); other kinds leave the order.
void apply_order_kind(int32_t order_kind, std::vector<int32_t>& order, const t_parts_array_2d_int& parts);

// The identity order with groups of consecutive equal parts swapped with
// their neighbours at random, G x (G - 1) / 2 times for G groups.
void shuffle_groups(std::vector<int32_t>& order, const t_parts_array_2d_int& parts, t_random_generator& rng);

// Sorts the part records themselves by fit count ascending, then area
// descending, carrying the parallel arrays along (either may be null).
void sort_parts_fit_area(t_parts_array_2d_int& parts, std::vector<int32_t>* order, std::vector<uint8_t>* flags);
