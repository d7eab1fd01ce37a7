#pragma once
// The waste history windows of 2D and 1D results: the records of the
// history file and, as its last rows, the records not yet written, one row
// each (date and time, material, used area or length, garbage waste, parts
// file, comment). Only comments can be edited: an edit of another column
// is undone when it ends. Print, Export (workbook, XML spreadsheet or
// delimited text), Clear after a confirmation, OK and Cancel. What the
// user changed is told by two flags to the history command
// (grids/waste_history.h), which writes the file.
//
// The window keeps the record behind each row: its numbers are never read
// back from the display texts. A history file that exists but does not
// read is reported when loaded and is never written over.
//
// The 1D window keeps its column widths in the per-user store (History1D0
// to History1D5), read when it is made and written when it goes.

#include <vector>

#include "grids/waste_history.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"

class TProfGridView;

enum class t_waste_history_kind { rectangular, linear };

class Tf_history_waste_window : public TForm, public t_waste_history_window {
    Q_OBJECT
public:
    explicit Tf_history_waste_window(t_waste_history_kind kind, QWidget* parent = nullptr);
    ~Tf_history_waste_window() override;

    void apply_language();
    void pgHistoryCellChanged(int col, int row, const QString& old_text, QString& new_text);
    void bbPrintClick();
    void bbExportClick();
    void bbClearClick();

    // t_waste_history_window
    TProfGrid& history_grid() override { return pgHistory; }
    void load_history_file(const my_w_string& path) override;
    bool history_file_unreadable() const override { return unreadable_; }
    void append_history_row(const t_what_to_save_to_history_fields& record) override;
    void set_pending_row_count(int count) override { pending_row_count = count; }
    TModalResult show_modal() override { return ShowModal(); }
    bool pending_comments_changed() const override { return pending_comments_changed_ != 0; }
    bool saved_rows_changed() const override { return saved_rows_changed_ != 0; }
    void read_history_from_grid(t_what_to_save_to_history_2d_array& list) override;
    void read_history_from_grid(t_what_to_save_to_history_1d_array& list) override;

    t_waste_history_kind kind() const { return kind_; }

    int pending_row_count = 0;

    TProfGrid pgHistory;
    TProfGridView* pgHistory_view;
    TButton* bbOk;
    TButton* bbExport;
    TButton* bbPrint;
    TButton* bbClear;
    TButton* bbCancel;
    TSaveDialog sdExcel;

protected:
    void FormShow() override;

private:
    void FormDestroy();
    // The record behind a data row: its index in records_ is the row's
    // custom data in the time column.
    const t_what_to_save_to_history_fields* record_of_row(int row) const;
    template <typename List>
    void read_rows(List& list);

    t_waste_history_kind kind_;
    unsigned char pending_comments_changed_ = 0;
    unsigned char saved_rows_changed_ = 0;
    bool unreadable_ = false;
    std::vector<t_what_to_save_to_history_fields> records_;
    TPrinter pdHistory;
};

// The Part's two windows: one class each, the kind fixed.
class Tf_history_waste_2D_window : public Tf_history_waste_window {
    Q_OBJECT
public:
    explicit Tf_history_waste_2D_window(QWidget* parent = nullptr)
        : Tf_history_waste_window(t_waste_history_kind::rectangular, parent)
    {
    }
};

class Tf_history_waste_1D_window : public Tf_history_waste_window {
    Q_OBJECT
public:
    explicit Tf_history_waste_1D_window(QWidget* parent = nullptr)
        : Tf_history_waste_window(t_waste_history_kind::linear, parent)
    {
    }
};

extern Tf_history_waste_2D_window* f_history_waste_2D_window;
extern Tf_history_waste_1D_window* f_history_waste_1D_window;

// The fixed message of a delimited-text export that failed.
inline constexpr const char* history_text_export_failed_text = "Invalid file! Could not be written !";
