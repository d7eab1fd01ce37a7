#pragma once
// The twin frame of the grinding and trim dialogs: four edits holding
// fractions, of which only side 1 copies its text to the others while "The
// same for all" is checked; sides 2 to 4 always change alone.
//
// OK checks sides 1 to 4 in order and stops at the first one that is not a
// fraction at least 0: its message in an error box, the focus on it, and
// the window stays open (close_allowed 0), also against the title bar's
// close button, until an OK passes or Cancel is pressed.

#include <QLineEdit>
#include <cstdint>

#include "dialogs/per_side_dialog.h"

class Tf_per_side_edits_dialog : public Tf_per_side_dialog {
    Q_OBJECT
public:
    void bbOkClick();
    void bbCancelClick();
    void eEdge1Change(int side);

    QLineEdit* eEdge1;
    QLineEdit* eEdge2;
    QLineEdit* eEdge3;
    QLineEdit* eEdge4;

    // 1: the window may close; 0: a failed OK keeps it open.
    std::uint8_t close_allowed = 1;

protected:
    explicit Tf_per_side_edits_dialog(QWidget* parent);

    void show_side_text(int side, const QString& text) override;
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    QLineEdit* edit(int side) const;
};
