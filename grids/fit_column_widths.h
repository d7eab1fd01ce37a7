#pragma once

class TProfGrid;

// Gives every placed column entry of the parts, stock, 1D results and
// statistics sets, of the utilization by size and of the bars catalogue in
// app_settings the width of its heading (the short forms of the side
// columns): the text's width in the grid's font, plus the cell margins,
// plus 1. The Default Interface command passes the parts grid.
void fit_column_widths_to_headers(const TProfGrid& grid);
