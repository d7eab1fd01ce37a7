/*
 * Runs the waste-history window for 2D or 1D records. It fills the grid from the history file,
 * followed by copies of the pending records. After OK, edited pending comments are copied back
 * into the main window's records. When the file rows changed, the pending rows are cut off and the
 * file is rewritten from the records the window keeps, unless the file failed to read.
 */
#include "grids/waste_history.h"

#include "storage/number_texts.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

namespace {

template <typename Record, typename List>
void show_waste_history(t_waste_history_window& window, t_owning_list<Record>& pending, const my_w_string& path)
{
    TProfGrid& grid = window.history_grid();
    // Taken before the window opens, because the grid's row count can change while it is shown.
    const int pending_count = pending.count;
    {
        // The fill runs with change handlers off and inside one update bracket; the block ends
        // before the modal window, so the user's edits are seen normally.
        t_busy_cursor busy;
        t_grid_change_handlers_off quiet(grid);
        t_grid_update update(grid);
        // Drops every data row, since the window can still hold the rows of an earlier showing.
        grid.setRowCount(grid.FixedRows());
        window.load_history_file(path);
        for (const t_list_single_link_node* node = pending.head; node; node = node->next)
            window.append_history_row(*t_owning_list<Record>::item(node));
        window.set_pending_row_count(pending_count);
    }
    if (window.show_modal() != mrOk)
        return;

    // After a Clear the pending rows are gone; otherwise they are the last
    // rows, in the order of the list.
    const int data_rows = grid.RowCount() - grid.FixedRows();
    // Fewer data rows than pending records means a Clear removed them. With 2 pending and 0 data
    // rows, nothing is copied back or cut.
    const bool holds_pending = pending_count > 0 && data_rows >= pending_count;
    if (window.pending_comments_changed() && holds_pending) {
        // Pending rows are the last ones, in list order. With 7 rows and 2 pending, records go to
        // rows 5 and 6.
        const int first_pending = grid.RowCount() - pending_count;
        int i = 0;
        for (t_list_single_link_node* node = pending.head; node; node = node->next, ++i)
            t_owning_list<Record>::item(node)->comment =
                to_w_string(grid.text(waste_history_comment_column, first_pending + i).trimmed());
    }
    if (!window.saved_rows_changed())
        return;
    // Cuts the pending rows so that read_history_from_grid sees file rows only.
    if (holds_pending)
        grid.setRowCount(grid.RowCount() - pending_count);
    bool saved = false;
    {
        t_busy_cursor busy;
        List list;
        window.read_history_from_grid(list);
        // A file that did not read is left as it was.
        saved = !window.history_file_unreadable() && list.save_file(path);
    }
    // The box appears both when the save fails and when the file had not read and so was not
    // written.
    if (!saved)
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + to_qstring(path), mtError, mbOK);
}

}  // namespace

// Sets all six columns of the row; the two numeric ones go through fractional_to_text.
void write_waste_history_row(TProfGrid& grid, int row, const t_what_to_save_to_history_fields& record)
{
    grid.set_text(waste_history_time_column, row, to_qstring(record.time));
    grid.set_text(waste_history_material_column, row, to_qstring(record.material));
    grid.set_text(waste_history_total_used_column, row, to_qstring(fractional_to_text(record.total_used)));
    grid.set_text(waste_history_garbage_column, row, to_qstring(fractional_to_text(record.garbage_waste)));
    grid.set_text(waste_history_file_name_column, row, to_qstring(record.file_name));
    grid.set_text(waste_history_comment_column, row, to_qstring(record.comment));
}

void show_waste_history_2d(t_waste_history_window& window, t_history_2d_records& pending, const my_w_string& path)
{
    // The list type picks the read_history_from_grid overload and the save_file of that kind.
    show_waste_history<t_what_to_save_to_history_2d, t_what_to_save_to_history_2d_array>(window, pending, path);
}

void show_waste_history_1d(t_waste_history_window& window, t_history_1d_records& pending, const my_w_string& path)
{
    show_waste_history<t_what_to_save_to_history_1d, t_what_to_save_to_history_1d_array>(window, pending, path);
}
