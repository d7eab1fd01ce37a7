#pragma once

#include "core/results/common_multiplier.h"
#include "core/results/list_of_sheets_2d.h"
#include "core/results/result_statistics.h"
#include "core/results/solution_any.h"
#include "core/results/solution_fractional_1d.h"
#include "core/results/solution_fractional_2d.h"
