// Stand-ins for the run's own members until the optimisation run lands:
// clearing drops the engine's results and empties the Runs menu; starting
// does nothing.

#include "app/main_window.h"
#include "engine/cutting_engine.h"

void Tf_main_window::clear_all_results()
{
    save_history_2d();
    save_history_1d();
    clear_runs_menu();
    if (cutting_engine)
        cutting_engine->clear_results();
    update_results_toolbar();
}

void Tf_main_window::start_tbClick()
{
}
