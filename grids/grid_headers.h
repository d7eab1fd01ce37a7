#pragma once
// The header captions and hints of the parts and stock grids in the current
// language, written into the header cells of their entries' columns. The
// main window's language routine calls them (with the 1D results grid's).
//
// The utilized-parts and utilized-stock statistics grids are laid out like
// the data grids and take the same captions, with the differences the
// statistics pages word for themselves: the edge-band group is named
// without "(Name)" and carries a hint on the 2D grid only, and the texture
// column has no hint. Their stock headers are the data grid's own.

#include "ui/prof_grid.h"
#include "storage/column_sets.h"

void set_parts_grid_headers(TProfGrid& grid, const t_parts_columns& column_table);
void set_stock_grid_headers(TProfGrid& grid, const t_stock_columns& column_table);

// with_edge_band_hint: the 2D grid's edge-band group tells where the bands go.
void set_utilized_parts_grid_headers(TProfGrid& grid, const t_parts_columns& column_table, bool with_edge_band_hint);
