/*
 * Grinding variant of the fraction-edit dialog: maps a part's top, left, bottom and right
 * allowances to sides 0 to 3 for edit_sides and back on OK, and supplies its caption and
 * placement.
 */
#include "dialogs/set_grinding_dialog.h"

#include <QScreen>

#include "ui/ui_text.h"

TfSetGrinding* fSetGrinding = nullptr;

TfSetGrinding::TfSetGrinding(QWidget* parent) : Tf_per_side_edits_dialog(parent)
{
    setObjectName("fSetGrinding");
    apply_ui_texts();
}

bool TfSetGrinding::edit(t_sides_dialog_values& values)
{
    t_four_sides& s = values.sides;
    t_side_texts sides{s.top, s.left, s.bottom, s.right};
    if (!edit_sides(values.length, values.width, sides, values.same_for_all))
        return false;
    s = {sides[0], sides[1], sides[2], sides[3]};
    return true;
}

QString TfSetGrinding::caption() const
{
    return ui_text(ui_texts.grinding);
}

void TfSetGrinding::place()
{
    const QPoint designed(300, 200);
    const QScreen* display = screen();
    // The designed point is offset from the screen's available area, which leaves out reserved
    // edges; with no screen it is used as an absolute position.
    move(display ? display->availableGeometry().topLeft() + designed : designed);
}
