/*
 * Runs draw_piece_texts over a table of pieces and compares what each writes with an expected list
 * of written_text, in drawing order. Each piece_case supplies the corners, label, customer, band
 * names and number of one piece, together with the sheet scale, margin and mirror flag and the
 * text switches. The switch helpers start from a default t_piece_text_switches and turn on one
 * group each, so they nest. Every case draws on its own recording canvas. Besides the texts, the
 * test checks that nothing but text was recorded and that the font orientation ends at 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "../case_names.h"
#include "drawing_fixtures.h"
#include "views/piece_texts.h"

namespace {

// Texts are measured 7 pixels a character and 14 high, so H8 = 14 and
// W8 = 7.
constexpr int h8 = 14;
constexpr int w8 = 7;

// One table row: everything draw_piece_texts needs for one piece, plus the texts it must write.
struct piece_case {
    const char* what;
    // Top x, top y, bottom x, bottom y as fraction texts, passed straight to make_piece.
    std::array<const char*, 4> corners;
    const char* label;
    const char* customer;
    double scale;
    // Used for both margins of the sheet view.
    int margin;
    bool mirror;
    t_piece_text_switches on;
    std::array<const char16_t*, 4> bands;  // top, left, bottom, right
    // The piece number; the numbers-only case passes 4 and expects "5" to be written.
    int index;
    // Expected texts in drawing order; an empty list means nothing may be written.
    std::vector<written_text> expected;
};

// Shows only the description, so a failing case is named by its purpose rather than a dump of
// every field.
void PrintTo(const piece_case& c, std::ostream* os)
{
    *os << c.what;
}

// Customer names default to off; every other switch keeps its default from t_piece_text_switches.
t_piece_text_switches switches(bool sizes, bool labels, bool customers = false)
{
    t_piece_text_switches s;
    s.sizes = sizes;
    s.labels = labels;
    s.customer_names = customers;
    return s;
}

// Takes and returns the switches by value, so calls nest, as in
// numbers_only(with_bands(switches(true, true), true)).
t_piece_text_switches with_custom(t_piece_text_switches s, const char16_t* text)
{
    s.custom_text_on = true;
    s.custom_text = my_w_string(text);
    return s;
}

t_piece_text_switches with_bands(t_piece_text_switches s, bool as_text)
{
    s.edge_bands = true;
    s.edge_bands_as_text = as_text;
    return s;
}

t_piece_text_switches numbers_only(t_piece_text_switches s)
{
    s.numbers_only = true;
    return s;
}

// Empty band names on all four sides, for cases where bands must not add texts.
constexpr std::array<const char16_t*, 4> no_bands{u"", u"", u"", u""};
// In field order top, left, bottom, right: in the band case Oak lands near the top edge at y 114,
// Pine near the bottom at 185, and Ash and Elm turned near the left and right edges at x 114 and
// 384.
constexpr std::array<const char16_t*, 4> four_bands{u"Oak", u"Ash", u"Pine", u"Elm"};

// With h8 at 14 the layouts follow the piece height: 100 high takes sizes plus label and customer,
// exactly 56 (four times 14) already falls back to the three line layout, and 40 high keeps only
// the sizes and the label. The first case writes its length 300 across at y 102 and its width 100
// turned at x 102. The mirrored band case keeps each x and moves each y, turning Oak's 114 into
// 885.
const piece_case piece_cases[] = {
    {"four lines: sizes then label and customer around the middle",
     {"100", "100", "400", "200"}, "Door", "Smith", 1.0, 0, false, switches(true, true, true), no_bands, 0,
     {{"300", 239, 102, false}, {"100", 102, 160, true}, {"Door", 243, 143, false}, {"Smith", 239, 157, false}}},
    {"exactly four H8 high falls to the three line case",
     {"100", "100", "400", "156"}, "Door", "Smith", 1.0, 0, false, switches(true, true, true), no_bands, 0,
     {{"300", 239, 102, false}, {"56", 102, 135, true}, {"Door", 243, 121, false}, {"Smith", 239, 135, false}}},
    {"room for the sizes and the first line only",
     {"100", "100", "400", "140"}, "Door", "Smith", 1.0, 0, false, switches(true, true, true), no_bands, 0,
     {{"300", 239, 102, false}, {"40", 102, 127, true}, {"Door", 243, 120, false}}},
    {"small piece moves its sizes to the far ends",
     {"100", "100", "150", "150"}, "", "", 1.0, 0, false, switches(true, false), no_bands, 0,
     {{"50", 136, 102, false}, {"50", 102, 150, true}}},
    {"compact: the size line with its label",
     {"100", "100", "400", "120"}, "Door", "", 1.0, 0, false, switches(true, true), no_bands, 0,
     {{"300x20 Door", 212, 103, false}}},
    {"compact with an empty label ends in a blank",
     {"100", "100", "400", "120"}, "", "", 1.0, 0, false, switches(true, true), no_bands, 0,
     {{"300x20 ", 226, 103, false}}},
    {"compact without room for the label: the size line alone",
     {"100", "100", "160", "120"}, "Door", "", 1.0, 0, false, switches(true, true), no_bands, 0,
     {{"60x20", 113, 103, false}}},
    {"compact with sizes off: the first line centred",
     {"100", "100", "400", "120"}, "Door", "Smith", 1.0, 0, false, switches(false, true, true), no_bands, 0,
     {{"Door", 236, 103, false}}},
    {"square: laid out as landscape, the label written once across",
     {"100", "100", "300", "300"}, "Door", "", 1.0, 0, false, switches(true, true), no_bands, 0,
     {{"200", 189, 102, false}, {"200", 102, 210, true}, {"Door", 193, 200, false}}},
    {"portrait: sizes then turned lines",
     {"100", "100", "200", "400"}, "Door", "Smith", 1.0, 0, false, switches(true, true, true), no_bands, 0,
     {{"100", 139, 102, false}, {"300", 102, 260, true}, {"Door", 143, 264, true}, {"Smith", 157, 267, true}}},
    {"portrait compact: the turned size line with label",
     {"100", "100", "120", "400"}, "Door", "", 1.0, 0, false, switches(true, true), no_bands, 0,
     {{"20x300 Door", 103, 288, true}}},
    {"portrait compact with sizes off writes nothing",
     {"100", "100", "120", "400"}, "Door", "", 1.0, 0, false, switches(false, true), no_bands, 0, {}},
    {"sizes too wide, short piece: two lines across",
     {"0", "0", "1500", "1000"}, "", "", 0.01, 100, false, switches(true, true), no_bands, 0,
     {{"1500", 93, 91, false}, {"1000", 93, 105, false}}},
    {"sizes too wide, long piece: the size line alone",
     {"0", "0", "2000", "500"}, "", "", 0.01, 100, false, switches(true, true), no_bands, 0,
     {{"2000x500", 82, 95, false}}},
    {"length fits but not the line: two lines across",
     {"0", "0", "3000", "1000"}, "", "", 0.01, 100, false, switches(true, true), no_bands, 0,
     {{"3000", 101, 91, false}, {"1000", 101, 105, false}}},
    {"width fits along: the turned size line",
     {"0", "0", "500", "3000"}, "", "", 0.02, 100, false, switches(true, false), no_bands, 0,
     {{"500x3000", 98, 158, true}}},
    {"width fits along with sizes off writes nothing",
     {"0", "0", "500", "3000"}, "Door", "", 0.02, 100, false, switches(false, true), no_bands, 0, {}},
    {"numbers only: the number and nothing else",
     {"100", "100", "400", "200"}, "Door", "", 1.0, 0, false, numbers_only(with_bands(switches(true, true), true)),
     four_bands, 4, {{"5", 246, 143, false}}},
    {"nothing to write",
     {"100", "100", "400", "200"}, "Door", "", 1.0, 0, false, switches(false, false), four_bands, 0, {}},
    {"custom text of blanks counts as absent",
     {"100", "100", "400", "200"}, "", "", 1.0, 0, false, with_custom(switches(false, false), u"   "), no_bands, 0,
     {}},
    {"custom text written with its blanks",
     {"100", "100", "400", "200"}, "", "", 1.0, 0, false, with_custom(switches(false, false), u"  Ply "), no_bands, 0,
     {{"  Ply ", 229, 143, false}}},
    {"band names inside their sides",
     {"100", "100", "400", "200"}, "", "", 1.0, 0, false, with_bands(switches(false, false), true), four_bands, 0,
     {{"Oak", 240, 114, false}, {"Pine", 236, 185, false}, {"Ash", 114, 160, true}, {"Elm", 384, 160, true}}},
    {"band names mirrored",
     {"100", "100", "400", "200"}, "", "", 1.0, 0, true, with_bands(switches(false, false), true), four_bands, 0,
     {{"Oak", 240, 885, false}, {"Pine", 236, 814, false}, {"Ash", 114, 860, true}, {"Elm", 384, 860, true}}},
    {"band names not written when drawn as lines",
     {"100", "100", "400", "200"}, "", "", 1.0, 0, false, with_bands(switches(false, false), false), four_bands, 0,
     {}},
};

// Value-parameterised over piece_cases; each row runs as its own test.
class PieceTexts : public ::testing::TestWithParam<piece_case> {};

TEST_P(PieceTexts, WritesWhatFits)
{
    const piece_case& c = GetParam();
    // make_piece takes only corners and label, so the customer and the band names are set on the
    // piece afterwards.
    t_piece_fractional_2d piece = make_piece(c.corners[0], c.corners[1], c.corners[2], c.corners[3], c.label);
    piece.customer.assign_utf8(c.customer);
    piece.edge_band = t_edge_bands_4_edges_type(c.bands[0], c.bands[1], c.bands[2], c.bands[3]);
    // Only the scale, margin and mirror flag come from the case; the other view fields are fixed
    // for every row.
    const t_sheet_view view{c.scale, c.margin, c.margin, 0, 0, 1000, c.mirror};
    // A fresh canvas per case, so records of earlier cases cannot mix into this one.
    TRecordingCanvas canvas;
    draw_piece_texts(canvas, piece, c.index, view, h8, w8, c.on);
    EXPECT_EQ(texts_of(canvas), c.expected);
    // Equal counts mean every record is a text; in the band-lines case, where no text is expected,
    // the canvas must stay entirely empty.
    EXPECT_EQ(texts_of(canvas).size(), canvas.records().size()) << "texts only";
    // Turned texts must leave the canvas font at orientation 0, so later drawing is not turned.
    EXPECT_EQ(canvas.Font.Orientation, 0);
}

// Each instance is named from its what text by described_case_name.
INSTANTIATE_TEST_SUITE_P(table, PieceTexts, ::testing::ValuesIn(piece_cases), described_case_name<piece_case>);

}  // namespace
