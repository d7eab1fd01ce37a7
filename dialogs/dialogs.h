#pragma once
// Catalogue editors, stock tools and settings dialogs: so far the Accept
// button's states, the waste histories of accepted solutions, the
// technical-settings windows as holders of the parameters they are shown,
// the doors of the catalogue editors and the interface settings window, and
// the per-side dialogs of the parts and stock grids.

#include "dialogs/accept_button.h"
#include "dialogs/catalogue_editors.h"
#include "dialogs/history_records.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/set_edge_band_dialog.h"
#include "dialogs/set_grinding_dialog.h"
#include "dialogs/set_trim_edge_dialog.h"
#include "dialogs/technical_settings_windows.h"
