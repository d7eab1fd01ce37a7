/*
 * Draws the program's small icons into pixmaps at run time. draw_simple_icon makes a transparent
 * square pixmap, switches on antialiasing and scales the painter by size / 16, so draw_glyph can
 * always work in fixed grid units whatever size is asked. draw_glyph starts with a round-capped
 * outline pen and no brush. Each glyph case sets a brush only where it needs a filled area: the
 * pale fill, white or the full colour. Shapes drawn later cover earlier ones, so the order of
 * calls inside a case shapes the picture.
 */
#include "ui/simple_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// Every glyph is drawn on a 16 by 16 grid and scaled to the size asked.
void draw_glyph(QPainter& p, t_glyph glyph, const QColor& colour)
{
    // The width is in grid units and is scaled with the painter, so at size 32 the stroke is 3.2
    // pixels wide.
    const QPen pen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A paler shade of the glyph's colour for the insides of closed shapes. With the disabled grey
    // (150, 150, 150) it becomes a lighter grey, so the outline stays readable against it.
    const QColor fill = colour.lighter(170);
    p.setPen(pen);
    // Shapes stay hollow unless their case sets a brush, as the line glyphs' rectangles and
    // circles do.
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case t_glyph::plus:
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case t_glyph::minus:
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case t_glyph::cross:
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    // A box on the right with the arrow coming into it from the left; arrow_out mirrors this, with
    // the box on the left and the arrow leaving it.
    case t_glyph::arrow_in:
        p.drawRect(QRectF(7, 2.5, 6.5, 11));
        p.drawLine(QPointF(1.5, 8), QPointF(9.5, 8));
        p.drawPolyline(QPolygonF({QPointF(6.5, 5), QPointF(9.5, 8), QPointF(6.5, 11)}));
        break;
    case t_glyph::arrow_out:
        p.drawRect(QRectF(2.5, 2.5, 6.5, 11));
        p.drawLine(QPointF(6, 8), QPointF(14.5, 8));
        p.drawPolyline(QPolygonF({QPointF(11.5, 5), QPointF(14.5, 8), QPointF(11.5, 11)}));
        break;
    case t_glyph::folder:
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({QPointF(1.5, 4), QPointF(6, 4), QPointF(7.5, 5.5), QPointF(14.5, 5.5),
                                 QPointF(14.5, 13), QPointF(1.5, 13)}));
        break;
    // The filled body goes first; the two white rectangles are drawn over it and cover its fill.
    case t_glyph::disk:
        p.setBrush(fill);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2.5, 6, 4));
        p.drawRect(QRectF(4.5, 9, 7, 4.5));
        break;
    // The top rectangle is drawn before the brush is set, so it stays hollow. The white rectangle
    // overlaps the body's lower edge and covers it there.
    case t_glyph::printer:
        p.drawRect(QRectF(4.5, 1.5, 7, 4));
        p.setBrush(fill);
        p.drawRect(QRectF(1.5, 5.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        break;
    case t_glyph::eraser:
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({QPointF(2, 10), QPointF(8, 3), QPointF(14, 8), QPointF(9, 14), QPointF(5, 14)}));
        p.drawLine(QPointF(5, 7), QPointF(11, 12));
        break;
    case t_glyph::copy:
        // The back rectangle is hollow; the filled front rectangle drawn next covers the part
        // where the two overlap.
        p.drawRect(QRectF(2.5, 2.5, 8, 9));
        p.setBrush(fill);
        p.drawRect(QRectF(5.5, 5.5, 8, 9));
        break;
    case t_glyph::table:
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.drawLine(QPointF(1.5, 6), QPointF(14.5, 6));
        p.drawLine(QPointF(1.5, 9.5), QPointF(14.5, 9.5));
        p.drawLine(QPointF(6, 2.5), QPointF(6, 13.5));
        break;
    case t_glyph::arrow_up:
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawPolyline(QPolygonF({QPointF(4, 7), QPointF(8, 3), QPointF(12, 7)}));
        break;
    case t_glyph::arrow_down:
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(8, 13), QPointF(12, 9)}));
        break;
    case t_glyph::magnifier:
        p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        break;
    case t_glyph::gear:
        // Eight teeth 45 degrees apart, each a radial stroke from 4.5 to 7 units out from the
        // centre (8, 8). save and restore undo each translate and rotate, so the turns do not add
        // up from one tooth to the next.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(8, 8);
            p.rotate(45.0 * i);
            p.drawLine(QPointF(0, 4.5), QPointF(0, 7));
            p.restore();
        }
        p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
        p.drawEllipse(QPointF(8, 8), 1.5, 1.5);
        break;
    case t_glyph::play:
        // The full colour is used here rather than the pale fill, so the triangle is solid.
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(4, 2.5), QPointF(13, 8), QPointF(4, 13.5)}));
        break;
    case t_glyph::check:
        // A thicker pen than the 1.6 default, because the glyph is a single stroke.
        p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
        break;
    case t_glyph::picture:
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6.5, 7), QPointF(9.5, 10.5), QPointF(11, 9),
                                 QPointF(14, 13)}));
        p.drawEllipse(QPointF(11, 5.5), 1.3, 1.3);
        break;
    case t_glyph::tag:
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({QPointF(1.5, 4), QPointF(10, 4), QPointF(14.5, 8), QPointF(10, 12),
                                 QPointF(1.5, 12)}));
        p.drawEllipse(QPointF(10, 8), 1, 1);
        break;
    case t_glyph::polyline:
        p.drawPolyline(QPolygonF({QPointF(1.5, 13), QPointF(5, 4), QPointF(9, 10), QPointF(14.5, 2.5)}));
        // Small 2.4-unit squares centred on the two inner corners of the line.
        for (QPointF corner : {QPointF(5, 4), QPointF(9, 10)})
            p.drawRect(QRectF(corner - QPointF(1.2, 1.2), QSizeF(2.4, 2.4)));
        break;
    case t_glyph::text_lines:
        // The last line (y 12.5) ends at x 9 instead of 14, so it is shorter than the three above
        // it.
        for (double y : {3.5, 6.5, 9.5, 12.5})
            p.drawLine(QPointF(2, y), QPointF(y == 12.5 ? 9 : 14, y));
        break;
    case t_glyph::sheet:
        p.setBrush(fill);
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawLine(QPointF(7, 3.5), QPointF(7, 12.5));
        p.drawLine(QPointF(7, 8), QPointF(14.5, 8));
        break;
    case t_glyph::bar:
        p.setBrush(fill);
        p.drawRect(QRectF(0.5, 6, 15, 4));
        p.drawLine(QPointF(6, 6), QPointF(6, 10));
        p.drawLine(QPointF(11, 6), QPointF(11, 10));
        break;
    case t_glyph::chart:
        p.setBrush(fill);
        p.drawRect(QRectF(2.5, 8.5, 3, 5));
        p.drawRect(QRectF(6.5, 4.5, 3, 9));
        p.drawRect(QRectF(10.5, 6.5, 3, 7));
        break;
    case t_glyph::grain_none:
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        break;
    // Three horizontal strokes inside the square; grain_crosswise draws the same three strokes
    // vertically.
    case t_glyph::grain_lengthwise:
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        for (double y : {5.5, 8.0, 10.5})
            p.drawLine(QPointF(4, y), QPointF(12, y));
        break;
    case t_glyph::grain_crosswise:
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        for (double x : {5.5, 8.0, 10.5})
            p.drawLine(QPointF(x, 4), QPointF(x, 12));
        break;
    }
}

}  // namespace

QPixmap draw_simple_icon(t_glyph glyph, int size, const QColor& colour, bool disabled)
{
    QPixmap pixmap(size, size);
    // A new QPixmap's pixels are not defined, so the pixmap is cleared to transparent before
    // anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales grid units to pixels. For example, size 24 gives a factor of 1.5, so the grid centre
    // (8, 8) lands on pixel (12, 12).
    painter.scale(size / 16.0, size / 16.0);
    // When disabled, the fixed grey replaces the caller's colour; the fill is derived from this
    // grey as well.
    draw_glyph(painter, glyph, disabled ? QColor(150, 150, 150) : colour);
    return pixmap;
}
