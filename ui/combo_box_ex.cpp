/*
 * Stores each item's image index in item data under its own role, so the icons can be rebuilt from
 * those indices whenever the image list is replaced.
 */
#include "ui/combo_box_ex.h"

#include "ui/image_list.h"

namespace {
// Qt::UserRole is left to the user data that Qt's own addItem stores.
constexpr int image_index_role = Qt::UserRole + 1;
}

TComboBoxEx::TComboBoxEx(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(16, 16));
}

void TComboBoxEx::setImages(const TImageList* images)
{
    images_ = images;
    for (int i = 0; i < count(); ++i)
        setItemIcon(i, images_ ? images_->icon(image_index(i)) : QIcon());
}

int TComboBoxEx::add_item(const QString& text, int image_index)
{
    addItem(images_ ? images_->icon(image_index) : QIcon(), text);
    const int at = count() - 1;
    setItemData(at, image_index, image_index_role);
    return at;
}

int TComboBoxEx::image_index(int item) const
{
    const QVariant index = itemData(item, image_index_role);
    // Items added other than through add_item carry no such data and report -1.
    return index.isValid() ? index.toInt() : -1;
}
