#pragma once
// The column structure of the parts and stock grids and of the grids laid
// out like them (statistics of utilized parts and stock, product parts):
// the one-time set-up, the two header rows with their merged group cells,
// the optional columns and the transfer of a column set's layout.
//
// Every column is found by the position of its entry in the set (hidden
// columns counted). Column 0 holds the row number and the enabled box
// together (entries index and use_it).

#include "ui/prof_grid.h"
#include "storage/column_sets.h"

// Once, when the window is made: the column count (placed entries less one,
// as index and use_it share column 0), two header rows, the text columns,
// the check-box columns of the enabled box (checked in new rows, centred
// vertically, a checked box in header row 1) and of the rotation (checked
// in new rows, an unchecked box in header row 1), which columns sort, and
// the minimum widths (20 for column 0, 50 for the others).
void setup_parts_grid_columns(TProfGrid& grid, const t_parts_columns& column_table);
// The same for stock: no rotation column; the enabled boxes aligned left.
void setup_stock_grid_columns(TProfGrid& grid, const t_stock_columns& column_table);

// Rebuild the two header rows: every header cell split and every column
// shown; the single columns merged down both rows; the edge-band and
// grinding groups (stock: the trims) merged across row 0; then the
// visibility; one fixed column when show_index is set, else none. Captions
// and hints in the header cells stay.
void setup_parts_grid_header(TProfGrid& grid, bool show_index, const t_parts_columns& column_table);
void setup_stock_grid_header(TProfGrid& grid, bool show_index, const t_stock_columns& column_table);

// Column 0 by show_index, the optional columns by their entries' visible
// flags; the other columns stay as they are.
void set_parts_columns_visibility(TProfGrid& grid, bool show_index, const t_parts_columns& column_table);
void set_stock_columns_visibility(TProfGrid& grid, bool show_index, const t_stock_columns& column_table);

// Visibility and width of every column of the set; a width that is not
// positive gives 70.
void apply_parts_column_layout(TProfGrid& grid, const t_parts_columns& column_table);
void apply_stock_column_layout(TProfGrid& grid, const t_stock_columns& column_table);
