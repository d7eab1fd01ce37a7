/*
 * Shows a picture that the canvas paints into directly. The canvas opens its painter on picture_
 * at the first drawing, and every path that reads, replaces or paints the picture ends that
 * painter first, so its drawing is finished and picture_ is never replaced under an open painter.
 */
#include "ui/image_control.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::set_picture(const QImage& picture)
{
    // Ended before the assignment, because the canvas painter is open on picture_ itself.
    canvas_.end();
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    if (!proportional_)
        resize(picture_.size());
    update();
}

void TImage::setProportional(bool on)
{
    proportional_ = on;
    update();
}

const QImage& TImage::picture()
{
    canvas_.end();
    return picture_;
}

TCanvas& TImage::Canvas()
{
    return canvas_;
}

QPainter& TImage::overlay_canvas::painter()
{
    // Every drawing goes through here, so the control repaints after it.
    owner_.update();
    return t_image_canvas::painter();
}

void TImage::paintEvent(QPaintEvent*)
{
    canvas_.end();
    QPainter painter(this);
    const QSize own = picture_.size();
    if (!proportional_ || (own.width() <= width() && own.height() <= height())) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // With the aspect kept, a 400 x 200 picture in a 100 x 100 control is drawn at 100 x 50.
    painter.drawImage(QRect(QPoint(0, 0), own.scaled(size(), Qt::KeepAspectRatio)), picture_);
}
