// Accepting a result into the stock and the waste-history records it
// leaves: the Accept/Undo button of the results toolbar, the pending
// records and their way into the history files.

#include <QToolButton>

#include "app/main_window.h"
#include "dialogs/solution_acceptance.h"
#include "engine/cutting_engine.h"
#include "grids/parts_grid_operations.h"
#include "grids/stock_grid_operations.h"
#include "ui/menu_item.h"
#include "storage/app_settings.h"
#include "storage/project_files.h"

namespace {

// Adapter through which the shared acceptance routine reaches the main window: each override
// forwards to the window's grids, toolbars, flags and pending history records, or to the engine
// and project file paths.
class t_main_window_acceptance_host : public t_solution_acceptance_host {
public:
    // Keeps a reference to the window, so it must not outlive it; accept_or_undo_solution builds
    // it on the stack and drops it after the one call.
    explicit t_main_window_acceptance_host(Tf_main_window& window) : w_(window) {}

    t_cutting_engine& engine() override { return *cutting_engine; }
    // Returns a reference, so the routine can read and change the window's accept state directly.
    int& accept_state() override { return w_.accept_state; }
    void update_accept_button() override { w_.update_accept_button(); }
    void set_runs_menu_enabled(bool enabled) override { w_.runs_mi->setEnabled(enabled); }
    TProfGrid& material_statistics_2d() override { return *w_.pgMaterialStatistics2D; }
    TProfGrid& material_statistics_1d() override { return *w_.pgMaterialStatistics1D; }
    // Dereferences the pending record sets, which is why accept_or_undo_solution refuses to run
    // while either one is missing.
    t_history_2d_records& history_2d_records() override { return *w_.pending_history_2d; }
    t_history_1d_records& history_1d_records() override { return *w_.pending_history_1d; }
    // Paths are read from project_files at each call, so a folder chosen through
    // choose_working_folder during acceptance shows up in later calls.
    my_w_string parts_file() override { return project_files.demand_file; }
    my_w_string working_folder() override { return project_files.working_dir; }
    my_w_string stock_file() override { return project_files.stock_file; }

    void fill_statistics_2d() override { w_.fill_statistics_2d(); }
    // Refills the grids from the engine's arrays, so the grids show the stock and parts as
    // acceptance changed them.
    void fill_parts_grid() override
    {
        parts_array_to_grid(*w_.sgParts, cutting_engine->parts, app_settings.ui_settings.columns.parts);
    }
    void fill_stock_grid() override
    {
        stock_array_to_grid(*w_.sgStock, cutting_engine->stock, app_settings.ui_settings.columns.stock);
    }
    void set_parts_modified() override { w_.parts_modified = true; }
    void set_stock_modified() override { w_.stock_modified = true; }
    void update_parts_toolbar() override { w_.update_parts_toolbar(); }
    void update_stock_toolbar() override { w_.update_stock_toolbar(); }
    void update_results_toolbar() override { w_.update_results_toolbar(); }
    void reset_parts_grid_colours() override { w_.reset_parts_grid_colours(); }
    void mark_unplaced_parts() override { w_.mark_unplaced_parts(); }
    void choose_working_folder() override { w_.choose_working_folder(); }

private:
    Tf_main_window& w_;
};

// Joins the working folder current at the time of the call with the given file name.
my_w_string history_path(const char* name)
{
    return project_files.working_dir.concat_utf8(name);
}

}  // namespace

void Tf_main_window::accept_or_undo_solution()
{
    // Both record sets must exist because the host dereferences them without checking.
    if (!pending_history_2d || !pending_history_1d)
        return;
    t_main_window_acceptance_host host(*this);
    ::accept_or_undo_solution(host);
}

void Tf_main_window::results_accept_undo_tbClick()
{
    accept_or_undo_solution();
}

void Tf_main_window::save_history_1d()
{
    // Appends the pending records to the history file in the working folder; with no record set
    // nothing is written.
    if (pending_history_1d)
        append_history_1d_records_to_file(history_path(history_file_1d), *pending_history_1d);
}

void Tf_main_window::save_history_2d()
{
    if (pending_history_2d)
        append_history_2d_records_to_file(history_path(history_file_2d), *pending_history_2d);
}

void Tf_main_window::keep_unsaved_history_records()
{
    // Only non-empty record sets are written beside their history file; each entry kept in
    // history_fallbacks pairs the history file's path with what the beside-save returns.
    if (pending_history_1d && pending_history_1d->count > 0) {
        const my_w_string path = history_path(history_file_1d);
        history_fallbacks.push_back({path, save_history_1d_records_beside(path, *pending_history_1d)});
    }
    if (pending_history_2d && pending_history_2d->count > 0) {
        const my_w_string path = history_path(history_file_2d);
        history_fallbacks.push_back({path, save_history_2d_records_beside(path, *pending_history_2d)});
    }
}
