#include "app/program_parts_windows.h"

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
