// The picture of a linear result bar on the recording canvas: characters 7
// pixels wide, lines 14 high, so the bar is r = 16 pixels high and every
// position follows from the bar's numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bar_fixtures.h"
#include "drawing_fixtures.h"
#include "translations/ui_language.h"
#include "views/bar_picture.h"

namespace {

constexpr int h = 14;
constexpr int r = h + 2;

t_bar_picture_options options(double scale, const char* kerf = "0")
{
    t_bar_picture_options o;
    o.scale = scale;
    o.kerf = frac(kerf);
    o.width = 400;
    return o;
}

struct drawn_bar {
    TRecordingCanvas canvas;
    int width = -1;
    int height = -1;

    std::vector<t_canvas_record> of(t_canvas_record::kind what) const
    {
        std::vector<t_canvas_record> found;
        for (const t_canvas_record& rec : canvas.records())
            if (rec.what == what)
                found.push_back(rec);
        return found;
    }
    // The cut lines as (x1, y1, x2, y2), in drawing order.
    std::vector<std::vector<int>> lines() const
    {
        std::vector<std::vector<int>> found;
        for (const t_canvas_record& rec : of(t_canvas_record::kind::line))
            found.push_back({rec.x1, rec.y1, rec.x2, rec.y2});
        return found;
    }
};

void draw(drawn_bar& out, const t_solution_fractional_1d& bar, const t_bar_picture_options& o)
{
    draw_bar_1d(
        out.canvas,
        [&](int w, int ht) {
            out.width = w;
            out.height = ht;
        },
        bar, o);
}

std::vector<int> vertical(int x)
{
    return {x, m + r, x, m};
}

}  // namespace

TEST(BarPicture, SquareEndsStandAtTheCumulativeLengthsPlusKerfs)
{
    // Scale 1/4, kerf 10 (2.5 pixels): the first piece ends at 75, the
    // second starts at 77.5 and ends at 127.5.
    const t_solution_fractional_1d bar = make_bar("1000", {piece("300"), piece("200")}, "480");
    drawn_bar d;
    draw(d, bar, options(0.25, "10"));
    EXPECT_EQ(d.width, 400);
    EXPECT_EQ(d.height, 2 * m + h);
    const auto rects = d.of(t_canvas_record::kind::rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ((std::vector<int>{rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}),
              (std::vector<int>{m, m, m + 250, m + r}));
    EXPECT_EQ(rects[0].brush, TBrush(clWhite, bsSolid));
    EXPECT_EQ(rects[0].pen, TPen());
    EXPECT_EQ(d.lines(),
              (std::vector<std::vector<int>>{vertical(m), vertical(m + 75), vertical(m + 77), vertical(m + 127)}));
    // The cuts are clipped to the bar, the waste at its right end filled.
    const auto clips = d.of(t_canvas_record::kind::clip);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ((std::vector<int>{clips[0].x1, clips[0].y1, clips[0].x2, clips[0].y2}),
              (std::vector<int>{m, m, m + 250, m + r}));
    const auto fills = d.of(t_canvas_record::kind::flood_fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ((std::vector<int>{fills[0].x1, fills[0].y1}), (std::vector<int>{m + 250 - 2, m + h / 2 + 2}));
    EXPECT_EQ(fills[0].surface_color, clWhite);
    EXPECT_EQ(fills[0].brush, TBrush(clSilver, bsSolid));
    // Sizes centred over the pieces, transparent.
    EXPECT_EQ(texts_of(d.canvas),
              (std::vector<written_text>{{"300", m + 37 - 10, m + 1}, {"200", m + 102 - 10, m + 1}}));
    for (const t_canvas_record& t : d.of(t_canvas_record::kind::text))
        EXPECT_EQ(t.background, bmTransparent);
}

namespace {

constexpr double pi = 3.141592653589793;
// r / tan(a): how far an angled cut runs along the bar.
double run(double a)
{
    return r / std::tan(a * pi / 180);
}
int T(double x)
{
    return static_cast<int>(std::trunc(x));
}

}  // namespace

TEST(BarPicture, AngledEndsSlopeAcrossTheBar)
{
    // 45 degrees at the start leans right going up; 135 at the end leans
    // left going down; the kerf after a 135 end is 2.5 / cos(45) pixels.
    const t_solution_fractional_1d bar = make_bar("1000", {piece("300", 45, 135), piece("200", 60, 90)}, "480");
    drawn_bar d;
    draw(d, bar, options(0.25, "10"));
    const double next = 75 + 2.5 / std::cos(45 * pi / 180);
    EXPECT_EQ(d.lines(), (std::vector<std::vector<int>>{
                             {m, m + r, m + T(run(45)), m},
                             {m + 75, m, m + T(75 - run(45)), m + r},
                             {m + T(next), m + r, m + T(next + run(60)), m},
                             vertical(m + T(next + 50)),
                         }));
    EXPECT_EQ(d.lines()[0], (std::vector<int>{m, m + r, m + 16, m})) << "45 degrees: as far along as across";
}

TEST(BarPicture, AngledNeighboursNestOnlyOnABarWithAWidth)
{
    // A piece ending at 45 followed by one starting at 135: on a bar with a
    // width the second slides back r / tan(45) = r pixels.
    for (const char* width : {"0", "50"}) {
        SCOPED_TRACE(width);
        const t_solution_fractional_1d bar =
            make_bar("1000", {piece("300", 90, 45), piece("200", 135, 90)}, "500", width);
        drawn_bar d;
        draw(d, bar, options(0.25));
        const double start = std::string(width) == "0" ? 75 : 75 - run(45);
        ASSERT_EQ(d.lines().size(), 4u);
        EXPECT_EQ(d.lines()[1], (std::vector<int>{m + 75, m + r, m + T(75 - run(45)), m}));
        EXPECT_EQ(d.lines()[2], (std::vector<int>{m + T(start), m, m + T(start + run(45)), m + r}));
        EXPECT_NEAR(start, std::string(width) == "0" ? 75 : 75 - r, 1e-9);
    }
}

TEST(BarPicture, EndsWithinThePrecisionOfFlatAreDrawnSquare)
{
    // An angle of 0 or 180 would run the cut along the bar: r / tan(0) has
    // no pixel. Within the precision such ends are drawn square, and the
    // kerf after them is the plain kerf.
    struct flat_case {
        double a1, a2;
    };
    for (flat_case c : {flat_case{0.0, 180.0}, flat_case{1e-9, 180.0 - 1e-9}, flat_case{180.0, 0.0}}) {
        SCOPED_TRACE(c.a1);
        const t_solution_fractional_1d bar = make_bar("1000", {piece("300", c.a1, c.a2), piece("200")}, "480");
        drawn_bar d;
        draw(d, bar, options(0.25, "10"));
        EXPECT_EQ(d.lines(), (std::vector<std::vector<int>>{vertical(m), vertical(m + 75), vertical(m + 77),
                                                             vertical(m + 127)}));
    }
    EXPECT_EQ(drawn_end_angle(1e-7, 1e-6), 90.0);
    EXPECT_EQ(drawn_end_angle(179.9999999, 1e-6), 90.0);
    EXPECT_EQ(drawn_end_angle(0.01, 1e-6), 0.01);
}

TEST(BarPicture, NearlyFlatCutsStayInsideThePicture)
{
    // Just beyond the precision the cuts are nearly flat and a nesting pulls
    // the position back by almost a million pixels: every line end stays in
    // the picture, and a clipped line keeps the slope it had.
    const t_solution_fractional_1d bar = make_bar(
        "1000", {piece("300", 0.001, 0.001), piece("200", 179.999, 179.999), piece("100", 90, 90)}, "400", "50");
    drawn_bar d;
    draw(d, bar, options(0.25, "10"));
    ASSERT_FALSE(d.lines().empty());
    for (const auto& l : d.lines()) {
        for (int x : {l[0], l[2]}) {
            EXPECT_GE(x, -1);
            EXPECT_LE(x, 401);
        }
        for (int y : {l[1], l[3]}) {
            EXPECT_GE(y, m);
            EXPECT_LE(y, m + r);
        }
    }
    // The first start cut rises 16 pixels over 916,000: flat across the
    // picture.
    EXPECT_EQ(d.lines()[0], (std::vector<int>{m, m + r, 401, m + r}));
    for (const written_text& t : texts_of(d.canvas)) {
        EXPECT_GT(t.x, -20000000);
        EXPECT_LT(t.x, 20000000);
    }
}

TEST(BarPicture, LabelAndCustomerLinesOnlyWhenAPieceHasThem)
{
    t_bar_picture_options o = options(0.25);
    o.show_labels = true;
    o.show_customers = true;
    drawn_bar without;
    draw(without, make_bar("1000", {piece("300"), piece("200")}, "500"), o);
    EXPECT_EQ(without.height, 2 * m + h);

    drawn_bar with;
    draw(with, make_bar("1000", {piece("300", 90, 90, "Door"), piece("200", 90, 90, "", "Smith")}, "500"), o);
    EXPECT_EQ(with.height, 2 * m + 3 * h);
    EXPECT_EQ(texts_of(with.canvas),
              (std::vector<written_text>{{"300", m + 37 - 10, m + 1},
                                         {"Door", m + 37 - 14, m + 1 + h},
                                         {"200", m + 100 - 10, m + 1},
                                         {"Smith", m + 100 - 17, m + 1 + 2 * h}}));
}

TEST(BarPicture, WithoutSizesTheLabelRowStartsOneLineDownAlsoWithTheWasteSize)
{
    // The picture has room for one line above the labels: they start at
    // m + 1 + h, the waste size sharing the first line with nothing.
    t_bar_picture_options o = options(0.25);
    o.show_sizes = false;
    o.show_labels = true;
    o.show_waste_size = true;
    drawn_bar d;
    draw(d, make_bar("1000", {piece("300", 90, 90, "Door")}, "700"), o);
    EXPECT_EQ(d.height, 2 * m + 2 * h);
    // The waste text centred between the running x (75) and the bar's end
    // (250).
    EXPECT_EQ(texts_of(d.canvas),
              (std::vector<written_text>{{"700", m + 162 - 10, m + 1}, {"Door", m + 37 - 14, m + 1 + h}}));
    EXPECT_LE(m + 1 + h + h, d.height) << "the label row fits the picture";
}

TEST(BarPicture, AWasteUnderTwoPixelsIsNotFilledButItsSizeIsWritten)
{
    t_bar_picture_options o = options(0.25);
    o.show_waste_size = true;
    o.show_sizes = false;
    drawn_bar d;
    draw(d, make_bar("1000", {piece("995")}, "5"), o);
    EXPECT_TRUE(d.of(t_canvas_record::kind::flood_fill).empty());
    ASSERT_EQ(texts_of(d.canvas).size(), 1u);
    EXPECT_EQ(texts_of(d.canvas)[0].text, "5");
}

TEST(BarPictureGrouped, RunsAsColumnsOfCountSizeAndLabel)
{
    load_ui_language("English");
    t_bar_picture_options o = options(0.25);
    o.grouped = true;
    o.show_labels = true;
    o.show_waste_size = true;
    t_solution_fractional_1d bar = make_bar(
        "6000", {piece("500", 90, 90, "A"), piece("500", 90, 90, "A"), piece("250", 45, 90, "Rail")}, "4750");
    bar.trim.left_thick = frac("10");
    drawn_bar d;
    draw(d, bar, o);
    EXPECT_EQ(d.height, 2 * m + 3 * h);
    // Columns: "2 x" / "500" / "A" is 21 wide; "1 x" / "250 (45; 90)" /
    // "Rail" is 84 wide; each followed by 2 ww = 14.
    const int x0 = 10, x1 = x0 + 21 + 14, x2 = x1 + 84 + 14;
    EXPECT_EQ(texts_of(d.canvas), (std::vector<written_text>{{"2 x", m + x0, m},
                                                             {"500", m + x0, m + h},
                                                             {"A", m + x0, m + 2 * h},
                                                             {"1 x", m + x1, m},
                                                             {"250 (45; 90)", m + x1, m + h},
                                                             {"Rail", m + x1, m + 2 * h},
                                                             {"Waste", m + x2, m},
                                                             {"4750", m + x2, m + h}}));
    EXPECT_TRUE(d.of(t_canvas_record::kind::rectangle).empty());
}

TEST(BarPictureGrouped, TooManyRunsEndWithDotsAndTheWasteFollowsThem)
{
    load_ui_language("English");
    t_bar_picture_options o = options(0.25);
    o.grouped = true;
    o.show_waste_size = true;
    // Each run "1 x" / "1000" is 28 wide plus 14: the third would need
    // m + 84 + 28 + 21 = 137 pixels, the picture has 120.
    o.width = 120;
    const t_solution_fractional_1d bar =
        make_bar("6000", {piece("1000"), piece("1001"), piece("1002"), piece("1003")}, "1994");
    drawn_bar d;
    draw(d, bar, o);
    const std::vector<written_text> texts = texts_of(d.canvas);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[4], (written_text{"...", m + 84, m + h}));
    // The waste caption and value stand right of the dots, not over them.
    EXPECT_EQ(texts[5], (written_text{"Waste", m + 84 + 21 + 14, m}));
    EXPECT_EQ(texts[6], (written_text{"1994", m + 84 + 21 + 14, m + h}));
}
