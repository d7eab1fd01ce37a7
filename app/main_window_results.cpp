// The results page and its toolbar. They arrive with the optimisation
// command; until then the results page stays hidden and the toolbar keeps
// its design state.

#include "app/main_window.h"

void Tf_main_window::show_results()
{
}

void Tf_main_window::update_results_toolbar()
{
}
