/*
 * Checks that ring edges, arcs included, are split into y-monotone pieces at the extreme heights
 * they pass, and that those pieces meet each horizontal line where the outline does. The helpers
 * build one-arc rings on the unit circle and first ask count_y_monotone_pieces for the piece
 * count, which sizes the arrays handed to split_into_y_monotone_pieces. Later tests check
 * single-piece crossings on arcs and segments, and the integer interval tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/geometry/scan_line.h"
#include "geometry_support.h"

namespace {

using std::numbers::pi;

// Angles are in degrees, so on_circle(90) is (0, 1) up to rounding.
t_real_point on_circle(double angle, double r = 1)
{
    return {r * std::cos(angle * pi / 180), r * std::sin(angle * pi / 180)};
}

// A ring of one arc edge around the origin from angle `from` to `to`,
// closed by a straight edge.
t_my_polygon one_arc(double from, double to, int direction)
{
    // Two vertices: edge 0 is the arc from a to b about the origin, and edge 1 closes the ring
    // straight back to a.
    t_my_polygon p(2);
    const t_real_point a = on_circle(from), b = on_circle(to);
    p.vertices[0].set(a.x, a.y, 0);
    p.vertices[1].set(b.x, b.y, 1);
    p.edges[0].is_arc = 1;
    p.edges[0].direction = uint8_t(direction);
    p.edges[0].center.set(0, 0);
    // Called after the arc flag, direction and centre are set, with tolerance 1e-6.
    p.recompute_arcs(1e-6);
    return p;
}

struct split_result {
    std::vector<t_real_point> points;
    std::vector<t_my_arc> pieces;
};

split_result split(const t_my_polygon& p)
{
    // The count is taken first so the arrays can be sized before the split writes into them.
    const int room = p.count_y_monotone_pieces(1e-6);
    split_result r{std::vector<t_real_point>(size_t(room)), std::vector<t_my_arc>(size_t(room))};
    // Starting at -1 means a split that never writes the count fails the check below.
    int count = -1;
    p.split_into_y_monotone_pieces(r.points, r.pieces, count, 1e-6);
    EXPECT_EQ(count, room) << "the count sizes the arrays exactly";
    r.points.resize(size_t(count));
    r.pieces.resize(size_t(count));
    return r;
}

// The arc pieces of the first edge, as the extreme points they pass.
std::vector<t_real_point> arc_cuts(const t_my_polygon& p)
{
    const split_result r = split(p);
    std::vector<t_real_point> cuts;
    // Piece 0 starts at the first vertex, so the loop starts at 1 and stops at the first straight
    // piece, the closing edge here. Each points[k] it collects is where the first edge was cut.
    for (size_t k = 1; k < r.pieces.size() && r.pieces[k].is_arc; ++k)
        cuts.push_back(r.points[k]);
    return cuts;
}

} // namespace

TEST(ScanLine, ArcsAreCutAtTheExtremesTheyPass)
{
    // Direction 0 runs counter-clockwise and 1 clockwise. For example, 30 to 150 counter-clockwise
    // passes 90 degrees and is cut at (0, 1). 300 to 60 counter-clockwise passes only 0 degrees,
    // which is a sideways extreme, so it is not cut.
    struct {
        const char* name;
        double from, to;
        int direction;
        std::vector<t_real_point> cuts;
    } cases[] = {
        {"over the top", 30, 150, 0, {{0, 1}}},
        {"through the bottom", 30, 150, 1, {{0, -1}}},
        {"rising on the right", 300, 60, 0, {}},
        {"falling round the left", 60, 300, 0, {{0, 1}, {0, -1}}},
        {"clockwise the long way", 300, 60, 1, {{0, -1}, {0, 1}}},
        {"from the bottom, half a turn", 270, 90, 0, {}},
        // From the bottom three quarters round: it rises, passes the top and
        // falls again, so it must be cut there.
        {"from the bottom, three quarters", 270, 180, 0, {{0, 1}}},
    };
    for (const auto& c : cases) {
        const std::vector<t_real_point> cuts = arc_cuts(one_arc(c.from, c.to, c.direction));
        // Asserting the size first keeps the loop below from indexing past the shorter list.
        ASSERT_EQ(cuts.size(), c.cuts.size()) << c.name;
        for (size_t i = 0; i < cuts.size(); ++i) {
            EXPECT_NEAR(cuts[i].x, c.cuts[i].x, 1e-12) << c.name;
            EXPECT_NEAR(cuts[i].y, c.cuts[i].y, 1e-12) << c.name;
        }
    }
}

TEST(ScanLine, CircleOfTwoHalvesGivesFourPieces)
{
    // Each half circle passes one height extreme. Two edges plus two cuts make four pieces, with
    // the top at piece 1 and the bottom at piece 3.
    const t_my_polygon circle = make_polygon({{1, 0, 1}, {-1, 0, 1}});
    EXPECT_EQ(circle.count_y_monotone_pieces(1e-6), 4);
    const split_result r = split(circle);
    ASSERT_EQ(r.pieces.size(), 4u);
    EXPECT_NEAR(r.points[1].y, 1, 1e-12);
    EXPECT_NEAR(r.points[3].y, -1, 1e-12);
}

TEST(ScanLine, PiecesChainAndCrossEveryLineLikeTheOutline)
{
    const t_my_polygon shapes[] = {
        make_polygon({{0, 0, 0.8}, {4, 0}, {4, 3, -0.6}, {1, 3}, {0, 2, 2.5}}),
        make_polygon({{1, 0, 1}, {-1, 0, 1}}),
        make_polygon({{0, 0}, {5, 0, -0.3}, {5, 5, 0.9}, {0, 5}}),
    };
    for (const t_my_polygon& p : shapes) {
        const split_result r = split(p);
        const size_t n = r.pieces.size();
        std::vector<t_real_point> ends(n);
        for (size_t k = 0; k < n; ++k) {
            const t_my_arc& piece = r.pieces[k];
            // A straight piece stores no end, so the next piece's start stands in for it, and only
            // arc pieces are really tested for chaining.
            ends[k] = piece.is_arc ? piece.end_point : r.points[(k + 1) % n];
            EXPECT_NEAR(ends[k].x, r.points[(k + 1) % n].x, 1e-9);
            EXPECT_NEAR(ends[k].y, r.points[(k + 1) % n].y, 1e-9);
        }
        // On lines between the vertices' heights, the crossings the pieces
        // give are those of the dense outline.
        const std::vector<t_real_point> ring = outline_points(p);
        // The offset -1.37 with step 0.25 never lands on an integer, so no line passes exactly
        // through the vertex heights 0, 2, 3 or 5. The range also reaches past every shape.
        for (double y = -1.37; y < 6; y += 0.25) {
            std::vector<double> expected, got;
            for (size_t i = 0; i < ring.size(); ++i) {
                const t_real_point& a = ring[i];
                const t_real_point& b = ring[(i + 1) % ring.size()];
                // Testing a.y > y on both ends counts a line passing through a shared vertex once,
                // not twice.
                if ((a.y > y) != (b.y > y))
                    expected.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            for (size_t k = 0; k < n; ++k) {
                const t_real_point& a = r.points[k];
                const t_real_point& b = ends[k];
                // Each piece is y-monotone, so it can meet the line at most once.
                if ((a.y > y) == (b.y > y))
                    continue;
                double x = 0;
                EXPECT_TRUE(x_of_edge_at_y(r.pieces[k], a, b, y, 1e-6, x));
                got.push_back(x);
            }
            // Both lists are sorted because the pieces and the outline may be walked from
            // different starts.
            std::sort(expected.begin(), expected.end());
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got.size(), expected.size()) << "y " << y;
            for (size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], expected[i], 1e-4) << "y " << y;
        }
    }
}

TEST(ScanLine, CrossingsOfPiecesAndSegments)
{
    // A quarter of the unit circle from (1, 0) to (0, 1).
    t_my_arc piece;
    piece.is_arc = 1;
    piece.radius = 1;
    piece.start_point.set(1, 0);
    piece.end_point.set(0, 1);
    double x = -7;
    // At y = 0.5, x = sqrt(1 - 0.25) = sqrt(0.75), about 0.866.
    ASSERT_TRUE(piece.x_at_y(0.5, 1e-6, x));
    EXPECT_NEAR(x, std::sqrt(0.75), 1e-12);
    x = -7;
    // y = 1.5 lies beyond the piece, so x keeps its -7.
    EXPECT_FALSE(piece.x_at_y(1.5, 1e-6, x));
    EXPECT_EQ(x, -7);
    piece.direction = 1; // clockwise rising: the left half
    // With the same ends, clockwise travel passes through the left half, so x = -sqrt(0.75).
    ASSERT_TRUE(piece.x_at_y(0.5, 1e-6, x));
    EXPECT_NEAR(x, -std::sqrt(0.75), 1e-12);

    EXPECT_TRUE(x_at_y_on_segment(0, 0, 10, 10, 5, 1e-6, x));
    EXPECT_EQ(x, 5);
    // y = 11 lies past the segment's end, but x still gets 11, the extended line's value.
    EXPECT_FALSE(x_at_y_on_segment(0, 0, 10, 10, 11, 1e-6, x));
    EXPECT_EQ(x, 11);
    EXPECT_TRUE(x_at_y_on_segment(10, 3, 0, 3, 3, 1e-6, x));
    EXPECT_FALSE(std::isnan(x)) << "a horizontal segment still writes a number";
}

TEST(ScanLine, IntegerIntervals)
{
    // Ranges touching only at an end, such as [0, 10] and [10, 20], do not overlap, while the
    // single point [5, 5] overlaps itself.
    struct {
        int a, b, c, d;
        bool overlap;
    } cases[] = {
        {0, 10, 5, 15, true}, {0, 10, 2, 3, true},   {0, 10, 10, 20, false}, {0, 10, -5, 0, false},
        {0, 10, 11, 20, false}, {5, 5, 5, 5, true},  {5, 5, 5, 10, false},   {2, 3, 0, 10, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int_ranges_overlap(c.a, c.b, c.c, c.d), c.overlap) << c.a << " " << c.b << " " << c.c << " " << c.d;
    // int_in_range includes both ends, while int_strictly_between excludes them.
    EXPECT_TRUE(int_in_range(5, 5, 5));
    EXPECT_FALSE(int_in_range(6, 5, 5));
    EXPECT_FALSE(int_strictly_between(5, 5, 6));
    EXPECT_TRUE(int_strictly_between(5, 4, 6));
}
