/*
 * Holds pictures at one fixed size: Add stretches a picture of another size to fit, without
 * keeping its proportions, and image and icon give empty results for an index out of range.
 */
#include "ui/image_list.h"

int TImageList::Add(const QPixmap& image)
{
    images_.push_back(image.size() == size_ ? image
                                            : image.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Count() - 1;
}

QPixmap TImageList::image(int index) const
{
    if (index < 0 || index >= Count())
        return QPixmap();
    return images_[static_cast<size_t>(index)];
}

QIcon TImageList::icon(int index) const
{
    const QPixmap picture = image(index);
    return picture.isNull() ? QIcon() : QIcon(picture);
}
