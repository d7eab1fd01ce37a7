/*
 * Builds the orders in which a layout decoder is offered parts, as permutations of part positions.
 * apply_order_kind picks one of five operators: three tolerant sorts and two group rearrangements.
 * The file also offers a random shuffle of groups and a sort of the part records themselves. The
 * group operators rely on find_groups, which merges only equal parts that sit next to each other.
 * They rebuild the order from the identity and discard the order they were given. The fit-count
 * sorts instead reorder the given positions.
 */
#include "optim2d/ordering_operators.h"

#include <algorithm>
#include <numeric>

#include "core/base/tolerance.h"
#include "optim2d/tolerant_sort.h"

namespace {

double area_of(const t_part_2d_int& part)
{
    return static_cast<double>(part.length) * static_cast<double>(part.width);
}

int32_t longer_side(const t_part_2d_int& part)
{
    return std::max(part.length, part.width);
}

int32_t shorter_side(const t_part_2d_int& part)
{
    return std::min(part.length, part.width);
}

int compare_fit_then_area(const t_part_2d_int& a, const t_part_2d_int& b)
{
    if (a.fit_count != b.fit_count)
        return a.fit_count < b.fit_count ? -1 : 1;
    // The result of compare_within is negated so that the larger area comes first, with a
    // tolerance of 0.001.
    return -compare_within(area_of(a), area_of(b), 0.001);
}

template <typename Key>
void sort_order_by_fit_then(std::vector<int32_t>& order, const t_parts_array_2d_int& parts, Key key)
{
    tolerant_sort(order, [&](int32_t a, int32_t b) {
        const t_part_2d_int& pa = parts[a];
        const t_part_2d_int& pb = parts[b];
        // Parts that fewer stock records can hold come first, and the key is consulted only on
        // equal fit counts.
        if (pa.fit_count != pb.fit_count)
            return pa.fit_count < pb.fit_count ? -1 : 1;
        const auto ka = key(pa);
        const auto kb = key(pb);
        // The larger key comes first. For example, longer sides 500 and 300 give -1, so the 500
        // part precedes.
        return ka > kb ? -1 : (ka < kb ? 1 : 0);
    });
}

struct t_part_group {
    int32_t first = 0;
    int32_t count = 0;
    double total_area = 0.0;
};

// Runs of consecutive parts with equal length and width.
std::vector<t_part_group> find_groups(const t_parts_array_2d_int& parts)
{
    std::vector<t_part_group> groups;
    for (int32_t i = 0; i < parts.count; ++i) {
        // The first part always opens a group, so parts[i - 1] is read only for i of 1 or more.
        // Equal parts that are not adjacent form separate groups.
        if (groups.empty() || parts[i].length != parts[i - 1].length || parts[i].width != parts[i - 1].width)
            groups.push_back({i, 0, 0.0});
        groups.back().count += 1;
        groups.back().total_area += area_of(parts[i]);
    }
    return groups;
}

void write_groups(std::vector<int32_t>& order, const std::vector<t_part_group>& groups)
{
    // Writes each group's positions in the new group order. order must already hold every part
    // position, which the callers ensure through reset_identity.
    size_t out = 0;
    for (const t_part_group& g : groups)
        for (int32_t k = 0; k < g.count; ++k)
            order[out++] = g.first + k;
}

void reset_identity(std::vector<int32_t>& order, int32_t count)
{
    order.resize(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
}

}  // namespace

void sort_order_fit_area(std::vector<int32_t>& order, const t_parts_array_2d_int& parts)
{
    tolerant_sort(order, [&](int32_t a, int32_t b) { return compare_fit_then_area(parts[a], parts[b]); });
}

void order_groups_by_count(std::vector<int32_t>& order, const t_parts_array_2d_int& parts)
{
    reset_identity(order, parts.count);
    std::vector<t_part_group> groups = find_groups(parts);
    tolerant_sort(groups, [](const t_part_group& a, const t_part_group& b) {
        if (a.count != b.count)
            return a.count > b.count ? -1 : 1;
        // Groups with the same count are ranked by the larger total area first.
        return a.total_area > b.total_area ? -1 : (a.total_area < b.total_area ? 1 : 0);
    });
    write_groups(order, groups);
}

void order_groups_by_total_area(std::vector<int32_t>& order, const t_parts_array_2d_int& parts)
{
    reset_identity(order, parts.count);
    std::vector<t_part_group> groups = find_groups(parts);
    tolerant_sort(groups, [](const t_part_group& a, const t_part_group& b) {
        return a.total_area > b.total_area ? -1 : (a.total_area < b.total_area ? 1 : 0);
    });
    write_groups(order, groups);
}

void sort_order_fit_longest(std::vector<int32_t>& order, const t_parts_array_2d_int& parts)
{
    sort_order_by_fit_then(order, parts, longer_side);
}

void sort_order_fit_shortest(std::vector<int32_t>& order, const t_parts_array_2d_int& parts)
{
    sort_order_by_fit_then(order, parts, shorter_side);
}

void apply_order_kind(int32_t order_kind, std::vector<int32_t>& order, const t_parts_array_2d_int& parts)
{
    switch (order_kind) {
    case order_fit_area:
        sort_order_fit_area(order, parts);
        break;
    case order_groups_count:
        order_groups_by_count(order, parts);
        break;
    case order_groups_total_area:
        order_groups_by_total_area(order, parts);
        break;
    case order_fit_longest:
        sort_order_fit_longest(order, parts);
        break;
    case order_fit_shortest:
        sort_order_fit_shortest(order, parts);
        break;
    default:
        break;
    }
}

void shuffle_groups(std::vector<int32_t>& order, const t_parts_array_2d_int& parts, t_random_generator& rng)
{
    reset_identity(order, parts.count);
    std::vector<t_part_group> groups = find_groups(parts);
    const uint32_t g_count = static_cast<uint32_t>(groups.size());
    // With fewer than two groups there is nothing to swap, and the identity order stands.
    if (g_count < 2)
        return;
    // Each step swaps one drawn group with its right neighbour. For example, 4 groups give 4 x 3 /
    // 2 = 6 such swaps.
    const uint64_t swaps = static_cast<uint64_t>(g_count) * (g_count - 1) / 2;
    for (uint64_t s = 0; s < swaps; ++s) {
        const uint32_t g = rng.next_in_range(0, g_count - 1);
        std::swap(groups[g], groups[g + 1]);
    }
    write_groups(order, groups);
}

void sort_parts_fit_area(t_parts_array_2d_int& parts, std::vector<int32_t>* order, std::vector<uint8_t>* flags)
{
    std::vector<int32_t> permutation;
    reset_identity(permutation, parts.count);
    // The permutation is sorted rather than the records, so that one source position can be
    // applied to parts, order and flags alike.
    tolerant_sort(permutation, [&](int32_t a, int32_t b) { return compare_fit_then_area(parts[a], parts[b]); });
    // Snapshots are taken because the loop below overwrites the same arrays it reads from.
    const t_parts_array_2d_int before = parts;
    const std::vector<int32_t> order_before = order ? *order : std::vector<int32_t>{};
    const std::vector<uint8_t> flags_before = flags ? *flags : std::vector<uint8_t>{};
    for (int32_t i = 0; i < parts.count; ++i) {
        const int32_t from = permutation[static_cast<size_t>(i)];
        parts[i] = before[from];
        // When given, order and flags must hold at least parts.count entries each.
        if (order)
            (*order)[static_cast<size_t>(i)] = order_before[static_cast<size_t>(from)];
        if (flags)
            (*flags)[static_cast<size_t>(i)] = flags_before[static_cast<size_t>(from)];
    }
}
