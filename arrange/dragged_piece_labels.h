#pragma once
// Pieces taken off a sheet by hand wait on the drag panel as labels, each
// carrying the piece it stands for, until they are dropped on a sheet.

#include <QLabel>
#include <memory>

#include "optim2d/layout_records_2d_int.h"

class t_dragged_piece_label : public QLabel {
public:
    t_dragged_piece_label(QWidget* panel, const t_piece_2d_int& piece);

    // The piece the label carries; the label owns it.
    std::unique_ptr<t_piece_2d_int> piece;
};

// When the drag panel is set visible (whether or not the page that holds it
// is showing): frees the piece of every label on it and
// destroys the labels. A hidden panel is left alone; null is ignored.
void destroy_dragged_piece_labels(QWidget* drag_panel);
