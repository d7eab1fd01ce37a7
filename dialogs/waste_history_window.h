#pragma once
// The garbage-waste history window of 2D or 1D results: the records of the
// history file and, as its last rows, the records not yet written, one row
// each (date and time, material, used area or length, garbage waste, parts
// file, comment). Only comments can be edited; Clear empties the list after
// a confirmation; OK and Cancel close it. What it saw is told to the
// history command (grids/waste_history.h), which writes the file.
//
// A history file that exists but does not read is reported when loaded and
// is never written over from this window.

#include <vector>

#include "dialogs/history_records.h"
#include "grids/waste_history.h"
#include "ui/form.h"
#include "ui/prof_grid.h"

class TProfGridView;

class Tf_history_waste_window : public TForm, public t_waste_history_window {
    Q_OBJECT
public:
    // title_suffix: " (2D)" or " (1D)".
    explicit Tf_history_waste_window(const QString& title_suffix, QWidget* parent = nullptr);

    void apply_language();
    void clear_bClick();

    TProfGrid& history_grid() override { return pgHistory; }
    void load_history_file(const my_w_string& path) override;
    void set_pending_row_count(int count) override { pending_rows_ = count; }
    t_waste_history_outcome show_modal() override;
    bool save_history_from_grid(int row_count, const my_w_string& path) override;

    TProfGrid pgHistory;
    TProfGridView* pgHistory_view;
    TButton* clear_b;
    TButton* bb_ok;
    TButton* bb_cancel;

private:
    QString title_suffix_;
    int pending_rows_ = 0;
    bool cleared_ = false;
    bool unreadable_ = false;
};

// The main window's records not yet written, as the history command sees
// them.
class t_pending_history_rows : public t_pending_waste_history {
public:
    explicit t_pending_history_rows(t_history_list& list) : list_(list) {}
    int count() const override { return static_cast<int>(list_.records.size()); }
    t_waste_history_row row(int index) const override;
    void set_comment(int index, const QString& comment) override;

private:
    t_history_list& list_;
};
