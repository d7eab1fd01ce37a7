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
// OnCellChanged follows every change of a value or a check box, whether the
// program or the user made it; the grid operations that refill a grid hold
// it back with t_grid_change_handlers_off.
//
// DisableControls/EnableControls bracket bulk updates: they nest, and the
// view is refreshed once, when the outermost EnableControls comes.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/canvas.h"

// A colour of a cell that follows the view's palette.
constexpr TColor clDefault = -1;

// Where a cell's picture or a column's check boxes stand across the cell.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Whether a cell value holds a number rather than a text.
bool variant_is_number(const QVariant& value);
// The grid's own order of two cell values when no OnCompareCells decides:
// empty first, numbers by size, texts without regard to case.
int compare_grid_values(const QVariant& a, const QVariant& b);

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
    // Cells show an edit button; exports leave such columns empty.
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

    // --- sorting ----------------------------------------------------------
    // Sorts the data rows by the column, moving whole rows (values, check
    // boxes, custom data, row data, cell styles); equal rows keep their
    // order. Rows are compared with OnCompareCells when assigned, else by
    // value (numbers by size, texts without regard to case). OnEndSort runs
    // afterwards. Merges in the data rows are split first.
    void sort_by_column(int col, bool ascending);
    // What a click on the heading of a sortable column does: the first click
    // sorts ascending, a second click on the same column descending.
    // Ignored for a column that is not sortable.
    void sort_by_header_click(int col);
    int sorted_column() const { return sort_column_; }
    bool sorted_ascending() const { return sort_ascending_; }

    // --- paste ------------------------------------------------------------
    // Tab-separated lines (LF or CR LF) written from the current cell to the
    // right over shown columns and downwards, adding rows as needed; a
    // trailing line end adds no row; fields beyond the last column are
    // dropped. A check-box cell is checked by a field other than "", "0" and
    // "false". Read-only columns keep their cells. Does nothing without a
    // current data cell.
    void paste_text(const QString& text);

    // --- bulk updates -----------------------------------------------------
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disable_count_ > 0; }

    // --- look -------------------------------------------------------------
    const QFont& Font() const { return font_; }
    void setFont(const QFont& font);
    int DefaultRowHeight() const { return default_row_height_; }
    void setDefaultRowHeight(int height);
    // Whether the user may edit data cells in the view.
    bool Editable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }

    // --- events -----------------------------------------------------------
    // A cell's value or check box changed.
    std::function<void(TProfGrid&, int col, int row)> OnCellChanged;
    // The user toggled a check box (after the change).
    std::function<void(TProfGrid&, int col, int row)> OnCheckBoxClick;
    // The current cell is about to move there; clear can_select to refuse.
    std::function<void(TProfGrid&, int col, int row, bool& can_select)> OnSelectCell;
    // Negative, 0 or positive as row1 sorts before, with or after row2 in
    // ascending order.
    std::function<int(TProfGrid&, int col, int row1, int row2)> OnCompareCells;
    std::function<void(TProfGrid&, int col)> OnEndSort;
    // Rows were added by a paste (first new row, count).
    std::function<void(TProfGrid&, int first_row, int count)> OnRowsAdded;

    // --- the view ---------------------------------------------------------
    void set_observer(t_prof_grid_observer* observer);
    t_prof_grid_observer* observer() const { return observer_; }

    // The value the view's editor gave a cell: like set_value, but
    // ignored for fixed cells and read-only columns.
    void set_value_by_user(int col, int row, const QVariant& value);
    // The user clicked a check box: of a data cell, or of a header cell
    // (the enabled and rotation columns' boxes), which raises
    // OnCheckBoxClick the same way.
    void toggle_check_box_by_user(int col, int row);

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
    int compare_rows(int col, int row1, int row2);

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
    int disable_count_ = 0;
    bool pending_refresh_ = false;
    QFont font_;
    int default_row_height_ = 22;
    bool editable_ = true;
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

// The change handlers (OnCellChanged, OnCheckBoxClick, OnSelectCell) held
// back while the program refills a grid.
class t_grid_change_handlers_off {
public:
    explicit t_grid_change_handlers_off(TProfGrid& grid)
        : changed_(grid.OnCellChanged), check_box_(grid.OnCheckBoxClick), select_(grid.OnSelectCell)
    {
    }

private:
    t_detached_event<decltype(TProfGrid::OnCellChanged)> changed_;
    t_detached_event<decltype(TProfGrid::OnCheckBoxClick)> check_box_;
    t_detached_event<decltype(TProfGrid::OnSelectCell)> select_;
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
