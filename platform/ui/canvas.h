#pragma once
// The drawing surface of sheet pictures, bars and labels, with the drawing
// rules those drawings are written for:
// - Rectangle(x1, y1, x2, y2) covers the pixels x1..x2-1 by y1..y2-1: the
//   outline in the pen, the inside in the brush; FillRect covers the same
//   pixels with the brush alone.
// - LineTo draws from the pen position to the point and does not paint the
//   point itself, so lines joined end to start paint each pixel once.
// - TextOut anchors the text at its top-left corner; unless the brush is
//   clear the text stands in an opaque box of the brush colour, as wide as
//   TextWidth and as high as TextHeight.
// - The clip rectangle limits every drawing until it is cleared.
// Colours are kept as 0x00BBGGRR numbers, the form the data files store.
//
// TPainterCanvas draws through a QPainter (a picture, a widget's paint
// event, a printer); TRecordingCanvas keeps a list of what was drawn, for
// tests of drawing code.

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

class QColor;

using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

QColor to_qcolor(TColor color);
TColor to_tcolor(const QColor& color);

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    int Width = 1;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TCanvasFont {
    // Empty: the application's font family.
    QString Name;
    // Points.
    int Size = 10;
    bool Bold = false;
    bool Italic = false;
    TColor Color = clBlack;
    friend bool operator==(const TCanvasFont&, const TCanvasFont&) = default;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TCanvasFont Font;

    QPoint PenPos() const { return pen_pos_; }
    void MoveTo(int x, int y) { pen_pos_ = QPoint(x, y); }
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    // Leaves the pen position at the text's top-right corner.
    void TextOut(int x, int y, const QString& text);
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    void set_clip_rect(int x1, int y1, int x2, int y2);
    virtual void clear_clip_rect() = 0;

protected:
    // The coordinates arrive normalised (x1 <= x2, y1 <= y2) and non-empty.
    virtual void draw_line(QPoint from, QPoint to) = 0;
    virtual void draw_rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void fill_rect(int x1, int y1, int x2, int y2) = 0;
    virtual void draw_text(int x, int y, const QString& text) = 0;
    virtual void clip_to(int x1, int y1, int x2, int y2) = 0;

private:
    QPoint pen_pos_;
};
