/*
 * Checks two canvases against what they produce: t_image_canvas paints onto a QImage, and
 * TRecordingCanvas only records. Each pixel test opens the canvas in an inner block and reads the
 * image only after that block ends. The helpers compare pixels against the background colour,
 * converting colours with to_qcolor and to_tcolor in both directions. The tests pin down the
 * drawing rules: boxes and lines stop one pixel before their second corner or end point, pens and
 * brushes may be clear, pens follow dash patterns, text is placed by its top-left corner, and
 * clipping lasts until cleared. The last test checks that TRecordingCanvas keeps each drawing with
 * the pen, brush and font set at the time of the call.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <utility>

#include "platform/ui/painter_canvas.h"
#include "platform/ui/recording_canvas.h"
#include "qt_printers.h"

namespace {

// Every blank image is filled with this colour, and painted() counts any other colour as drawn, so
// anything drawn in white would go unseen.
constexpr TColor background = clWhite;

// The default of 40 by 30 pixels holds every coordinate the box, line and clip tests draw at.
QImage blank_image(int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(to_qcolor(background));
    return image;
}

// The pixels of the image that are not the background colour.
std::set<std::pair<int, int>> painted(const QImage& image)
{
    // A set orders pixels by x and then y, so a whole shape can be compared with EXPECT_EQ and a
    // single pixel looked up with count.
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != to_qcolor(background))
                pixels.insert({x, y});
    return pixels;
}

// Reads a pixel back as a TColor so it can be compared directly with the cl colour constants.
TColor pixel(const QImage& image, int x, int y)
{
    return to_tcolor(image.pixelColor(x, y));
}

}  // namespace

// TColor keeps red in its lowest byte and blue in its third, so 0x00332211 is red 0x11, green 0x22
// and blue 0x33, and to_tcolor packs the bytes back in the same order.
TEST(Canvas, ColoursKeepTheirByteOrder)
{
    EXPECT_EQ(to_qcolor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(to_qcolor(0x00332211), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(to_tcolor(QColor(0x11, 0x22, 0x33)), 0x00332211);
}

// The corners are given as (12, 9) and (2, 3). The box covers x from 2 to 11 and y from 3 to 8,
// ten by six, sixty pixels in all.
TEST(Canvas, RectangleCoversUpToButNotIncludingItsSecondCorner)
{
    QImage image = blank_image();
    {
        t_image_canvas canvas(image);
        canvas.Pen.Color = clBlack;
        canvas.Brush.Color = clRed;
        // Given with the corners swapped: the same box.
        canvas.Rectangle(12, 9, 2, 3);
    }
    // The expected set is exactly that box, so any pixel in column 12 or row 9 would fail the
    // comparison.
    std::set<std::pair<int, int>> expected;
    for (int y = 3; y < 9; ++y)
        for (int x = 2; x < 12; ++x)
            expected.insert({x, y});
    EXPECT_EQ(painted(image), expected);
    // The pen draws the outline along the first and last columns and rows inside the box, so (2,
    // 3), (11, 8) and (11, 3) are black corners. The brush fills what lies between, such as (3, 4)
    // and (10, 7).
    EXPECT_EQ(pixel(image, 2, 3), clBlack);
    EXPECT_EQ(pixel(image, 11, 8), clBlack);
    EXPECT_EQ(pixel(image, 11, 3), clBlack);
    EXPECT_EQ(pixel(image, 3, 4), clRed);
    EXPECT_EQ(pixel(image, 10, 7), clRed);
}

// Each shape shows one rule. A clear pen leaves only the fill, a clear brush only the outline, and
// a box one pixel wide is a single line. A box of no width draws nothing, and FillRect also stops
// before its second corner.
TEST(Canvas, ClearPenAndClearBrushAndThinBoxes)
{
    QImage image = blank_image();
    {
        t_image_canvas canvas(image);
        canvas.Pen.Style = psClear;
        canvas.Brush.Color = clBlue;
        // With no outline, this fills x 0 to 2 and y 0 to 1 in blue, and (3, 1) stays background.
        canvas.Rectangle(0, 0, 3, 2);
        canvas.Pen.Style = psSolid;
        canvas.Brush.Style = bsClear;
        // With a clear brush, only the frame from 10 to 13 is black; (12, 12) inside it and (14,
        // 13) past it keep the background.
        canvas.Rectangle(10, 10, 14, 14);
        // A box from column 20 to 21 is one column wide, so all of it is outline: x 20, y 0 to 4,
        // and row 5 is left out.
        canvas.Rectangle(20, 0, 21, 5);
        // Equal left and right corners give a box of no width, and (30, 0) stays untouched.
        canvas.Rectangle(30, 0, 30, 5);
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = clLime;
        // This covers only (5, 20) and (6, 20): one row, two columns.
        canvas.FillRect(5, 20, 7, 21);
    }
    EXPECT_EQ(pixel(image, 0, 0), clBlue);
    EXPECT_EQ(pixel(image, 2, 1), clBlue);
    EXPECT_EQ(pixel(image, 3, 1), background);
    EXPECT_EQ(pixel(image, 10, 10), clBlack);
    EXPECT_EQ(pixel(image, 12, 12), background);
    EXPECT_EQ(pixel(image, 13, 13), clBlack);
    EXPECT_EQ(pixel(image, 14, 13), background);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(pixel(image, 20, y), clBlack) << y;
    EXPECT_EQ(pixel(image, 20, 5), background);
    EXPECT_EQ(pixel(image, 30, 0), background);
    EXPECT_EQ(pixel(image, 5, 20), clLime);
    EXPECT_EQ(pixel(image, 6, 20), clLime);
    EXPECT_EQ(pixel(image, 7, 20), background);
}

TEST(Canvas, LinesLeaveOutTheirEndPoint)
{
    // Each row is a line, its two ends and the number of pixels it should paint.
    struct row {
        QPoint from, to;
        int pixels;
    };
    // The end point is left out, so x 2 to 12 paints ten pixels in either direction and y 2 to 20
    // paints eighteen. From (1, 1) to (11, 6), the line paints one pixel per step along the longer
    // axis, ten in all. A line to its own start paints none.
    const row rows[] = {
        {{2, 5}, {12, 5}, 10}, {{12, 5}, {2, 5}, 10}, {{4, 2}, {4, 20}, 18}, {{1, 1}, {11, 6}, 10}, {{9, 9}, {9, 9}, 0},
    };
    for (const row& r : rows) {
        QImage image = blank_image();
        {
            t_image_canvas canvas(image);
            canvas.MoveTo(r.from.x(), r.from.y());
            canvas.LineTo(r.to.x(), r.to.y());
            // LineTo leaves the pen at the end point even though that pixel is not painted, so a
            // following LineTo continues from it.
            EXPECT_EQ(canvas.PenPos(), r.to);
        }
        const auto pixels = painted(image);
        EXPECT_EQ(static_cast<int>(pixels.size()), r.pixels) << r.from.x() << "," << r.from.y();
        // The end pixel is never painted, whatever the direction.
        EXPECT_EQ(pixels.count({r.to.x(), r.to.y()}), 0u);
        if (r.pixels > 0) {
            // The start pixel is painted whenever the line paints anything at all.
            EXPECT_EQ(pixels.count({r.from.x(), r.from.y()}), 1u);
        }
    }
}

TEST(Canvas, JoinedLinesPaintEveryPixelOnce)
{
    // A square drawn side after side: each corner is painted by the side
    // that starts there, and the frame has no gaps.
    QImage image = blank_image();
    {
        t_image_canvas canvas(image);
        canvas.MoveTo(5, 5);
        canvas.LineTo(15, 5);
        canvas.LineTo(15, 15);
        canvas.LineTo(5, 15);
        canvas.LineTo(5, 5);
    }
    // Four sides of ten pixels each, every side painting its own starting corner, give exactly 40
    // pixels. A gap at any corner would leave fewer.
    EXPECT_EQ(painted(image).size(), 40u);
    // line_pixels, called directly, gives ten pixels for each side as well, so it also leaves out
    // the end point.
    EXPECT_EQ(line_pixels({5, 5}, {15, 5}).size() + line_pixels({15, 5}, {15, 15}).size(), 20u);
}

TEST(Canvas, DashedPensFollowTheirPattern)
{
    // Each pattern is read from its own row of a strip wide enough for the 30-pixel dash line.
    QImage image = blank_image(60, 5);
    {
        t_image_canvas canvas(image);
        canvas.Pen.Style = psDot;
        canvas.MoveTo(0, 1);
        canvas.LineTo(12, 1);
        canvas.Pen.Style = psDash;
        canvas.MoveTo(0, 3);
        canvas.LineTo(30, 3);
    }
    QString dots, dashes;
    // A '#' marks a black pixel and a '.' anything else, so the pattern can be compared as a
    // string.
    for (int x = 0; x < 12; ++x)
        dots += pixel(image, x, 1) == clBlack ? '#' : '.';
    for (int x = 0; x < 30; ++x)
        dashes += pixel(image, x, 3) == clBlack ? '#' : '.';
    // psDot repeats three pixels on and three off from the line's start. psDash paints eighteen on
    // and six off, and the second dash has begun by x 24.
    EXPECT_EQ(dots, "###...###...");
    EXPECT_EQ(dashes, "##################......######");
}

TEST(Canvas, TextIsAnchoredTopLeftInAnOpaqueBox)
{
    QImage image = blank_image(200, 60);
    int width = 0, height = 0;
    {
        t_image_canvas canvas(image);
        canvas.Font.Name = "DejaVu Sans";
        canvas.Font.Size = 12;
        canvas.Font.Color = clBlack;
        canvas.Brush.Color = clYellow;
        // The text's size is measured before drawing, so the box TextOut paints can be checked
        // against it.
        width = canvas.TextWidth("Sheet 1");
        height = canvas.TextHeight("Sheet 1");
        canvas.TextOut(10, 20, "Sheet 1");
        // TextOut leaves the pen at the text's right edge, on the same top line, ready for more
        // text.
        EXPECT_EQ(canvas.PenPos(), QPoint(10 + width, 20));
    }
    ASSERT_GT(width, 20);
    ASSERT_GT(height, 8);
    int ink = 0;
    // Every changed pixel lies inside the box from (10, 20) of the measured width and height. This
    // shows the text is placed by its top-left corner and not by its baseline.
    for (const auto& [x, y] : painted(image)) {
        ASSERT_GE(x, 10);
        ASSERT_LT(x, 10 + width);
        ASSERT_GE(y, 20);
        ASSERT_LT(y, 20 + height);
        const QColor colour = image.pixelColor(x, y);
        // The yellow box has full red and green, so only pixels dark in both channels count as
        // ink. More than twenty such pixels show that glyphs were drawn over the box.
        if (colour.red() < 128 && colour.green() < 128)
            ++ink;
    }
    // The box's first and last corner pixels are yellow, so the brush fills the whole measured box
    // and not just the space around the glyphs.
    EXPECT_EQ(pixel(image, 10, 20), clYellow);
    EXPECT_EQ(pixel(image, 10 + width - 1, 20 + height - 1), clYellow);
    EXPECT_GT(ink, 20);
}

TEST(Canvas, TextOnAClearBrushLeavesTheBackground)
{
    QImage image = blank_image(200, 60);
    {
        t_image_canvas canvas(image);
        // With a clear brush, TextOut changes only glyph pixels.
        canvas.Brush.Style = bsClear;
        canvas.TextOut(10, 20, "Sheet 1");
    }
    const auto pixels = painted(image);
    ASSERT_FALSE(pixels.empty());
    for (const auto& [x, y] : pixels)
        EXPECT_NE(pixel(image, x, y), clWhite);
    // (10, 20) lies inside the text box but outside any glyph, so it keeps the background when no
    // brush is drawn.
    EXPECT_EQ(pixel(image, 10, 20), background);
}

TEST(Canvas, ClipRectangleLimitsDrawingUntilCleared)
{
    QImage image = blank_image();
    {
        t_image_canvas canvas(image);
        canvas.Brush.Color = clRed;
        // The clip follows the same rule as boxes: (5, 5) to (10, 10) keeps x and y from 5 to 9,
        // letting 25 pixels of the full-image FillRect through.
        canvas.set_clip_rect(5, 5, 10, 10);
        canvas.FillRect(0, 0, 40, 30);
        canvas.clear_clip_rect();
        // After clear_clip_rect, this 2 by 2 fill lands whole, which gives the 4 further pixels.
        canvas.FillRect(30, 20, 32, 22);
    }
    const auto pixels = painted(image);
    EXPECT_EQ(pixels.size(), 25u + 4u);
    EXPECT_EQ(pixels.count({5, 5}), 1u);
    EXPECT_EQ(pixels.count({9, 9}), 1u);
    // (10, 9) lies just past the clip's exclusive right edge.
    EXPECT_EQ(pixels.count({10, 9}), 0u);
}

TEST(RecordingCanvas, RecordsDrawingsWithTheirPenBrushAndFont)
{
    TRecordingCanvas canvas;
    canvas.Pen.Color = clRed;
    canvas.Pen.Style = psDash;
    canvas.Brush.Color = clSilver;
    canvas.Font.Size = 14;
    // The swapped corners are recorded in order, (0, 5) to (10, 20), with the pen and brush as
    // they stand at this call.
    canvas.Rectangle(10, 20, 0, 5);
    // A box of no width leaves no record, and neither does the LineTo back onto the pen's own
    // place. That leaves five records: box, line, text, clip and unclip.
    canvas.Rectangle(0, 0, 0, 9);
    canvas.MoveTo(1, 2);
    canvas.LineTo(1, 2);
    canvas.LineTo(7, 2);
    canvas.Brush.Style = bsClear;
    canvas.TextOut(3, 4, "#1 (x3)");
    canvas.set_clip_rect(0, 0, 5, 5);
    canvas.clear_clip_rect();

    const auto& records = canvas.records();
    ASSERT_EQ(records.size(), 5u);
    using kind = t_canvas_record::kind;
    EXPECT_EQ(records[0].what, kind::rectangle);
    // The std::tuple wrapping lets four fields be compared in one expectation and printed together
    // on failure.
    EXPECT_EQ((std::tuple{records[0].x1, records[0].y1, records[0].x2, records[0].y2}), (std::tuple{0, 5, 10, 20}));
    EXPECT_EQ(records[0].pen, (TPen{clRed, psDash, 1}));
    EXPECT_EQ(records[0].brush, (TBrush{clSilver, bsSolid}));
    EXPECT_EQ(records[1].what, kind::line);
    EXPECT_EQ((std::tuple{records[1].x1, records[1].y1, records[1].x2, records[1].y2}), (std::tuple{1, 2, 7, 2}));
    EXPECT_EQ(records[2].what, kind::text);
    EXPECT_EQ(records[2].text, "#1 (x3)");
    // The record's x2 is where the text ends. The expected 3 + 7 * 7 matches the seven characters
    // of "#1 (x3)" at seven pixels each, and the pen ends at the same x.
    EXPECT_EQ(records[2].x2, 3 + 7 * 7);
    EXPECT_EQ(records[2].font.Size, 14);
    // The record keeps the brush style set before TextOut, bsClear, and not the solid one the box
    // was drawn with.
    EXPECT_EQ(records[2].brush.Style, bsClear);
    EXPECT_EQ(canvas.PenPos(), QPoint(3 + 49, 4));
    EXPECT_EQ(records[3].what, kind::clip);
    EXPECT_EQ(records[4].what, kind::unclip);
}
