#pragma once

class TProfGrid;

// The interface defaults command: fits the default column widths of the
// layout settings to their captions (storage/column_width_fitting.h),
// measured in the grid font of the layout settings on the given grid (the
// parts grid is passed), with the grids' cell margins, 2 and 4 pixels.
void fit_column_widths_to_headers(const TProfGrid& grid);
