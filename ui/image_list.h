#pragma once
// A list of pictures of one size that menus, tool bars and combo boxes
// name by index.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <vector>

class TImageList {
public:
    TImageList(int width = 16, int height = 16) : size_(width, height) {}

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    int Count() const { return static_cast<int>(images_.size()); }

    // Adds a picture, scaled to the list's size when it differs, and
    // returns its index.
    int Add(const QPixmap& image);
    void Clear() { images_.clear(); }
    // The picture at index; an empty picture for an index out of range.
    QPixmap image(int index) const;
    QIcon icon(int index) const;

private:
    QSize size_;
    std::vector<QPixmap> images_;
};
