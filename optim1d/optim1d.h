#pragma once

#include "optim1d/bar_piece_1d.h"
#include "optim1d/chromosome_1d.h"
#include "optim1d/end_angles_1d.h"
#include "optim1d/merged_arrays_1d.h"
#include "optim1d/optimizer_single_bar_1d.h"
#include "optim1d/part_1d_int.h"
#include "optim1d/solution_global_1d.h"
#include "optim1d/solution_single_bar_1d.h"
#include "optim1d/stock_1d_int.h"
