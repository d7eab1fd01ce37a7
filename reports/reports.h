#pragma once
// Statistics, printing and labels: so far the texts of the statistics
// pages and the header texts shared by the parts and stock grids and their
// statistics twins.

#include "reports/grid_header_texts.h"
#include "reports/interim_statistics.h"
#include "reports/statistics_texts.h"
