#pragma once
// The canvas over a QPainter: a bitmap (t_image_canvas), a widget's paint
// event (t_qpainter_canvas) or a printer (TPrinter). Drawing is not
// antialiased, so every pixel follows the canvas's rules exactly:
// - one-pixel pens are drawn pixel by pixel (QPainter's own lines may paint
//   their end point), with the dash patterns 18-6 (dash), 3-3 (dot), 9-6-3-6
//   (dash dot) and 9-3-3-3-3-3 (dash dot dot) starting afresh on each line;
// - text goes in at the top of its box, not at its base line, and turned
//   texts are drawn in a turned coordinate system around their anchor, box
//   included;
// - the opaque box and the background mode are the canvas's, not
//   QPainter's (whose background mode stays transparent, so hatch brushes
//   leave their gaps alone);
// - flood fill and the inverted focus frame read the pixels, so they work
//   on bitmaps and image controls and do nothing on a printer.
// A subclass supplies the painter and may end it between drawings; the
// clip rectangle is applied again to a painter begun anew.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "ui/canvas.h"
#include "ui/qt_colors.h"

// The Qt font of a canvas font, turn left out.
QFont to_qfont(const TCanvasFont& font);

class TPainterCanvas : public TCanvas {
public:
    // The picture scaled into the rectangle (x2 and y2 exclusive), inside
    // the clip.
    void StretchDraw(const TRect& target, const QImage& picture);

protected:
    int text_width(const my_w_string& text) override;
    int text_height(const my_w_string& text) override;
    // An active painter on the device; may begin it.
    virtual QPainter& painter() = 0;
    // For subclasses that begin a painter: drawing hints and the clip.
    void prepare_painter(QPainter& painter) const;

    void draw_line(TPoint from, TPoint to) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void fill_rect(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, const my_w_string& text, bool opaque) override;
    void clip_to(int x1, int y1, int x2, int y2) override;
    void unclip() override;
    void flood_fill(int x, int y, TColor surface_color) override;
    void draw_focus_rect(int x1, int y1, int x2, int y2) override;

private:
    void draw_thin_line(QPainter& p, TPoint from, TPoint to, int& pattern_position);
    // The picture behind the painter, when it is one.
    QImage* image_of(QPainter& p) const;

    std::optional<QRect> clip_;
};

// A canvas on a painter that someone else began, such as a paint event's.
class t_qpainter_canvas : public TPainterCanvas {
public:
    // The painter must be active and outlive the canvas.
    explicit t_qpainter_canvas(QPainter& painter);

protected:
    QPainter& painter() override { return painter_; }

private:
    QPainter& painter_;
};

// A canvas that draws on a picture. The painter begins with the first
// drawing and ends with end() or the canvas; the picture is complete once
// the painter has ended.
class t_image_canvas : public TPainterCanvas {
public:
    explicit t_image_canvas(QImage& image) : image_(image) {}
    ~t_image_canvas() override { end(); }
    t_image_canvas(const t_image_canvas&) = delete;
    t_image_canvas& operator=(const t_image_canvas&) = delete;

    void end();

protected:
    QPainter& painter() override;

private:
    QImage& image_;
    std::unique_ptr<QPainter> painter_;
};
