#pragma once
// The grid of the data pages, catalogues, statistics and import windows: a
// headless table model that the grid operations work on and tests read, and
// that a TProfGridView shows.
//
// Indices. Rows count from 0, fixed (header) rows first. Every column index
// of this interface is absolute: hidden columns count, so a column keeps its
// index whatever is shown. visible_to_absolute and absolute_to_visible
// translate for code that thinks in shown columns (the view, exports).
//
// A cell holds a value (a QVariant: empty, text or number), optionally a
// check box with its state, optionally custom data, a hint, colours and a
// font style, and may belong to one merged range. Each row carries a data
// value; the program keeps a row's enabled flag there.
//
// Events are plain function objects: assign one to handle it, assign
// nullptr (or use t_detached_event) to stop handling it for a while.
// The events tell what a person did: OnCellChanged follows an edit closed
// in a cell's editor, OnCheckBoxClick a click on a check box, OnCellCleared
// the Delete key, OnPastePlainText a paste. The program's own writes
// (set_value, set_checked, clear_rows...) raise none of them; the grid
// operations that refill a grid still hold the handlers back with
// t_grid_change_handlers_off, so a change they make through a user path
// stays quiet too.
//
// Editing. begin_edit opens the cell's editor: OnGetEditControl may choose a
// combo box of the program's instead of the grid's text editor (a TComboBox
// takes a text, a TComboBoxEx an item index, which is then the value). The
// editor's text is set with set_editor_text (a combo's choice is read from
// the combo itself); end_edit closes it: OnGetEditControlResult may rewrite
// the text (and set the cell's picture and custom data), then OnCellChanged
// sees the old and the new text, may change the new one, and may refuse to
// let the user leave the cell, which keeps the editor open with the text
// typed and stores nothing. A person goes through the same steps in the
// view; set_value_by_user does all of them in one call.
//
// DisableControls/EnableControls bracket bulk updates: they nest, and the
// view is refreshed once, when the outermost EnableControls comes.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

#include "ui/canvas.h"
#include "ui/keys.h"

class QComboBox;

// A colour of a cell that follows the view's palette.
constexpr TColor clDefault = -1;

// Where a cell's picture or a column's check boxes stand across the cell.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Whether a cell value holds a number rather than a text.
bool variant_is_number(const QVariant& value);

// The lines of pasted text, as a spreadsheet puts them on the clipboard: line
// ends of either kind, and no empty row for the line end after the last line.
QStringList pasted_lines(const QString& text);
// Whether a paste of the text keeps within the rows the table import takes
// (import_table_max_rows), counting a row for each of its pasted_lines. A
// longer text is refused with a message that names the limit, through the
// dialog responder, and must not be pasted: a grid of a million pasted rows
// held the window for minutes. A command that prepares the grid for a paste
// asks this first, so that a refused paste leaves everything as it was.
bool paste_within_row_limit(const QString& text);

struct TProfGridCell {
    QVariant value;
    bool has_check_box = false;
    bool checked = false;
    QVariant custom_data;
    QString hint;
    TColor color = clDefault;       // background
    TColor font_color = clDefault;
    bool bold = false;
    bool italic = false;
    // Drawn in the cell beside or instead of its text (grain directions).
    QImage picture;
    TAlignment picture_alignment = taLeftJustify;
};

// How a column shows and takes its values.
enum class TColumnFormat {
    text,
    number,     // right aligned
    check_box,  // data cells get a check box
};

struct TProfGridColumn {
    bool visible = true;
    int width = 64;       // pixels
    int min_width = 0;    // pixels
    bool sortable = false;
    bool read_only = false;
    // Data cells show an edit button (captioned with the cell's text); a
    // click on it raises OnButtonClicked. Exports leave such columns empty.
    bool has_button = false;
    TColumnFormat format = TColumnFormat::text;
    // The check state a new data row's check box starts with.
    bool check_box_default = false;
    TAlignment check_box_alignment = taLeftJustify;
    bool center_vertically = false;
    // The program's own mark on a column (copies made for printing read it).
    QVariant custom_data;
};

// What the grid tells the one view that shows it.
class t_prof_grid_observer {
public:
    virtual ~t_prof_grid_observer() = default;
    // Rows, columns, fixed counts, merges or the font changed: rebuild.
    virtual void grid_layout_changed() = 0;
    // Cells of the rectangle (absolute columns) changed.
    virtual void grid_cells_changed(int col1, int row1, int col2, int row2) = 0;
    virtual void grid_current_changed() = 0;
    // The program asked for the keyboard focus, or for a cell to be scrolled
    // into view (absolute column).
    virtual void grid_focus_requested() {}
    virtual void grid_scroll_to(int col, int row) { (void)col; (void)row; }
    // The grid's editor closed (end_edit or cancel_edit from the program).
    virtual void grid_editor_closed() {}
    // The grid is going away; the view must forget it.
    virtual void grid_destroyed() {}
};

class TProfGrid {
public:
    TProfGrid(int col_count = 5, int row_count = 5, int fixed_cols = 1, int fixed_rows = 1);
    ~TProfGrid();
    TProfGrid(const TProfGrid&) = delete;
    TProfGrid& operator=(const TProfGrid&) = delete;

    // --- size -------------------------------------------------------------
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColCount() const { return static_cast<int>(columns_.size()); }
    int FixedRows() const { return fixed_rows_; }
    int FixedCols() const { return fixed_cols_; }
    // New rows and columns are empty; a check-box column gives new data
    // cells their check box. Removed rows or columns drop their merges.
    void setRowCount(int count);
    void setColCount(int count);
    // Clamped to the counts.
    void setFixedRows(int count);
    void setFixedCols(int count);
    bool is_data_row(int row) const { return row >= fixed_rows_ && row < RowCount(); }
    bool valid_cell(int col, int row) const { return col >= 0 && col < ColCount() && row >= 0 && row < RowCount(); }

    // Inserts an empty row before row (RowCount() appends); returns its index.
    int insert_row(int row);
    int append_row() { return insert_row(RowCount()); }
    // Out-of-range rows are ignored.
    void delete_row(int row);
    void delete_rows(int first, int count);

    // --- columns ----------------------------------------------------------
    const TProfGridColumn& column(int col) const { return columns_.at(static_cast<std::size_t>(col)); }
    void set_column_visible(int col, bool visible);
    bool column_visible(int col) const { return column(col).visible; }
    // Not below the column's minimum width.
    void set_column_width(int col, int width);
    void set_column_min_width(int col, int width);
    void set_column_sortable(int col, bool sortable);
    void set_column_read_only(int col, bool read_only);
    void set_column_button(int col, bool has_button);
    // A check-box column gives every data cell a check box; leaving the
    // format takes them away.
    void set_column_format(int col, TColumnFormat format);
    // The state new data rows' check boxes start with in this column.
    void set_column_check_box_default(int col, bool checked);
    void set_column_check_box_alignment(int col, TAlignment alignment);
    void set_column_center_vertically(int col, bool center);
    // Every data row's check box of the column gets the state (one event per
    // cell that changes).
    void set_column_checked(int col, bool checked);
    QVariant column_custom_data(int col) const { return column(col).custom_data; }
    void set_column_custom_data(int col, const QVariant& data);
    // Shown columns in order; -1 for an index out of range or a hidden
    // column.
    int visible_col_count() const;
    int visible_to_absolute(int visible_col) const;
    int absolute_to_visible(int col) const;
    // The first shown column that is not fixed and the last shown column
    // (absolute), -1 when there is none: where keys that run off a row's
    // end go.
    int first_visible_data_col() const;
    int last_visible_col() const;
    // The shown data column after or before col, -1 past either end.
    int next_visible_data_col(int col) const;
    int previous_visible_data_col(int col) const;

    // --- cells ------------------------------------------------------------
    // Reading outside the grid gives an empty cell; writing there is ignored.
    const TProfGridCell& cell(int col, int row) const;
    QVariant value(int col, int row) const { return cell(col, row).value; }
    // The value as text: empty for no value.
    QString text(int col, int row) const;
    void set_value(int col, int row, const QVariant& value);
    void set_text(int col, int row, const QString& text) { set_value(col, row, QVariant(text)); }
    bool has_check_box(int col, int row) const { return cell(col, row).has_check_box; }
    void set_check_box(int col, int row, bool has_check_box);
    bool checked(int col, int row) const { return cell(col, row).checked; }
    // Gives the cell a check box when it has none.
    void set_checked(int col, int row, bool checked);
    QVariant custom_data(int col, int row) const { return cell(col, row).custom_data; }
    void set_custom_data(int col, int row, const QVariant& data);
    void set_hint(int col, int row, const QString& hint);
    // A null picture removes it.
    void set_picture(int col, int row, const QImage& picture);
    void set_picture_alignment(int col, int row, TAlignment alignment);
    // The cell's own emptiness: no value, a null value or a value whose text
    // is empty. Check boxes, pictures and custom data do not count.
    bool cell_is_empty(int col, int row) const;
    void set_cell_color(int col, int row, TColor color);
    void set_cell_font_color(int col, int row, TColor color);
    void set_cell_font_style(int col, int row, bool bold, bool italic);
    // Every cell of the row, hidden columns included.
    void set_row_color(int row, TColor color);
    void set_row_font_color(int row, TColor color);

    QVariant RowData(int row) const;
    void setRowData(int row, const QVariant& data);

    // Every cell of every row emptied (values, check states, custom data,
    // hints, colours and styles, row data) and every merge split; sizes and
    // column settings stay.
    void Clear();
    // The data rows from first to last (both included) emptied the same way.
    void clear_rows(int first, int last);

    // --- merged cells -----------------------------------------------------
    // Merges the rectangle (absolute columns, inclusive) into one range,
    // shown as its top-left cell; a range crossing an existing one splits
    // that first. A single cell is no range.
    void merge_cells(int col1, int row1, int col2, int row2);
    // Splits every range that touches the rectangle.
    void split_cells(int col1, int row1, int col2, int row2);
    void split_all_cells();
    // The range the cell belongs to (absolute columns; right and bottom
    // inclusive), or a null rectangle.
    QRect merged_range(int col, int row) const;
    bool is_merge_start(int col, int row) const;
    const std::vector<QRect>& merged_ranges() const { return merges_; }

    // --- current cell and selection --------------------------------------
    int Col() const { return current_col_; }
    int Row() const { return current_row_; }
    // Asks OnSelectCell first; false when it refused or the cell is outside
    // the data area. The selection becomes that cell.
    bool set_current_cell(int col, int row);
    // Rows and absolute columns, inclusive; never reaches past the grid.
    QRect Selection() const { return selection_; }
    void setSelection(const QRect& selection);
    // Gives the view the keyboard focus (nothing without a view).
    void SetFocus();
    // Scrolls the view so that the cell is seen.
    void scroll_into_view(int col, int row);

    // --- editing ----------------------------------------------------------
    // Opens the editor of a data cell of an editable, writable column that
    // is not a check-box column (or of a header cell, with header row
    // editing on), closing an open one first; false when that one refused
    // to close or the cell takes no editor.
    bool begin_edit(int col, int row);
    bool EditorMode() const { return edit_col_ >= 0; }
    int edit_col() const { return edit_col_; }
    int edit_row() const { return edit_row_; }
    // The program's combo box in use, or null for the grid's text editor.
    QComboBox* edit_control() const { return edit_control_; }
    QString editor_text() const { return editor_text_; }
    // A combo box editor also gets the text (chooses the item of that text).
    void set_editor_text(const QString& text);
    // Closes the editor and stores the text unless OnCellChanged refused it;
    // true when the editor is closed (also when none was open).
    bool end_edit();
    // Closes the editor without storing anything.
    void cancel_edit();
    // Opens the cell's editor, types text into it and closes it; false
    // when the cell takes no editor or the edit was refused (the editor
    // then stays open).
    bool set_value_by_user(int col, int row, const QVariant& value);

    // --- keys -------------------------------------------------------------
    // A key pressed in the grid (also with its editor open): OnKeyDown sees
    // it first and may consume it. Otherwise the grid's own keys: Delete
    // (no modifier, no editor open) clears the selection; Tab and Shift+Tab
    // move to the next or previous shown data column, on to the next or
    // previous row at a row's end; the arrows move the current cell (only
    // with no editor open and without Shift). True when the key was used.
    bool key_down(TKey key, TShiftState shift);
    // Empties the values of the selected data cells of shown, writable
    // columns and raises OnCellCleared for each; check boxes, pictures and
    // custom data stay.
    void clear_selected_cells();

    // --- sorting ----------------------------------------------------------
    // Sorts the data rows by the column, moving whole rows (values, check
    // boxes, custom data, pictures, row data, colours and styles); equal
    // rows keep their order, and header rows never move. OnStartSort runs
    // first; rows are compared with OnCompareCells when assigned, else with
    // default_compare. OnEndSort runs afterwards. Merges in the data rows
    // are split first.
    void sort_by_column(int col, bool ascending);
    // What a click or double click on the heading of a sortable column
    // does: the first sorts ascending, the next on the same column
    // descending, and so on. Ignored for a column that is not sortable.
    void sort_by_header_click(int col);
    // The column the sort indicator stands on (-1 before any sort) and its
    // direction.
    int sorted_column() const { return sort_column_; }
    bool sorted_ascending() const { return sort_ascending_; }
    // The colour the view draws the sort indicator in.
    TColor SortIndicatorColor() const { return sort_indicator_color_; }
    void setSortIndicatorColor(TColor color) { sort_indicator_color_ = color; }
    // The grid's own comparison of two cells of a column: values that both
    // read as numbers (texts included, blanks around allowed) by size,
    // anything else as texts without regard to case. Negative, 0 or
    // positive.
    int default_compare(int col, int row1, int row2) const;

    // --- paste ------------------------------------------------------------
    // Tab-separated lines (CR LF or LF) written from the selection's first
    // cell (its top moved down to the first data row) to the right over
    // shown columns and downwards, adding rows as needed; a trailing line
    // end adds no row; fields beyond the last column are dropped. A cell of
    // a check-box column is checked by a field other than "", "0" and
    // "false". Read-only columns keep their cells. OnPastePlainText follows
    // each cell written, OnPasteRow each row written (after its cells),
    // OnRowsAdded the rows added. Does nothing on a grid without data rows
    // or columns; a text of more lines than paste_within_row_limit allows
    // is refused as it says, and nothing of it is pasted.
    void paste_text(const QString& text);

    // --- clipboard --------------------------------------------------------
    // The selected data cells of the shown columns as tab-separated lines
    // (CR LF between lines, none after the last): a check-box column gives
    // "1" or "0", every other cell its text. Empty without a selection.
    QString selection_text() const;
    // With clipboard keys on, Ctrl+C copies the selection to the system
    // clipboard, Ctrl+X copies it and then empties its cells as Delete
    // does, Ctrl+V pastes the clipboard's text (paste_text); none of them
    // acts while a cell editor is open. Off by default.
    bool ClipboardKeys() const { return clipboard_keys_; }
    void setClipboardKeys(bool on) { clipboard_keys_ = on; }

    // --- bulk updates -----------------------------------------------------
    // While disabled the view hears of nothing; the last EnableControls tells
    // it what changed. Changed cells alone are repainted in place, so an
    // editor the person has open survives a bulk change of cell looks.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disable_count_ > 0; }

    // --- look -------------------------------------------------------------
    const QFont& Font() const { return font_; }
    void setFont(const QFont& font);
    int DefaultRowHeight() const { return default_row_height_; }
    void setDefaultRowHeight(int height);
    // A row is as tall as its tallest picture (with a pixel above and
    // below) and, with multi-line cells, as its text lines; never below the
    // default height.
    int RowHeight(int row) const;
    bool MultiLineCells() const { return multi_line_cells_; }
    void setMultiLineCells(bool on);
    // Whether the user may edit data cells in the view.
    bool Editable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    // Whether the header cells of the columns that are not fixed take an
    // editor too (chosen by OnGetEditControl like any other); the view
    // opens it when such a heading is clicked. Off by default.
    bool HeaderRowEditing() const { return header_row_editing_; }
    void setHeaderRowEditing(bool on) { header_row_editing_ = on; }

    // --- events -----------------------------------------------------------
    // The user closed a cell's editor. new_text is what the cell will hold
    // (the handler may change it); clearing can_exit refuses the value and
    // keeps the editor open. Raised also when the text did not change.
    std::function<void(TProfGrid&, int col, int row, const QString& old_text, QString& new_text, bool& can_exit)>
        OnCellChanged;
    // The user toggled a check box (after the change).
    std::function<void(TProfGrid&, int col, int row)> OnCheckBoxClick;
    // The editor for the cell is about to open: leave control null for the
    // grid's text editor, or give a TComboBox or TComboBoxEx of the
    // program's.
    std::function<void(TProfGrid&, int col, int row, QComboBox*& control)> OnGetEditControl;
    // A combo box editor is closing with text (for a TComboBoxEx, its item
    // index as text); the handler may change the text and the cell.
    std::function<void(TProfGrid&, int col, int row, QComboBox* control, QString& text)> OnGetEditControlResult;
    // The current cell is about to move there; clear can_select to refuse.
    std::function<void(TProfGrid&, int col, int row, bool& can_select)> OnSelectCell;
    // A key went down in the grid or its editor; set consumed to keep the
    // grid from acting on it.
    std::function<void(TProfGrid&, TKey key, TShiftState shift, bool& consumed)> OnKeyDown;
    // Delete emptied the cell.
    std::function<void(TProfGrid&, int col, int row)> OnCellCleared;
    // A sort by the column begins.
    std::function<void(TProfGrid&, int col)> OnStartSort;
    // Negative, 0 or positive as row1 sorts before, with or after row2 in
    // ascending order.
    std::function<int(TProfGrid&, int col, int row1, int row2)> OnCompareCells;
    std::function<void(TProfGrid&, int col)> OnEndSort;
    // A paste wrote the cell.
    std::function<void(TProfGrid&, int col, int row, const QString& text)> OnPastePlainText;
    // A paste wrote the row (once per row, after its cells).
    std::function<void(TProfGrid&, int row)> OnPasteRow;
    // The user double-clicked the cell (absolute column; header rows too).
    std::function<void(TProfGrid&, int col, int row)> OnDblClick;
    // The user gave a column a new width; old_width is the width before.
    std::function<void(TProfGrid&, int col, int old_width)> OnColumnResized;
    // Rows were added by a paste (first new row, count).
    std::function<void(TProfGrid&, int first_row, int count)> OnRowsAdded;
    // The edit button of a data cell was clicked.
    std::function<void(TProfGrid&, int col, int row)> OnButtonClicked;
    // A cell's editor is opening with text (the cell's text), which the
    // handler may change.
    std::function<void(TProfGrid&, int col, int row, QString& text)> OnGetEditText;
    // The cell was left: its editor closed (stored or cancelled), or the
    // current cell moved away from it.
    std::function<void(TProfGrid&, int col, int row)> OnCellExit;

    // --- the view ---------------------------------------------------------
    void set_observer(t_prof_grid_observer* observer);
    t_prof_grid_observer* observer() const { return observer_; }

    // The user clicked a check box: of a data cell, or of a header cell
    // (the enabled and rotation columns' boxes), which raises
    // OnCheckBoxClick the same way.
    void toggle_check_box_by_user(int col, int row);
    // The user dragged a column to a new width: stored as set_column_width
    // does, then OnColumnResized with the width it had.
    void set_column_width_by_user(int col, int width);
    // The user clicked the edit button of a data cell of a button column:
    // any open editor is closed first (a refused value ends it there), then
    // OnButtonClicked. Ignored for a cell that shows no button.
    void click_button_by_user(int col, int row);
    // The user double-clicked a cell: OnDblClick with that cell. Ignored
    // outside the grid.
    void double_click_by_user(int col, int row);

private:
    struct row_record {
        std::vector<TProfGridCell> cells;
        QVariant data;
    };

    TProfGridCell* cell_at(int col, int row);
    row_record make_row(int row_index) const;
    void give_column_check_boxes(int col);
    void clamp_current();
    void drop_merges_outside();
    void cell_changed(int col, int row);
    void notify_cells(int col1, int row1, int col2, int row2);
    void notify_layout();
    void notify_current();
    int compare_rows(int col, int row1, int row2);
    bool cell_takes_editor(int col, int row) const;
    void move_current(int col, int row);
    void close_editor();

    std::vector<TProfGridColumn> columns_;
    std::vector<row_record> rows_;
    int fixed_cols_ = 1;
    int fixed_rows_ = 1;
    std::vector<QRect> merges_;
    int current_col_ = -1;
    int current_row_ = -1;
    QRect selection_;
    int sort_column_ = -1;
    bool sort_ascending_ = true;
    TColor sort_indicator_color_ = clMaroon;
    int disable_count_ = 0;
    // What changed while the controls were disabled: the layout (rows,
    // columns, merges, the look), or only the cells inside pending_cells_.
    bool pending_layout_ = false;
    QRect pending_cells_;
    bool pending_current_ = false;
    QFont font_;
    int default_row_height_ = 22;
    bool editable_ = true;
    bool header_row_editing_ = false;
    int edit_col_ = -1;
    int edit_row_ = -1;
    QComboBox* edit_control_ = nullptr;
    QString editor_text_;
    bool multi_line_cells_ = false;
    bool clipboard_keys_ = false;
    t_prof_grid_observer* observer_ = nullptr;
};

// Holds an event back for the life of the object and gives it back after.
template <typename Event>
class t_detached_event {
public:
    explicit t_detached_event(Event& slot) : slot_(slot), saved_(std::move(slot)) { slot_ = nullptr; }
    ~t_detached_event() { slot_ = std::move(saved_); }
    t_detached_event(const t_detached_event&) = delete;
    t_detached_event& operator=(const t_detached_event&) = delete;

private:
    Event& slot_;
    Event saved_;
};

// The change handlers (OnCellChanged, OnCheckBoxClick, OnSelectCell,
// OnCellCleared, OnPastePlainText, OnPasteRow) held back while the program
// refills a grid.
class t_grid_change_handlers_off {
public:
    explicit t_grid_change_handlers_off(TProfGrid& grid)
        : changed_(grid.OnCellChanged),
          check_box_(grid.OnCheckBoxClick),
          select_(grid.OnSelectCell),
          cleared_(grid.OnCellCleared),
          pasted_(grid.OnPastePlainText),
          pasted_row_(grid.OnPasteRow)
    {
    }

private:
    t_detached_event<decltype(TProfGrid::OnCellChanged)> changed_;
    t_detached_event<decltype(TProfGrid::OnCheckBoxClick)> check_box_;
    t_detached_event<decltype(TProfGrid::OnSelectCell)> select_;
    t_detached_event<decltype(TProfGrid::OnCellCleared)> cleared_;
    t_detached_event<decltype(TProfGrid::OnPastePlainText)> pasted_;
    t_detached_event<decltype(TProfGrid::OnPasteRow)> pasted_row_;
};

// DisableControls for the life of the object.
class t_grid_update {
public:
    explicit t_grid_update(TProfGrid& grid) : grid_(grid) { grid_.DisableControls(); }
    ~t_grid_update() { grid_.EnableControls(); }
    t_grid_update(const t_grid_update&) = delete;
    t_grid_update& operator=(const t_grid_update&) = delete;

private:
    TProfGrid& grid_;
};
