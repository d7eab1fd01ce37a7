#include "grids/waste_history.h"

#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid.h"
#include "ui/ui_text.h"

void write_waste_history_row(TProfGrid& grid, int row, const t_waste_history_row& record)
{
    grid.set_text(0, row, record.date_time);
    grid.set_text(1, row, record.material);
    grid.set_text(2, row, record.first_number);
    grid.set_text(3, row, record.second_number);
    grid.set_text(4, row, record.parts_file);
    grid.set_text(waste_history_comment_column, row, record.comment);
}

void show_waste_history(t_waste_history_window& window, t_pending_waste_history& pending, const my_w_string& path)
{
    TProfGrid& grid = window.history_grid();
    const int pending_count = pending.count();
    {
        t_busy_cursor busy;
        t_grid_change_handlers_off quiet(grid);
        t_grid_update update(grid);
        grid.setRowCount(grid.FixedRows());
        window.load_history_file(path);
        for (int i = 0; i < pending_count; ++i)
            write_waste_history_row(grid, grid.append_row(), pending.row(i));
        window.set_pending_row_count(pending_count);
    }
    const t_waste_history_outcome outcome = window.show_modal();
    if (outcome.result != mrOk)
        return;

    const int data_rows = grid.RowCount() - grid.FixedRows();
    // A cleared list no longer holds the pending rows; otherwise they are
    // the last rows, in the order of the list.
    const bool holds_pending = pending_count > 0 && !outcome.cleared && data_rows >= pending_count;
    const int first_pending = grid.RowCount() - pending_count;
    if (outcome.pending_comment_edited && holds_pending)
        for (int i = 0; i < pending_count; ++i)
            pending.set_comment(i, grid.text(waste_history_comment_column, first_pending + i));

    if (!outcome.file_comment_edited && !outcome.cleared)
        return;
    const int file_rows = holds_pending ? data_rows - pending_count : data_rows;
    bool saved = false;
    {
        t_busy_cursor busy;
        saved = window.save_history_from_grid(file_rows, path);
    }
    if (!saved)
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(path), mtError, mbOK);
}
