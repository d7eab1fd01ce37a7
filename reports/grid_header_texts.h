#pragma once
// The header texts of the parts and stock grids and of the statistics
// grids of utilized parts and stock, in the current language. Every text
// goes into the column (absolute, hidden columns counted) that the column
// set places its field in; the edge-band, grinding and trim groups name the
// group in row 0 over their top column and the sides in row 1. Columns the
// set does not place, and columns beyond the grid, get nothing.

class TProfGrid;
class t_parts_columns;
class t_stock_columns;

// with_edge_band_hint: the edge-band group carries its hint (the data page
// and the 2D statistics; the 1D statistics show none).
void write_parts_grid_header_texts(TProfGrid& grid, const t_parts_columns& columns, bool with_edge_band_hint);
void write_stock_grid_header_texts(TProfGrid& grid, const t_stock_columns& columns);
