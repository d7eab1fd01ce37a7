#include "grids/grain_images.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Lines across the picture: horizontal for grain along the length, vertical
// for grain along the width, none for no direction.
QPixmap grain_picture(int grain)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x80, 0x50, 0x20));
    for (int i = 2; i < 16; i += 4) {
        if (grain == 1)
            painter.drawLine(1, i, 14, i);
        else if (grain == 2)
            painter.drawLine(i, 1, i, 14);
    }
    if (grain == 0)
        painter.drawRect(1, 1, 13, 13);
    return picture;
}

}  // namespace

TImageList& grain_image_list()
{
    static TImageList list = [] {
        TImageList images(16, 16);
        for (int grain = 0; grain < 3; ++grain)
            images.Add(grain_picture(grain));
        return images;
    }();
    return list;
}
