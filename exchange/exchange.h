#pragma once
// Import, export and script extensions: so far the script extensions
// window as an empty stand-in.

#include "exchange/extensions_window_stand_in.h"
