#include "ui/wrapping_row_layout.h"

#include <QWidget>

#include <algorithm>

t_wrapping_row_layout::t_wrapping_row_layout(QWidget* parent)
    : QLayout(parent)
{
}

t_wrapping_row_layout::~t_wrapping_row_layout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void t_wrapping_row_layout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

int t_wrapping_row_layout::count() const
{
    return static_cast<int>(items_.size());
}

QLayoutItem* t_wrapping_row_layout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* t_wrapping_row_layout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations t_wrapping_row_layout::expandingDirections() const
{
    return {};
}

bool t_wrapping_row_layout::hasHeightForWidth() const
{
    return true;
}

int t_wrapping_row_layout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize t_wrapping_row_layout::minimumSize() const
{
    // As narrow as the widest control, so a narrow panel wraps the row
    // instead of being held wide by it.
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize t_wrapping_row_layout::sizeHint() const
{
    // One row, as wide as all the controls side by side.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    if (shown > 1)
        width += (shown - 1) * std::max(0, spacing());
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void t_wrapping_row_layout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int t_wrapping_row_layout::arrange(const QRect& rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const int gap = std::max(0, spacing());
    int x = area.x();
    int y = area.y();
    int row_height = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // A control that does not fit goes to the next row, unless it is the
        // first of its row: then it stays, cut by the edge, as it is wider
        // than the whole bar.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += row_height + gap;
            row_height = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + gap;
        row_height = std::max(row_height, hint.height());
    }
    return y + row_height - rect.y() + m.bottom();
}
