#pragma once
// Emptying the statistics pages when results are discarded: the grids keep
// their header rows, the row names of the other-statistics and price grids
// stay beside empty values (the prices beside 0), and the result tabs are
// hidden.

#include "reports/statistics_texts.h"

void clear_statistics(const t_statistics_controls& controls);
