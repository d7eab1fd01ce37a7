#pragma once
// A picture shrunk or grown to a given size for a grid cell: a new white
// bitmap of that size with the picture stretched into its rectangle from
// (0, 0) to (width - 1, height - 1), as the canvas draws a rectangle (the
// last column and row stay white). The cell shows it at the left edge.

#include <QImage>

#include "ui/prof_grid.h"

// A null picture or a size below 1 gives a null image.
QImage stretched_picture(const QImage& picture, int width, int height);

// The stretched picture becomes the cell's picture; a null picture or size
// takes the cell's picture away.
void set_cell_picture_stretched(TProfGrid& grid, int col, int row, const QImage& picture, int width, int height);
