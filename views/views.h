#pragma once
// The results views: sheet coordinates and hit tests, sheet drawings and
// the texts inside their pieces, sheet images and printed layouts, bar
// pictures, and grids appended for printing.

#include "views/bar_bitmap.h"
#include "views/bar_picture.h"
#include "views/grid_append.h"
#include "views/interim_results_view.h"
#include "views/piece_texts.h"
#include "views/sheet_coordinates.h"
#include "views/sheet_layout.h"
#include "views/sheet_image.h"
#include "views/sheet_print.h"
