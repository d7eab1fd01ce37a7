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
            c.holes.push_back(hole(circle(middle.x + 2.2, middle.y + 0.5, 1.2), i % 4 == 1));
        }
        cases.push_back(std::move(c));
    }
    for (int i = 0; i < 4; ++i) {
        t_shape_case c;
        c.name = "circle " + std::to_string(i);
        const double r = 6.3 + i * 1.7;
        c.round = circle(r, r, r);
        if (i > 0) {
            c.holes.push_back(hole(circle(r - 2, r, 1.5), true));
            c.holes.push_back(hole(rectangle(r + 0.5, r - 2.5, 2, 1.3), i != 2));
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

std::vector<t_boundary> material_boundaries(const t_shape_case& c, bool every_hole)
{
    std::vector<t_boundary> b = c.boundaries();
    for (const t_hole_any& h : c.holes)
        if (every_hole || h.second_flag)
            b.push_back(boundary_of(h));
    return b;
}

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
        c.holes.push_back(hole(random_star(rng, m.x - 2, m.y - 1, 2.5, 6, 0.5), false));
        c.holes.push_back(hole(circle(m.x + 2.5, m.y + 1.5, 1.4), false));
        // Overlapping the circle, small enough to sit between two scan lines
        // of the coarser pitches, and over the outline's edge.
        c.holes.push_back(hole(rectangle(m.x + 2.9, m.y + 1.6, 1.9, 0.21), false));
        c.holes.push_back(hole(circle(m.x - 3.1, m.y + 3.3, 0.08), false));
        c.holes.push_back(hole(circle(c.outline.vertex(0).x, c.outline.vertex(0).y, 0.9), false));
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
