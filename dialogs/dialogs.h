#pragma once
// Catalogue editors, stock tools and settings dialogs: so far the Accept
// button's states, the waste histories of accepted solutions and the
// technical-settings windows as holders of the parameters they are shown.

#include "dialogs/accept_button.h"
#include "dialogs/history_records.h"
#include "dialogs/technical_settings_windows.h"
