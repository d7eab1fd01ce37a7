#pragma once
// Accepting the results of a run into the stock, and undoing it: the main
// window's side of the engine's accept and undo. The button cycles
//
//   0 nothing to accept --run with results--> 1 can accept
//   1 --press--> 2 accepted (stock saved at once, history records pending)
//   2 --press--> 1 (the job as it was before, the records dropped)
//
// and runs, discarded results and a sort of the stock grid put it back to 0
// or 1 from outside. While the state is 2 the Runs menu is disabled, so an
// earlier run cannot be shown over accepted results.
//
// An acceptance makes one waste-history record per row of the 2D and the
// 1D material statistics grids, in the rows' order as the user left them;
// each row keeps the index of the utilisation entry it shows, and the
// record takes its material and numbers from that entry, never from the
// display texts (which carry the user's decimal separator).

#include "core/base/my_w_string.h"
#include "storage/history_records.h"

class TProfGrid;
class t_cutting_engine;
class t_material_utilization_array_2d;
class t_material_utilization_array_1d;
class t_my_date_time;

// What an acceptance reaches in the main window.
class t_solution_acceptance_host {
public:
    virtual ~t_solution_acceptance_host() = default;

    virtual t_cutting_engine& engine() = 0;
    virtual int& accept_state() = 0;
    virtual void update_accept_button() = 0;
    virtual void set_runs_menu_enabled(bool enabled) = 0;
    virtual TProfGrid& material_statistics_2d() = 0;
    virtual TProfGrid& material_statistics_1d() = 0;
    virtual t_history_2d_records& history_2d_records() = 0;
    virtual t_history_1d_records& history_1d_records() = 0;
    // The working folder's record: the parts file open now (empty when
    // none), the stock file and the folder.
    virtual my_w_string parts_file() = 0;
    virtual my_w_string working_folder() = 0;
    virtual my_w_string stock_file() = 0;

    virtual void fill_statistics_2d() = 0;
    // Both data grids from the engine's parts and stock.
    virtual void fill_parts_grid() = 0;
    virtual void fill_stock_grid() = 0;
    virtual void set_parts_modified() = 0;
    virtual void set_stock_modified() = 0;
    virtual void update_parts_toolbar() = 0;
    virtual void update_stock_toolbar() = 0;
    virtual void update_results_toolbar() = 0;
    virtual void reset_parts_grid_colours() = 0;
    virtual void mark_unplaced_parts() = 0;
    virtual void choose_working_folder() = 0;
};

// Accepts in state 1, undoes in state 2, nothing otherwise, nor without
// any 2D sheet or 1D bar.
void accept_or_undo_solution(t_solution_acceptance_host& host);

// "2024/3/7/9/5/12": the moment without leading zeros.
my_w_string history_time_text(const t_my_date_time& moment);
// The name of the parts file without its folder and extension: "cabinet"
// for ".../cabinet.xml", "my.cabinet" for "my.cabinet.xml", a name without
// a dot whole. Empty for no file.
my_w_string history_file_name(const my_w_string& parts_file);

// One record per data row of the material grid, in the rows' order, from
// the entry each row keeps; a row that keeps none is skipped.
void append_history_2d_records(t_history_2d_records& records, const TProfGrid& material_grid,
                               const t_material_utilization_array_2d& utilization, const my_w_string& file_name);
void append_history_1d_records(t_history_1d_records& records, const TProfGrid& material_grid,
                               const t_material_utilization_array_1d& utilization, const my_w_string& file_name);
