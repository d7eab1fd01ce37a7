/*
 * Runs the dialog on a copy, so a cancelled dialog leaves Color unchanged.
 */
#include "ui/color_dialog.h"

#include "ui/dialog_responder.h"

bool TColorDialog::Execute()
{
    int chosen = Color;
    if (!dialog_responder().color_dialog(chosen))
        return false;
    Color = chosen;
    return true;
}
