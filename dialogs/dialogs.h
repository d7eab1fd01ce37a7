#pragma once
// Catalogue editors, stock tools and settings dialogs: so far the Accept
// button's states, the optimal stock size search and its window, the waste histories of accepted solutions, the linear,
// general and interface settings windows, the rectangular technical
// settings as a holder of the parameters it is shown, the doors of the
// catalogue editors, and the per-side dialogs of the parts and stock grids.

#include "dialogs/accept_button.h"
#include "dialogs/catalogue_editors.h"
#include "dialogs/find_optimal_size_of_stock_window.h"
#include "dialogs/solution_acceptance.h"
#include "dialogs/interface_settings_rules.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/optimal_stock_size_search.h"
#include "dialogs/shown_choice.h"
#include "dialogs/size_edit_checks.h"
#include "dialogs/set_edge_band_dialog.h"
#include "dialogs/set_grinding_dialog.h"
#include "dialogs/set_trim_edge_dialog.h"
#include "dialogs/technical_settings_windows.h"
