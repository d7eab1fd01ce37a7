/*
 * Each builder turns fraction texts into values with frac and fills the corners of a solution
 * rectangle, piece, waste or cut. Pieces and wastes go through make_rect, so their length and
 * width always follow from the corners. texts_of goes the other way: it walks the records a
 * TRecordingCanvas kept and reduces each text record to a written_text. Tests then compare whole
 * vectors of written_text with expected tables.
 */
#pragma once
// Sheets, pieces, wastes and cuts made from their texts, and what a
// recording canvas wrote, for the drawing tests.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../core/fraction_values.h"
#include "core/results/solution_fractional_2d.h"
#include "ui/recording_canvas.h"

// The corners are used as given, with no ordering check; length is bottom_x minus top_x and width
// is bottom_y minus top_y, so the corners 100,100 to 400,200 give length 300 and width 100.
template <class Rect>
Rect make_rect(const char* top_x, const char* top_y, const char* bottom_x, const char* bottom_y)
{
    Rect r;
    r.top_x = frac(top_x);
    r.top_y = frac(top_y);
    r.bottom_x = frac(bottom_x);
    r.bottom_y = frac(bottom_y);
    r.length = r.bottom_x - r.top_x;
    r.width = r.bottom_y - r.top_y;
    return r;
}

inline t_piece_fractional_2d make_piece(const char* top_x, const char* top_y, const char* bottom_x,
                                        const char* bottom_y, const char* label = "")
{
    t_piece_fractional_2d piece = make_rect<t_piece_fractional_2d>(top_x, top_y, bottom_x, bottom_y);
    piece.label.assign_utf8(label);
    return piece;
}

inline t_waste_fractional_2d make_waste(const char* top_x, const char* top_y, const char* bottom_x,
                                        const char* bottom_y, const char* label = "")
{
    t_waste_fractional_2d waste = make_rect<t_waste_fractional_2d>(top_x, top_y, bottom_x, bottom_y);
    waste.label.assign_utf8(label);
    return waste;
}

// Unlike make_rect, no length or width is derived here: x1,y1 become the top corner, x2,y2 the
// bottom corner, and thickness is parsed as its own fraction.
inline t_cut_fractional make_cut(const char* x1, const char* y1, const char* x2, const char* y2,
                                 const char* thickness)
{
    t_cut_fractional cut;
    cut.top_x = frac(x1);
    cut.top_y = frac(y1);
    cut.bottom_x = frac(x2);
    cut.bottom_y = frac(y2);
    cut.thickness = frac(thickness);
    return cut;
}

inline std::string utf8_of(const my_w_string& text)
{
    return text.to_utf8().str();
}

// A text as written: where, turned or not.
struct written_text {
    std::string text;
    int x = 0;
    int y = 0;
    bool turned = false;
    // The defaulted equality compares text, position and turn, so a text at the right place but
    // wrongly turned still fails.
    friend bool operator==(const written_text&, const written_text&) = default;
};

// Lets gtest print a mismatch readably, e.g. turned "100" at 102,160.
inline void PrintTo(const written_text& t, std::ostream* os)
{
    *os << (t.turned ? "turned " : "") << '"' << t.text << "\" at " << t.x << "," << t.y;
}

inline std::vector<written_text> texts_of(const TRecordingCanvas& canvas)
{
    std::vector<written_text> texts;
    for (const t_canvas_record& r : canvas.records())
        if (r.what == t_canvas_record::kind::text)
            texts.push_back({utf8_of(r.text), r.anchor.x, r.anchor.y, r.font.Orientation == 900});
    return texts;
}
