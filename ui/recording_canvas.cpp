/*
 * Records each drawing call as an entry that carries the pen, brush, background mode and font in
 * force, and draws nothing. Text is measured by the test's functions when set, else by the fixed
 * character width and line height, and its entry holds the box it would cover once turned by the
 * font's orientation, worked out by text_box.
 */
#include "ui/recording_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TRect text_box(int x, int y, int width, int height, int orientation)
{
    // Orientation is brought into 0 to 3599 tenths: -900 becomes 2700.
    int tenths = orientation % 3600;
    if (tenths < 0)
        tenths += 3600;
    // The text's own box is (0, 0)..(width, height) with y down; turned by a
    // counter-clockwise on screen, (u, v) goes to (x + u cos a + v sin a,
    // y - u sin a + v cos a). At 90 degrees the box ends just above row y:
    // (x, y) is its lower-left corner.
    switch (tenths) {
    // Quarter turns are exact. At 90 degrees, a text 30 wide and 10 high anchored at (5, 50) gives
    // the box (5, 20) to (15, 50).
    case 0: return TRect{x, y, x + width, y + height};
    case 900: return TRect{x, y - width, x + height, y};
    case 1800: return TRect{x - width, y - height, x, y};
    case 2700: return TRect{x - height, y, x, y + width};
    default: break;
    }
    // Other angles turn all four corners and round outward, floor for the least and ceil for the
    // greatest. At 45 degrees, width 10, height 0, anchor (0, 0): corners (0, 0) and (7.07, -7.07)
    // give the box (0, -8) to (8, 0).
    const double a = tenths * std::numbers::pi / 1800.0;
    const double c = std::cos(a), s = std::sin(a);
    double xs[4], ys[4];
    const double us[4] = {0, double(width), 0, double(width)};
    const double vs[4] = {0, 0, double(height), double(height)};
    for (int i = 0; i < 4; ++i) {
        xs[i] = x + us[i] * c + vs[i] * s;
        ys[i] = y - us[i] * s + vs[i] * c;
    }
    return TRect{static_cast<int>(std::floor(*std::min_element(xs, xs + 4))),
                 static_cast<int>(std::floor(*std::min_element(ys, ys + 4))),
                 static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))),
                 static_cast<int>(std::ceil(*std::max_element(ys, ys + 4)))};
}

int TRecordingCanvas::text_width(const my_w_string& text)
{
    if (measure_width)
        return measure_width(Font, text);
    // Without a measuring function, each character is char_width wide: 5 characters at the default
    // 7 give 35.
    return char_width * text.length();
}

int TRecordingCanvas::text_height(const my_w_string& text)
{
    if (measure_height)
        return measure_height(Font, text);
    return line_height;
}

// Appends an entry and returns it so the caller can fill its kind's own fields; the reference
// holds only until the next record, since the vector may grow.
t_canvas_record& TRecordingCanvas::record(t_canvas_record::kind what, int x1, int y1, int x2, int y2)
{
    t_canvas_record& r = records_.emplace_back();
    r.what = what;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.pen = Pen;
    r.brush = Brush;
    r.background = background_mode();
    r.font = Font;
    return r;
}

void TRecordingCanvas::draw_line(TPoint from, TPoint to)
{
    record(t_canvas_record::kind::line, from.x, from.y, to.x, to.y);
}

void TRecordingCanvas::draw_polyline(std::span<const TPoint> points)
{
    record(t_canvas_record::kind::polyline, 0, 0, 0, 0).points.assign(points.begin(), points.end());
}

void TRecordingCanvas::draw_rectangle(int x1, int y1, int x2, int y2)
{
    record(t_canvas_record::kind::rectangle, x1, y1, x2, y2);
}

void TRecordingCanvas::fill_rect(int x1, int y1, int x2, int y2)
{
    record(t_canvas_record::kind::fill_rect, x1, y1, x2, y2);
}

void TRecordingCanvas::draw_text(int x, int y, const my_w_string& text, bool opaque)
{
    // The box follows the font's orientation, so the given point is kept apart as the anchor; once
    // turned, the box's corner differs from it.
    const TRect box = text_box(x, y, TextWidth(text), TextHeight(text), Font.Orientation);
    t_canvas_record& r = record(t_canvas_record::kind::text, box.left, box.top, box.right, box.bottom);
    r.anchor = TPoint{x, y};
    r.text = text;
    r.opaque = opaque;
}

void TRecordingCanvas::clip_to(int x1, int y1, int x2, int y2)
{
    record(t_canvas_record::kind::clip, x1, y1, x2, y2);
}

void TRecordingCanvas::unclip()
{
    record(t_canvas_record::kind::unclip, 0, 0, 0, 0);
}

void TRecordingCanvas::flood_fill(int x, int y, TColor surface_color)
{
    // A flood fill is recorded as a zero-size box at its point.
    record(t_canvas_record::kind::flood_fill, x, y, x, y).surface_color = surface_color;
}

void TRecordingCanvas::draw_focus_rect(int x1, int y1, int x2, int y2)
{
    record(t_canvas_record::kind::focus_rect, x1, y1, x2, y2);
}
