/*
 * Carries out the canvas drawing operations on a QPainter. On each call the pen, brush and font of
 * the canvas are turned into Qt settings. Lines of one-pixel pens are plotted pixel by pixel so
 * that their dash patterns keep fixed run lengths. Flood fill and the focus rectangle read pixels
 * straight from the target image. t_qpainter_canvas wraps a painter it is given, while
 * t_image_canvas opens one on its image at the first drawing and closes it in end();
 * prepare_painter gives either the same render settings and the stored clip.
 */
#include "ui/painter_canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <vector>

#include "ui/text_conversion.h"

namespace {

// On and off runs of the dash patterns of one-pixel pens.
const std::vector<int>& dash_pattern(TPenStyle style)
{
    // Empty means solid: pixel_is_on treats an empty pattern as always on.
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

// Runs at even indices are on and those at odd indices are off. With dash {18, 6} the period is
// 24, so position 44 gives 20, which lies past the 18 on pixels and is off.
bool pixel_is_on(const std::vector<int>& pattern, int position)
{
    if (pattern.empty())
        return true;
    int period = 0;
    for (int run : pattern)
        period += run;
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

// Forward diagonal falls to the right ("\"), backward rises ("/").
Qt::BrushStyle qt_brush_style(TBrushStyle style)
{
    switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

}  // namespace

QFont to_qfont(const TCanvasFont& font)
{
    // An empty name takes the application font's family, and a size of 0 or less becomes 1 point.
    QFont qfont(font.Name.is_empty() ? QApplication::font().family() : to_qstring(font.Name));
    qfont.setPointSize(font.Size > 0 ? font.Size : 1);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    return qfont;
}

void TPainterCanvas::StretchDraw(const TRect& target, const QImage& picture)
{
    // Right and bottom are exclusive, so (0, 0, 10, 5) draws into a 10 x 5 rectangle, and a target
    // with no width or height draws nothing.
    if (picture.isNull() || target.right <= target.left || target.bottom <= target.top)
        return;
    QPainter& p = painter();
    // save and restore keep smooth scaling from carrying over to later drawing on the same
    // painter.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(target.left, target.top, target.right - target.left, target.bottom - target.top), picture);
    p.restore();
}

void TPainterCanvas::prepare_painter(QPainter& p) const
{
    // Antialiasing is off so one-pixel lines fall on whole pixels. The stored clip is set again
    // here because a painter that t_image_canvas has just opened has none.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBackgroundMode(Qt::TransparentMode);
    if (clip_)
        p.setClipRect(*clip_);
}

int TPainterCanvas::text_width(const my_w_string& text)
{
    return QFontMetrics(to_qfont(Font), painter().device()).horizontalAdvance(to_qstring(text));
}

int TPainterCanvas::text_height(const my_w_string& text)
{
    (void)text;
    return QFontMetrics(to_qfont(Font), painter().device()).height();
}

// pattern_position is carried by the caller, so a dash pattern continues from one side of a
// rectangle to the next instead of starting again at each corner.
void TPainterCanvas::draw_thin_line(QPainter& p, TPoint from, TPoint to, int& pattern_position)
{
    const std::vector<int>& pattern = dash_pattern(Pen.Style);
    std::vector<QPoint> on;
    for (const TPoint& pixel : line_pixels(from, to))
        if (pixel_is_on(pattern, pattern_position++))
            on.emplace_back(pixel.x, pixel.y);
    if (on.empty())
        return;
    p.setPen(QPen(to_qcolor(Pen.Color), 1));
    p.drawPoints(on.data(), static_cast<int>(on.size()));
}

void TPainterCanvas::draw_line(TPoint from, TPoint to)
{
    if (Pen.Style == psClear)
        return;
    QPainter& p = painter();
    // Pens of width one or less are plotted by hand; wider pens use Qt's dash styles with flat
    // caps.
    if (Pen.Width <= 1) {
        int pattern_position = 0;
        draw_thin_line(p, from, to, pattern_position);
        return;
    }
    p.setPen(QPen(to_qcolor(Pen.Color), Pen.Width, qt_pen_style(Pen.Style), Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void TPainterCanvas::fill_rect(int x1, int y1, int x2, int y2)
{
    // x2 and y2 are exclusive: (0, 0, 10, 5) fills a 10 x 5 block.
    if (Brush.Style() == bsClear)
        return;
    painter().fillRect(QRect(x1, y1, x2 - x1, y2 - y1), QBrush(to_qcolor(Brush.Color()), qt_brush_style(Brush.Style())));
}

void TPainterCanvas::draw_rectangle(int x1, int y1, int x2, int y2)
{
    fill_rect(x1, y1, x2, y2);
    if (Pen.Style == psClear)
        return;
    QPainter& p = painter();
    if (Pen.Width > 1) {
        p.setPen(QPen(to_qcolor(Pen.Color), Pen.Width, qt_pen_style(Pen.Style), Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // Qt's outline of a rectangle reaches one pixel past its width and height, so one less
        // keeps the outline within x2 - 1 and y2 - 1.
        p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        return;
    }
    int pattern_position = 0;
    // The cases of one-pixel width and height come first, because the loop below would walk the
    // same pixels twice and shift the dash pattern.
    if (x2 - x1 == 1) {
        // A box one pixel wide or high is its own outline.
        draw_thin_line(p, TPoint{x1, y1}, TPoint{x1, y2}, pattern_position);
        return;
    }
    if (y2 - y1 == 1) {
        draw_thin_line(p, TPoint{x1, y1}, TPoint{x2, y1}, pattern_position);
        return;
    }
    // The outline walks the border once around; each side stops short of
    // the corner where the next begins.
    const TPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}};
    // For (0, 0, 4, 3) the walk goes (0,0), (3,0), (3,2), (0,2) and back to (0,0).
    for (int side = 0; side < 4; ++side)
        draw_thin_line(p, corners[side], corners[side + 1], pattern_position);
}

void TPainterCanvas::draw_text(int x, int y, const my_w_string& text, bool opaque)
{
    QPainter& p = painter();
    const QFont font = to_qfont(Font);
    const QFontMetrics metrics(font, p.device());
    const QString qtext = to_qstring(text);
    p.save();
    p.translate(x, y);
    // Orientation is in tenths of a degree. It is negated because Qt rotates clockwise on screen,
    // so 900 turns the text to run upward. Full turns skip the rotation.
    if (Font.Orientation % 3600 != 0)
        p.rotate(-Font.Orientation / 10.0);
    if (opaque)
        p.fillRect(QRect(0, 0, metrics.horizontalAdvance(qtext), metrics.height()), to_qcolor(Brush.Color()));
    p.setFont(font);
    p.setPen(to_qcolor(Font.Color));
    // Drawing at the ascent puts the top of the line, not its baseline, at (x, y).
    p.drawText(QPoint(0, metrics.ascent()), qtext);
    p.restore();
}

void TPainterCanvas::clip_to(int x1, int y1, int x2, int y2)
{
    // (10, 10, 20, 30) clips to a 10 x 20 area whose top-left corner is (10, 10).
    clip_ = QRect(x1, y1, x2 - x1, y2 - y1);
    painter().setClipRect(*clip_);
}

void TPainterCanvas::unclip()
{
    clip_.reset();
    painter().setClipping(false);
}

QImage* TPainterCanvas::image_of(QPainter& p) const
{
    // Reading pixels needs an image device; any other device gives null, and the operations that
    // need pixels then draw nothing.
    if (!p.device() || p.device()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage*>(p.device());
}

void TPainterCanvas::flood_fill(int x, int y, TColor surface_color)
{
    QPainter& p = painter();
    const QImage* image = image_of(p);
    if (!image || Brush.Style() == bsClear)
        return;
    // The fill stays inside both the image and the clip.
    QRect area = image->rect();
    if (clip_)
        area &= *clip_;
    if (!area.contains(x, y))
        return;
    const QRgb surface = to_qcolor(surface_color).rgb();
    // Alpha is masked off, so only red, green and blue decide which pixels belong to the surface.
    auto is_surface = [&](int px, int py) { return (image->pixel(px, py) & 0xFFFFFF) == (surface & 0xFFFFFF); };
    if (!is_surface(x, y))
        return;
    // Scan-line fill; the spans are collected first and painted after, so
    // the search sees the picture as it was.
    std::vector<char> seen(static_cast<size_t>(area.width()) * area.height(), 0);
    // seen holds one flag per pixel of area, row by row from its top-left corner. A seed popped
    // from the stack that is already marked is skipped, so each pixel goes into at most one span.
    auto mark = [&](int px, int py) -> char& {
        return seen[static_cast<size_t>(py - area.top()) * area.width() + (px - area.left())];
    };
    std::vector<QRect> spans;
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint seed = stack.back();
        stack.pop_back();
        if (mark(seed.x(), seed.y()))
            continue;
        int left = seed.x();
        // QRect's right() and bottom() are inclusive, so the span can grow up to the last column
        // inside area.
        while (left > area.left() && !mark(left - 1, seed.y()) && is_surface(left - 1, seed.y()))
            --left;
        int right = seed.x();
        while (right < area.right() && !mark(right + 1, seed.y()) && is_surface(right + 1, seed.y()))
            ++right;
        for (int px = left; px <= right; ++px)
            mark(px, seed.y()) = 1;
        spans.emplace_back(left, seed.y(), right - left + 1, 1);
        // Each unmarked surface pixel directly above or below the span becomes a seed; the same
        // pixel may be pushed more than once.
        for (int ny : {seed.y() - 1, seed.y() + 1}) {
            if (ny < area.top() || ny > area.bottom())
                continue;
            for (int px = left; px <= right; ++px)
                if (!mark(px, ny) && is_surface(px, ny))
                    stack.emplace_back(px, ny);
        }
    }
    // The spans are filled with the brush's pattern, so a hatch brush hatches the region instead
    // of filling it solid.
    const QBrush brush(to_qcolor(Brush.Color()), qt_brush_style(Brush.Style()));
    for (const QRect& span : spans)
        p.fillRect(span, brush);
}

void TPainterCanvas::draw_focus_rect(int x1, int y1, int x2, int y2)
{
    QPainter& p = painter();
    const QImage* image = image_of(p);
    if (!image)
        return;
    // Every other pixel of the border, each once, inverted.
    std::vector<QPoint> border;
    auto add = [&](int px, int py) {
        // (px + py) % 2 picks one phase of a checkerboard, so a corner shared by two sides gets
        // the same decision from both, and only pixels inside the image are kept.
        if ((px + py) % 2 == 0 && image->rect().contains(px, py))
            border.emplace_back(px, py);
    };
    for (int px = x1; px < x2; ++px) {
        add(px, y1);
        // The far row and column are added only when they differ from the near ones, so a box one
        // pixel high or wide is not inverted twice, which would undo it.
        if (y2 - 1 > y1)
            add(px, y2 - 1);
    }
    for (int py = y1 + 1; py < y2 - 1; ++py) {
        add(x1, py);
        if (x2 - 1 > x1)
            add(x2 - 1, py);
    }
    for (const QPoint& pixel : border) {
        // Inverting red, green and blue means a second call with the same box brings the pixels
        // back.
        p.setPen(QColor::fromRgb(~image->pixel(pixel) & 0xFFFFFF));
        p.drawPoint(pixel);
    }
}

t_qpainter_canvas::t_qpainter_canvas(QPainter& painter) : painter_(painter)
{
    // The given painter gets the canvas settings at once; the canvas neither opens nor ends it.
    prepare_painter(painter_);
}

QPainter& t_image_canvas::painter()
{
    // The painter is opened at the first drawing, so between end() and the next drawing the image
    // can be read or replaced.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        prepare_painter(*painter_);
    }
    return *painter_;
}

void t_image_canvas::end()
{
    // Destroying the QPainter ends it, which completes its drawing on image_.
    painter_.reset();
}
