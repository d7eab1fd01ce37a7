#pragma once
// Pieces taken off a sheet by hand wait on the drag panel as labels, each
// carrying the only copy of the piece it stands for, until they are
// dropped on a sheet.

#include <QLabel>
#include <functional>
#include <memory>

#include "core/results/solution_fractional_2d.h"

class t_dragged_piece_label : public QLabel {
public:
    t_dragged_piece_label(QWidget* panel, const t_piece_fractional_2d& piece);

    // The piece the label carries; the label owns it.
    std::unique_ptr<t_piece_fractional_2d> piece;

    // The label's mouse handlers: the button, the buttons held, and the
    // pointer in the label. While a button is held the label keeps getting
    // the moves and the release wherever the pointer goes.
    std::function<void(t_dragged_piece_label&, Qt::MouseButton, int x, int y)> on_mouse_down;
    std::function<void(t_dragged_piece_label&, Qt::MouseButtons, int x, int y)> on_mouse_move;
    std::function<void(t_dragged_piece_label&, Qt::MouseButton, int x, int y)> on_mouse_up;

    // Set while the piece is carried over the drawing: the label then shows
    // nothing but stays in place, so that it keeps the pointer's moves and
    // release until the button goes up.
    void set_carried(bool carried);
    bool carried() const { return carried_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool carried_ = false;
};

// When the drag panel is set visible (whether or not the page that holds it
// is showing): frees the piece of every label on it and
// destroys the labels. A hidden panel is left alone; null is ignored.
void destroy_dragged_piece_labels(QWidget* drag_panel);
