/*
 * Tests the x grid operations that derive one grid from another: mirror_across_x, assign, stamp
 * and compute_rightmost. Each sample part is rasterised in part mode at the shared scale, and the
 * derived grid is checked against a grid built directly, such as the grid of the geometrically
 * mirrored shape, or against a point-by-point scan of the strips. Derived grids hold only the
 * row_count readable strips, and mirroring and assigning must also work when source and target are
 * the same grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "nesting/x_grid.h"
#include "x_grid_support.h"

using namespace grid_test;

namespace {

// A part with its holes, which can be mirrored and rasterised.
struct t_part_shape {
    // Exactly one of outline and round is set; width, height, grid and mirrored use the circle
    // when outline is empty.
    std::optional<t_my_polygon> outline;
    std::optional<t_my_circle> round;
    std::vector<t_hole_any> holes;

    double width() const { return outline ? outline->bounds.width : 2 * round->radius; }
    double height() const { return outline ? outline->bounds.height : 2 * round->radius; }
    t_x_grid grid(double pitch) const
    {
        t_x_grid g;
        EXPECT_TRUE(outline ? g.rasterise(*outline, holes, pitch, 1e-6, grid_mode_part, scale)
                            : g.rasterise(*round, holes, pitch, 1e-6, grid_mode_part, scale));
        // rightmost is computed after rasterising, since several checks compare it.
        g.compute_rightmost();
        return g;
    }
    // The shape mirrored about a vertical axis, its bounds back at the origin.
    t_part_shape mirrored() const
    {
        t_part_shape m;
        // Mirroring about x = 0 sends x to -x, so shifting by the width maps the bounds span [0,
        // w] back onto [0, w]; this relies on the bounds starting at the origin, as normalise and
        // the circle at (4.3, 4.3) give.
        const double dx = width();
        if (outline) {
            m.outline = *outline;
            m.outline->mirror_x();
            m.outline->translate(dx, 0);
            m.outline->compute_bounds();
        } else {
            m.round = *round;
            m.round->mirror_x();
            m.round->translate(dx, 0);
        }
        for (const t_hole_any& h : holes) {
            t_hole_any copy;
            copy.assign(h);
            // Copying second_flag keeps each mirrored hole cut out of the part grid or left filled
            // exactly as the original.
            copy.second_flag = h.second_flag;
            copy.mirror_x();
            copy.shape.translate(dx, 0);
            m.holes.push_back(std::move(copy));
        }
        return m;
    }
};

std::vector<t_part_shape> parts()
{
    std::vector<t_part_shape> all;
    // A fixed seed keeps the shapes the same on every run; even stars get a circle hole flagged
    // true and a star hole flagged true only at multiples of 4, and the last shape is a circle
    // with a rectangular hole.
    std::mt19937 rng(5);
    for (int i = 0; i < 8; ++i) {
        t_part_shape s;
        s.outline = random_star(rng, 0, 0, 6, 7 + i, 0.6);
        normalise(*s.outline);
        const t_real_point m = s.outline->bounds.center();
        if (i % 2 == 0) {
            s.holes.push_back(hole(make_circle(m.x + 0.8, m.y - 0.4, 1.1), true));
            s.holes.push_back(hole(random_star(rng, m.x - 1.2, m.y + 0.6, 1.4, 5, 0.5), i % 4 == 0));
        }
        all.push_back(std::move(s));
    }
    t_part_shape c;
    c.round = make_circle(4.3, 4.3, 4.3);
    c.holes.push_back(hole(rectangle(4.6, 2.8, 1.5, 2.2), true));
    all.push_back(std::move(c));
    return all;
}

} // namespace

TEST(XGridCopy, MirroredGridIsTheGridOfTheMirroredShape)
{
    int index = 0;
    for (const t_part_shape& shape : parts()) {
        const std::string name = "part " + std::to_string(index++);
        for (double pitch : {0.7, 1.3}) {
            t_x_grid mirrored;
            // A grid mirrored directly is compared with the grid of the mirrored geometry at two
            // pitches; expect_same_grid is given 2 here, where two separate rasterisations meet,
            // and 0 where one grid is an exact copy of another.
            mirrored.mirror_across_x(shape.grid(pitch));
            expect_same_grid(mirrored, shape.mirrored().grid(pitch), 2, name + " about a vertical axis");
        }
    }
}

TEST(XGridCopy, EveryProbeLiesInTheMaterialOfItsStrip)
{
    // The collision pre-test relies on it: a probe that hits the sheet is a
    // part span that hits it.
    int index = 0;
    for (const t_part_shape& shape : parts()) {
        // A pitch of a quarter of the height gives grids of about four strips.
        for (double pitch : {0.35, 1.0, shape.height() / 4}) {
            t_x_grid grids[2];
            grids[0] = shape.grid(pitch);
            // The mirrored grid's probes must obey the same rule as those of the rasterised one.
            grids[1].mirror_across_x(grids[0]);
            for (const t_x_grid& grid : grids)
                for (const t_grid_probe& probe : grid.probes) {
                    // Probes with row -1 belong to no strip and are skipped; every other probe
                    // must lie in the row range and within a span of its strip.
                    if (probe.row == -1)
                        continue;
                    ASSERT_GE(probe.row, 0);
                    ASSERT_LT(probe.row, grid.row_count);
                    bool inside = false;
                    for (const t_x_interval& s : grid.rows[size_t(probe.row)].intervals)
                        inside = inside || (s.lo <= probe.column && probe.column <= s.hi);
                    EXPECT_TRUE(inside) << "part " << index << " pitch " << pitch << " probe row " << probe.row;
                }
        }
        ++index;
    }
}

TEST(XGridCopy, MirroringTwiceGivesTheOriginal)
{
    for (const t_part_shape& shape : parts()) {
        const t_x_grid grid = shape.grid(0.6);
        t_x_grid once, twice;
        once.mirror_across_x(grid);
        twice.mirror_across_x(once);
        expect_same_grid(twice, grid, 0, "about a vertical axis");
        // Mirroring a grid into itself must give the once-mirrored grid, so the source may not be
        // overwritten before it is read.
        twice.mirror_across_x(twice);
        expect_same_grid(twice, once, 0, "mirrored into itself");
        EXPECT_EQ(twice.width_units, grid.width_units);
        // A rasterised grid builds one strip past row_count, but a mirrored copy holds exactly
        // row_count.
        EXPECT_EQ(twice.rows.size(), size_t(grid.row_count)) << "a mirrored copy holds the readable strips";
    }
}

TEST(XGridCopy, RightmostIsTheRightBoundOfThePart)
{
    for (const t_part_shape& shape : parts()) {
        const t_x_grid grid = shape.grid(0.9);
        // rightmost should be the part's width in x units, within one unit; for the mirrored grid
        // it should be the full width_units.
        EXPECT_NEAR(double(grid.rightmost), double(x_units_of(shape.width(), scale)), 1);
        t_x_grid mirrored;
        mirrored.mirror_across_x(grid);
        mirrored.compute_rightmost();
        EXPECT_NEAR(double(mirrored.rightmost), double(grid.width_units), 1);
    }
}

TEST(XGridCopy, StampingReachesOnlyTheStripsThatExist)
{
    t_x_grid sheet;
    // At pitch 1 and scale 10 the sheet has 6 strips 100 x units wide; the part has 4 strips 20
    // units wide, with the flagged hole from y 1 to 3 cut out of strips 1 and 2.
    ASSERT_TRUE(sheet.rasterise(rectangle(0, 0, 10, 6), {}, 1, 1e-6, grid_mode_sheet, 10));
    std::vector<t_hole_any> holes;
    holes.push_back(hole(rectangle(0.6, 1, 0.8, 2), true));
    t_x_grid part;
    ASSERT_TRUE(part.rasterise(rectangle(0, 0, 2, 4), holes, 1, 1e-6, grid_mode_part, 10));
    ASSERT_EQ(part.row_count, 4);
    // Rows -2 and 4 put half the part on the sheet, -4 and 6 none of it, and 1 all of it; strips
    // that fall off the sheet must be dropped without growing the grid.
    for (int row : {-2, 4, -4, 6, 1}) {
        t_x_grid stamped;
        stamped.assign(sheet);
        stamped.stamp(part, 33, row);
        ASSERT_EQ(stamped.row_count, sheet.row_count);
        ASSERT_EQ(stamped.rows.size(), size_t(sheet.row_count));
        for (int t = 0; t < sheet.row_count; ++t) {
            const int i = t - row;
            // Coordinates are doubled so that half-unit points between whole x units are tested
            // too; h from -10 to 239 spans x units -5 to 119.5, past the sheet's 100 and the
            // part's reach of 33 + 20.
            for (int h = -10; h < 240; ++h) {
                bool want = false;
                for (const t_x_interval& s : sheet.rows[size_t(t)].intervals)
                    want = want || (2 * s.lo <= h && h <= 2 * s.hi);
                // Strip t receives the part's strip t - row, when it exists, shifted right by the
                // column 33.
                if (i >= 0 && i < part.row_count)
                    for (const t_x_interval& p : part.rows[size_t(i)].intervals)
                        want = want || (2 * (p.lo + 33) <= h && h <= 2 * (p.hi + 33));
                bool got = false;
                for (const t_x_interval& s : stamped.rows[size_t(t)].intervals)
                    got = got || (2 * s.lo <= h && h <= 2 * s.hi);
                ASSERT_EQ(got, want) << "row " << row << " strip " << t << " at " << h / 2.0;
            }
        }
    }
}

TEST(XGridCopy, AssignGivesAnIndependentCopy)
{
    const std::vector<t_part_shape> shapes = parts();
    // Assigning small and then big makes the copy grow, and assigning small again later makes it
    // shrink; both must leave no stale strips.
    const t_x_grid big = shapes[0].grid(0.3);
    const t_x_grid small = shapes[1].grid(1.1);
    const t_x_grid big_before = big;
    t_x_grid copy;
    copy.assign(small);
    copy.assign(big);
    expect_same_grid(copy, big, 0, "copy");
    EXPECT_EQ(copy.rows.size(), size_t(big.row_count));
    EXPECT_EQ(copy.rightmost, big.rightmost);
    EXPECT_EQ(copy.width_units, big.width_units);
    EXPECT_EQ(copy.row_pitch, big.row_pitch);
    EXPECT_EQ(copy.x_scale, big.x_scale);
    // Stamping and editing a probe change only the copy, which shows it shares no storage with
    // big.
    copy.stamp(small, 5, 2);
    copy.probes[0].column = -99;
    expect_same_grid(big, big_before, 0, "the original after the copy changed");
    copy.assign(small);
    expect_same_grid(copy, small, 0, "a copy of fewer strips");
    // Self-assignment must leave the grid unchanged.
    copy.assign(copy);
    expect_same_grid(copy, small, 0, "assigned to itself");
}
