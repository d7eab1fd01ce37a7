#pragma once
// The grinding dialog of the parts grid: the grinding allowance of each
// side of one part (see Tf_per_side_edits_dialog for its rules).

#include "dialogs/per_side_edits_dialog.h"
#include "grids/parts_neighbour_windows.h"

class TfSetGrinding : public Tf_per_side_edits_dialog {
    Q_OBJECT
public:
    explicit TfSetGrinding(QWidget* parent = nullptr);

    // Fills, shows modally and, on OK, reads the sides and the box back.
    bool edit(t_sides_dialog_values& values);

protected:
    QString caption() const override;
    // At its designed place on the screen.
    void place() override;
};

extern TfSetGrinding* fSetGrinding;
