/*
 * Defines the three editor pointers, each starting out null.
 */
#include "dialogs/catalogue_editors.h"

TfCantTypes_window* fCantTypes_window = nullptr;
Tf_sheets_bars_types_window* f_sheets_bars_types_window = nullptr;
Tf_ExtraComponents_window* f_ExtraComponents_window = nullptr;
