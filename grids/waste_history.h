#pragma once
// The garbage-waste history commands: the history file of the working
// folder shown together with the records that accepting solutions made and
// that are not written yet, their comments editable, and the file written
// back when the user changed it.
//
// The records not written yet stay the main window's; the window shows
// copies of them as the last rows of its grid. Editing one of their
// comments changes the record and never the file; editing a comment of a
// file row, or clearing the list, rewrites the file from the grid's file
// rows alone. The window keeps the record behind each row, so a rewrite
// takes the numbers as they were read, never from the display texts; a
// history file that exists but did not read is never written over.

#include "core/base/my_w_string.h"
#include "storage/history_records.h"
#include "ui/modal_result.h"

class TProfGrid;

// The columns of the history grid.
inline constexpr int waste_history_time_column = 0;
inline constexpr int waste_history_material_column = 1;
inline constexpr int waste_history_total_used_column = 2;
inline constexpr int waste_history_garbage_column = 3;
inline constexpr int waste_history_file_name_column = 4;
inline constexpr int waste_history_comment_column = 5;
inline constexpr int waste_history_column_count = 6;

// The history window as the commands drive it.
class t_waste_history_window {
public:
    virtual ~t_waste_history_window() = default;
    virtual TProfGrid& history_grid() = 0;
    // Shows the records of the file below the header row; a missing file
    // changes nothing, an unreadable one is reported and leaves only the
    // header row.
    virtual void load_history_file(const my_w_string& path) = 0;
    // Whether the file of the last load exists but did not read.
    virtual bool history_file_unreadable() const = 0;
    // One more row showing the record, which the window keeps behind it.
    virtual void append_history_row(const t_what_to_save_to_history_fields& record) = 0;
    // How many rows at the end of the grid are records not yet written.
    virtual void set_pending_row_count(int count) = 0;
    virtual TModalResult show_modal() = 0;
    // What the user did while the window was open.
    virtual bool pending_comments_changed() const = 0;
    virtual bool saved_rows_changed() const = 0;
    // The records behind the data rows, in order, each with its row's
    // comment as it stands (trimmed).
    virtual void read_history_from_grid(t_what_to_save_to_history_2d_array& list) = 0;
    virtual void read_history_from_grid(t_what_to_save_to_history_1d_array& list) = 0;
};

// Writes a record into a data row of the history grid: the numbers as
// fraction texts in the user's form.
void write_waste_history_row(TProfGrid& grid, int row, const t_what_to_save_to_history_fields& record);

// path: the working folder's history file of the kind.
void show_waste_history_2d(t_waste_history_window& window, t_history_2d_records& pending, const my_w_string& path);
void show_waste_history_1d(t_waste_history_window& window, t_history_1d_records& pending, const my_w_string& path);
