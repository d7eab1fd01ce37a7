// The Runs menu: one entry per optimisation, tagged with its random seed.
// It arrives with the optimisation command; until then it stays empty.

#include "app/main_window.h"

void Tf_main_window::clear_runs_menu()
{
}

void Tf_main_window::add_runs_entry(int tag)
{
    (void)tag;
}
