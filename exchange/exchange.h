#pragma once
// Import, export and script extensions: the script extensions window, the
// bridge that runs a script over the job, and the headers window.

#include "exchange/export_data_extensions_window.h"
#include "exchange/extension_files.h"
#include "exchange/headers_window.h"
#include "exchange/script_bridge.h"
#include "exchange/script_globals.h"
#include "exchange/script_run.h"
