/*
 * Holds the rules shared by every canvas backend. Corners are ordered and empty shapes dropped
 * before the protected drawing calls, and the pen position moves with lines and text. The
 * background mode follows the brush through a change counter.
 */
#include "ui/canvas.h"

#include <cstdlib>
#include <utility>

#include "storage/cad_font.h"

namespace {

// Corners in either order become left, top, right, bottom.
void order_corners(int& x1, int& y1, int& x2, int& y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
}

}  // namespace

void TBrush::set_color(TColor color)
{
    color_ = color;
    // Giving a clear brush a colour makes it solid, as the header's rule says.
    if (style_ == bsClear)
        style_ = bsSolid;
    ++changes_;
}

void TBrush::set_style(TBrushStyle style)
{
    style_ = style;
    if (style == bsClear)
        color_ = clWhite;
    ++changes_;
}

void TCanvasFont::assign_cad_font(const t_cad_font& font)
{
    Name = font.name;
    if (font.size > 0)
        Size = font.size;
    Bold = font.bold != 0;
    Italic = font.italic != 0;
}

std::vector<TPoint> line_pixels(TPoint from, TPoint to)
{
    std::vector<TPoint> pixels;
    int x = from.x;
    int y = from.y;
    const int dx = std::abs(to.x - x);
    // Bresenham's line walk with dy kept negative. Example: (0,0) to (3,1) gives (0,0), (1,0),
    // (2,1); equal ends give no pixels.
    const int dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1;
    const int sy = y < to.y ? 1 : -1;
    int error = dx + dy;
    while (x != to.x || y != to.y) {
        pixels.push_back(TPoint{x, y});
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
        }
    }
    return pixels;
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint to{x, y};
    // A line to the pen position itself paints nothing.
    if (to != pen_pos_)
        draw_line(pen_pos_, to);
    pen_pos_ = to;
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    if (points.size() >= 2)
        draw_polyline(points);
}

void TCanvas::draw_polyline(std::span<const TPoint> points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i] != points[i - 1])
            draw_line(points[i - 1], points[i]);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    order_corners(x1, y1, x2, y2);
    if (x1 == x2 || y1 == y2)
        return;
    draw_rectangle(x1, y1, x2, y2);
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    // Unlike Rectangle, the corners are not swapped, so reversed corners fill nothing.
    if (x2 <= x1 || y2 <= y1)
        return;
    fill_rect(x1, y1, x2, y2);
}

void TCanvas::TextOut(int x, int y, const my_w_string& text)
{
    draw_text(x, y, text, background_mode() == bmOpaque);
    // The pen ends to the right of the text by its width, at the anchor's y.
    pen_pos_ = TPoint{x + TextWidth(text), y};
}

TBackgroundMode TCanvas::background_mode()
{
    // The mode is taken from the brush again only when a brush setter ran since the last look,
    // even one that set the same value.
    if (Brush.changes_ != mode_brush_changes_) {
        mode_ = Brush.Style() == bsSolid ? bmOpaque : bmTransparent;
        mode_brush_changes_ = Brush.changes_;
    }
    return mode_;
}

void TCanvas::set_background_mode(TBackgroundMode mode)
{
    mode_ = mode;
    // Recording the current count keeps this override until the next brush setter call.
    mode_brush_changes_ = Brush.changes_;
}

void TCanvas::set_clip_rect(int x1, int y1, int x2, int y2)
{
    order_corners(x1, y1, x2, y2);
    clip_to(x1, y1, x2, y2);
}

void TCanvas::clear_clip_rect()
{
    unclip();
}

void TCanvas::FloodFill(int x, int y, TColor surface_color)
{
    flood_fill(x, y, surface_color);
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    int x1 = r.left, y1 = r.top, x2 = r.right, y2 = r.bottom;
    order_corners(x1, y1, x2, y2);
    if (x1 == x2 || y1 == y2)
        return;
    draw_focus_rect(x1, y1, x2, y2);
}
