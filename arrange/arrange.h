#pragma once

#include "arrange/dragged_piece_labels.h"
#include "arrange/manual_arrange_2d.h"
#include "arrange/manual_arrange_instance.h"
#include "arrange/sheet_mouse_editing.h"
