#pragma once
// The picture of one linear result bar as a bitmap for a grid cell.

#include "ui/bitmap.h"
#include "views/bar_picture.h"

// The bitmap takes the picture's size (white) and the drawing.
void draw_bar_1d(TBitmap& bitmap, const t_solution_fractional_1d& bar, const t_bar_picture_options& options);
