#pragma once

#include "nesting/bounds_array.h"
#include "nesting/grid_array.h"
#include "nesting/grid_x_row.h"
#include "nesting/x_grid.h"
