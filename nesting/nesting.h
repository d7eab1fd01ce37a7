#pragma once

#include "nesting/cutter_allowance.h"
#include "nesting/orientation_variant.h"
#include "nesting/outline_checks.h"
#include "nesting/part_any.h"
#include "nesting/parts_any_array.h"
#include "nesting/piece_with_offset_any.h"
#include "nesting/result_frame.h"
#include "nesting/solution_global_any.h"
#include "nesting/solution_single_sheet_any.h"
#include "nesting/start_transform.h"
#include "nesting/stock_any.h"
#include "nesting/stock_any_array.h"
