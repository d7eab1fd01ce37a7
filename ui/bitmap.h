#pragma once
// An offscreen picture to draw on: white when made or resized, drawn through
// its canvas, saved as BMP, JPEG or PNG by the file name's extension.

#include <QImage>
#include <QString>

#include "ui/painter_canvas.h"

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height) { set_size(width, height); }
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // A white picture of that size; what was drawn is gone.
    void set_size(int width, int height);

    TCanvas& Canvas() { return canvas_; }
    // The picture with everything drawn so far.
    const QImage& image();

    // By extension, as save_bitmap_by_extension says; false when nothing
    // was written.
    bool SaveToFile(const QString& file_name);

private:
    QImage image_;
    t_image_canvas canvas_{image_};
};
