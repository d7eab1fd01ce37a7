#pragma once
// The technical-settings windows: rectangular, linear and general.

#include "dialogs/technical_settings_1d_window.h"
#include "dialogs/technical_settings_2d_window.h"
#include "dialogs/technical_settings_general_window.h"

// Whether the windows have their edit controls. Until they do, the program
// keeps the menu commands that open them disabled.
inline constexpr bool technical_settings_windows_editable = false;
