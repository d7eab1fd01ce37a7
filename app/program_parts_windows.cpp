#include "app/program_parts_windows.h"

#include "dialogs/extra_components_from_demand_window.h"
#include "dialogs/set_edge_band_dialog.h"
#include "dialogs/set_grinding_dialog.h"
#include "engine/cutting_engine.h"

bool t_program_parts_windows::edit_edge_bands(t_sides_dialog_values& values)
{
    return fSetEdgeBand && cutting_engine && fSetEdgeBand->edit(values, cutting_engine->edge_bands);
}

bool t_program_parts_windows::edit_grinding(t_sides_dialog_values& values)
{
    return fSetGrinding && fSetGrinding->edit(values);
}

bool t_program_parts_windows::edit_extra_components_of_parts(t_extra_components_of_parts_array& list,
                                                             const t_extra_components_array& catalogue)
{
    TfExtraComponentsFromDemand_window* window = fExtraComponentsFromDemand_window;
    if (!window)
        return false;
    window->fill_grid_from_list(list);
    window->fill_component_names(catalogue);
    if (window->ShowModal() != mrOk)
        return false;
    window->read_list_from_grid(list);
    return true;
}
