#include "dialogs/accept_button.h"

#include <QApplication>
#include <QStyle>
#include <QToolButton>

#include "ui/ui_text.h"

void update_accept_button(QToolButton* button, int accept_state)
{
    QStyle* style = button->style() ? button->style() : QApplication::style();
    if (accept_state == accept_state_accepted) {
        button->setEnabled(true);
        button->setText(ui_text(ui_texts.undo_accept));
        button->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
        return;
    }
    button->setEnabled(accept_state == accept_state_can_accept);
    button->setText(ui_text(ui_texts.accept));
    button->setIcon(style->standardIcon(QStyle::SP_DialogApplyButton));
}
