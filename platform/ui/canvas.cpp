/*
 * Converts between 0x00BBGGRR colour numbers and QColor. The public drawing calls of TCanvas drop
 * empty shapes and keep the pen position, then pass the work to the subclass's protected hooks.
 */
#include "platform/ui/canvas.h"

#include <QColor>
#include <utility>

QColor to_qcolor(TColor color)
{
    // Red sits in the low byte: clRed 0x0000FF gives QColor(255, 0, 0), and clNavy 0x800000 gives
    // blue 128.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor to_tcolor(const QColor& color)
{
    return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (to != pen_pos_)
        draw_line(pen_pos_, to);
    pen_pos_ = to;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    draw_rectangle(x1, y1, x2, y2);
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    // Unlike Rectangle, reversed corners are not swapped here; they count as empty.
    if (x2 <= x1 || y2 <= y1)
        return;
    fill_rect(x1, y1, x2, y2);
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    draw_text(x, y, text);
    pen_pos_ = QPoint(x + TextWidth(text), y);
}

void TCanvas::set_clip_rect(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    clip_to(x1, y1, x2, y2);
}
