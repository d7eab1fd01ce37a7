#pragma once
// The drawing surface of sheet pictures, bars and labels, with the drawing
// rules those drawings are written for:
// - Rectangle(x1, y1, x2, y2) covers the pixels x1..x2-1 by y1..y2-1: the
//   outline in the pen, the inside in the brush; FillRect covers the same
//   pixels with the brush alone.
// - LineTo draws from the pen position to the point and does not paint the
//   point itself, so lines joined end to start paint each pixel once; a
//   polyline is such a chain of lines.
// - The brush: setting its colour while its style is clear makes it solid;
//   setting the style clear makes its colour white. A hatch style paints its
//   lines in the brush colour and leaves the space between them untouched.
// - TextOut anchors the text at its top-left corner (turned with the font's
//   orientation: at 90 degrees the anchor is the lower-left corner and the
//   text reads upward). In the opaque background mode the text stands in a
//   box of the brush colour, TextWidth wide and TextHeight high; in the
//   transparent mode whatever lies behind stays visible. Each change of the
//   brush sets the mode again from its style: opaque for a solid brush,
//   transparent otherwise; set_background_mode overrides that until the
//   next change of the brush.
// - The clip rectangle limits every drawing until it is cleared.
// - FloodFill paints with the brush the area of the surface colour that
//   touches the point; DrawFocusRect inverts a dotted frame, so drawing the
//   same frame twice restores the picture.
// Colours are kept as 0x00BBGGRR numbers, the form the data files store.
//
// This header knows nothing of Qt, so drawing code and its tests stay free
// of it: TPainterCanvas (painter_canvas.h) draws through a QPainter on a
// bitmap, an image control or a printer; TRecordingCanvas keeps a list of
// what was drawn.

#include <cstdint>
#include <span>
#include <vector>

#include "core/base/my_w_string.h"

class t_cad_font;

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

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Corners as given: left, top inclusive, right, bottom exclusive.
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TBackgroundMode { bmOpaque, bmTransparent };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    int Width = 1;
    friend bool operator==(const TPen&, const TPen&) = default;
};

// The brush's colour and style are coupled (see above), so they are set
// through its setters only.
class TBrush {
public:
    TBrush() = default;
    TBrush(TColor color, TBrushStyle style) : color_(color), style_(style) {}

    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }
    void set_color(TColor color);
    void set_style(TBrushStyle style);

    // Colour and style; how often the brush was set does not count.
    friend bool operator==(const TBrush& a, const TBrush& b) { return a.color_ == b.color_ && a.style_ == b.style_; }

private:
    friend class TCanvas;
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    // Counts the setter calls, so the canvas sees that the brush was set
    // again even to the same value.
    unsigned changes_ = 0;
};

struct TCanvasFont {
    // Empty: the application's font family.
    my_w_string Name;
    // Points.
    int Size = 10;
    bool Bold = false;
    bool Italic = false;
    TColor Color = clBlack;
    // Tenths of a degree, counter-clockwise.
    int Orientation = 0;

    // Name, size, bold and italic of a settings font; a size that is not
    // positive leaves the size as it was.
    void assign_cad_font(const t_cad_font& font);

    friend bool operator==(const TCanvasFont&, const TCanvasFont&) = default;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TCanvasFont Font;

    TPoint PenPos() const { return pen_pos_; }
    void MoveTo(int x, int y) { pen_pos_ = TPoint{x, y}; }
    void LineTo(int x, int y);
    // Lines from each point to the next; the last point is not painted and
    // the pen position stays where it was. A closed outline repeats its
    // first point at the end.
    void Polyline(std::span<const TPoint> points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    void FillRect(int x1, int y1, int x2, int y2);
    // Leaves the pen position at the end of the text's base line.
    void TextOut(int x, int y, const my_w_string& text);
    void TextOut(int x, int y, const char16_t* text) { TextOut(x, y, my_w_string(text)); }
    int TextWidth(const my_w_string& text) { return text_width(text); }
    int TextHeight(const my_w_string& text) { return text_height(text); }
    int TextWidth(const char16_t* text) { return text_width(my_w_string(text)); }
    int TextHeight(const char16_t* text) { return text_height(my_w_string(text)); }

    TBackgroundMode background_mode();
    void set_background_mode(TBackgroundMode mode);

    void set_clip_rect(int x1, int y1, int x2, int y2);
    void clear_clip_rect();

    // Surface fill: the pixels of the colour that connect to (x, y) across
    // their sides take the brush; nothing when (x, y) has another colour.
    void FloodFill(int x, int y, TColor surface_color);
    // The dotted frame of the rectangle x1..x2-1 by y1..y2-1, inverted.
    void DrawFocusRect(const TRect& r);

protected:
    // In the current font.
    virtual int text_width(const my_w_string& text) = 0;
    virtual int text_height(const my_w_string& text) = 0;
    // The coordinates arrive normalised (x1 < x2, y1 < y2) and non-empty.
    virtual void draw_line(TPoint from, TPoint to) = 0;
    virtual void draw_polyline(std::span<const TPoint> points);
    virtual void draw_rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void fill_rect(int x1, int y1, int x2, int y2) = 0;
    // opaque: the box in the brush colour goes first.
    virtual void draw_text(int x, int y, const my_w_string& text, bool opaque) = 0;
    virtual void clip_to(int x1, int y1, int x2, int y2) = 0;
    virtual void unclip() = 0;
    virtual void flood_fill(int x, int y, TColor surface_color) = 0;
    virtual void draw_focus_rect(int x1, int y1, int x2, int y2) = 0;

private:
    TPoint pen_pos_;
    TBackgroundMode mode_ = bmOpaque;
    // The brush the mode was last taken from.
    unsigned mode_brush_changes_ = 0;
};

// The pixels of a one-pixel line from one point to another, the end point
// left out.
std::vector<TPoint> line_pixels(TPoint from, TPoint to);
