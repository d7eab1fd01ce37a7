#pragma once
// Statistics, printing and labels: so far the texts of the statistics
// pages.

#include "reports/interim_statistics.h"
#include "reports/statistics_texts.h"
