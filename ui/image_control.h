#pragma once
// The image control of a window: it shows a picture, its own copy of the
// bitmap it was given, and repaints when given another. Its canvas draws
// straight onto the shown picture (marks over a drawn sheet) and those
// marks stay until the next picture comes.

#include <QImage>
#include <QWidget>

#include "ui/painter_canvas.h"

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent = nullptr);

    // A copy of the picture, shown from now on; the control takes its size
    // unless it shows pictures proportionally.
    void set_picture(const QImage& picture);
    // Proportional: a picture larger than the control is shown scaled down
    // to fit it, keeping its proportions; the picture itself keeps its size.
    bool Proportional() const { return proportional_; }
    void setProportional(bool on);
    // The shown picture with the marks drawn on it.
    const QImage& picture();
    TCanvas& Canvas();

    QSize sizeHint() const override { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Repaints the control after each drawing.
    class overlay_canvas : public t_image_canvas {
    public:
        overlay_canvas(TImage& owner, QImage& image) : t_image_canvas(image), owner_(owner) {}

    protected:
        QPainter& painter() override;

    private:
        TImage& owner_;
    };

    QImage picture_;
    bool proportional_ = false;
    overlay_canvas canvas_{*this, picture_};
};
