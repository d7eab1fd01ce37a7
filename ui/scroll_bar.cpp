/*
 * Maps a maximum, page size and large change onto QScrollBar's range and steps, and passes every
 * value change on to OnChange.
 */
#include "ui/scroll_bar.h"

#include <algorithm>

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setRange(0, max_);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TScrollBar::set_params(int position, int max, int page_size, int large_change)
{
    max_ = max;
    page_size_ = std::max(page_size, 0);
    large_change_ = large_change;
    // A page size of 0 stands for a thumb of one position.
    const int last = std::max(0, max - std::max(page_size_, 1) + 1);
    setRange(0, last);
    setPageStep(std::max(large_change, 1));
    setSingleStep(1);
    setValue(std::clamp(position, 0, last));
}
