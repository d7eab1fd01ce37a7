#pragma once
// The trim dialog of the stock grid: the cut for defects of each margin of
// one sheet (see Tf_per_side_edits_dialog for its rules).

#include "dialogs/per_side_edits_dialog.h"
#include "grids/stock_commands_host.h"

class TfSetTrimEdge : public Tf_per_side_edits_dialog {
    Q_OBJECT
public:
    explicit TfSetTrimEdge(QWidget* parent = nullptr);

    // Fills, shows modally and, on OK, reads the trims and the box back.
    bool edit(t_trim_dialog_values& values);

protected:
    QString caption() const override;
    // Centred on the screen.
    void place() override;
};

extern TfSetTrimEdge* fSetTrimEdge;
