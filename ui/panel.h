#pragma once
// A panel that asks its can-resize rule before it takes a new size, and a
// splitter whose panes never shrink below its minimum size.
//
// The rule sees the size asked for and may change it; returning false
// refuses the change. Sizes set through set_size, setWidth and setHeight
// ask it; a window that lays its panels out by hand calls them from its
// resize handler.

#include <QFrame>
#include <QSplitter>
#include <functional>

class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent = nullptr);

    std::function<bool(int& new_width, int& new_height)> OnCanResize;

    // Asks the rule, then applies the size it allowed; false when refused.
    bool set_size(int width, int height);
    bool setWidth(int width) { return set_size(width, height()); }
    bool setHeight(int height) { return set_size(width(), height); }
};

class TSplitter : public QSplitter {
public:
    explicit TSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    int MinSize() const { return min_size_; }
    // Applies to the panes present and to those added later.
    void setMinSize(int size);
    // The thickness of the bar between the panes.
    int bar_size() const { return handleWidth(); }

protected:
    void childEvent(QChildEvent* event) override;

private:
    void apply_min_size(QWidget* pane);

    int min_size_ = 30;
};
