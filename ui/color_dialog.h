#pragma once
// The colour dialog as the windows keep it: a member whose colour lives
// between showings, run through the dialog responder.

#include "ui/canvas.h"

class TColorDialog {
public:
    // The starting colour before, the chosen one after a confirmed dialog.
    TColor Color = clBlack;

    // Shows the dialog through the responder; false when cancelled, and
    // Color is then as it was.
    bool Execute();
};
