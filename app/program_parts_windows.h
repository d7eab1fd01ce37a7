#pragma once
// The windows the parts grid opens, as the program has them: the edge-band
// and grinding dialogs and the extra components of the parts; the
// demand-label windows still answer as a user who closes them with Cancel. Start-up installs one with
// set_parts_neighbour_windows once the dialogs exist; a dialog that is not
// there answers Cancel too.

#include "grids/parts_neighbour_windows.h"

class t_program_parts_windows : public t_cancelling_parts_windows {
public:
    // The edge-band dialog lists the engine's edge-band catalogue.
    bool edit_edge_bands(t_sides_dialog_values& values) override;
    bool edit_grinding(t_sides_dialog_values& values) override;
    bool edit_extra_components_of_parts(t_extra_components_of_parts_array& list,
                                        const t_extra_components_array& catalogue) override;
};
