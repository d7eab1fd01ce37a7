#include "arrange/dragged_piece_labels.h"

t_dragged_piece_label::t_dragged_piece_label(QWidget* panel, const t_piece_2d_int& carried)
    : QLabel(panel), piece(std::make_unique<t_piece_2d_int>(carried))
{
}

void destroy_dragged_piece_labels(QWidget* drag_panel)
{
    if (!drag_panel || drag_panel->isHidden())
        return;
    const auto labels = drag_panel->findChildren<t_dragged_piece_label*>(Qt::FindDirectChildrenOnly);
    for (t_dragged_piece_label* label : labels) {
        label->piece.reset();
        delete label;
    }
}
