#pragma once
// The shared image lists that tool bars, menus, page tabs and the grain
// combo name by index. Made once at start-up and never shown; the
// pictures are our own simple glyphs (simple_icons.h).
//
//   imGrain                 3 of 16 x 16: no grain, lengthwise, crosswise
//   il_parts_stock         23 of 16 x 16: tool bars of the grids and the
//                           catalogue editors (0 add, 1 delete, 2 import,
//                           3 export, 4 open, 5 print, 6 save, 7 clear, ...)
//   il_others               6 of 16 x 16: the tabs of the main window
//   ilMainToolbarEnabled    8 of 32 x 32: the main tool bar, on a
//                           transparent ground
//   ilMainToolbarDisabled   8 of 32 x 32: the same, greyed

#include "ui/image_list.h"

class Tdm_model_cut_vcl {
public:
    Tdm_model_cut_vcl();

    TImageList imGrain{16, 16};
    TImageList il_parts_stock{16, 16};
    TImageList il_others{16, 16};
    TImageList ilMainToolbarEnabled{32, 32};
    TImageList ilMainToolbarDisabled{32, 32};
};

extern Tdm_model_cut_vcl* dm_model_cut_vcl;
