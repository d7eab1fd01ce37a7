#pragma once
// The header captions and hints of the parts and stock grids in the current
// language, written into the header cells of their entries' columns. The
// main window's language routine calls them (with the 1D results grid's).

#include "platform/ui/prof_grid.h"
#include "storage/column_sets.h"

void set_parts_grid_headers(TProfGrid& grid, const t_parts_columns& column_table);
void set_stock_grid_headers(TProfGrid& grid, const t_stock_columns& column_table);
