#pragma once
// Catalogue editors, stock tools and settings dialogs: so far the Accept
// button's states, the waste histories of accepted solutions, the
// technical-settings windows as holders of the parameters they are shown,
// and the doors of the catalogue editors and the interface settings window.

#include "dialogs/accept_button.h"
#include "dialogs/catalogue_editors.h"
#include "dialogs/history_records.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/technical_settings_windows.h"
