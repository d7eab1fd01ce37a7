#pragma once
// The canvas over a QPainter: a picture (t_image_canvas), a widget's paint
// event or a printer. Drawing is not antialiased, so every pixel follows the
// canvas's rules exactly. One-pixel pens are drawn pixel by pixel, with the
// dash patterns 18-6 (dash), 3-3 (dot), 9-6-3-6 (dash dot) and 9-3-3-3-3-3
// (dash dot dot) starting afresh on each line.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "platform/ui/canvas.h"

class TPainterCanvas : public TCanvas {
public:
    // The painter must be active and outlive the canvas.
    explicit TPainterCanvas(QPainter& painter);

    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void clear_clip_rect() override;

    QPainter& painter() { return painter_; }

protected:
    void draw_line(QPoint from, QPoint to) override;
    void draw_rectangle(int x1, int y1, int x2, int y2) override;
    void fill_rect(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int y, const QString& text) override;
    void clip_to(int x1, int y1, int x2, int y2) override;

private:
    QFont qfont() const;
    void draw_thin_line(QPoint from, QPoint to, int& pattern_position);

    QPainter& painter_;
};

// A canvas that draws on a picture; the picture is complete once the canvas
// is gone.
class t_image_canvas : public TPainterCanvas {
public:
    explicit t_image_canvas(QImage& image);

private:
    std::unique_ptr<QPainter> owned_painter_;

    t_image_canvas(QImage& image, std::unique_ptr<QPainter> painter);
};

// The pixels of a one-pixel line from one point to another, the end point
// left out.
std::vector<QPoint> line_pixels(QPoint from, QPoint to);
