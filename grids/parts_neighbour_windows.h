#pragma once
// The windows the parts commands and handlers open that belong to other
// subsystems: the demand-label window with the label printing, the window
// of the extra components attached to the parts, and the edge-band and
// grinding dialogs. Each is reached through this interface; the subsystem
// that builds the window plugs in its implementation with
// set_parts_neighbour_windows. Until then a stand-in answers as a user who
// closes every window with Cancel, so nothing changes.

#include <QString>

#include "core/job/extra_components_array.h"
#include "core/job/extra_components_of_parts_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "storage/adhesive_labels_settings.h"

// The four sides of a part in grid order: top, left, bottom, right.
struct t_four_sides {
    QString top, left, bottom, right;
};

// What the edge-band and grinding dialogs show and give back.
struct t_sides_dialog_values {
    QString length;  // the row's Length and Width texts, shown as labels
    QString width;
    t_four_sides sides;
    bool same_for_all = false;
};

class t_parts_neighbour_windows {
public:
    virtual ~t_parts_neighbour_windows() = default;

    // Shows the label settings modally; on OK reads them back and returns
    // true.
    virtual bool edit_demand_label_settings(t_adhesive_labels_settings& settings) = 0;
    // Asks for a printer (false when cancelled) and prints the labels of the
    // parts under the given title.
    virtual bool print_demand_labels(const t_parts_fractional_or_true_shape_array& parts,
                                     const t_adhesive_labels_settings& settings, const QString& title) = 0;
    // The extra components of the parts in a grid, the catalogue's names in
    // its chooser; on OK the list is replaced by the grid's rows.
    virtual bool edit_extra_components_of_parts(t_extra_components_of_parts_array& list,
                                                const t_extra_components_array& catalogue) = 0;
    // The edge-band dialog: its side choosers list the catalogue's bands.
    virtual bool edit_edge_bands(t_sides_dialog_values& values) = 0;
    virtual bool edit_grinding(t_sides_dialog_values& values) = 0;
};

// Every window closed with Cancel: the stand-in until a subsystem plugs in
// its windows, and a base for fakes that script only some of them.
class t_cancelling_parts_windows : public t_parts_neighbour_windows {
public:
    bool edit_demand_label_settings(t_adhesive_labels_settings&) override { return false; }
    bool print_demand_labels(const t_parts_fractional_or_true_shape_array&, const t_adhesive_labels_settings&,
                             const QString&) override
    {
        return false;
    }
    bool edit_extra_components_of_parts(t_extra_components_of_parts_array&, const t_extra_components_array&) override
    {
        return false;
    }
    bool edit_edge_bands(t_sides_dialog_values&) override { return false; }
    bool edit_grinding(t_sides_dialog_values&) override { return false; }
};

// The implementation in use; never null.
t_parts_neighbour_windows& parts_neighbour_windows();
// Null puts the stand-in back.
void set_parts_neighbour_windows(t_parts_neighbour_windows* windows);
