#pragma once
// The windows the parts grid opens, as the program has them: the edge-band
// and grinding dialogs, the demand-label window with the label printing and
// the window of the extra components of the parts. Start-up installs one with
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
    bool edit_extra_components_of_parts(t_extra_components_of_parts_array& list,
                                        const t_extra_components_array& catalogue) override;
};
