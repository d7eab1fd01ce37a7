/*
 * Lays out controls inside a parent. One t_align_host, a child object of the parent found by its
 * object name, holds the top-aligned controls in order and the one filling control. It watches the
 * parent and each aligned control through event filters, so a resize, layout request, show, hide
 * or reparenting triggers realign. set_align takes a control out of its old parent's host,
 * reparents it and adds it to the new one.
 */
#include "ui/align.h"

#include <QEvent>
#include <algorithm>
#include <QWidget>

#include "ui/panel.h"

t_align_host::t_align_host(QWidget* host) : QObject(host), host_(host)
{
    setObjectName("t_align_host");
    host->installEventFilter(this);
}

t_align_host* t_align_host::find(QWidget* host)
{
    // Direct children only, so a host belonging to a nested widget is never taken for this one.
    return host ? host->findChild<t_align_host*>("t_align_host", Qt::FindDirectChildrenOnly) : nullptr;
}

t_align_host* t_align_host::of(QWidget* host)
{
    t_align_host* found = find(host);
    return found ? found : new t_align_host(host);
}

void t_align_host::add(QWidget* control, TAlign align)
{
    // Removing first means a control is never listed twice, and aligning it again moves it to the
    // end of the top stack.
    remove(control);
    if (align == TAlign::alTop)
        top_.push_back(control);
    else if (align == TAlign::alClient)
        client_ = control;
    control->installEventFilter(this);
    realign();
}

void t_align_host::remove(QWidget* control)
{
    top_.removeAll(control);
    if (client_ == control)
        client_ = nullptr;
    control->removeEventFilter(this);
}

void t_align_host::realign()
{
    // Moving and resizing controls raises events that come back to eventFilter; the flag stops
    // that nested layout.
    if (aligning_)
        return;
    aligning_ = true;
    const int width = host_->width();
    int y = 0;
    for (const QPointer<QWidget>& control : top_) {
        if (!control || control->isHidden())
            continue;
        const int height = control->sizeHint().height();
        control->setGeometry(0, y, width, height);
        y += height;
    }
    if (client_ && !client_->isHidden()) {
        // Example: a 300-high parent with top controls 20 and 30 high puts the filler at y 50, 250
        // high; a 40-high parent gives it height 0.
        const int height = std::max(0, host_->height() - y);
        bool allowed = true;
        if (auto* panel = dynamic_cast<TPanel*>(client_.data()))
            allowed = panel->set_size(width, height);
        else
            client_->resize(width, height);
        client_->move(0, y);
        (void)allowed;
    }
    aligning_ = false;
}

bool t_align_host::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_) {
        // A control whose size hint changed (a menu bar taller in another
        // script, say) asks its parent for a new layout.
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            realign();
    } else if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        realign();
    } else if (event->type() == QEvent::ParentChange) {
        auto* control = static_cast<QWidget*>(watched);
        // A control reparented by other code drops out of this host.
        if (control->parentWidget() != host_)
            remove(control);
    }
    return QObject::eventFilter(watched, event);
}

void set_align(QWidget* control, QWidget* parent, TAlign align)
{
    t_align_host* old_host = t_align_host::find(control->parentWidget());
    if (old_host)
        old_host->remove(control);
    if (control->parentWidget() != parent) {
        // A control made without a parent counts as hidden until shown;
        // only an explicit hide travels with it.
        const bool hidden = control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(parent);
        control->setVisible(!hidden);
    }
    if (align != TAlign::alNone)
        t_align_host::of(parent)->add(control, align);
    // The parent it left closes the gap.
    if (old_host && old_host != t_align_host::find(parent))
        old_host->realign();
}

void realign(QWidget* parent)
{
    if (t_align_host* host = t_align_host::find(parent))
        host->realign();
}
