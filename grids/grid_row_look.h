#pragma once
// The row-number column and the look of enabled and disabled rows, shared
// by every grid whose first column numbers its rows.

#include "ui/prof_grid.h"

// Writes row numbers into absolute column 0 from first_row to the last row:
// the first data row gets 1; a later first_row continues from the number of
// the row above it. A first_row among the header rows starts at the first
// data row.
void renumber_grid_index_column(TProfGrid& grid, int first_row);

// For a data row (others are ignored): every cell's font black when enabled,
// silver when not, hidden columns included; the flag becomes the row's data.
void set_grid_row_enabled_look(TProfGrid& grid, int row, bool enabled);
