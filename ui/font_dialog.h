#pragma once
// The font dialog as the windows keep it: a member whose font lives between
// showings, run through the dialog responder.

#include <QFont>

class TFontDialog {
public:
    // The starting font before, the chosen one after a confirmed dialog.
    QFont Font;

    // Shows the dialog through the responder; false when cancelled, and
    // Font is then as it was.
    bool Execute();
};
