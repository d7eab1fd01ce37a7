#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/base/random_generator.h"
#include "nesting/parts_any_array.h"
#include "nesting/stock_any_array.h"
#include "nesting_builders.h"

namespace {

t_parts_any_array array_of(std::vector<t_part_any> parts)
{
    t_parts_any_array array;
    array.parts = std::move(parts);
    for (int i = 0; i < array.count(); ++i)
        array[i].index = i;
    return array;
}

template <typename... Parts>
std::vector<t_part_any> list(Parts&&... parts)
{
    std::vector<t_part_any> v;
    (v.push_back(std::forward<Parts>(parts)), ...);
    return v;
}

TEST(PartOrders, LargestFirstWithTiesByIndex)
{
    // Areas: 12, 20, 12, 3.14.., 20; boxes: 12, 20, 12, 4, 24 (the
    // triangle's box is twice its area).
    t_parts_any_array parts = array_of(list(polygon_part(rectangle(0, 0, 4, 3)), polygon_part(rectangle(0, 0, 5, 4)),
                                            polygon_part(rectangle(9, 9, 3, 4)), circle_part(0, 0, 1),
                                            polygon_part(make_polygon({{0, 0}, {10, 0}, {0, 4}}))));
    std::vector<int> by_area;
    std::vector<int> by_bounds;
    parts.sort_orders(by_area, by_bounds, 1e-6);
    EXPECT_EQ(by_area, (std::vector<int>{1, 4, 0, 2, 3}));
    EXPECT_EQ(by_bounds, (std::vector<int>{4, 1, 0, 2, 3}));
}

TEST(PartOrders, QuicksortAgreesWithAStableSortOnManyTies)
{
    t_random_generator random;
    random.seed(7);
    for (const int n : {1, 2, 3, 17, 200}) {
        std::vector<t_keyed_index> pairs(static_cast<size_t>(n));
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            pairs[size_t(i)] = {i, double(random.next_in_range(0, 6))};
            order[size_t(i)] = i;
        }
        std::vector<int> expected = order;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return pairs[size_t(a)].key > pairs[size_t(b)].key; });
        sort_keyed_order(pairs, order, 0, n - 1, 1e-6);
        EXPECT_EQ(order, expected) << n;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(pairs[size_t(i)].index, order[size_t(i)]);
    }
}

TEST(PartGroups, EqualNeighboursShareGroupsAndGrids)
{
    // Order A A B A C C C with mirrorable B: groups 0 0 1 2 3 3 3; grids
    // per run: A 2 (0, 90 kept of a bar), B 2 (one orientation, mirrored),
    // A 2, C 1; runs of more than one part: A A and C C C.
    auto bar = [] { return polygon_part(rectangle(0, 0, 6, 2), {0, 90}); };
    auto tri = [] { return polygon_part(make_polygon({{0, 0}, {3, 0}, {0, 2}}), {0}, {}, 1); };
    auto disc = [] { return circle_part(0, 0, 1, {0, 90}); };
    t_parts_any_array parts = array_of(list(bar(), bar(), tri(), bar(), disc(), disc(), disc()));
    for (t_part_any& p : parts.parts)
        prepare(p);
    const std::vector<int> order = {0, 1, 2, 3, 4, 5, 6};
    parts.assign_group_ids(order, 1e-6);
    EXPECT_EQ(parts.group_ids, (std::vector<int>{0, 0, 1, 2, 3, 3, 3}));
    EXPECT_EQ(parts.count_grid_variants(order, 1e-6, true), 2 + 2 + 2 + 1);
    EXPECT_EQ(parts.distinct_run_count, 4);
    EXPECT_EQ(parts.repeated_part_count, 2);

    // Group ids belong to the parts, whatever order walked them.
    parts.assign_group_ids({4, 0, 5, 1}, 1e-6);
    EXPECT_EQ(parts.group_ids[4], 0);
    EXPECT_EQ(parts.group_ids[0], 1);
    EXPECT_EQ(parts.group_ids[5], 2);
    EXPECT_EQ(parts.group_ids[1], 3);
}

TEST(UsableHoles, AHoleOpensOnlyForSomethingThatFitsInIt)
{
    // A frame with a 5 x 5 hole, a 3 x 3 part (4 x 4 when grown by 0.5),
    // and a frame with a 2 x 2 hole that nothing fits in; a third hole of
    // the same size forbids part-in-part.
    std::vector<t_hole_any> big;
    big.push_back(polygon_hole(rectangle(1, 1, 5, 5), 0));
    std::vector<t_hole_any> small;
    small.push_back(polygon_hole(rectangle(1, 1, 2, 2), 0));
    small.push_back(polygon_hole(rectangle(4, 1, 5, 5), 1, 0));
    t_parts_any_array parts = array_of(list(polygon_part(rectangle(0, 0, 7, 7), {0}, std::move(big)),
                                            polygon_part(rectangle(0, 0, 3, 3)),
                                            polygon_part(rectangle(0, 0, 10, 7), {0}, std::move(small))));
    t_parameters_any p;
    p.cutter_diameter = 0.5;
    for (t_part_any& part : parts.parts)
        part.prepare_polygon(p, false);
    t_stock_any_array sheets;
    sheets.items.push_back(polygon_sheet(rectangle(0, 0, 100, 100)));
    sheets[0].prepare_polygon(p);

    parts.mark_usable_holes(sheets);
    const t_part_any& host = parts[0];
    EXPECT_EQ(host.holes[0].second_flag, 1);
    EXPECT_EQ(host.orientation_holes[0][0].second_flag, 1);
    EXPECT_EQ(host.offset_frame_holes[0][0].second_flag, 1);
    EXPECT_NEAR(host.fill_area, 49, 1e-9);
    const t_part_any& other = parts[2];
    EXPECT_EQ(other.holes[0].second_flag, 0);
    EXPECT_EQ(other.orientation_holes[0][0].second_flag, 0);
    EXPECT_EQ(other.offset_frame_holes[0][0].second_flag, 0);
    EXPECT_EQ(other.holes[1].second_flag, 0);
    EXPECT_NEAR(other.fill_area, other.net_area, 1e-12);

    // A sheet defect that fits opens the small hole too.
    sheets.items.push_back(polygon_sheet(rectangle(0, 0, 50, 50), holes_of(circle_hole(10, 10, 0.9, 0, 0))));
    sheets[1].prepare_polygon(p);
    parts[2].fill_area = parts[2].net_area;
    parts.mark_usable_holes(sheets);
    EXPECT_EQ(parts[2].holes[0].second_flag, 1);
    EXPECT_EQ(parts[2].holes[1].second_flag, 0);
    EXPECT_NEAR(parts[2].fill_area, parts[2].net_area + 4, 1e-9);
}

}  // namespace
