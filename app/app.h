#pragma once
// The composition root: the main window and the settings it keeps.

#include "app/main_window.h"
#include "app/online_help.h"
#include "app/split_resize_rule.h"
