/*
 * Keeps a white RGB32 image with a canvas drawing on it; the canvas is ended before the image is
 * replaced or read.
 */
#include "ui/bitmap.h"

#include "ui/save_bitmap.h"

void TBitmap::set_size(int width, int height)
{
    canvas_.end();
    image_ = QImage(width > 0 ? width : 0, height > 0 ? height : 0, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

const QImage& TBitmap::image()
{
    canvas_.end();
    return image_;
}

bool TBitmap::SaveToFile(const QString& file_name)
{
    return save_bitmap_by_extension(image(), file_name);
}
