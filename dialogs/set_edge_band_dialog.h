#pragma once
// The edge-band dialog of the parts grid: the band of each side of one part,
// chosen in four swatch combo boxes. Every side copies its band to the
// others while "The same for all" is checked; nothing is checked on OK, so
// an empty side clears that side's band and a name the catalogue lacks
// goes back to the grid as typed.

#include "core/job/edge_bands_fractional_array.h"
#include "dialogs/per_side_dialog.h"
#include "grids/parts_neighbour_windows.h"
#include "ui/combo_box_ex.h"
#include "ui/image_list.h"

class TfSetEdgeBand : public Tf_per_side_dialog {
    Q_OBJECT
public:
    explicit TfSetEdgeBand(QWidget* parent = nullptr);

    // The four combo boxes list the catalogue's bands with their swatches
    // after an empty item.
    void fill_swatches(const t_edge_bands_fractional_array& catalogue);
    // The caller's whole use: swatches, fill, modal showing, read back on OK.
    bool edit(t_sides_dialog_values& values, const t_edge_bands_fractional_array& catalogue);

    void cbCant1Change(int side);

    TComboBoxEx* cbCant1;
    TComboBoxEx* cbCant2;
    TComboBoxEx* cbCant3;
    TComboBoxEx* cbCant4;

protected:
    QString caption() const override;
    void show_side_text(int side, const QString& text) override;
    // Centred on the main window.
    void place() override;

private:
    TComboBoxEx* combo(int side) const;

    TImageList il_swatches;
};

extern TfSetEdgeBand* fSetEdgeBand;
