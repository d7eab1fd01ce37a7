#pragma once
// A grid's picture of itself: every row, header rows first, in the shown
// columns at their screen widths, drawn as the grid prints (texts, check
// boxes, colours and cell pictures, rows as tall as their pictures), one
// pixel of frame included. For saving a grid as a picture file.

#include <QImage>

class TProfGrid;

// A null image when the picture is too big to make.
QImage prof_grid_picture(const TProfGrid& grid);
