/*
 * Checks the drawing rules of the canvas classes by painting into small images through
 * t_image_canvas and reading the pixels back. The pixels are either compared letter by letter
 * against a table of expected pictures, or counted and kept inside a measured box. Further checks
 * cover colour byte order, how a brush's colour and style affect each other, pen dash patterns,
 * hatch brushes, text boxes and background modes, rotated text, and the inverting focus frame.
 * Each picture is drawn in an inner scope, so the canvas is gone before its pixels are read. The
 * recording canvas is checked separately: it stores drawing calls as records instead of pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../case_names.h"
#include "ui/painter_canvas.h"
#include "ui/recording_canvas.h"
#include "ui/rotated_text.h"

namespace {

// Fill colour of every blank image; painted() and the transparency checks compare pixels against
// it.
constexpr TColor background = clWhite;

// The default size is 40 by 30; CanvasRule passes the size of its expected picture instead.
QImage blank_image(int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(to_qcolor(background));
    return image;
}

// The pixels of the image that are not the background colour.
std::set<std::pair<int, int>> painted(const QImage& image)
{
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != to_qcolor(background))
                pixels.insert({x, y});
    return pixels;
}

TColor pixel(const QImage& image, int x, int y)
{
    return to_tcolor(image.pixelColor(x, y));
}

// Gives each test colour a single letter, so that a picture row reads as a string; any other
// colour gives '?', which no expected row contains, so an unexpected colour fails the comparison.
char letter_of(TColor color)
{
    switch (color) {
    case clWhite: return '.';
    case clBlack: return '#';
    case clRed: return 'R';
    case clBlue: return 'B';
    case clLime: return 'G';
    case clYellow: return 'Y';
    default: return '?';
    }
}

// The picture as rows of letters, one per pixel.
std::vector<std::string> picture_rows(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += letter_of(pixel(image, x, y));
        rows.push_back(row);
    }
    return rows;
}

// A canvas rule drawn on a small picture and the picture it must give.
struct rule_case {
    // Case description, printed by PrintTo and used to name the test instance.
    const char* what;
    std::function<void(TCanvas&)> draw;
    std::vector<std::string> expected;
};

// Lets gtest print a parameter in failure messages by its description instead of dumping the
// struct and its std::function.
void PrintTo(const rule_case& c, std::ostream* os)
{
    *os << c.what;
}

class CanvasRule : public ::testing::TestWithParam<rule_case> {};

TEST_P(CanvasRule, GivesThePicture)
{
    const rule_case& c = GetParam();
    // The width is taken from the first expected row and the height from the number of rows, so
    // every row of a case must have the same length.
    QImage image = blank_image(static_cast<int>(c.expected[0].size()), static_cast<int>(c.expected.size()));
    {
        t_image_canvas canvas(image);
        c.draw(canvas);
    }
    EXPECT_EQ(picture_rows(image), c.expected);
}

const rule_case rule_cases[] = {
    {"rectangle covers x1 to x2 less one",
     [](TCanvas& c) {
         // With the default black pen and a red brush, Rectangle(1, 1, 6, 5) covers columns 1 to 5
         // and rows 1 to 4: a black outline round a red inside.
         c.Brush.set_color(clRed);
         c.Rectangle(1, 1, 6, 5);
     },
     {"........",  //
      ".#####..",  //
      ".#RRR#..",  //
      ".#RRR#..",  //
      ".#####..",  //
      "........"}},
    {"rectangle corners given swapped",
     [](TCanvas& c) {
         c.Brush.set_color(clRed);
         // The corners are given in reverse order, yet the picture is the same as in the case
         // above.
         c.Rectangle(6, 5, 1, 1);
     },
     {"........",  //
      ".#####..",  //
      ".#RRR#..",  //
      ".#RRR#..",  //
      ".#####..",  //
      "........"}},
    {"rectangle one pixel wide is its outline",
     [](TCanvas& c) {
         // Rectangle(2, 1, 3, 4) is one column wide and paints only x = 2, rows 1 to 3;
         // Rectangle(4, 1, 4, 4) has zero width and paints nothing.
         c.Rectangle(2, 1, 3, 4);
         c.Rectangle(4, 1, 4, 4);
     },
     {"......",  //
      "..#...",  //
      "..#...",  //
      "..#...",  //
      "......"}},
    {"line leaves out its end point",
     [](TCanvas& c) {
         // (1,1) to (6,1) paints x 1 to 5; (6,4) to (1,4) paints x 6 down to 2; the diagonal from
         // (1,2) paints (1,2) and (2,3) but not its end (3,4).
         c.MoveTo(1, 1);
         c.LineTo(6, 1);
         c.MoveTo(6, 4);
         c.LineTo(1, 4);
         c.MoveTo(1, 2);
         c.LineTo(3, 4);
     },
     {"........",  //
      ".#####..",  //
      ".#......",  //
      "..#.....",  //
      "..#####.",  //
      "........"}},
    {"closed polyline paints every pixel once",
     [](TCanvas& c) {
         c.Pen.Color = clBlue;
         // The last point repeats the first, and the outline still covers every corner pixel,
         // including columns 1 and 5 and rows 1 and 4.
         const TPoint points[] = {{1, 1}, {1, 4}, {5, 4}, {5, 1}, {1, 1}};
         c.Polyline(points);
     },
     {".......",  //
      ".BBBBB.",  //
      ".B...B.",  //
      ".B...B.",  //
      ".BBBBB.",  //
      "......."}},
    {"clear brush leaves the inside",
     [](TCanvas& c) {
         c.Brush.set_color(clRed);
         c.FillRect(0, 0, 7, 5);
         // With bsClear, Rectangle draws only the outline, so the red fill underneath shows
         // through inside it.
         c.Brush.set_style(bsClear);
         c.Rectangle(1, 1, 6, 4);
     },
     {"RRRRRRR",  //
      "R#####R",  //
      "R#RRR#R",  //
      "R#####R",  //
      "RRRRRRR"}},
    {"colour set while clear makes the brush solid",
     [](TCanvas& c) {
         c.Brush.set_style(bsClear);
         // Setting the colour after bsClear gives a solid yellow fill; with psClear there is no
         // outline, so only columns 1 to 3 and rows 1 and 2 change.
         c.Brush.set_color(clYellow);
         c.Pen.Style = psClear;
         c.Rectangle(1, 1, 4, 3);
     },
     {"......",  //
      ".YYY..",  //
      ".YYY..",  //
      "......"}},
    {"clear brush made solid again is white",
     [](TCanvas& c) {
         c.Brush.set_color(clRed);
         c.FillRect(0, 0, 6, 4);
         // Going from clear back to solid gives white, not the earlier red, because clearing the
         // brush leaves its colour white, as BrushColourAndStyleAreCoupled checks.
         c.Brush.set_style(bsClear);
         c.Brush.set_style(bsSolid);
         c.Pen.Style = psClear;
         c.Rectangle(1, 1, 4, 3);
     },
     {"RRRRRR",  //
      "R...RR",  //
      "R...RR",  //
      "RRRRRR"}},
    {"clip rectangle limits drawing until cleared",
     [](TCanvas& c) {
         c.Brush.set_color(clRed);
         // The clip keeps the red fill to columns 2 to 4 and rows 1 to 2; after clear_clip_rect
         // the blue fill covers all of 6..7 by 3..4.
         c.set_clip_rect(2, 1, 5, 3);
         c.FillRect(0, 0, 8, 5);
         c.clear_clip_rect();
         c.Brush.set_color(clBlue);
         c.FillRect(6, 3, 8, 5);
     },
     {"........",  //
      "..RRR...",  //
      "..RRR...",  //
      "......BB",  //
      "......BB"}},
    {"flood fill stops at other colours",
     [](TCanvas& c) {
         // A clear-brush outline spanning x 1 to 5 and y 0 to 4, split by a line at x = 3 over
         // rows 1 to 3, leaves two white pockets; a fill from (2,2) reaches only column 2.
         c.Brush.set_style(bsClear);
         c.Rectangle(1, 0, 6, 5);
         c.MoveTo(3, 1);
         c.LineTo(3, 4);
         c.Brush.set_color(clLime);
         // FloodFill fills the region of the given colour around the seed, using the brush colour.
         c.FloodFill(2, 2, clWhite);
         // A seed of another colour fills nothing.
         c.FloodFill(1, 0, clWhite);
     },
     {".#####.",  //
      ".#G#.#.",  //
      ".#G#.#.",  //
      ".#G#.#.",  //
      ".#####."}},
};

INSTANTIATE_TEST_SUITE_P(table, CanvasRule, ::testing::ValuesIn(rule_cases), described_case_name<rule_case>);

}  // namespace

TEST(Canvas, ColoursKeepTheirByteOrder)
{
    // A TColor keeps red in its low byte: 0x00332211 is red 0x11, green 0x22, blue 0x33.
    EXPECT_EQ(to_qcolor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(to_qcolor(0x00332211), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(to_tcolor(QColor(0x11, 0x22, 0x33)), 0x00332211);
}

TEST(Canvas, BrushColourAndStyleAreCoupled)
{
    TBrush brush;
    brush.set_color(clRed);
    // Making the brush clear resets its colour to white; setting a colour then makes it solid
    // again.
    brush.set_style(bsClear);
    EXPECT_EQ(brush.Color(), clWhite);
    brush.set_color(clBlue);
    EXPECT_EQ(brush.Style(), bsSolid);
    // A hatch style survives a colour change; only a clear brush turns solid.
    brush.set_style(bsDiagCross);
    brush.set_color(clBlack);
    EXPECT_EQ(brush.Style(), bsDiagCross) << "only a clear brush turns solid";
    EXPECT_EQ(brush, TBrush(clBlack, bsDiagCross));
}

TEST(Canvas, DashedPensFollowTheirPattern)
{
    QImage image = blank_image(60, 5);
    {
        t_image_canvas canvas(image);
        // From the expected strings, psDot runs 3 pixels on and 3 off, and psDash runs 18 on and 6
        // off.
        canvas.Pen.Style = psDot;
        canvas.MoveTo(0, 1);
        canvas.LineTo(12, 1);
        canvas.Pen.Style = psDash;
        canvas.MoveTo(0, 3);
        canvas.LineTo(30, 3);
    }
    std::string dots, dashes;
    for (int x = 0; x < 12; ++x)
        dots += letter_of(pixel(image, x, 1));
    for (int x = 0; x < 30; ++x)
        dashes += letter_of(pixel(image, x, 3));
    EXPECT_EQ(dots, "###...###...");
    EXPECT_EQ(dashes, "##################......######");
}

TEST(Canvas, HatchBrushesLeaveTheirGapsUntouched)
{
    struct hatch {
        TBrushStyle style;
        // A neighbour of every line pixel along the line.
        int dx;
    };
    // For bsFDiagonal each line pixel continues at x + 1 on the next row, and for bsBDiagonal at x
    // - 1; the cross runs both ways, so dx 0 skips that check.
    for (const hatch h : {hatch{bsFDiagonal, 1}, hatch{bsBDiagonal, -1}, hatch{bsDiagCross, 0}}) {
        SCOPED_TRACE(h.style);
        QImage image = blank_image(24, 24);
        {
            t_image_canvas canvas(image);
            canvas.Brush.set_color(clRed);
            canvas.FillRect(0, 0, 24, 24);
            canvas.Pen.Style = psClear;
            canvas.Brush.set_color(clBlack);
            canvas.Brush.set_style(h.style);
            canvas.Rectangle(4, 4, 20, 20);
        }
        int lines = 0, gaps = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const TColor c = pixel(image, x, y);
                // The rectangle spans 4 to 19 in both directions, because its right and bottom
                // edges are excluded.
                const bool inside = x >= 4 && x < 20 && y >= 4 && y < 20;
                if (!inside) {
                    // Outside the rectangle the red fill must be untouched; the ASSERT ends the
                    // test at the first stray pixel.
                    ASSERT_EQ(c, clRed) << x << "," << y;
                    continue;
                }
                ASSERT_TRUE(c == clBlack || c == clRed) << x << "," << y;
                (c == clBlack ? lines : gaps)++;
                // Forward diagonals fall to the right ("\"), backward ones
                // rise: the next pixel of the line is one right, one down.
                if (c == clBlack && h.dx != 0 && y + 1 < 20 && x + h.dx >= 4 && x + h.dx < 20) {
                    EXPECT_EQ(pixel(image, x + h.dx, y + 1), clBlack) << x << "," << y;
                }
            }
        // More than 16 line pixels, but more gap pixels than line pixels, shows a sparse hatch
        // rather than a solid fill.
        EXPECT_GT(lines, 16);
        EXPECT_GT(gaps, lines);
    }
}

TEST(Canvas, TextIsAnchoredTopLeftInAnOpaqueBox)
{
    QImage image = blank_image(200, 60);
    int width = 0, height = 0;
    {
        t_image_canvas canvas(image);
        canvas.Font.Name = my_w_string(u"DejaVu Sans");
        canvas.Font.Size = 12;
        canvas.Font.Color = clBlack;
        canvas.Brush.set_color(clYellow);
        // The size is measured before drawing, and it defines the box that every painted pixel
        // must stay inside.
        width = canvas.TextWidth(u"Sheet 1");
        height = canvas.TextHeight(u"Sheet 1");
        canvas.TextOut(10, 20, u"Sheet 1");
        // TextOut moves the pen right by the measured width and keeps y.
        EXPECT_EQ(canvas.PenPos(), (TPoint{10 + width, 20}));
    }
    ASSERT_GT(width, 20);
    ASSERT_GT(height, 8);
    int ink = 0;
    for (const auto& [x, y] : painted(image)) {
        ASSERT_GE(x, 10);
        ASSERT_LT(x, 10 + width);
        ASSERT_GE(y, 20);
        ASSERT_LT(y, 20 + height);
        const QColor colour = image.pixelColor(x, y);
        // Ink is counted as pixels low in both red and green; the yellow box is high in both, so
        // it is never counted.
        if (colour.red() < 128 && colour.green() < 128)
            ++ink;
    }
    // Yellow in the top-left and bottom-right pixels shows the opaque box fills the whole measured
    // width and height.
    EXPECT_EQ(pixel(image, 10, 20), clYellow);
    EXPECT_EQ(pixel(image, 10 + width - 1, 20 + height - 1), clYellow);
    EXPECT_GT(ink, 20);
}

TEST(Canvas, TransparentTextsLeaveTheBackgroundUntilTheBrushChanges)
{
    struct step {
        const char* what;
        std::function<void(TCanvas&)> set_up;
        // The background mode the canvas must report after set_up, which also decides whether the
        // text box is filled.
        bool opaque;
    };
    const step steps[] = {
        {"clear brush", [](TCanvas& c) { c.Brush.set_style(bsClear); }, false},
        {"transparent mode with a solid brush",
         [](TCanvas& c) {
             // Transparent mode set after a solid brush stays transparent.
             c.Brush.set_color(clYellow);
             c.set_background_mode(bmTransparent);
         },
         false},
        {"brush set again after the mode", [](TCanvas& c) {
             // Setting the brush colour after the mode switches the canvas back to opaque.
             c.set_background_mode(bmTransparent);
             c.Brush.set_color(clYellow);
         },
         true},
        {"hatch brush", [](TCanvas& c) {
             // A hatch brush gives transparent text even though a colour was set.
             c.Brush.set_color(clYellow);
             c.Brush.set_style(bsCross);
         },
         false},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.what);
        QImage image = blank_image(200, 60);
        {
            t_image_canvas canvas(image);
            s.set_up(canvas);
            EXPECT_EQ(canvas.background_mode(), s.opaque ? bmOpaque : bmTransparent);
            canvas.TextOut(10, 20, u"Sheet 1");
        }
        // The text is drawn in every step; only the box fill depends on the mode.
        EXPECT_FALSE(painted(image).empty());
        EXPECT_EQ(pixel(image, 10, 20), s.opaque ? clYellow : background);
    }
}

TEST(Canvas, RotatedTextReadsUpwardFromItsLowerLeftCorner)
{
    QImage image = blank_image(80, 120);
    int width = 0, height = 0;
    {
        t_image_canvas canvas(image);
        canvas.Brush.set_color(clYellow);
        width = canvas.TextWidth(u"1250");
        height = canvas.TextHeight(u"1250");
        // The angle here is in degrees, while text_box and Font.Orientation use tenths of a degree
        // (900).
        draw_rotated_text(20, 100, my_w_string(u"1250"), canvas, 90);
        EXPECT_EQ(canvas.Font.Orientation, 0) << "the font comes back";
    }
    ASSERT_LT(width, 100);
    const TRect box = text_box(20, 100, width, height, 900);
    // Turned by 90 degrees, the box swaps its axes: from the anchor (20,100) it runs the text
    // height to the right and the text width upward, so a width of 30 would put its top at 70.
    EXPECT_EQ(box, (TRect{20, 100 - width, 20 + height, 100}));
    for (const auto& [x, y] : painted(image)) {
        ASSERT_GE(x, box.left);
        ASSERT_LT(x, box.right);
        ASSERT_GE(y, box.top);
        ASSERT_LT(y, box.bottom);
    }
    // Yellow at opposite corners shows the opaque fill covers the whole rotated box.
    EXPECT_EQ(pixel(image, box.left, box.bottom - 1), clYellow);
    EXPECT_EQ(pixel(image, box.right - 1, box.top), clYellow);
    // Read upward, the first digit stands at the bottom: the lower half of
    // the box holds ink of "12", so it has dark pixels.
    int dark_low = 0;
    // Scans the bottom quarter of the text's length, the rows where the first characters stand
    // when the text reads upward.
    for (int y = box.bottom - width / 4; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (image.pixelColor(x, y).red() < 100)
                ++dark_low;
    EXPECT_GT(dark_low, 3);
}

TEST(Canvas, FocusFrameDrawnTwiceRestoresThePictureBitForBit)
{
    QImage image = blank_image(30, 20);
    // A varied pattern, so that the inversion of each frame pixel can be checked against different
    // originals.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 12, (x * y) % 256));
    const QImage before = image.copy();
    {
        t_image_canvas canvas(image);
        canvas.DrawFocusRect(TRect{3, 2, 25, 15});
    }
    EXPECT_NE(image, before);
    // Only the frame's pixels changed, and each to its inverse.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // The frame is the one-pixel border of {3, 2, 25, 15}: columns 3 and 24 and rows 2 and
            // 14, with the right and bottom edges excluded.
            const bool on_frame = (x == 3 || x == 24 || y == 2 || y == 14) && x >= 3 && x < 25 && y >= 2 && y < 15;
            if (image.pixel(x, y) != before.pixel(x, y)) {
                EXPECT_TRUE(on_frame) << x << "," << y;
                // Only the low 24 bits are compared, because ~ also flips the alpha byte, which
                // the image keeps opaque.
                EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, ~before.pixel(x, y) & 0xFFFFFF);
            }
        }
    {
        t_image_canvas canvas(image);
        // The same frame, given with swapped corners, inverts the same pixels again and restores
        // the image exactly.
        canvas.DrawFocusRect(TRect{25, 15, 3, 2});
    }
    EXPECT_EQ(image, before);
}

TEST(RecordingCanvas, RecordsDrawingsWithTheirPenBrushModeAndFont)
{
    TRecordingCanvas canvas;
    canvas.Pen.Color = clRed;
    canvas.Pen.Style = psDash;
    canvas.Brush.set_color(clSilver);
    canvas.Font.Size = 14;
    // The swapped corners are recorded in order, as (0, 5, 10, 20).
    canvas.Rectangle(10, 20, 0, 5);
    // A zero-width rectangle, and the zero-length LineTo below, leave no record; that is why there
    // are six records and not eight.
    canvas.Rectangle(0, 0, 0, 9);
    canvas.MoveTo(1, 2);
    canvas.LineTo(1, 2);
    // The line starts at the pen position left by MoveTo, (1,2).
    canvas.LineTo(7, 2);
    canvas.Brush.set_style(bsClear);
    // With a clear brush the text is recorded as not opaque, in transparent mode.
    canvas.TextOut(3, 4, u"#1 (x3)");
    canvas.set_clip_rect(0, 0, 5, 5);
    canvas.clear_clip_rect();
    canvas.Brush.set_color(clWhite);
    // The transparent mode is set after the brush colour, so the rotated text below is recorded as
    // not opaque.
    canvas.set_background_mode(bmTransparent);
    draw_rotated_text(50, 60, my_w_string(u"abc"), canvas, 90);

    const auto& records = canvas.records();
    ASSERT_EQ(records.size(), 6u);
    using kind = t_canvas_record::kind;
    EXPECT_EQ(records[0].what, kind::rectangle);
    EXPECT_EQ((std::tuple{records[0].x1, records[0].y1, records[0].x2, records[0].y2}), (std::tuple{0, 5, 10, 20}));
    EXPECT_EQ(records[0].pen, (TPen{clRed, psDash, 1}));
    EXPECT_EQ(records[0].brush, TBrush(clSilver, bsSolid));
    EXPECT_EQ(records[0].background, bmOpaque);
    EXPECT_EQ(records[1].what, kind::line);
    EXPECT_EQ((std::tuple{records[1].x1, records[1].y1, records[1].x2, records[1].y2}), (std::tuple{1, 2, 7, 2}));
    EXPECT_EQ(records[2].what, kind::text);
    EXPECT_EQ(records[2].text, my_w_string(u"#1 (x3)"));
    // x2 is the text's right edge; the default measure gives 7 pixels per character, so the 7
    // characters give 3 + 49.
    EXPECT_EQ(records[2].x2, 3 + 7 * 7);
    EXPECT_EQ(records[2].font.Size, 14);
    EXPECT_FALSE(records[2].opaque);
    EXPECT_EQ(records[2].background, bmTransparent);
    // The pen position is the final one, after the rotated "abc": x moves by 3 × 7 = 21 although
    // the text runs upward.
    EXPECT_EQ(canvas.PenPos(), (TPoint{50 + 21, 60}));
    EXPECT_EQ(records[3].what, kind::clip);
    EXPECT_EQ(records[4].what, kind::unclip);
    EXPECT_EQ(records[5].what, kind::text);
    EXPECT_EQ(records[5].font.Orientation, 900);
    EXPECT_EQ(records[5].anchor, (TPoint{50, 60}));
    // The rotated box is the text height (14) wide and the text width (21) tall, ending at the
    // anchor's y.
    EXPECT_EQ((TRect{records[5].x1, records[5].y1, records[5].x2, records[5].y2}), (TRect{50, 60 - 21, 50 + 14, 60}));
    EXPECT_FALSE(records[5].opaque);
}

TEST(RecordingCanvas, MeasuresWithTheFunctionsATestSets)
{
    TRecordingCanvas canvas;
    // Replace the default measures: 9 × 4 characters = 36, and 9 + 1 = 10.
    canvas.measure_width = [](const TCanvasFont& font, const my_w_string& text) { return font.Size * text.length(); };
    canvas.measure_height = [](const TCanvasFont& font, const my_w_string&) { return font.Size + 1; };
    canvas.Font.Size = 9;
    EXPECT_EQ(canvas.TextWidth(u"1250"), 36);
    EXPECT_EQ(canvas.TextHeight(u"1250"), 10);
}
