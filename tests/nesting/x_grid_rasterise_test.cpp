/*
 * Tests rasterise, which turns an outline or circle with holes into horizontal strips of x
 * intervals, one strip per band of the pitch, with x in integer units at the given scale. In part
 * mode a strip must cover all material met anywhere in its band, with flagged holes cut out, and
 * stay within the outline's extent over the band. In sheet mode it covers everything outside the
 * outline and every hole, flagged or not. Generated shapes are checked against sampled scan lines
 * from the support helpers, and fixed shapes against exact strips. Row counts, the strip limit,
 * wide coordinates and vertex probes are tested as well.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "nesting/x_grid.h"
#include "x_grid_support.h"

using namespace grid_test;

namespace {

struct t_shape_case {
    std::string name;
    t_my_polygon outline;
    std::optional<t_my_circle> round;
    std::vector<t_hole_any> holes;

    // A circle case sets round and leaves outline unused; boundaries, width and rasterise all use
    // the circle first when it is set.
    std::vector<t_boundary> boundaries() const
    {
        return {round ? t_boundary{nullptr, &*round} : t_boundary{&outline, nullptr}};
    }
    double width() const { return round ? 2 * round->radius : outline.bounds.width; }
    bool rasterise(t_x_grid& grid, double pitch, int mode, double scale) const
    {
        return round ? grid.rasterise(*round, holes, pitch, 1e-6, mode, scale)
                     : grid.rasterise(outline, holes, pitch, 1e-6, mode, scale);
    }
};

// Parts of about 20 x 20 with their bounds at the origin: stars with arc
// edges, with a usable and an unusable hole or none, and circles with holes.
std::vector<t_shape_case> generated_parts()
{
    std::vector<t_shape_case> cases;
    // A fixed seed keeps the cases the same on every run. Odd stars get a star hole flagged true
    // and a circle hole flagged true only when i % 4 is 1; circles are centred at (r, r) so their
    // bounds start at the origin, and circle 2's rectangle hole is the unflagged one.
    std::mt19937 rng(20);
    for (int i = 0; i < 12; ++i) {
        t_shape_case c;
        c.name = "star " + std::to_string(i);
        c.outline = random_star(rng, 0, 0, 10, 7 + i % 6, i % 3 == 0 ? 1.0 : 0.5);
        normalise(c.outline);
        const t_real_point middle = c.outline.bounds.center();
        if (i % 2 == 1) {
            t_my_polygon inner = random_star(rng, middle.x - 1.5, middle.y, 2.5, 6, 0.5);
            c.holes.push_back(hole(inner, true));
            c.holes.push_back(hole(make_circle(middle.x + 2.2, middle.y + 0.5, 1.2), i % 4 == 1));
        }
        cases.push_back(std::move(c));
    }
    for (int i = 0; i < 4; ++i) {
        t_shape_case c;
        c.name = "circle " + std::to_string(i);
        const double r = 6.3 + i * 1.7;
        c.round = make_circle(r, r, r);
        if (i > 0) {
            c.holes.push_back(hole(make_circle(r - 2, r, 1.5), true));
            c.holes.push_back(hole(rectangle(r + 0.5, r - 2.5, 2, 1.3), i != 2));
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

std::vector<t_boundary> material_boundaries(const t_shape_case& c, bool every_hole)
{
    // The outline plus each flagged hole, or every hole when every_hole is set: the part's
    // material when false, and the sheet's outline with all its defects when true.
    std::vector<t_boundary> b = c.boundaries();
    for (const t_hole_any& h : c.holes)
        if (every_hole || h.second_flag)
            b.push_back(boundary_of(h));
    return b;
}

// Each generated case is rasterised at every pairing of these pitches and scales.
const double pitches[] = {0.37, 1.0, 2.5};
const double scales[] = {1e6, 1e3};

} // namespace

TEST(XGridRasterise, PartGridHoldsAllMaterialOfEveryBand)
{
    for (const t_shape_case& c : generated_parts()) {
        const std::vector<t_boundary> material = material_boundaries(c, false);
        for (double pitch : pitches)
            for (double scale : scales) {
                t_x_grid grid;
                ASSERT_TRUE(c.rasterise(grid, pitch, grid_mode_part, scale));
                ASSERT_TRUE(strips_are_merged(grid)) << c.name;
                // For every strip, at each height band_samples picks in its band, every span of
                // material on that line must be covered by the strip.
                for (int k = 0; k < grid.row_count; ++k)
                    for (double y : band_samples(material, 0, pitch, k))
                        for (const t_span& s : inside_on_line(material, y))
                            ASSERT_TRUE(strip_covers(grid, k, s.lo, s.hi))
                                << c.name << " pitch " << pitch << " scale " << scale << " strip " << k << " y " << y
                                << " material " << s.lo << ".." << s.hi;
            }
    }
}

TEST(XGridRasterise, PartStripStaysWithinTheMaterialOfItsBand)
{
    for (const t_shape_case& c : generated_parts())
        for (double pitch : pitches)
            for (double scale : scales) {
                t_x_grid grid;
                ASSERT_TRUE(c.rasterise(grid, pitch, grid_mode_part, scale));
                for (int k = 0; k < grid.row_count; ++k) {
                    // The strip's spans must lie within the outline's horizontal extent over the
                    // band from k * pitch to (k + 1) * pitch, widened by one x unit on each side.
                    const std::optional<t_span> extent = band_extent(c.boundaries()[0], k * pitch, (k + 1) * pitch);
                    ASSERT_TRUE(extent) << c.name << " strip " << k;
                    const t_x_units lo = x_units_of(extent->lo, scale) - 1;
                    const t_x_units hi = x_units_of(extent->hi, scale) + 1;
                    for (const t_x_interval& s : grid.rows[size_t(k)].intervals) {
                        EXPECT_GE(s.lo, lo) << c.name << " pitch " << pitch << " strip " << k;
                        EXPECT_LE(s.hi, hi) << c.name << " pitch " << pitch << " strip " << k;
                    }
                }
            }
}

TEST(XGridRasterise, SheetGridHoldsOutsideAndEveryDefect)
{
    std::mt19937 rng(7);
    for (int i = 0; i < 10; ++i) {
        t_shape_case c;
        c.outline = random_star(rng, 0, 0, 12, 8 + i % 5, 0.6);
        normalise(c.outline);
        const t_real_point m = c.outline.bounds.center();
        // Every defect is flagged false; in a part such a hole stays filled, but a sheet must mark
        // it occupied all the same.
        c.holes.push_back(hole(random_star(rng, m.x - 2, m.y - 1, 2.5, 6, 0.5), false));
        c.holes.push_back(hole(make_circle(m.x + 2.5, m.y + 1.5, 1.4), false));
        // Overlapping the circle, small enough to sit between two scan lines
        // of the coarser pitches, and over the outline's edge.
        c.holes.push_back(hole(rectangle(m.x + 2.9, m.y + 1.6, 1.9, 0.21), false));
        // A circle of radius 0.08 is 0.16 tall, less than the smallest pitch of 0.37.
        c.holes.push_back(hole(make_circle(m.x - 3.1, m.y + 3.3, 0.08), false));
        // Centred on the outline's first vertex, this defect reaches past the sheet's edge.
        c.holes.push_back(hole(make_circle(c.outline.vertex(0).x, c.outline.vertex(0).y, 0.9), false));
        c.name = "sheet " + std::to_string(i);
        const double width = c.outline.bounds.width;
        std::vector<t_boundary> all = material_boundaries(c, true);
        for (double pitch : pitches)
            for (double scale : scales) {
                t_x_grid grid;
                ASSERT_TRUE(c.rasterise(grid, pitch, grid_mode_sheet, scale));
                ASSERT_TRUE(strips_are_merged(grid));
                for (int k = 0; k < grid.row_count; ++k)
                    for (double y : band_samples(all, 0, pitch, k)) {
                        const std::string where = c.name + " pitch " + std::to_string(pitch) + " scale " +
                                                  std::to_string(scale) + " strip " + std::to_string(k) +
                                                  " y " + std::to_string(y);
                        // Above the top of the sheet the whole width is outside.
                        std::vector<t_span> inside = inside_on_line(c.boundaries(), y);
                        // Walking the inside spans from left to right, each gap before a span, and
                        // the stretch from the last span to the sheet's width, must be covered.
                        double from = 0;
                        for (const t_span& s : inside) {
                            ASSERT_TRUE(strip_covers(grid, k, from, s.lo)) << where << " outside up to " << s.lo;
                            from = s.hi;
                        }
                        ASSERT_TRUE(strip_covers(grid, k, from, width)) << where << " outside from " << from;
                        for (const t_hole_any& h : c.holes)
                            for (const t_span& s : inside_on_line({boundary_of(h)}, y))
                                ASSERT_TRUE(strip_covers(grid, k, s.lo, s.hi))
                                    << where << " defect " << s.lo << ".." << s.hi;
                    }
            }
    }
}

namespace {

using t_strips = std::vector<std::vector<t_x_interval>>;

// The readable strips of a grid, in x units divided by `unit`.
t_strips strips_of(const t_x_grid& grid, t_x_units unit)
{
    t_strips strips;
    for (int k = 0; k < grid.row_count; ++k) {
        strips.emplace_back();
        for (const t_x_interval& s : grid.rows[size_t(k)].intervals) {
            // Every span end must be a whole multiple of unit, so the strips read back exactly in
            // length units.
            EXPECT_EQ(s.lo % unit, 0);
            EXPECT_EQ(s.hi % unit, 0);
            strips.back().push_back({s.lo / unit, s.hi / unit});
        }
    }
    return strips;
}

t_strips rasterised(const t_my_polygon& outline, const std::vector<t_hole_any>& holes, double pitch, int mode)
{
    t_x_grid grid;
    EXPECT_TRUE(grid.rasterise(outline, holes, pitch, 1e-6, mode, 1e6));
    // rasterise builds one strip past row_count, while only the first row_count are read.
    EXPECT_EQ(grid.rows.size(), size_t(grid.row_count) + 1) << "one strip more is built than is read";
    return strips_of(grid, 1000000);
}

} // namespace

TEST(XGridRasterise, FixedShapesGiveTheirExactStrips)
{
    const t_my_polygon rect = rectangle(0, 0, 10, 6);
    const t_my_polygon staircase = make_polygon({{0, 0}, {6, 0}, {6, 1}, {4, 1}, {4, 2}, {2, 2}, {2, 3}, {0, 3}});
    const t_my_polygon diamond = make_polygon({{2, 0}, {4, 2}, {2, 4}, {0, 2}});
    std::vector<t_hole_any> usable, unusable;
    usable.push_back(hole(rectangle(3, 2, 4, 2), true));
    unusable.push_back(hole(rectangle(3, 2, 4, 2), false));
    // Rectangle 10 x 6 at pitch 1 gives six strips of 0 to 10; the flagged hole spanning y 2 to 4
    // splits strips 2 and 3 around x 3 to 7.
    const t_strips full_rect(6, {{0, 10}});
    t_strips with_hole = full_rect;
    with_hole[2] = with_hole[3] = {{0, 3}, {7, 10}};
    // As a sheet, a rectangle's outside shows as zero-width spans at x 0 and 10, and a sheet 2.5
    // high gets three strips, the last filled because the top cuts it. The staircase's steps at
    // heights 1 and 2 lie on scan lines, so strip 0 is as wide as the bottom step (6) and strip 1
    // as the middle one (4). The diamond widens from x 2 at height 0 to 0..4 at height 2, so at
    // pitch 1 its end strips span 1..3.
    struct {
        const char* name;
        t_strips got;
        t_strips expected;
    } cases[] = {
        {"a rectangle part has one span per strip", rasterised(rect, {}, 1, grid_mode_part), full_rect},
        {"a hole that is not usable stays filled", rasterised(rect, unusable, 1, grid_mode_part), full_rect},
        {"a usable hole splits the strips it fills", rasterised(rect, usable, 1, grid_mode_part), with_hole},
        {"a rectangle sheet has two zero-width spans per strip", rasterised(rect, {}, 2, grid_mode_sheet),
         t_strips(3, {{0, 0}, {10, 10}})},
        {"a sheet whose top cuts a strip fills that strip", rasterised(rectangle(0, 0, 10, 2.5), {}, 1,
                                                                       grid_mode_sheet),
         {{{0, 0}, {10, 10}}, {{0, 0}, {10, 10}}, {{0, 10}}}},
        {"a defect of a sheet is occupied", rasterised(rect, unusable, 1, grid_mode_sheet),
         {{{0, 0}, {10, 10}},
          {{0, 0}, {10, 10}},
          {{0, 0}, {3, 7}, {10, 10}},
          {{0, 0}, {3, 7}, {10, 10}},
          {{0, 0}, {10, 10}},
          {{0, 0}, {10, 10}}}},
        // Horizontal edges on scan lines: a step belongs to the band below it.
        {"staircase part", rasterised(staircase, {}, 1, grid_mode_part), {{{0, 6}}, {{0, 4}}, {{0, 2}}}},
        {"staircase sheet", rasterised(staircase, {}, 1, grid_mode_sheet),
         {{{0, 0}, {6, 6}}, {{0, 0}, {4, 6}}, {{0, 0}, {2, 6}}}},
        // Every vertex on a scan line.
        {"diamond, pitch 1", rasterised(diamond, {}, 1, grid_mode_part), {{{1, 3}}, {{0, 4}}, {{0, 4}}, {{1, 3}}}},
        {"diamond, pitch 2", rasterised(diamond, {}, 2, grid_mode_part), {{{0, 4}}, {{0, 4}}}},
        {"diamond sheet", rasterised(diamond, {}, 1, grid_mode_sheet),
         {{{0, 4}}, {{0, 1}, {3, 4}}, {{0, 1}, {3, 4}}, {{0, 4}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(XGridRasterise, ArcBulgeBetweenScanLinesIsCovered)
{
    // The right side is one arc from (10, 0) to (10, 4) bulging out to x 11
    // (part) or in to x 9 (sheet) at height 2, between the scan lines.
    const t_my_polygon out = make_polygon({{0, 0}, {10, 0, 0.5}, {10, 4}, {0, 4}});
    const t_my_polygon in = make_polygon({{0, 0}, {10, 0, -0.5}, {10, 4}, {0, 4}});
    ASSERT_NEAR(out.bounds.max_corner.x, 11, 1e-9);
    // For both pitches the first band contains height 2 but its scan lines at 0 and at the pitch
    // do not, so strip 0 reaches x 11 for the part and x 9 for the sheet only if the arc's extreme
    // inside the band is used.
    for (double pitch : {4.0, 3.0}) {
        t_x_grid part, sheet;
        ASSERT_TRUE(part.rasterise(out, {}, pitch, 1e-6, grid_mode_part, 1e6));
        EXPECT_EQ(part.rows[0].intervals, (std::vector<t_x_interval>{{0, 11000000}})) << "pitch " << pitch;
        ASSERT_TRUE(sheet.rasterise(in, {}, pitch, 1e-6, grid_mode_sheet, 1e6));
        EXPECT_EQ(sheet.rows[0].intervals, (std::vector<t_x_interval>{{0, 0}, {9000000, 10000000}}))
            << "pitch " << pitch;
    }
}

TEST(XGridRasterise, RowCountFollowsTheHeightWithinTheTolerance)
{
    // The row count is the height over the pitch rounded up, except that an excess within the 1e-6
    // tolerance is dropped: 3 + 1e-9 gives 3 but 3 + 1e-3 gives 4, 2.5 gives 3, and 3 * 0.37 at
    // pitch 0.37 gives 3.
    struct {
        double height, pitch;
        int rows;
    } cases[] = {
        {3, 1, 3}, {3 + 1e-9, 1, 3}, {3 + 1e-3, 1, 4}, {3 - 1e-3, 1, 3}, {2.5, 1, 3},
        {0.5, 1, 1}, {3 * 0.37, 0.37, 3}, {10, 2.5, 4},
    };
    for (const auto& c : cases) {
        t_x_grid grid;
        ASSERT_TRUE(grid.rasterise(rectangle(0, 0, 4, c.height), {}, c.pitch, 1e-6, grid_mode_part, 1e6));
        EXPECT_EQ(grid.row_count, c.rows) << c.height << " / " << c.pitch;
        // A width of 4 at scale 1e6 is 4000000 x units.
        EXPECT_EQ(grid.width_units, 4000000);
    }
}

TEST(XGridRasterise, TooManyStripsBuildNothing)
{
    t_x_grid grid;
    // A successful call fills the grid first, so each failing call must also clear what it held.
    // The cases ask for too many strips (10 / 1e-6, max_grid_strips + 1), a zero or negative
    // pitch, and a ratio of 1e300 / 1e-300.
    ASSERT_TRUE(grid.rasterise(rectangle(0, 0, 4, 3), {}, 1, 1e-6, grid_mode_part, 1e6));
    struct {
        double height, pitch;
    } cases[] = {
        {10, 1e-6}, {double(max_grid_strips) + 1, 1}, {10, 0}, {10, -1}, {1e300, 1e-300},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(grid.rasterise(rectangle(0, 0, 4, c.height), {}, c.pitch, 1e-6, grid_mode_sheet, 1e6))
            << c.height << " / " << c.pitch;
        EXPECT_EQ(grid.row_count, 0);
        EXPECT_TRUE(grid.rows.empty());
        EXPECT_TRUE(grid.probes.empty());
    }
    // A circle of radius 5e6 at pitch 1 would need 1e7 strips and fails the same way.
    EXPECT_FALSE(grid.rasterise(make_circle(5e6, 5e6, 5e6), {}, 1, 1e-6, grid_mode_part, 1.0));
    EXPECT_TRUE(grid.rows.empty());
}

TEST(XGridRasterise, ShapesWiderThanThirtyTwoBitsKeepTheirUnits)
{
    // x scale 1e8 per unit: a part 50 wide spans 5e9 x units.
    t_x_grid grid;
    ASSERT_TRUE(grid.rasterise(rectangle(0, 0, 50, 2), {}, 1, 1e-6, grid_mode_part, 1e8));
    EXPECT_EQ(grid.width_units, 5000000000);
    for (int k = 0; k < grid.row_count; ++k)
        EXPECT_EQ(grid.rows[size_t(k)].intervals, (std::vector<t_x_interval>{{0, 5000000000}}));
    // Probe 1's column is x 50, so it needs more than 32 bits as well.
    EXPECT_EQ(grid.probes[1].column, 5000000000);
}

TEST(XGridRasterise, ProbesMarkVerticesOnScanLines)
{
    t_x_grid grid;
    ASSERT_TRUE(grid.rasterise(make_polygon({{0, 0}, {4, 0}, {4, 2.5}, {1.5, 1}, {0, 2.5}}), {}, 1, 1e-6,
                               grid_mode_part, 1e6));
    // Columns are x units at scale 1e6, so 4000000 is x 4. The five probes match the polygon's
    // five vertices in order; only the two at height 2.5, inside strip 2, carry a row, and those
    // at heights 0 and 1 get -1.
    EXPECT_EQ(grid.probes, (std::vector<t_grid_probe>{{-1, 0}, {-1, 4000000}, {2, 4000000}, {-1, 1500000}, {2, 0}}));
    ASSERT_TRUE(grid.rasterise(make_circle(1.5, 1.5, 1.5), {}, 1, 1e-6, grid_mode_part, 1e6));
    // The circle's probes lie at its bottom, left, right and top; the top, at height 3, is on the
    // last scan line and gets -1.
    EXPECT_EQ(grid.probes, (std::vector<t_grid_probe>{{0, 1500000}, {1, 0}, {1, 3000000}, {-1, 1500000}}));
}
