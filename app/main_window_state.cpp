// The window state kept in the per-user store and the display options
// exchanged with the interface settings. They arrive with start-up and
// shutdown; until then the window keeps its design layout and stores
// nothing.

#include "app/main_window.h"

void Tf_main_window::set_default_result_column_widths()
{
}

void Tf_main_window::load_ui_state()
{
}

void Tf_main_window::apply_display_options()
{
}

void Tf_main_window::store_display_options()
{
}

void Tf_main_window::save_ui_state()
{
}
