/*
 * Checks draw_sheet_layout and the smaller drawing helpers by recording every primitive on a
 * TRecordingCanvas rather than painting pixels. The tests compare the recorded kinds, texts,
 * coordinates, pens and brushes with expected values. The helpers at the top turn records into
 * one-line descriptions, filter them by kind, or find the first text with given words. The fixture
 * draws a 2500 by 1250 sheet at scale 0.2 with margins of 30 on a 600 by 400 canvas, so its frame
 * spans x 30..530 and y 30..280. The expected text widths count 7 pixels per character.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <string>
#include <vector>

#include "../case_names.h"
#include "drawing_fixtures.h"
#include "ui/painter_canvas.h"
#include "translations/ui_language.h"
#include "views/sheet_layout.h"

namespace {

using kind = t_canvas_record::kind;

// One line per record: what it is and, for texts, what they say.
std::string describe(const t_canvas_record& r)
{
    // Orientation 900 marks text turned upright, described as "turned".
    switch (r.what) {
    case kind::rectangle: return "rect";
    case kind::line: return "line";
    case kind::text: return (r.font.Orientation == 900 ? "turned " : "text ") + utf8_of(r.text);
    default: return "other";
    }
}

std::vector<std::string> describe_all(const TRecordingCanvas& canvas)
{
    std::vector<std::string> lines;
    for (const t_canvas_record& r : canvas.records())
        lines.push_back(describe(r));
    return lines;
}

std::vector<t_canvas_record> records_of(const TRecordingCanvas& canvas, kind what)
{
    std::vector<t_canvas_record> found;
    for (const t_canvas_record& r : canvas.records())
        if (r.what == what)
            found.push_back(r);
    return found;
}

// Returns the first text record with exactly these words, or nullptr. The pointer lies inside the
// canvas's records and is valid only while the canvas keeps them.
const t_canvas_record* text_record(const TRecordingCanvas& canvas, const std::string& text)
{
    for (const t_canvas_record& r : canvas.records())
        if (r.what == kind::text && utf8_of(r.text) == text)
            return &r;
    return nullptr;
}

class SheetLayout : public ::testing::Test {
protected:
    // The captions are translated texts, so the English table is loaded once for the whole suite.
    static void SetUpTestSuite() { load_ui_language("English"); }

    void SetUp() override
    {
        // At 0.2 this sheet is 500 by 250 pixels.
        result.sheet.length = frac("2500");
        result.sheet.width = frac("1250");
        result.quantity = 1;
        d.canvas_width = 600;
        d.canvas_height = 400;
        d.margin_x = 30;
        d.margin_y = 30;
        d.scale = 0.2;
    }

    void draw() { draw_sheet_layout(canvas, result, d, bands); }

    t_solution_fractional_2d result;
    t_sheet_layout_drawing d;
    t_edge_bands_fractional_array bands;
    TRecordingCanvas canvas;
};

TEST_F(SheetLayout, DrawsItsLayersInOrder)
{
    t_piece_fractional_2d piece = make_piece("0", "0", "1000", "500", "P1");
    piece.edge_band.top_name.assign_utf8("Oak");
    result.pieces.push_back(piece);
    // The waste spans 510..1250, so its second size is 740.
    result.wastes.push_back(make_waste("0", "510", "1000", "1250", "W1"));
    result.cuts.push_back(make_cut("0", "500", "1000", "500", "10"));
    result.cut_length = frac("1000");
    // 500000 of the 2500 * 1250 = 3125000 sheet area gives the 16 % in the caption.
    result.size_of_parts = frac("500000");
    t_edge_band_fractional oak(u"Oak");
    oak.color = 0x00336699;
    bands.items.push_back(oak);
    d.cuts_in_lime = true;
    d.waste_sizes = true;
    d.cut_numbers = true;
    d.edge_bands = true;
    d.waste_labels = true;
    d.waste_fill = waste_fill_hatch_brush;
    d.cut_length = true;
    d.utilization_percent = true;
    draw();

    // The expected order is ground, arrows, frame and its texts, pieces, wastes, waste sizes, cut
    // numbers, cut bands, edge bands, then piece texts and waste labels last, so they lie on top.
    const std::vector<std::string> expected{
        "rect",  // ground
        "line", "line", "line", "line", "line", "line",  // origin arrows
        "rect",  // frame
        "text 2500", "turned 1250",
        "text Quantity= 1; Utilization= 16%; ",
        "turned Length of cuts = 1000",
        "rect",  // piece
        "rect",  // waste with its hatch
        "text 1000", "turned 740",  // waste sizes
        "text 1", "text 1",  // cut numbers at both ends
        "rect",  // cut band
        "line",  // edge band
        "text 1000", "turned 500", "text P1",  // piece texts
        "text W1",  // waste label
    };
    EXPECT_EQ(describe_all(canvas), expected);

    const auto& r = canvas.records();
    ASSERT_EQ(r.size(), expected.size());
    EXPECT_EQ((TRect{r[0].x1, r[0].y1, r[0].x2, r[0].y2}), (TRect{0, 0, 600, 400}));
    EXPECT_EQ(r[0].pen.Color, clWhite);
    EXPECT_EQ(r[0].brush.Style(), bsClear);
    EXPECT_EQ(r[1].pen.Color, clBlack);
    // The frame is the margins plus 2500 * 0.2 and 1250 * 0.2.
    EXPECT_EQ((TRect{r[7].x1, r[7].y1, r[7].x2, r[7].y2}), (TRect{30, 30, 530, 280}));
    EXPECT_FALSE(r[10].opaque) << "the caption leaves what lies behind it";
    EXPECT_EQ(r[12].brush, TBrush(clWhite, bsSolid));
    EXPECT_EQ(r[13].brush, TBrush(clBlack, bsDiagCross));
    EXPECT_EQ(r[13].pen, (TPen{clBlack, psSolid, 1}));
    EXPECT_TRUE(r[14].opaque) << "waste sizes in white boxes";
    EXPECT_EQ(r[18].pen.Color, clLime);
    EXPECT_EQ(r[18].brush, TBrush(clWhite, bsSolid));
    EXPECT_EQ(r[19].pen, (TPen{0x00336699, psSolid, 3}));
    EXPECT_TRUE(r[20].opaque) << "piece texts stand out over the band lines";
    // After drawing, the canvas is left with a white solid brush and a 1-pixel pen, whatever the
    // band and hatch drawing had set.
    EXPECT_EQ(canvas.Brush, TBrush(clWhite, bsSolid));
    EXPECT_EQ(canvas.Pen.Width, 1);
}

TEST_F(SheetLayout, WithoutPiecesCutsOrWastesDrawsTheFrameAndTexts)
{
    // Even an empty result gets ground, arrows, frame, both sizes and a caption with only the
    // quantity.
    draw();
    const std::vector<std::string> expected{
        "rect", "line", "line", "line", "line", "line", "line", "rect", "text 2500", "turned 1250", "text Quantity= 1; ",
    };
    EXPECT_EQ(describe_all(canvas), expected);
}

TEST_F(SheetLayout, MirroredArrowsSitInTheLowerLeftCorner)
{
    // Mirrored, y counts up from the canvas foot, so the arrows sit just above y 400.
    d.mirror = true;
    draw();
    const auto lines = records_of(canvas, kind::line);
    ASSERT_EQ(lines.size(), 6u);
    const int h = 400;
    const TRect expected[] = {{5, h - 5, 20, h - 5},   {5, h - 5, 5, h - 20},  {0, h - 15, 5, h - 20},
                              {5, h - 20, 10, h - 15}, {15, h, 20, h - 5}, {20, h - 5, 15, h - 10}};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ((TRect{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}), expected[i]) << i;
    // The length text goes below the frame, the caption above its top edge
    // on the canvas.
    const int y0 = 400 - 30;  // Y(0)
    // Y(1250) = 400 - 1250 * 0.2 - 30 = 120; the caption's anchor must sit 14 pixels above it.
    const int y_width = 400 - 250 - 30;  // Y(1250)
    EXPECT_EQ(text_record(canvas, "2500")->anchor.y, y0);
    EXPECT_EQ(text_record(canvas, "Quantity= 1; ")->anchor.y, y_width - 14);
}

// One caption case: sheet size, material and label, the five switches, and the expected text.
struct caption_case {
    const char* what;
    const char* length;
    const char* width;
    const char* material;
    const char* label;
    bool sheet_number, material_on, label_on, utilization, percent;
    const char* expected;
};

void PrintTo(const caption_case& c, std::ostream* os)
{
    *os << c.what;
}

// Traced: 78.129 on a 10 by 10 sheet is 78.129 %, written 78.12 with the further digit cut off
// rather than rounded. On 300 by 1 it is 26.043 %, written 26.04. A sheet of zero area shows 0 %.
// "2/5" is sheet index 1 counted from one, out of 5.
const caption_case caption_cases[] = {
    {"every part", "10", "10", "Oak 18", "A", true, true, true, true, true,
     "2/5; Quantity= 3; Material= Oak 18; Label= A; Utilization= 78.129 (78.12%); "},
    {"percent alone", "10", "10", "Oak 18", "A", false, false, false, false, true,
     "Quantity= 3; Utilization= 78.12%; "},
    {"area alone", "10", "10", "", "", false, false, false, true, false, "Quantity= 3; Utilization= 78.129; "},
    {"empty material and label are left out", "10", "10", "", "", false, true, true, false, false, "Quantity= 3; "},
    {"a third truncated", "300", "1", "", "", false, false, false, false, true,
     "Quantity= 3; Utilization= 26.04%; "},
    {"a sheet without area", "0", "10", "", "", false, false, false, false, true, "Quantity= 3; Utilization= 0%; "},
};

class Caption : public ::testing::TestWithParam<caption_case> {
protected:
    static void SetUpTestSuite() { load_ui_language("English"); }
};

TEST_P(Caption, ReadsAsSwitched)
{
    const caption_case& c = GetParam();
    t_solution_fractional_2d result;
    result.sheet.length = frac(c.length);
    result.sheet.width = frac(c.width);
    result.sheet.material.assign_utf8(c.material);
    result.sheet.label.assign_utf8(c.label);
    result.quantity = 3;
    result.size_of_parts = frac("78.129");
    t_sheet_layout_drawing d;
    d.sheet_number = c.sheet_number;
    // The index counts from zero, so the caption shows 2.
    d.sheet_index = 1;
    d.sheet_count = 5;
    d.material = c.material_on;
    d.sheet_label = c.label_on;
    d.utilization = c.utilization;
    d.utilization_percent = c.percent;
    EXPECT_EQ(utf8_of(sheet_caption_text(result, d)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(table, Caption, ::testing::ValuesIn(caption_cases), described_case_name<caption_case>);

TEST_F(SheetLayout, CaptionGoesUnderALandscapeSheetAndBesideAPortraitOne)
{
    struct shape {
        const char *length, *width;
        bool turned;
    };
    // The square sheet takes the unturned, landscape placement.
    for (const shape s : {shape{"2500", "1250", false}, shape{"1250", "2500", true}, shape{"1250", "1250", false}}) {
        SCOPED_TRACE(s.length + std::string("x") + s.width);
        TRecordingCanvas fresh;
        result.sheet.length = frac(s.length);
        result.sheet.width = frac(s.width);
        draw_sheet_layout(fresh, result, d, bands);
        const t_canvas_record* caption = text_record(fresh, "Quantity= 1; ");
        ASSERT_NE(caption, nullptr);
        // This is 13 characters at 7 pixels.
        const int caption_width = 7 * 13;
        const t_sheet_view v = d.view();
        if (s.turned) {
            EXPECT_EQ(caption->font.Orientation, 900);
            // The turned caption sits on the frame's far length edge, centred along the width.
            EXPECT_EQ(caption->anchor, (TPoint{v.X(result.sheet.length), v.Y(result.sheet.width / 2) + caption_width / 2}));
        } else {
            EXPECT_EQ(caption->font.Orientation, 0);
            EXPECT_EQ(caption->anchor, (TPoint{v.X(result.sheet.length / 2) - caption_width / 2, v.Y(result.sheet.width)}));
        }
    }
}

TEST_F(SheetLayout, CutLengthStaysInItsCellOfAPrintedPage)
{
    result.sheet.length = frac("1250");
    result.sheet.width = frac("2500");
    result.cut_length = frac("4321");
    d.cut_length = true;
    d.offset_x = 1000;
    draw();
    const t_canvas_record* text = text_record(canvas, "Length of cuts = 4321");
    ASSERT_NE(text, nullptr);
    // This is 21 characters at 7 pixels.
    const int width = 7 * 21;
    // Centred on the middle of the frame's length, which lies 1000 pixels
    // into the page; half of X(L) would put it into the cell to the left.
    EXPECT_EQ(text->anchor, (TPoint{1000 + 30 + 125 - width / 2, 30 + 500}));
    EXPECT_EQ(text->font.Orientation, 0);

    // The cut-length text is drawn for optimisation type 2 and left out for type 1.
    for (const int nested_or_stage : {1, 2}) {
        TRecordingCanvas fresh;
        d.optimization_type = nested_or_stage;
        draw_sheet_layout(fresh, result, d, bands);
        EXPECT_EQ(text_record(fresh, "Length of cuts = 4321") != nullptr, nested_or_stage == 2);
    }
}

TEST(DiagonalHatch, FallsToTheLeftInThreePhases)
{
    struct hatch_case {
        TRect r;
        std::vector<TRect> lines;
    };
    const hatch_case cases[] = {
        // Wider than high: the corner, the middle, the far end.
        {{0, 0, 4, 2}, {{1, 0, 0, 1}, {2, 0, 0, 2}, {3, 0, 1, 2}, {4, 0, 2, 2}, {4, 1, 3, 2}}},
        // Higher than wide, given upside down.
        {{0, 4, 2, 0}, {{1, 0, 0, 1}, {2, 0, 0, 2}, {2, 1, 0, 3}, {2, 2, 0, 4}, {2, 3, 1, 4}}},
    };
    for (const hatch_case& c : cases) {
        TRecordingCanvas canvas;
        draw_diagonal_hatch(canvas, c.r, 1);
        ASSERT_FALSE(canvas.records().empty());
        // The box's rectangle is drawn before any hatch line.
        EXPECT_EQ(canvas.records()[0].what, kind::rectangle);
        std::vector<TRect> lines;
        for (const t_canvas_record& r : records_of(canvas, kind::line))
            lines.push_back({r.x1, r.y1, r.x2, r.y2});
        EXPECT_EQ(lines, c.lines);
    }
    TRecordingCanvas empty;
    // An empty rectangle gets no lines.
    draw_diagonal_hatch(empty, TRect{5, 5, 5, 5}, 1);
    EXPECT_TRUE(records_of(empty, kind::line).empty());
}

TEST_F(SheetLayout, HatchSpacingFollowsTheCanvasHeight)
{
    result.wastes.push_back(make_waste("0", "0", "1000", "1000"));
    d.waste_fill = waste_fill_diagonal_lines;
    // Canvas height 199 gives a hatch step of 1, and height 1000 a step of 5.
    for (const auto& [height, step] : {std::pair{199, 1}, std::pair{1000, 5}}) {
        TRecordingCanvas fresh;
        d.canvas_height = height;
        draw_sheet_layout(fresh, result, d, bands);
        // Arrows first, then the hatch lines.
        const auto lines = records_of(fresh, kind::line);
        ASSERT_GT(lines.size(), 8u);
        // The six arrow lines come first, so lines[6] is the first hatch line.
        EXPECT_EQ(lines[7].x1 - lines[6].x1, step) << height;
        EXPECT_EQ(lines[6].x1, 30 + step) << "the first line from the corner is a point";
    }
}

struct band_case {
    const char* what;
    const char *x1, *y1, *x2, *y2, *thickness;
    kind drawn;
    TRect expected;
};

void PrintTo(const band_case& c, std::ostream* os)
{
    *os << c.what;
}

// Bands of 2 pixels keep their size, and thicker ones lose a pixel on each side: thickness 3 from
// x 100 becomes 101..102, and 5 from y 100 becomes 101..104. A cut with no thickness is a line.
// With the default view the rectangles equal the sheet values.
const band_case band_cases[] = {
    {"vertical band of two pixels as is", "100", "0", "100", "500", "2", kind::rectangle, {100, 0, 102, 500}},
    {"vertical band of three pixels narrowed", "100", "0", "100", "500", "3", kind::rectangle, {101, 0, 102, 500}},
    {"horizontal band of two pixels as is", "0", "100", "500", "100", "2", kind::rectangle, {0, 100, 500, 102}},
    {"horizontal band of five pixels narrowed", "0", "100", "500", "100", "5", kind::rectangle, {0, 101, 500, 104}},
    {"cut without thickness is a line", "100", "0", "100", "500", "0", kind::line, {100, 0, 100, 500}},
};

class CutBand : public ::testing::TestWithParam<band_case> {};

TEST_P(CutBand, IsDrawnAcrossItsThickness)
{
    const band_case& c = GetParam();
    t_solution_fractional_2d result;
    result.sheet.length = frac("500");
    result.sheet.width = frac("500");
    result.cuts.push_back(make_cut(c.x1, c.y1, c.x2, c.y2, c.thickness));
    t_sheet_layout_drawing d;
    d.canvas_width = d.canvas_height = 600;
    TRecordingCanvas canvas;
    draw_sheet_layout(canvas, result, d, t_edge_bands_fractional_array());
    // The last line or rectangle drawn is the cut.
    const auto drawn = records_of(canvas, c.drawn);
    ASSERT_FALSE(drawn.empty());
    // The cut is the last record of its kind, drawn after ground, arrows and frame.
    const t_canvas_record& cut = drawn.back();
    EXPECT_EQ((TRect{cut.x1, cut.y1, cut.x2, cut.y2}), c.expected);
    EXPECT_EQ(cut.pen.Color, clBlack);
}

INSTANTIATE_TEST_SUITE_P(table, CutBand, ::testing::ValuesIn(band_cases), described_case_name<band_case>);

TEST_F(SheetLayout, EdgeBandLinesTakeTheirCatalogueColours)
{
    t_piece_fractional_2d piece = make_piece("0", "0", "1500", "500");
    piece.edge_band = t_edge_bands_4_edges_type(u"Oak", u"Glass", u"Snow", u"Missing");
    result.pieces.push_back(piece);
    t_edge_band_fractional oak(u"Oak"), glass(u"Glass"), snow(u"Snow");
    oak.color = 0x00336699;
    glass.color = 0x00FF0000;
    glass.filename = my_w_string(u"glass.png");
    snow.color = clWhite;
    bands.items = {oak, glass, snow};
    d.scale = 0.2;
    d.edge_bands = true;
    draw();
    const auto lines = records_of(canvas, kind::line);
    // This is six arrow lines plus one line per piece edge.
    ASSERT_EQ(lines.size(), 6u + 4u);
    // Top, bottom, left, right: inside the piece's outline.
    struct expected_line {
        TColor color;
        TRect at;
    };
    // At 0.2 the piece covers x 30..330 and y 30..130, and each band line lies a few pixels inside
    // its edge. A white band is drawn maroon, and both the textured band and the one missing from
    // the catalogue are drawn red.
    const expected_line expected[] = {{0x00336699, {30, 35, 330, 35}},  // Oak
                                      {clMaroon, {30, 124, 330, 124}},  // white drawn maroon
                                      {clRed, {35, 30, 35, 130}},       // textured
                                      {clRed, {324, 30, 324, 130}}};    // not in the catalogue
    for (size_t i = 0; i < 4; ++i) {
        const t_canvas_record& line = lines[6 + i];
        EXPECT_EQ(line.pen.Color, expected[i].color) << i;
        EXPECT_EQ(line.pen.Width, 3) << i;
        EXPECT_EQ((TRect{line.x1, line.y1, line.x2, line.y2}), expected[i].at) << i;
    }
    EXPECT_EQ(canvas.Pen.Width, 1) << "the pen width comes back";

    // As text, no lines, and the piece texts stay transparent.
    TRecordingCanvas as_text;
    // Shown as text, only the arrow lines remain, the band names become texts, and they stay
    // transparent.
    d.edge_bands_as_text = true;
    draw_sheet_layout(as_text, result, d, bands);
    EXPECT_EQ(records_of(as_text, kind::line).size(), 6u);
    const t_canvas_record* name = text_record(as_text, "Oak");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->opaque);
}

TEST_F(SheetLayout, WastesWithoutFillGetAStarUnlessTheirLabelIsShown)
{
    // There are three wastes: a labelled square, an unlabelled square, and one of zero length.
    result.wastes.push_back(make_waste("0", "0", "500", "500", "Offcut"));
    result.wastes.push_back(make_waste("500", "0", "1000", "500"));
    result.wastes.push_back(make_waste("1000", "0", "1000", "500", "Line"));
    d.waste_labels = true;
    d.waste_sizes = true;
    d.small_waste_sizes = true;
    draw();
    std::vector<std::string> texts;
    for (const written_text& t : texts_of(canvas))
        texts.push_back(t.text);
    // The unlabelled waste gets "*". The four sizes come from the two square wastes, and the
    // zero-length one shows only its label.
    const std::vector<std::string> expected{"2500", "1250", "Quantity= 1; ", "*", "500", "500", "500", "500",
                                            "Offcut", "Line"};
    EXPECT_EQ(texts, expected);
    // No rectangle for the wastes: only ground and frame.
    EXPECT_EQ(records_of(canvas, kind::rectangle).size(), 2u);
    // A turned label on a waste higher than long.
    EXPECT_EQ(text_record(canvas, "Line")->font.Orientation, 900);
    EXPECT_EQ(text_record(canvas, "Offcut")->font.Orientation, 0);
}

TEST_F(SheetLayout, WastesBelowTheUsefulSizeGetNoSizes)
{
    result.wastes.push_back(make_waste("0", "0", "1000", "100"));
    // A waste 100 wide gets sizes when the minimum is 100 but not when it is 150, so a side equal
    // to the minimum counts as useful.
    d.minimal_useful_size = frac("150");
    d.waste_sizes = true;
    d.small_waste_sizes = true;
    draw();
    EXPECT_EQ(text_record(canvas, "1000"), nullptr);
    d.minimal_useful_size = frac("100");
    TRecordingCanvas fresh;
    draw_sheet_layout(fresh, result, d, bands);
    EXPECT_NE(text_record(fresh, "1000"), nullptr);
}

TEST(SheetMarks, OutlineHighlightAndDraggedFrame)
{
    // This view gives X(v) = v * 0.5 + 10 and the same for y, so X(100) = 60 and Y(60) = 40.
    const t_sheet_view v{0.5, 10, 10, 0, 0, 400, false};
    TRecordingCanvas canvas;
    canvas.Pen.Color = clBlue;
    draw_piece_outline(canvas, make_piece("0", "0", "100", "60"), clRed, v);
    ASSERT_EQ(canvas.records().size(), 1u);
    const t_canvas_record& outline = canvas.records()[0];
    EXPECT_EQ(outline.pen.Color, clRed);
    // The outline stops one pixel short of the far edges and closes back on its start.
    EXPECT_EQ(outline.points, (std::vector<TPoint>{{10, 10}, {10, 39}, {59, 39}, {59, 10}, {10, 10}}));
    EXPECT_EQ(canvas.Pen.Color, clBlue);

    canvas.clear_records();
    // The flag chooses red when true and lime when false. A thickness of 4 becomes 2 pixels at
    // scale 0.5.
    draw_cut_highlight(canvas, make_cut("100", "0", "100", "60", "4"), true, v);
    draw_cut_highlight(canvas, make_cut("100", "60", "0", "60", "4"), false, v);
    ASSERT_EQ(canvas.records().size(), 2u);
    const auto& r = canvas.records();
    EXPECT_EQ((TRect{r[0].x1, r[0].y1, r[0].x2, r[0].y2}), (TRect{60, 10, 62, 40}));
    EXPECT_EQ(r[0].pen.Color, clRed);
    EXPECT_EQ((TRect{r[1].x1, r[1].y1, r[1].x2, r[1].y2}), (TRect{10, 40, 60, 42}));
    EXPECT_EQ(r[1].pen.Color, clLime);
    EXPECT_EQ(canvas.Pen.Color, clLime) << "the pen keeps the colour";

    canvas.clear_records();
    const t_piece_fractional_2d piece = make_piece("20", "40", "100", "60");
    // The frame's left-top corner is the pointer plus the piece's screen position minus the two
    // offsets: 200 + 20 - 5 = 215 and 150 + 30 - 6 = 174.
    draw_dragged_piece_frame(canvas, piece, 200, 150, false, v, 5, 6);
    draw_dragged_piece_frame(canvas, piece, 200, 150, true, v, 5, 6);
    ASSERT_EQ(canvas.records().size(), 2u);
    EXPECT_EQ(r[0].what, kind::focus_rect);
    // X(20) = 20, Y(40) = 30: left 215, top 174, 40 by 10 pixels.
    EXPECT_EQ((TRect{r[0].x1, r[0].y1, r[0].x2, r[0].y2}), (TRect{215, 174, 255, 184}));
    // Turned: 10 wide, 40 high.
    EXPECT_EQ((TRect{r[1].x1, r[1].y1, r[1].x2, r[1].y2}), (TRect{215, 174, 225, 214}));
}

// Drawing the same frame a second time must restore every pixel, so a frame is erased by drawing
// it again.
TEST(SheetMarks, ADraggedFrameDrawnTwiceLeavesTheImageUnchanged)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        t_image_canvas canvas(image);
        canvas.Brush.set_color(clYellow);
        canvas.Rectangle(20, 20, 120, 90);
    }
    const QImage before = image.copy();
    // This view is mirrored, with 200 as the canvas height.
    const t_sheet_view v{1.0, 0, 0, 0, 0, 200, true};
    const t_piece_fractional_2d piece = make_piece("10", "10", "110", "60");
    {
        t_image_canvas canvas(image);
        draw_dragged_piece_frame(canvas, piece, 50, 40, false, v, 3, 4);
    }
    EXPECT_NE(image, before);
    {
        t_image_canvas canvas(image);
        draw_dragged_piece_frame(canvas, piece, 50, 40, false, v, 3, 4);
    }
    EXPECT_EQ(image, before);
}

}  // namespace
