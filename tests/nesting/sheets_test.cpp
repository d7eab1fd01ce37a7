/*
 * Tests sheet preparation and the sheet array. prepare_polygon and prepare_circle move a sheet and
 * its defects into the placement frame, apply the edge margin for circles and decide whether the
 * sheet is usable. Other tests cover gross and net area, grouping of equal neighbouring sheets
 * under a tolerance, and max_extent, the widest usable sheet in the current frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nesting/start_transform.h"
#include "nesting/stock_any_array.h"
#include "nesting_builders.h"

namespace {

TEST(SheetPreparation, CornerZeroOnlyMovesTheSheet)
{
    std::vector<t_hole_any> defects;
    // The defect keeps index 3 through preparation.
    defects.push_back(polygon_hole(make_polygon({{13, 12}, {13, 14}, {15, 14}}), 3, 0));  // clockwise
    // The third vertex carries an extra value of 0.3.
    t_stock_any sheet = polygon_sheet(make_polygon({{10, 10}, {40, 10}, {40, 30, 0.3}, {10, 30}}), std::move(defects));
    sheet.edge_margin = 5;  // ignored by polygon sheets
    // Default parameters give corner 0, so the sheet is only translated by -10, -10 and its
    // offsets stay zero.
    sheet.prepare_polygon(t_parameters_any());
    ASSERT_TRUE(sheet.usable);
    t_my_polygon expected = *sheet.outline;
    expected.translate(-10, -10);
    EXPECT_TRUE(sheet.normalised_outline->equals_within(expected, 1e-9));
    EXPECT_EQ(sheet.normalised_outline->bounds.min_corner.x, 0);
    EXPECT_NEAR(sheet.normalised_outline->bounds.max_corner.x, 30, 1e-9);
    EXPECT_EQ(sheet.normalised_outline->offset_min_corner.x, 0);
    EXPECT_EQ(sheet.normalised_outline->offset_max_corner.x, 0);
    const t_my_polygon& defect = *sheet.normalised_defects[0].shape.polygon;
    // The clockwise defect comes out with positive signed area. Its corner (13, 12) lands at (3,
    // 2).
    EXPECT_GT(defect.signed_area(), 0);
    EXPECT_NEAR(defect.bounds.min_corner.x, 3, 1e-9);
    EXPECT_NEAR(defect.bounds.min_corner.y, 2, 1e-9);
    EXPECT_EQ(sheet.normalised_defects[0].index, 3);
}

TEST(SheetPreparation, CircularSheetKeepsItsDefectsInsideInEveryFrame)
{
    for (int direction = 0; direction < 2; ++direction) {
        for (int corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE(testing::Message() << "corner " << corner << " direction " << direction);
            std::vector<t_hole_any> defects;
            defects.push_back(circle_hole(27, 21, 1));
            defects.push_back(polygon_hole(rectangle(15, 18, 2, 1)));
            // Radius 10 with edge margin 1.5 leaves radius 8.5. The centre moves to (8.5, 8.5), so
            // the bounds start at 0 and end at 17.
            t_stock_any sheet = circle_sheet(20, 20, 10, std::move(defects), 1.5);
            sheet.prepare_circle(frame_parameters(corner, direction));
            ASSERT_TRUE(sheet.usable);
            const t_my_circle& c = *sheet.normalised_circle;
            EXPECT_NEAR(c.radius, 8.5, 1e-12);
            EXPECT_NEAR(c.center.x, 8.5, 1e-9);
            EXPECT_NEAR(c.center.y, 8.5, 1e-9);
            EXPECT_EQ(c.bounds.min_corner.x, 0);
            EXPECT_EQ(c.bounds.min_corner.y, 0);
            EXPECT_NEAR(c.bounds.max_corner.x, 17, 1e-9);

            // Each defect keeps its distance and direction from the centre,
            // turned like the frame.
            t_real_point offset(7, 1);
            // Adapter that lets apply_start_transform turn a bare offset vector the same way it
            // turns the frame.
            struct movable {
                t_real_point& p;
                void rotate(const t_real_point& o, double a) { rotate_point_about(p, o, a); }
                void mirror_x() { p.x = -p.x; }
                void mirror_y() { p.y = -p.y; }
            } m{offset};
            apply_start_transform(m, corner, direction);
            const t_my_circle& d = *sheet.normalised_defects[0].shape.circle;
            EXPECT_NEAR(d.center.x - c.center.x, offset.x, 1e-9);
            EXPECT_NEAR(d.center.y - c.center.y, offset.y, 1e-9);
            t_my_polygon square = *sheet.normalised_defects[1].shape.polygon;
            // The 2 × 1 rectangle defect must stay inside the shrunk circle in every frame.
            for (const t_polygon_vertex& v : square.vertices)
                EXPECT_LT(std::hypot(v.x - c.center.x, v.y - c.center.y), c.radius);
        }
    }
}

TEST(SheetPreparation, UnusableSheets)
{
    // A margin equal to the radius leaves nothing, so no normalised circle is made. A margin of
    // 4.5 leaves radius 0.5, which is still usable.
    t_stock_any margin_eats_all = circle_sheet(0, 0, 5, {}, 5);
    margin_eats_all.prepare_circle(t_parameters_any());
    EXPECT_FALSE(margin_eats_all.usable);
    EXPECT_FALSE(margin_eats_all.normalised_circle);

    t_stock_any margin_leaves_some = circle_sheet(0, 0, 5, {}, 4.5);
    margin_leaves_some.prepare_circle(t_parameters_any());
    EXPECT_TRUE(margin_leaves_some.usable);

    t_stock_any flat = polygon_sheet(make_polygon({{0, 0}, {5, 0}, {9, 0}}));
    flat.prepare_polygon(t_parameters_any());
    EXPECT_FALSE(flat.usable);

    t_stock_any no_radius = circle_sheet(0, 0, 0);
    no_radius.prepare_circle(t_parameters_any());
    EXPECT_FALSE(no_radius.usable);

    t_stock_any_array sheets;
    sheets.items.push_back(std::move(margin_eats_all));
    sheets.items.push_back(std::move(flat));
    // With only unusable sheets in the array, max_extent is 0.
    EXPECT_EQ(sheets.max_extent(), 0);
}

TEST(SheetMeasures, DefectsAreTakenOff)
{
    std::vector<t_hole_any> defects;
    defects.push_back(circle_hole(5, 5, 1));
    defects.push_back(polygon_hole(make_polygon({{1, 1}, {1, 3}, {3, 3}, {3, 1}})));
    const t_stock_any sheet = polygon_sheet(rectangle(0, 0, 20, 10), std::move(defects));
    EXPECT_NEAR(sheet.gross_area, 200, 1e-12);
    // 20 × 10 = 200, minus π for the unit circle and 4 for the 2 × 2 square.
    EXPECT_NEAR(sheet.net_area, 200 - geometry_pi - 4, 1e-9);
    EXPECT_NEAR(circle_sheet(0, 0, 2).gross_area, 4 * geometry_pi, 1e-12);
}

// Gives the same two defects, in reverse order when swapped is true.
std::vector<t_hole_any> two_defects(bool swapped)
{
    std::vector<t_hole_any> d;
    d.push_back(circle_hole(5, 5, 1));
    d.push_back(polygon_hole(rectangle(10, 2, 2, 2)));
    if (swapped)
        std::swap(d[0], d[1]);
    return d;
}

TEST(SheetGroups, EqualNeighboursShareAGroup)
{
    // A A B B A, where B differs from A only in the order of its defects.
    t_stock_any_array sheets;
    for (const bool swapped : {false, false, true, true, false})
        sheets.items.push_back(polygon_sheet(rectangle(0, 0, 30, 20), two_defects(swapped)));
    std::vector<int> order;
    sheets.init_order(order);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    // Only neighbours are merged, so the fifth sheet, equal to the first two, starts group 2.
    // Equality here depends on defect order.
    sheets.assign_group_ids(order, 1e-6);
    EXPECT_EQ(sheets.group_ids, (std::vector<int>{0, 0, 1, 1, 2}));
    EXPECT_EQ(sheets.count_groups(order, 1e-6), 3);
    EXPECT_EQ(sheets.number_of_groups, 3);

    EXPECT_FALSE(sheets[0].equals(circle_sheet(0, 0, 10), 1e-6));
    // A radius difference of 1e-7 is within the 1e-6 tolerance, while a centre difference of 1 is
    // not.
    EXPECT_TRUE(circle_sheet(1, 2, 10).equals(circle_sheet(1, 2, 10.0000001), 1e-6));
    EXPECT_FALSE(circle_sheet(1, 2, 10).equals(circle_sheet(1, 3, 10), 1e-6));

    t_stock_any_array none;
    std::vector<int> empty;
    // An empty order still counts as one group.
    EXPECT_EQ(none.count_groups(empty, 1e-6), 1);
}

TEST(SheetGroups, MaxExtentIsTheWidestSheetInThePlacementFrame)
{
    t_stock_any_array sheets;
    sheets.items.push_back(polygon_sheet(rectangle(5, 5, 30, 50)));
    // Radius 12 with margin 1 leaves a width of 22, which is less than the rectangle's 30.
    sheets.items.push_back(circle_sheet(0, 0, 12, {}, 1));
    t_parameters_any p;
    for (t_stock_any& s : sheets.items)
        s.is_circle() ? s.prepare_circle(p) : s.prepare_polygon(p);
    EXPECT_NEAR(sheets.max_extent(), 30, 1e-9);
    // With the axes swapped the rectangle's height is its width.
    p.starting_direction = 1;
    for (t_stock_any& s : sheets.items)
        s.is_circle() ? s.prepare_circle(p) : s.prepare_polygon(p);
    EXPECT_NEAR(sheets.max_extent(), 50, 1e-9);
}

}  // namespace
