#include "grids/parts_neighbour_windows.h"

namespace {

class t_cancelling_windows : public t_parts_neighbour_windows {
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

t_cancelling_windows stand_in;
t_parts_neighbour_windows* current = &stand_in;

}  // namespace

t_parts_neighbour_windows& parts_neighbour_windows()
{
    return *current;
}

void set_parts_neighbour_windows(t_parts_neighbour_windows* windows)
{
    current = windows ? windows : &stand_in;
}
