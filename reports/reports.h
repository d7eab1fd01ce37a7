#pragma once
// Statistics, printing and labels: the statistics pages of a result, their
// texts, clearing, sorting and copying; their reports printed and saved;
// adhesive labels and their settings windows.

#include "reports/adhesive_labels_settings_windows.h"
#include "reports/label_commands.h"
#include "reports/label_drawing.h"
#include "reports/label_page_geometry.h"
#include "reports/label_printing.h"
#include "reports/print_options_2d_import.h"
#include "reports/print_options_2d_rules.h"
#include "reports/print_options_2d_window.h"
#include "reports/print_statistics_options_windows.h"
#include "reports/statistics_1d.h"
#include "reports/statistics_2d.h"
#include "reports/statistics_cells.h"
#include "reports/statistics_clear.h"
#include "reports/statistics_prices.h"
#include "reports/statistics_report.h"
#include "reports/statistics_sorting.h"
#include "reports/statistics_texts.h"
