#pragma once
// What the four catalogue editors share: the grid with its row-number
// column, the tool bar, OK and Cancel with the close logic, the key table,
// the column widths kept in the per-user store, printing under the window
// caption and the CSV or workbook export.
//
// A window derives from its TForm (or door) and from this class, builds
// itself through the constructor below and hands the shared events to it.
// The class keeps no catalogue: each window fills and reads its grid.
//
// Close logic: OK runs the window's check and sets close_permission to its
// outcome, Cancel and every show set it again, and FormClose refuses the
// close while it is false, so a failed OK keeps the window open until
// Cancel or a passing OK.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/keys.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"

class QToolBar;
class QToolButton;
class TProfGridView;

// The column that holds the names in every catalogue editor.
constexpr int catalogue_name_col = 1;

struct t_catalogue_editor_design {
    int col_count = 2;
    std::vector<int> default_widths;
    // The first part of the store's value names: "EdgeBand" gives
    // "EdgeBand0", "EdgeBand1" ...
    std::string width_value;
    std::vector<int> unsortable_cols = {0};
    int row_height = 20;
    // Print and Export buttons, and the hidden Import.
    bool print_and_export = true;
    bool hidden_import = false;
    // Ctrl+X, Ctrl+C and Ctrl+V on the grid's cells.
    bool cut_copy_paste = false;
};

class t_catalogue_editor {
public:
    t_catalogue_editor(TForm& form, const t_catalogue_editor_design& design);
    virtual ~t_catalogue_editor() = default;
    t_catalogue_editor(const t_catalogue_editor&) = delete;
    t_catalogue_editor& operator=(const t_catalogue_editor&) = delete;

    // The window's new-row operation, which the keys call.
    virtual void append_row() = 0;
    virtual void update_toolbar() = 0;

    void set_default_column_widths();
    // The store's widths over the defaults; errors keep what was read.
    void load_column_widths();
    void save_column_widths() const;
    // No data row's name cell holds a value.
    bool grid_has_no_names() const;

    // The key table; consumed keeps the key from the grid. not_editing is
    // the window's idea of whether a cell editor is open. With cut, copy
    // and paste on, Ctrl+V (no cell editor open) runs paste_checked with
    // the clipboard's text; Ctrl+C and Ctrl+X are the grid's own.
    void catalogue_key_down(TKey key, TShiftState shift, bool not_editing, bool& consumed);

    // Why the commit check refuses text typed into the cell (empty when it
    // takes it); text becomes what the cell then holds (trimmed, or
    // nothing in a look cell). Takes every text as typed unless the window
    // checks its columns.
    virtual QString cell_refusal(int col, QString& text) const;
    // A typed cell that its column refuses is said so and stays in the editor.
    void check_typed_cell(int col, QString& new_text, bool& can_exit);
    // Pastes tab-separated lines as the grid pastes (from the selection's
    // first cell rightwards and downwards, rows added as needed, fields
    // past the last column dropped; into an empty grid from the name cell
    // of a new row), every field taken as if typed into its cell: the first
    // field the commit check refuses shows its message and the whole paste
    // is refused, leaving the grid as it was; so is a paste of more lines
    // than paste_within_row_limit allows, with its message.
    void paste_checked(const QString& text);

    // The print dialog, then the grid under the window caption.
    void print_with_caption();
    // The save dialog proposing title + "_" + the time stamp, then the
    // file by its extension: ".csv" as delimited text, ".xml" through
    // write_xml when given, anything else as a workbook. A failed check
    // ends the command before the dialog.
    void export_grid(const QString& title, const std::function<bool()>& check,
                     const std::function<bool(const QString& path)>& write_xml = nullptr);

    // Renumbers the "#" column from the first data row.
    void renumber_rows();
    // The grid font from the interface settings.
    void apply_grid_font();

    // The close-action flag: a close is honoured while it is true.
    bool close_permission = true;
    // True while no cell editor is open (the windows that follow the
    // grid's events keep it).
    bool not_editing = true;

    TProfGrid pg_data;
    TProfGridView* pg_data_view = nullptr;
    QToolBar* tool_bar = nullptr;
    QToolButton* btnAdd = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* tb_import = nullptr;
    QToolButton* btnExport = nullptr;
    QToolButton* btnPrint = nullptr;
    TButton* bbOk = nullptr;
    TButton* bbCancel = nullptr;
    TSaveDialog sd_export;
    TPrinter printer;

protected:
    TForm& form_;
    t_catalogue_editor_design design_;
};

// Centre the window on the window of its owner (the widget it was
// created for), or on its screen's work area; the centring comes last in a
// show, after the window has taken its size. Without an owner the first
// centres on the screen too.
void centre_on_owner(QWidget& window);
void centre_on_desktop(QWidget& window);

// The "Cannot save the file: <path>" error box.
void show_cannot_save_file(const QString& path);
// The row's "#" text, as the duplicate messages name rows.
QString row_number_text(const TProfGrid& grid, int row);
// The first pair of data rows (each row against every later one) whose
// name cells hold the same text, letter case counting; two empty names are
// equal. False when every name is different.
bool find_duplicate_names(const TProfGrid& grid, int& earlier, int& later);
