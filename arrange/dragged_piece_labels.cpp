/*
 * Each label gets its own copy of a piece and draws nothing while carried. Mouse presses, moves
 * and releases are passed on, in integer label coordinates, to whichever handlers are set.
 * destroy_dragged_piece_labels frees every label on a drag panel at once.
 */
#include "arrange/dragged_piece_labels.h"

#include <QMouseEvent>

// The piece is copied into storage the label owns, so the caller's piece may go away afterwards.
t_dragged_piece_label::t_dragged_piece_label(QWidget* panel, const t_piece_fractional_2d& carried)
    : QLabel(panel), piece(std::make_unique<t_piece_fractional_2d>(carried))
{
}

void t_dragged_piece_label::set_carried(bool carried)
{
    carried_ = carried;
    update();
}

void t_dragged_piece_label::paintEvent(QPaintEvent* event)
{
    // Skipping the paint leaves the label blank while it keeps its place and its mouse grab.
    if (!carried_)
        QLabel::paintEvent(event);
}

// Handlers never delete the label under its own event: they let it go later.
void t_dragged_piece_label::mousePressEvent(QMouseEvent* event)
{
    // The press point is rounded to whole pixels in the label's own coordinates.
    const QPoint p = event->position().toPoint();
    if (on_mouse_down)
        on_mouse_down(*this, event->button(), p.x(), p.y());
}

void t_dragged_piece_label::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (on_mouse_move)
        on_mouse_move(*this, event->buttons(), p.x(), p.y());
}

void t_dragged_piece_label::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (on_mouse_up)
        on_mouse_up(*this, event->button(), p.x(), p.y());
}

void destroy_dragged_piece_labels(QWidget* drag_panel)
{
    if (!drag_panel || drag_panel->isHidden())
        return;
    // Only direct children of the dragged-piece label type are taken; other widgets on the panel
    // stay.
    const auto labels = drag_panel->findChildren<t_dragged_piece_label*>(Qt::FindDirectChildrenOnly);
    for (t_dragged_piece_label* label : labels) {
        label->piece.reset();
        delete label;
    }
}
