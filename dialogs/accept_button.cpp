/*
 * Sets the results toolbar's Accept button from an accept state: whether it is enabled, an Accept
 * or Undo caption and tooltip, and a matching standard icon.
 */
#include "dialogs/accept_button.h"

#include <QApplication>
#include <QStyle>
#include <QToolButton>

#include "ui/ui_text.h"

void update_accept_button(QToolButton* button, int accept_state)
{
    if (accept_state != accept_state_no_results && accept_state != accept_state_can_accept &&
        accept_state != accept_state_accepted)
        return;
    // A button without its own style takes the icon from the application's style.
    QStyle* style = button->style() ? button->style() : QApplication::style();
    const bool accepted = accept_state == accept_state_accepted;
    const QString caption = ui_text(accepted ? ui_texts.undo_accept : ui_texts.accept);
    button->setEnabled(accept_state != accept_state_no_results);
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(style->standardIcon(accepted ? QStyle::SP_ArrowBack : QStyle::SP_DialogApplyButton));
}
