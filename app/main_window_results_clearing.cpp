// Discarding every result and the Runs menu, when the data or the settings
// change under them.

#include <QStatusBar>

#include "app/main_window.h"
#include "engine/cutting_engine.h"

void Tf_main_window::clear_all_results()
{
    save_history_1d();
    save_history_2d();
    clear_runs_menu();
    t_cutting_engine& engine = *cutting_engine;
    if (engine.bars_1d)
        engine.bars_1d->clear();
    if (engine.sheets_2d)
        engine.sheets_2d->clear();
    reset_parts_grid_colours();
    destroy_dragged_piece_labels();
    dragged_label = nullptr;
    dragged_piece = nullptr;
    run_counter = -1;
    StatusBar1->showMessage("(-, -)");
    accept_state = 0;
    update_accept_button();
    update_results_toolbar();
    show_results();
}
