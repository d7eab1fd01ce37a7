/*
 * Checks the free functions that turn sheet coordinates into screen pixels and back, and that
 * decide whether a pixel lies on a piece, a waste or a cut. Most tests are tables fed to
 * parameterised suites. Each case carries a description, which PrintTo writes into failure
 * messages and described_case_name turns into the instance name. Screen values are the scaled
 * value truncated toward zero, plus margin and offset; with mirroring, y is counted up from the
 * canvas height. The reverse conversions divide without rounding or clamping.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "../case_names.h"
#include "drawing_fixtures.h"
#include "views/sheet_coordinates.h"

namespace {

// One conversion holds the sheet value, scale, margin, offset, canvas height and mirror switch,
// with the expected x and y pixels.
struct to_screen_case {
    const char* what;
    double value;
    double scale;
    int margin, offset, height;
    bool mirror;
    int x, y;
};

// gtest finds PrintTo by argument lookup; only the description is written.
void PrintTo(const to_screen_case& c, std::ostream* os)
{
    *os << c.what;
}

// Traced: 10 * 2.5 = 25, plus 3 and 4, gives 32. Mirrored, 10 + 5 = 15 up from a foot of 100 gives
// 85, and offset 7 moves it to 92. Truncation comes before the margin, so 0.99 with margin -5
// gives -5.
const to_screen_case to_screen_cases[] = {
    {"truncates 2_99 to 2", 2.99, 1.0, 0, 0, 0, false, 2, 2},
    {"truncates toward zero", -0.5, 1.0, 0, 0, 0, false, 0, 0},
    {"truncates negatives toward zero", -1.5, 1.0, 0, 0, 0, false, -1, -1},
    {"scale then margin and offset", 10.0, 2.5, 3, 4, 0, false, 32, 32},
    {"truncates before the margin", 0.99, 1.0, -5, 0, 0, false, -5, -5},
    {"mirrored from the bottom", 10.0, 1.0, 5, 0, 100, true, 15, 85},
    {"mirrored within its cell", 10.0, 1.0, 5, 7, 100, true, 22, 92},
    {"mirrored zero at the foot less the margin", 0.0, 2.0, 5, 0, 200, true, 5, 195},
};

class ToScreen : public ::testing::TestWithParam<to_screen_case> {};

TEST_P(ToScreen, Converts)
{
    const to_screen_case& c = GetParam();
    // x and y convert the same value, so the unmirrored cases expect equal results.
    EXPECT_EQ(sheet_to_screen_x(c.value, c.scale, c.margin, c.offset), c.x);
    EXPECT_EQ(sheet_to_screen_y(c.value, c.scale, c.margin, c.offset, c.height, c.mirror), c.y);
}

INSTANTIATE_TEST_SUITE_P(table, ToScreen, ::testing::ValuesIn(to_screen_cases),
                         described_case_name<to_screen_case>);

}  // namespace

TEST(ToSheet, ConvertsWithoutRoundingOrClamping)
{
    // x = (px - margin) / scale, so (25 - 5) / 2 = 10 and (6 - 5) / 4 = 0.25.
    EXPECT_DOUBLE_EQ(screen_to_sheet_x(25, 2.0, 5), 10.0);
    EXPECT_DOUBLE_EQ(screen_to_sheet_x(6, 4.0, 5), 0.25);
    EXPECT_DOUBLE_EQ(screen_to_sheet_x(2, 1.0, 5), -3.0) << "left of the margin";
    EXPECT_DOUBLE_EQ(screen_to_sheet_y(25, 2.0, 5, 100, false), 10.0);
    // Mirrored, y = (height - px - margin) / scale, so (100 - 95 - 5) / 2 = 0 and (100 - 15 - 5) /
    // 2 = 40.
    EXPECT_DOUBLE_EQ(screen_to_sheet_y(100 - 5, 2.0, 5, 100, true), 0.0) << "the foot of the canvas";
    EXPECT_DOUBLE_EQ(screen_to_sheet_y(15, 2.0, 5, 100, true), 40.0);
    // Traced for the round trip with px 17: (300 - 17 - 3) / 0.5 = 560, then 560 * 0.5 + 3 = 283,
    // counted from 300, gives 17 again.
    EXPECT_DOUBLE_EQ(screen_to_sheet_y(99, 1.0, 5, 100, true), -4.0);
    // Back and forth on whole pixels.
    for (int px : {0, 17, 250})
        EXPECT_EQ(sheet_to_screen_y(screen_to_sheet_y(px, 0.5, 3, 300, true), 0.5, 3, 0, 300, true), px);
}

namespace {

// One pixel, with or without mirroring, and whether it counts as inside.
struct hit_case {
    const char* what;
    bool mirror;
    int px, py;
    bool hit;
};

void PrintTo(const hit_case& c, std::ostream* os)
{
    *os << c.what;
}

// A piece from (10, 10) to (20, 20) at scale 2, margins 3 and 4, on a
// canvas 100 high: x 23..43, y 24..44, or mirrored y 76..56.
const hit_case piece_hit_cases[] = {
    {"on the left outline", false, 23, 30, false},
    {"one pixel inside the left outline", false, 24, 30, true},
    {"one pixel inside the far corner", false, 42, 43, true},
    {"on the right outline", false, 43, 30, false},
    {"on the top outline", false, 30, 24, false},
    {"on the bottom outline", false, 30, 44, false},
    {"mirrored inside", true, 30, 70, true},
    {"mirrored on the lower outline", true, 30, 76, false},
    {"mirrored on the upper outline", true, 30, 56, false},
    {"mirrored one inside the upper outline", true, 30, 57, true},
    {"mirrored where it lies unmirrored", true, 30, 30, false},
};

class PieceHit : public ::testing::TestWithParam<hit_case> {};

TEST_P(PieceHit, IsStrictlyInside)
{
    const hit_case& c = GetParam();
    const t_piece_fractional_2d piece = make_piece("10", "10", "20", "20");
    // Only pixels strictly between the converted edges count, so the outline pixels themselves
    // miss in both directions.
    EXPECT_EQ(hit_test_piece(c.px, c.py, piece, 2.0, 3, 4, 100, c.mirror), c.hit);
    // Wastes are tested alike.
    const t_waste_fractional_2d waste = make_waste("10", "10", "20", "20");
    EXPECT_EQ(hit_test_waste(c.px, c.py, waste, 2.0, 3, 4, 100, c.mirror), c.hit);
}

INSTANTIATE_TEST_SUITE_P(table, PieceHit, ::testing::ValuesIn(piece_hit_cases), described_case_name<hit_case>);

}  // namespace

TEST(PieceHit, ARectangleWithoutWidthOnScreenIsNeverHit)
{
    // 10 to 10.4 at scale 1 converts to x 10 and 10.
    const t_piece_fractional_2d piece = make_piece("10", "0", "10.4", "50");
    // The loop covers pixels on both sides of x 10 and on it.
    for (int px = 8; px <= 12; ++px)
        EXPECT_FALSE(hit_test_piece(px, 20, piece, 1.0, 0, 0, 100, false)) << px;
}

namespace {

// One cut from (x1, y1) to (x2, y2) with its thickness, a pixel, and whether the pixel hits.
struct cut_case {
    const char* what;
    const char *x1, *y1, *x2, *y2, *thickness;
    bool mirror;
    int px, py;
    bool hit;
};

void PrintTo(const cut_case& c, std::ostream* os)
{
    *os << c.what;
}

// Scale 1, margins 0, canvas 100 high.
const cut_case cut_cases[] = {
    {"thin horizontal 5 above", "10", "50", "60", "50", "0", false, 30, 45, true},
    {"thin horizontal 5 below", "10", "50", "60", "50", "0", false, 30, 55, true},
    {"thin horizontal 6 above", "10", "50", "60", "50", "0", false, 30, 44, false},
    {"thin horizontal 6 below", "10", "50", "60", "50", "0", false, 30, 56, false},
    {"at the start point", "10", "50", "60", "50", "0", false, 10, 50, false},
    {"at the end point", "10", "50", "60", "50", "0", false, 60, 50, false},
    {"one past the start", "10", "50", "60", "50", "0", false, 11, 50, true},
    {"drawn right to left", "60", "50", "10", "50", "0", false, 59, 50, true},
    {"thick band's far side plus 5", "10", "50", "60", "50", "4", false, 30, 59, true},
    {"thick band's far side plus 6", "10", "50", "60", "50", "4", false, 30, 60, false},
    {"mirrored band runs upward", "10", "50", "60", "50", "4", true, 30, 41, true},
    {"mirrored band 6 below its line", "10", "50", "60", "50", "4", true, 30, 56, false},
    {"mirrored band 5 below its line", "10", "50", "60", "50", "4", true, 30, 55, true},
    {"vertical band 5 left", "30", "10", "30", "60", "2", false, 25, 30, true},
    {"vertical band 5 right of its far side", "30", "10", "30", "60", "2", false, 37, 30, true},
    {"vertical band 6 left", "30", "10", "30", "60", "2", false, 24, 30, false},
    {"vertical band 6 right of its far side", "30", "10", "30", "60", "2", false, 38, 30, false},
    {"vertical at its start", "30", "10", "30", "60", "2", false, 30, 10, false},
    {"vertical one past its start", "30", "10", "30", "60", "2", false, 30, 11, true},
    {"vertical mirrored", "30", "10", "30", "60", "2", true, 31, 60, true},
    {"zero length counts as horizontal", "30", "40", "30", "40", "0", false, 30, 40, false},
};

class CutHit : public ::testing::TestWithParam<cut_case> {};

// From the table, a pixel hits within 5 pixels of the band but not 6, and only strictly between
// the end points. Unmirrored, thickness 4 widens a horizontal cut at y 50 down to 54, so 59 hits
// and 60 misses. Mirrored, the band runs from 50 up to 46, so 41 hits. A zero-length cut has no
// point strictly between its ends and is never hit.
TEST_P(CutHit, IsOnTheWidenedBand)
{
    const cut_case& c = GetParam();
    const t_cut_fractional cut = make_cut(c.x1, c.y1, c.x2, c.y2, c.thickness);
    // Scale 1, margins 0 and height 100 make sheet units equal pixels, apart from the mirrored
    // flip.
    EXPECT_EQ(hit_test_cut(c.px, c.py, cut, 1.0, 0, 0, 100, c.mirror), c.hit);
}

INSTANTIATE_TEST_SUITE_P(table, CutHit, ::testing::ValuesIn(cut_cases), described_case_name<cut_case>);

}  // namespace
