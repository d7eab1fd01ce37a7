#pragma once
// Statistics, printing and labels: so far the texts of the statistics
// pages.

#include "reports/statistics_texts.h"
