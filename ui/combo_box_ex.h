#pragma once
// A combo box whose items show a 16 by 16 picture of an image list beside
// their text.

#include <QComboBox>

class TImageList;

class TComboBoxEx : public QComboBox {
public:
    explicit TComboBoxEx(QWidget* parent = nullptr);

    // The image list the items' picture indices refer to; the combo box
    // does not own it.
    void setImages(const TImageList* images);
    const TImageList* Images() const { return images_; }

    // Adds an item with the picture at image_index (-1 for none) and
    // returns its index.
    int add_item(const QString& text, int image_index);
    int image_index(int item) const;

private:
    const TImageList* images_ = nullptr;
};
