#pragma once
// Statistics, printing and labels: the statistics pages of a result, their
// texts, clearing, sorting and copying.

#include "reports/statistics_1d.h"
#include "reports/statistics_2d.h"
#include "reports/statistics_cells.h"
#include "reports/statistics_clear.h"
#include "reports/statistics_prices.h"
#include "reports/statistics_sorting.h"
#include "reports/statistics_texts.h"
