#include "ui/image_control.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::set_picture(const QImage& picture)
{
    canvas_.end();
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    resize(picture_.size());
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
    painter.drawImage(0, 0, picture_);
}
