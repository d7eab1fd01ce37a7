/*
 * Runs the dialog on a copy, so a cancelled dialog leaves Font unchanged.
 */
#include "ui/font_dialog.h"

#include "ui/dialog_responder.h"

bool TFontDialog::Execute()
{
    QFont chosen = Font;
    if (!dialog_responder().font_dialog(chosen))
        return false;
    Font = chosen;
    return true;
}
