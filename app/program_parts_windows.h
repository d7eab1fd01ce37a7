#pragma once
// The windows the parts grid opens, as the program has them: the edge-band
// and grinding dialogs and the demand-label window with the label printing;
// the extra-components window still answers as a user who closes it with
// Cancel. Start-up installs one with
// set_parts_neighbour_windows once the dialogs exist; a dialog that is not
// there answers Cancel too.

#include "grids/parts_neighbour_windows.h"

class t_program_parts_windows : public t_cancelling_parts_windows {
public:
    // The edge-band dialog lists the engine's edge-band catalogue.
    bool edit_edge_bands(t_sides_dialog_values& values) override;
    bool edit_grinding(t_sides_dialog_values& values) override;
    bool edit_demand_label_settings(t_adhesive_labels_settings& settings) override;
    // Through the main window's labels printer, which keeps its choice.
    bool print_demand_labels(const t_parts_fractional_or_true_shape_array& parts,
                             const t_adhesive_labels_settings& settings, const QString& title) override;
};
