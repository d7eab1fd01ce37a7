#pragma once

#include "optim2d/augumented_sheet_2d_int.h"
#include "optim2d/basic_sheet_2d_int.h"
#include "optim2d/factorization_array.h"
#include "optim2d/layout_records_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_2d_int.h"
#include "optim2d/part_fits_in_waste.h"
#include "optim2d/solution_single_sheet_2d_int.h"
#include "optim2d/stock_2d_int.h"
#include "optim2d/sheet_layout_operations.h"
#include "optim2d/tolerant_sort.h"
#include "optim2d/trim_2d_int.h"
