#pragma once
// The technical-settings windows: rectangular with its multi-stage
// window, linear and general.

#include "dialogs/technical_settings_1d_window.h"
#include "dialogs/technical_settings_2d_window.h"
#include "dialogs/technical_settings_general_window.h"
#include "dialogs/technical_settings_multi_stages_2d_window.h"
