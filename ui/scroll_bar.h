#pragma once
// A scroll bar with the figures the windows set: a maximum, a page size
// (the thumb's share of the range), a large change (a click beside the
// thumb) and a position from 0 to maximum - page size + 1. OnChange follows
// every change of the position, the user's or the program's; detach it
// (t_detached_event) while the program sets the figures.

#include <QScrollBar>
#include <functional>

class TScrollBar : public QScrollBar {
public:
    explicit TScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Max() const { return max_; }
    int PageSize() const { return page_size_; }
    int LargeChange() const { return large_change_; }
    int Position() const { return value(); }
    // The highest position the thumb reaches.
    int last_position() const { return maximum(); }

    // All four at once; the position is kept within the reachable range.
    void set_params(int position, int max, int page_size, int large_change);
    void set_position(int position) { setValue(position); }

    std::function<void()> OnChange;

private:
    int max_ = 100;
    int page_size_ = 0;
    int large_change_ = 1;
};
