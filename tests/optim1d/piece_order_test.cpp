/*
 * Tests how the single-bar optimizer decodes a piece order into a cutting pattern. The helpers
 * build parts, decode them in listed order and turn the resulting turn flags into short strings.
 * The tests check several parts: how turns about X, Y and Z map end angles, when a mitred cut is
 * shared, how waste limits and the piece limit cut the pattern back, how close_bar computes waste
 * and the remnant angle, and how compute_piece_positions places each piece's faces. A closing test
 * checks that mutation keeps the genes a permutation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/base/random_generator.h"
#include "optim1d/end_angles_1d.h"
#include "optim1d/optimizer_single_bar_1d.h"

namespace {

// Builds a part whose ends default to 90 degrees, so a call with only a length gives a square
// piece.
t_part_1d_int part(int length, double a1 = 90, double a2 = 90)
{
    t_part_1d_int p;
    p.length = length;
    p.angle_1 = a1;
    p.angle_2 = a2;
    return p;
}

// Expected values below use std::cos and std::tan, which take radians; for example, rad(45) is
// pi/4.
double rad(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Holds what decode writes: the number of pieces placed, their pattern entries, and the
// chromosome, which also carries consumed_length and placed_length.
struct t_decoding {
    int pieces = 0;
    std::vector<t_bar_piece_1d> pattern;
    t_chromosome_1d chromosome;
};

// Uses the identity permutation so decode tries the parts exactly in vector order; first_gene is
// set before decoding because decode reads it for the first piece.
t_decoding decode_in_order(const t_optimizer_single_bar_1d& o, const std::vector<t_part_1d_int>& parts,
                           bool first_gene = false)
{
    t_decoding d;
    t_optimizer_single_bar_1d::identity_permutation(d.chromosome, static_cast<int>(parts.size()));
    d.chromosome.first_piece_gene = first_gene;
    o.decode(static_cast<int>(parts.size()), parts, d.chromosome, d.pieces, d.pattern);
    return d;
}

// Letters always come in X, Y, Z order and "-" stands for no turn, so the tests can compare
// against fixed strings such as "XZ".
std::string flags(const t_bar_piece_1d& p)
{
    std::string s;
    if (p.turned_x)
        s += "X";
    if (p.turned_y)
        s += "Y";
    if (p.turned_z)
        s += "Z";
    return s.empty() ? "-" : s;
}

void allow(t_optimizer_single_bar_1d& o, bool x, bool y, bool z)
{
    o.turn_x_allowed = x;
    o.turn_y_allowed = y;
    o.turn_z_allowed = z;
}

} // namespace

// Worked cases for a1 = 60, a2 = 100: an X turn gives 180 - 60 = 120 leading and 180 - 100 = 80
// trailing, a Z turn swaps the ends to 100/60, and two turns combine the single mappings.
TEST(EndAngles, TurnsMapTheEndAngles)
{
    struct t_case {
        bool x, y, z;
        double leading, trailing;
    };
    // a1 = 60, a2 = 100
    const t_case cases[] = {
        {false, false, false, 60, 100}, {true, false, false, 120, 80}, {false, true, false, 80, 120},
        {false, false, true, 100, 60},  {true, true, false, 100, 60},  {true, false, true, 80, 120},
        {false, true, true, 120, 80},
    };
    for (const t_case& c : cases) {
        EXPECT_DOUBLE_EQ(piece_leading_angle(60, 100, c.x, c.y, c.z), c.leading) << c.x << c.y << c.z;
        EXPECT_DOUBLE_EQ(piece_trailing_angle(60, 100, c.x, c.y, c.z), c.trailing) << c.x << c.y << c.z;
    }
    // Cuts count as parallel only when the angles add to 180: 120 + 60 passes, while 90 + 60 and
    // 60 + 60 do not.
    EXPECT_TRUE(cuts_parallel(120, 60));
    EXPECT_FALSE(cuts_parallel(90, 60));
    EXPECT_FALSE(cuts_parallel(60, 60));
}

// The 600 leaves 1000 - 600 - 3 = 397, too little for the 500 or the 400, so both are skipped
// rather than ending the decode early.
TEST(Decode, SquarePiecesThatNoLongerFitAreSkipped)
{
    t_optimizer_single_bar_1d o;
    o.stock.length = 1000;
    o.kerf = 3;
    const std::vector<t_part_1d_int> parts = {part(600), part(500), part(400)};
    t_decoding d = decode_in_order(o, parts);
    ASSERT_EQ(d.pieces, 1);
    EXPECT_EQ(d.pattern[0].part_index, 0);
    t_bar_closing_1d c;
    // With a second argument of 0 the bar is closed square, so waste is just 1000 - 600 - 3 = 397.
    t_optimizer_single_bar_1d::close_bar(d.chromosome, 0, 1000, 90, 3, d.pattern, d.pieces, parts[0], c);
    EXPECT_DOUBLE_EQ(c.waste, 397);
}

TEST(Decode, SecondMitredPieceTurnsToShareTheCut)
{
    t_optimizer_single_bar_1d o;
    o.stock.length = 2000;
    o.bar_width = 50;
    o.kerf = 4;
    const std::vector<t_part_1d_int> parts = {part(600, 90, 45), part(600, 90, 45)};
    t_decoding d = decode_in_order(o, parts);
    ASSERT_EQ(d.pieces, 2);
    EXPECT_EQ(flags(d.pattern[0]), "-");
    EXPECT_EQ(flags(d.pattern[1]), "Y");
    EXPECT_DOUBLE_EQ(parts[1].leading_angle(false, true, false), 135);
    // A 45-degree shared cut costs the kerf along the bar, 4 / cos 45 ≈ 5.657, and the turned
    // piece overlaps the first by 50 / tan 45 = 50; placed_length counts only the two 600 lengths.
    EXPECT_NEAR(d.chromosome.consumed_length, 600 + 4 / std::cos(rad(45)) + 600 - 50, 1e-9);
    EXPECT_EQ(d.chromosome.placed_length, 1200);
}

TEST(Decode, FirstAndSecondPieceByDecoder)
{
    // Two pieces 400 with ends 60/90, profile 50, kerf 10. Decoders with two
    // or more turns lead with the square end and the second piece then
    // shares the 60-degree cut; the others cannot share it.
    const double shared = 400 + 10 / std::cos(rad(30)) + 400 - 50 / std::tan(rad(60));
    struct t_case {
        bool x, y, z;
        const char* first;
        const char* second;
        double consumed;
        const char* first_on_equal_folds; // ends 45/135
    };
    const t_case cases[] = {
        {true, true, true, "Y", "-", shared, "-"},   {true, true, false, "Y", "-", shared, "Y"},
        {true, false, true, "XZ", "-", shared, "XZ"}, {false, true, true, "Y", "-", shared, "Y"},
        {true, false, false, "-", "X", 810, "-"},    {false, true, false, "-", "Y", 810, "-"},
        {false, false, true, "-", "Z", 810, "-"},    {false, false, false, "-", "-", 810, "-"},
    };
    for (const t_case& c : cases) {
        t_optimizer_single_bar_1d o;
        o.stock.length = 2000;
        o.bar_width = 50;
        o.kerf = 10;
        allow(o, c.x, c.y, c.z);
        const std::string name = std::string(c.x ? "X" : "") + (c.y ? "Y" : "") + (c.z ? "Z" : "");
        t_decoding d = decode_in_order(o, {part(400, 60, 90), part(400, 60, 90)});
        ASSERT_EQ(d.pieces, 2) << name;
        EXPECT_EQ(flags(d.pattern[0]), c.first) << name;
        EXPECT_EQ(flags(d.pattern[1]), c.second) << name;
        EXPECT_NEAR(d.chromosome.consumed_length, c.consumed, 1e-9) << name;

        // The same allowed turns are applied to a single piece whose ends are 45 and 135, both 45
        // off square.
        t_decoding e = decode_in_order(o, {part(400, 45, 135)});
        EXPECT_EQ(flags(e.pattern[0]), c.first_on_equal_folds) << name;
    }
}

// With only one turn allowed and the first-piece gene set, the lone piece is turned about that one
// axis.
TEST(Decode, FirstPieceGeneTurnsTheFirstPieceOfSingleTurnDecoders)
{
    const char* expected[] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
        t_optimizer_single_bar_1d o;
        o.stock.length = 1000;
        allow(o, axis == 0, axis == 1, axis == 2);
        t_decoding d = decode_in_order(o, {part(400, 60, 90)}, true);
        ASSERT_EQ(d.pieces, 1);
        EXPECT_EQ(flags(d.pattern[0]), expected[axis]);
    }
}

TEST(Decode, SquareLeadingEndAfterASlantIsNotShared)
{
    t_optimizer_single_bar_1d o;
    o.stock.length = 2000;
    o.bar_width = 50;
    o.kerf = 5;
    allow(o, false, false, false);
    t_decoding d = decode_in_order(o, {part(500, 90, 60), part(400, 90, 90)});
    ASSERT_EQ(d.pieces, 2);
    // Nothing is shared here, so the full kerf lies between the pieces: 500 + 5 + 400 = 905.
    EXPECT_DOUBLE_EQ(d.chromosome.consumed_length, 905);
}

TEST(Decode, WasteLimitsRollBackToTheLastAcceptableBar)
{
    struct t_case {
        std::vector<int> lengths;
        int pieces;
    };
    // L = 10, G = 200, kerf 0, bar 1000.
    const t_case cases[] = {
        {{600, 350}, 1},     // waste 50 after the 350: back to the 600 alone (waste 400)
        {{600, 350, 40}, 3}, // the 40 brings the waste to 10: acceptable again
        {{950}, 0},          // no acceptable state at all
    };
    for (const t_case& c : cases) {
        t_optimizer_single_bar_1d o;
        o.stock.length = 1000;
        o.waste_max = 10;
        o.waste_min = 200;
        std::vector<t_part_1d_int> parts;
        int64_t expected_length = 0;
        // Rollback keeps a prefix of the order, so the expected length is the sum of the first
        // c.pieces lengths.
        for (size_t i = 0; i < c.lengths.size(); ++i) {
            parts.push_back(part(c.lengths[i]));
            if (static_cast<int>(i) < c.pieces)
                expected_length += c.lengths[i];
        }
        t_decoding d = decode_in_order(o, parts);
        EXPECT_EQ(d.pieces, c.pieces) << c.lengths.size();
        EXPECT_EQ(d.chromosome.placed_length, expected_length);
        // With kerf 0 and square ends, consumed and placed lengths agree.
        EXPECT_DOUBLE_EQ(d.chromosome.consumed_length, static_cast<double>(expected_length));
    }
}

TEST(Decode, PieceLimitSkipsFurtherPieces)
{
    t_optimizer_single_bar_1d o;
    o.stock.length = 1000;
    o.max_pieces = 2;
    t_decoding d = decode_in_order(o, {part(100, 80, 90), part(100), part(100)});
    // The third 100 would fit in the 1000 bar; only max_pieces = 2 keeps it off.
    EXPECT_EQ(d.pieces, 2);
}

TEST(CloseBar, SharingLeavesTheLastSlantOnTheRemnant)
{
    const std::vector<t_part_1d_int> parts = {part(500, 90, 60)};
    t_chromosome_1d c;
    c.consumed_length = 500;
    // In these braces the last value is the part index and the middle ones are turn flags; all
    // zeros here means part 0 with no turn.
    const std::vector<t_bar_piece_1d> pattern = {{0, 0, 0, 0}};
    t_bar_closing_1d shared, square;
    t_optimizer_single_bar_1d::close_bar(c, 1, 1000, 75, 10, pattern, 1, parts[0], shared);
    t_optimizer_single_bar_1d::close_bar(c, 0, 1000, 75, 10, pattern, 1, parts[0], square);
    // A shared close leaves the remnant with 180 - 60 = 120 and uses the kerf along a 60-degree
    // cut, 10 / cos 30 ≈ 11.547; a square close costs exactly 10 and leaves 90.
    EXPECT_DOUBLE_EQ(shared.remnant_angle, 120);
    EXPECT_NEAR(shared.waste, 500 - 10 / std::cos(rad(30)), 1e-9);
    EXPECT_DOUBLE_EQ(square.remnant_angle, 90);
    EXPECT_DOUBLE_EQ(square.waste, 490);
    EXPECT_DOUBLE_EQ(shared.stock_angle, 75);

    // The 5 units left are fewer than the kerf of 10, so the waste is clamped at 0.
    c.consumed_length = 995; // less room than the kerf: no negative waste
    t_optimizer_single_bar_1d::close_bar(c, 0, 1000, 90, 10, pattern, 1, parts[0], square);
    EXPECT_DOUBLE_EQ(square.waste, 0);
}

// Each of the 200 mutations of a 25-gene identity permutation must still sort back to 0..24, so
// genes are only moved, never duplicated or lost.
TEST(Mutation, MovesGenesAndKeepsAPermutation)
{
    t_random_generator g;
    g.seed(3);
    t_chromosome_1d parent, child;
    t_optimizer_single_bar_1d::identity_permutation(parent, 25);
    int flips = 0;
    for (int i = 0; i < 200; ++i) {
        t_optimizer_single_bar_1d::mutate(parent, child, 25, g);
        std::vector<int> sorted = child.genes;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, parent.genes);
        flips += child.first_piece_gene;
    }
    // The first-piece gene flips with probability 0.1.
    EXPECT_GT(flips, 5);
    // Out of 200 draws at 0.1 the expected count is 20; the bounds 5 and 45 leave a wide margin
    // for the fixed seed.
    EXPECT_LT(flips, 45);
}

namespace {

// Four per-piece position arrays written by compute_piece_positions; pieces reports how many
// pieces fit.
struct t_positions {
    std::vector<double> sb, eb, st, et;
    int pieces;
};

// Genes are taken from the part indices in the pattern; every array starts at -1 so a piece that
// does not fit is left at -1.
t_positions positions(const t_optimizer_single_bar_1d& o, const std::vector<t_part_1d_int>& parts,
                      std::vector<t_bar_piece_1d> pattern)
{
    const int n = static_cast<int>(pattern.size());
    t_chromosome_1d c;
    for (const auto& p : pattern)
        c.genes.push_back(p.part_index);
    t_positions r{std::vector<double>(n, -1.0), std::vector<double>(n, -1.0), std::vector<double>(n, -1.0),
                  std::vector<double>(n, -1.0), n};
    o.compute_piece_positions(n, parts, c, r.pieces, pattern, r.sb, r.eb, r.st, r.et);
    return r;
}

} // namespace

TEST(PiecePositions, FacesOfSquareAndMitredPieces)
{
    t_optimizer_single_bar_1d o;
    o.stock.length = 1100;
    o.bar_width = 50;
    o.kerf = 4;

    // Square pieces: both faces alike, kerf between them.
    t_positions sq = positions(o, {part(300), part(200)}, {{0, 0, 0, 0}, {0, 0, 0, 1}});
    // The second square piece starts one kerf after the first ends: 300 + 4 = 304.
    EXPECT_EQ(sq.sb, (std::vector<double>{0, 304}));
    EXPECT_EQ(sq.eb, (std::vector<double>{300, 504}));
    EXPECT_EQ(sq.st, sq.sb);

    // A shared 45-degree cut: the second piece (turned about Y) starts on
    // the bottom face where the first ends, plus the kerf along the bar.
    const double k = 4 / std::cos(rad(45));
    t_positions m = positions(o, {part(525, 90, 45), part(525, 90, 45)}, {{0, 0, 0, 0}, {0, 1, 0, 1}});
    ASSERT_EQ(m.pieces, 2);
    EXPECT_NEAR(m.sb[0], 0, 1e-9);
    EXPECT_NEAR(m.eb[0], 525, 1e-9);
    EXPECT_NEAR(m.st[0], 0, 1e-9);
    // A 45-degree trailing cut over width 50 shortens the other face by 50, giving 525 - 50 = 475.
    EXPECT_NEAR(m.et[0], 475, 1e-9);
    EXPECT_NEAR(m.sb[1], 525 + k, 1e-9);
    EXPECT_NEAR(m.eb[1], 1000 + k, 1e-9);
    EXPECT_NEAR(m.st[1], 475 + k, 1e-9);
    EXPECT_NEAR(m.et[1], 1000 + k, 1e-9);

    // A square leading end after a 60-degree one shares nothing: the top
    // face skips the slant, then both faces move on by the kerf.
    const double slant = 50 / std::tan(rad(60));
    t_positions n = positions(o, {part(400, 90, 60), part(300)}, {{0, 0, 0, 0}, {0, 0, 0, 1}});
    // The 60-degree slant over width 50 is 50 / tan 60 ≈ 28.87, so that face ends near 371.13,
    // while the next piece starts at 400 + 4 on both faces.
    EXPECT_NEAR(n.et[0], 400 - slant, 1e-9);
    EXPECT_NEAR(n.sb[1], 404, 1e-9);
    EXPECT_NEAR(n.st[1], 404, 1e-9);
}

TEST(PiecePositions, LeadingSlantOfTheFirstPieceAndPiecesThatDoNotFit)
{
    t_optimizer_single_bar_1d o;
    o.stock.length = 800;
    o.bar_width = 50;
    // First piece leading with 135 (its bottom face starts 50 in), then a
    // piece that would run past the bar: it keeps -1.
    t_positions p = positions(o, {part(500, 135, 90), part(400)}, {{0, 0, 0, 0}, {0, 0, 0, 1}});
    EXPECT_EQ(p.pieces, 1);
    EXPECT_NEAR(p.sb[0], 50, 1e-9);
    EXPECT_NEAR(p.eb[0], 500, 1e-9);
    EXPECT_NEAR(p.st[0], 0, 1e-9);
    EXPECT_NEAR(p.et[0], 500, 1e-9);
    EXPECT_EQ(p.sb[1], -1.0);
    EXPECT_EQ(p.et[1], -1.0);
}
