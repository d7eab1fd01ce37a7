#include "products/chooser_parts_columns.h"

#include "storage/app_settings.h"

namespace {

// The demand grid's layout: what an editor shows until its boxes are
// changed.
t_chooser_parts_layout demand_grid_layout()
{
    const t_parts_columns& columns = app_settings.ui_settings.columns.parts;
    return {columns.index.visible != 0, &columns};
}

}  // namespace

t_chooser_parts_layout simple_editor_parts_layout()
{
    return demand_grid_layout();
}

t_chooser_parts_layout parameterized_editor_parts_layout()
{
    return demand_grid_layout();
}
