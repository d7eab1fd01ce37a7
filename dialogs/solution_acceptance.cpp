/*
 * Accepts a cutting solution or undoes the acceptance, with host.accept_state() 1 leading to
 * accept and 2 to undo. Accepting writes a history record per material row, commits the engine's
 * results, refills the grids and saves the stock; undoing reverses the engine, refills and drops
 * the pending history records. The time text and file name stored in each record are built here
 * too.
 */
#include "dialogs/solution_acceptance.h"

#include <memory>

#include "core/results/result_statistics.h"
#include "engine/cutting_engine.h"
#include "reports/statistics_cells.h"
#include "storage/data_files.h"
#include "storage/date_time.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

namespace {

bool has_2d_sheets(const t_cutting_engine& engine) { return engine.sheets_2d && engine.sheets_2d->count > 0; }
bool has_1d_bars(const t_cutting_engine& engine) { return engine.bars_1d && engine.bars_1d->count > 0; }

template <typename Record, typename Utilization>
void append_records(t_owning_list<Record>& records, const TProfGrid& grid, const Utilization& utilization,
                    const my_w_string& file_name)
{
    // Rows start after the fixed header rows; entry_index_of_row maps a row to its utilization
    // entry, and rows without an entry in range are skipped.
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const int index = entry_index_of_row(grid, row);
        if (index < 0 || index >= utilization.count())
            continue;
        // The unique_ptr frees the record if anything throws before append_owned takes ownership
        // of it.
        auto record = std::make_unique<Record>();
        // Each record reads the clock, as a slow acceptance spans seconds.
        record->time = history_time_text(t_my_date_time());
        record->material = utilization[index].material;
        record->total_used = utilization[index].size_of_parts;
        record->garbage_waste = utilization[index].garbage_waste;
        record->file_name = file_name;
        records.append_owned(record.release());
    }
}

void accept(t_solution_acceptance_host& host)
{
    t_cutting_engine& engine = host.engine();
    // The runs menu stays off while the solution is accepted and is switched back on only by undo.
    host.set_runs_menu_enabled(false);
    bool saved = false;
    {
        // The busy cursor lasts only for this block, so it is gone before any message box.
        t_busy_cursor busy;
        const my_w_string file_name = history_file_name(host.parts_file());
        // History records read the engine's utilization before accept_results runs, and only for
        // the kind of job present.
        if (has_2d_sheets(engine))
            append_history_2d_records(host.history_2d_records(), host.material_statistics_2d(), engine.utilization_2d,
                                      file_name);
        if (has_1d_bars(engine))
            append_history_1d_records(host.history_1d_records(), host.material_statistics_1d(), engine.utilization_1d,
                                      file_name);
        engine.accept_results();
        host.fill_statistics_2d();
        host.fill_parts_grid();
        host.fill_stock_grid();
        saved = save_stock_file_with_backup(engine.stock, host.working_folder(), host.stock_file());
    }
    // On a failed save the grids are already refilled and the results accepted; only the
    // save-related steps differ.
    if (saved) {
        host.set_stock_modified();
        host.update_parts_toolbar();
        host.update_stock_toolbar();
        host.update_results_toolbar();
    } else {
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(host.stock_file()), mtError, mbOK);
        host.choose_working_folder();
    }
    // The acceptance holds whether or not the stock reached its file: the
    // stock-changed flag still offers it at exit.
    host.accept_state() = 2;
    host.update_accept_button();
    host.reset_parts_grid_colours();
}

void undo(t_solution_acceptance_host& host)
{
    t_cutting_engine& engine = host.engine();
    // The state flips to 1 before the slow work, so the accept button already offers acceptance
    // again.
    host.accept_state() = 1;
    host.set_runs_menu_enabled(true);
    host.update_accept_button();
    t_busy_cursor busy;
    engine.undo_accept_results();
    host.fill_parts_grid();
    host.fill_stock_grid();
    host.set_stock_modified();
    host.update_stock_toolbar();
    host.set_parts_modified();
    host.update_parts_toolbar();
    host.update_results_toolbar();
    // Nothing of an undone acceptance reaches the history files.
    host.history_1d_records().clear();
    host.history_2d_records().clear();
    host.mark_unplaced_parts();
}

}  // namespace

void accept_or_undo_solution(t_solution_acceptance_host& host)
{
    const t_cutting_engine& engine = host.engine();
    // With neither 2D sheets nor 1D bars there is nothing to accept or undo, and the state stays
    // as it is.
    if (!has_2d_sheets(engine) && !has_1d_bars(engine))
        return;
    // A state other than 1 or 2 does nothing.
    if (host.accept_state() == 1)
        accept(host);
    else if (host.accept_state() == 2)
        undo(host);
}

my_w_string history_time_text(const t_my_date_time& moment)
{
    my_w_string text;
    // The year counts from 1900 and the month from 0, as in C's tm; fields are joined with "/" and
    // no padding is added here, so month 3 comes out as "3".
    const int fields[] = {moment.year + 1900, moment.mon + 1, moment.mday, moment.hour, moment.min, moment.sec};
    for (int field : fields) {
        if (!text.is_empty())
            text.append_utf8("/");
        text.append(my_w_string::from_int(field));
    }
    return text;
}

my_w_string history_file_name(const my_w_string& parts_file)
{
    const std::u16string& path = parts_file.str();
    // Example: "jobs/v1.2/table.prt" gives "table.prt" after the last slash of either kind, then
    // "table" without its last dot; a name without a dot stays whole.
    const std::size_t slash = path.find_last_of(u"/\\");
    std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(u'.');
    if (dot != std::u16string::npos)
        name.erase(dot);
    return my_w_string(name);
}

void append_history_2d_records(t_history_2d_records& records, const TProfGrid& material_grid,
                               const t_material_utilization_array_2d& utilization, const my_w_string& file_name)
{
    // The 2D and 1D versions share one template and differ only in record and utilization types.
    append_records(records, material_grid, utilization, file_name);
}

void append_history_1d_records(t_history_1d_records& records, const TProfGrid& material_grid,
                               const t_material_utilization_array_1d& utilization, const my_w_string& file_name)
{
    append_records(records, material_grid, utilization, file_name);
}
