/*
 * Draws TCanvas calls through a QPainter with antialiasing off. Lines one pixel wide are not left
 * to Qt: line_pixels lists their pixels, the pen style's on and off runs keep or drop each one,
 * and the kept ones are painted as points. Wider pens, fills and text go to QPainter directly, and
 * t_image_canvas owns a painter on an image.
 */
#include "platform/ui/painter_canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <cstdlib>

namespace {

// On and off runs of the dash patterns of one-pixel pens.
const std::vector<int>& dash_pattern(TPenStyle style)
{
    // Each list gives run lengths in pixels, alternating on and off and starting with on; the
    // empty list means solid.
    static const std::vector<int> solid;
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dash_dot{9, 6, 3, 6};
    static const std::vector<int> dash_dot_dot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dash_dot;
    case psDashDotDot: return dash_dot_dot;
    default: return solid;
    }
}

bool pixel_is_on(const std::vector<int>& pattern, int position)
{
    if (pattern.empty())
        return true;
    int period = 0;
    for (int run : pattern)
        period += run;
    // For dash (18 on, 6 off, period 24), position 44 gives at 20; that is 2 past the first run,
    // inside the off run, so the pixel is off.
    int at = position % period;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i])
            return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

Qt::PenStyle qt_pen_style(TPenStyle style)
{
    switch (style) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle qt_brush_style(TBrushStyle style)
{
    switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::BDiagPattern;
    case bsBDiagonal: return Qt::FDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

}  // namespace

// Integer Bresenham stepping that lists the pixels from from up to, but not including, to; equal
// points give an empty list. For (0,0) to (3,1), with dx 3, dy -1 and error 2, it yields (0,0),
// (1,0) and (2,1).
std::vector<QPoint> line_pixels(QPoint from, QPoint to)
{
    std::vector<QPoint> pixels;
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        pixels.emplace_back(x, y);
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

TPainterCanvas::TPainterCanvas(QPainter& painter) : painter_(painter)
{
    // Off so that points and edges land on whole pixels, as the canvas rules need; text stays
    // smoothed.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

QFont TPainterCanvas::qfont() const
{
    QFont font(Font.Name.isEmpty() ? QApplication::font().family() : Font.Name);
    // Sizes of 0 or less are drawn at 1 point.
    font.setPointSize(Font.Size > 0 ? Font.Size : 1);
    font.setBold(Font.Bold);
    font.setItalic(Font.Italic);
    return font;
}

int TPainterCanvas::TextWidth(const QString& text)
{
    return QFontMetrics(qfont(), painter_.device()).horizontalAdvance(text);
}

int TPainterCanvas::TextHeight(const QString& text)
{
    (void)text;
    // Every text gets the font's full line height, whatever its characters, so text boxes of one
    // font line up.
    return QFontMetrics(qfont(), painter_.device()).height();
}

void TPainterCanvas::draw_thin_line(QPoint from, QPoint to, int& pattern_position)
{
    // pattern_position is taken by reference so that joined segments carry the dash phase on; it
    // counts every pixel, drawn or not.
    const std::vector<int>& pattern = dash_pattern(Pen.Style);
    std::vector<QPoint> on;
    for (const QPoint& pixel : line_pixels(from, to))
        if (pixel_is_on(pattern, pattern_position++))
            on.push_back(pixel);
    if (on.empty())
        return;
    painter_.setPen(QPen(to_qcolor(Pen.Color), 1));
    painter_.drawPoints(on.data(), static_cast<int>(on.size()));
}

void TPainterCanvas::draw_line(QPoint from, QPoint to)
{
    if (Pen.Style == psClear)
        return;
    // A width of 0 draws like 1; wider pens leave the dashes to Qt, and flat caps add nothing past
    // the end points.
    if (Pen.Width <= 1) {
        int pattern_position = 0;
        draw_thin_line(from, to, pattern_position);
        return;
    }
    painter_.setPen(QPen(to_qcolor(Pen.Color), Pen.Width, qt_pen_style(Pen.Style), Qt::FlatCap, Qt::MiterJoin));
    painter_.drawLine(from, to);
}

void TPainterCanvas::fill_rect(int x1, int y1, int x2, int y2)
{
    if (Brush.Style == bsClear)
        return;
    // A QRect of width x2 - x1 covers x1..x2-1, matching the canvas rule.
    painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), QBrush(to_qcolor(Brush.Color), qt_brush_style(Brush.Style)));
}

void TPainterCanvas::draw_rectangle(int x1, int y1, int x2, int y2)
{
    // The fill comes first, so the outline is drawn over it.
    fill_rect(x1, y1, x2, y2);
    if (Pen.Style == psClear)
        return;
    if (Pen.Width > 1) {
        painter_.setPen(
            QPen(to_qcolor(Pen.Color), Pen.Width, qt_pen_style(Pen.Style), Qt::SquareCap, Qt::MiterJoin));
        painter_.setBrush(Qt::NoBrush);
        // drawRect's outline reaches one pixel past the QRect's width and height, so both are cut
        // by one to end on x2-1 and y2-1.
        painter_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        return;
    }
    // The outline walks the border once around; each side stops short of
    // the corner where the next begins.
    const QPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}};
    // One running position for all sides keeps the dashes unbroken round the corners.
    int pattern_position = 0;
    if (x2 - x1 == 1) {
        // A box one pixel wide or high is its own outline.
        draw_thin_line(QPoint(x1, y1), QPoint(x1, y2), pattern_position);
        return;
    }
    if (y2 - y1 == 1) {
        draw_thin_line(QPoint(x1, y1), QPoint(x2, y1), pattern_position);
        return;
    }
    for (int side = 0; side < 4; ++side)
        draw_thin_line(corners[side], corners[side + 1], pattern_position);
}

void TPainterCanvas::draw_text(int x, int y, const QString& text)
{
    const QFont font = qfont();
    const QFontMetrics metrics(font, painter_.device());
    if (Brush.Style != bsClear)
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), to_qcolor(Brush.Color));
    painter_.setFont(font);
    painter_.setPen(to_qcolor(Font.Color));
    // drawText takes the baseline, so adding the ascent keeps the text's top at y.
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
}

void TPainterCanvas::clip_to(int x1, int y1, int x2, int y2)
{
    // setClipRect replaces any earlier clip rather than intersecting with it.
    painter_.setClipRect(QRect(x1, y1, x2 - x1, y2 - y1));
}

void TPainterCanvas::clear_clip_rect()
{
    painter_.setClipping(false);
}

t_image_canvas::t_image_canvas(QImage& image) : t_image_canvas(image, std::make_unique<QPainter>(&image)) {}

// The base is built first and binds to the painter before owned_painter_ takes the pointer, which
// keeps the painter alive with the canvas.
t_image_canvas::t_image_canvas(QImage& image, std::unique_ptr<QPainter> painter)
    : TPainterCanvas(*painter), owned_painter_(std::move(painter))
{
    (void)image;
}
