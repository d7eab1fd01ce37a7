#pragma once
// The column table of the simple products editor's parts grid: the demand
// grid's table as the saved settings left it at start-up, after which only
// that editor's column boxes change its visibility flags, so the demand
// grid keeps its own columns.

#include "storage/column_sets.h"

extern t_parts_columns product_parts_grid_columns;

// Called once at start-up, after the saved settings are applied.
void copy_product_parts_grid_columns(const t_parts_columns& demand_columns);
