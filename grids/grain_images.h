#pragma once
// The program's grain pictures: 0 no grain direction, 1 along the length, 2
// along the width. The grain cells of the parts and stock grids and the
// grain combo boxes show them.

#include "ui/image_list.h"

// The shared list, drawn on first use (a GUI application must exist).
TImageList& grain_image_list();
