/*
 * Builds a white RGB32 image of the requested size with the picture smooth-scaled into it, and
 * hands that image to a grid cell as its left-aligned picture.
 */
#include "ui/cell_thumbnail.h"

#include <QPainter>

QImage stretched_picture(const QImage& picture, int width, int height)
{
    if (picture.isNull() || width < 1 || height < 1)
        return QImage();
    QImage result(width, height, QImage::Format_RGB32);
    // The pixels of a new QImage start undefined, so this fill is what makes the uncovered last
    // column and row white; e.g. width 10 draws over columns 0 to 8 only.
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(0, 0, width - 1, height - 1), picture);
    return result;
}

void set_cell_picture_stretched(TProfGrid& grid, int col, int row, const QImage& picture, int width, int height)
{
    grid.set_picture(col, row, stretched_picture(picture, width, height));
    grid.set_picture_alignment(col, row, taLeftJustify);
}
