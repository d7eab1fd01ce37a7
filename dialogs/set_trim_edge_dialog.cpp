/*
 * Trim variant of the fraction-edit dialog: maps a sheet's top, left, bottom and right trims to
 * sides 0 to 3 for edit_sides and back on OK, and centres the window on its screen.
 */
#include "dialogs/set_trim_edge_dialog.h"

#include <QScreen>

#include "ui/ui_text.h"

TfSetTrimEdge* fSetTrimEdge = nullptr;

TfSetTrimEdge::TfSetTrimEdge(QWidget* parent) : Tf_per_side_edits_dialog(parent)
{
    setObjectName("fSetTrimEdge");
    apply_ui_texts();
}

bool TfSetTrimEdge::edit(t_trim_dialog_values& values)
{
    // This top, left, bottom, right order is the side order 0 to 3 that the rectangle and the
    // grid's columns share.
    t_side_texts sides{values.top, values.left, values.bottom, values.right};
    if (!edit_sides(values.length, values.width, sides, values.same_for_all))
        return false;
    values.top = sides[0];
    values.left = sides[1];
    values.bottom = sides[2];
    values.right = sides[3];
    return true;
}

QString TfSetTrimEdge::caption() const
{
    return ui_text(ui_texts.set_defect_cut_size);
}

void TfSetTrimEdge::place()
{
    // With no screen the window keeps its position.
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}
