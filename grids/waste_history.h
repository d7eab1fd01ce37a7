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
// rows alone.

#include <QString>

#include "core/base/my_w_string.h"
#include "ui/modal_result.h"

class TProfGrid;

// One history record as the grid shows it.
struct t_waste_history_row {
    QString date_time;
    QString material;
    QString first_number;   // used area or length
    QString second_number;  // garbage waste
    QString parts_file;
    QString comment;
};

// What the history window saw while it was open.
struct t_waste_history_outcome {
    TModalResult result = mrCancel;
    bool pending_comment_edited = false;
    bool file_comment_edited = false;
    bool cleared = false;
};

// The main window's records not yet written to the history file.
class t_pending_waste_history {
public:
    virtual ~t_pending_waste_history() = default;
    virtual int count() const = 0;
    virtual t_waste_history_row row(int index) const = 0;
    virtual void set_comment(int index, const QString& comment) = 0;
};

// The history window: its grid (header rows, then one row per record),
// the file it loads, and how it was left.
class t_waste_history_window {
public:
    virtual ~t_waste_history_window() = default;
    virtual TProfGrid& history_grid() = 0;
    // Shows the records of the file in the grid; nothing for a missing file.
    virtual void load_history_file(const my_w_string& path) = 0;
    // How many rows at the end of the grid are records not yet written.
    virtual void set_pending_row_count(int count) = 0;
    virtual t_waste_history_outcome show_modal() = 0;
    // Reads the grid's first row_count data rows back into records and
    // saves them as the history file at path; false when that fails.
    virtual bool save_history_from_grid(int row_count, const my_w_string& path) = 0;
};

// The comment column of the history grid.
inline constexpr int waste_history_comment_column = 5;

// Writes a record into a data row of the history grid.
void write_waste_history_row(TProfGrid& grid, int row, const t_waste_history_row& record);

// path: the working folder's history file of the kind.
void show_waste_history(t_waste_history_window& window, t_pending_waste_history& pending, const my_w_string& path);
