#include "ui/panel.h"

#include <QChildEvent>

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

bool TPanel::set_size(int width, int height)
{
    if (OnCanResize && !OnCanResize(width, height))
        return false;
    resize(width, height);
    return true;
}

TSplitter::TSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setChildrenCollapsible(false);
}

void TSplitter::setMinSize(int size)
{
    min_size_ = size;
    for (int i = 0; i < count(); ++i)
        apply_min_size(widget(i));
}

void TSplitter::apply_min_size(QWidget* pane)
{
    if (orientation() == Qt::Horizontal)
        pane->setMinimumWidth(min_size_);
    else
        pane->setMinimumHeight(min_size_);
}

void TSplitter::childEvent(QChildEvent* event)
{
    QSplitter::childEvent(event);
    // A pane is complete only once it is polished; the bars between the panes
    // are not panes.
    if (event->polished() && event->child()->isWidgetType()) {
        auto* pane = static_cast<QWidget*>(event->child());
        // indexOf finds a bar too, under the index of the pane after it.
        const int index = indexOf(pane);
        if (index >= 0 && widget(index) == pane)
            apply_min_size(pane);
    }
}
