#pragma once

#include "arrange/demand_piece_info_window.h"
#include "arrange/dragged_piece_labels.h"
#include "arrange/insert_piece_command.h"
#include "arrange/layout_units.h"
#include "arrange/manual_arrange_2d.h"
#include "arrange/manual_arrange_instance.h"
#include "arrange/piece_2d_properties_window.h"
#include "arrange/relative_cuts.h"
#include "arrange/sheet_editing_rules.h"
#include "arrange/sheet_mouse_editing.h"
#include "arrange/sheet_popup_items.h"
#include "arrange/sheet_transfer.h"
