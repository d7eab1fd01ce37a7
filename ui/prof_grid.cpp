/*
 * Holds a grid of row records, each with one cell per column; the first fixed_rows_ rows and
 * fixed_cols_ columns are headers, and the rest is the data area where the current cell, editing
 * and most user actions live. Changes to cells, current cell and layout go to one observer, and
 * between DisableControls and EnableControls they are gathered into one notification. Editing runs
 * begin_edit, then end_edit or cancel_edit, and program events may supply a combo box, rewrite the
 * text or veto the change. Sorting, pasting and clipboard copy work on the data rows.
 */
#include "ui/prof_grid.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "storage/delimited_text_table.h"
#include "translations/ui_texts.h"
#include "ui/clipboard.h"
#include "ui/combo_box_ex.h"
#include "ui/dialog_responder.h"
#include <numeric>

namespace {

// Returned by cell() for any position outside the grid, so reads there see an empty cell.
const TProfGridCell empty_cell{};


// A value as a number: a number, or a text that reads as one with a
// decimal point or in the user's own format.
std::optional<double> number_of(const QVariant& value)
{
    if (variant_is_number(value))
        return value.toDouble();
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    bool ok = false;
    // The C locale goes first, so "2.5" reads the same under any user locale; the user's locale
    // goes second, for texts written in its own format.
    double number = QLocale::c().toDouble(text, &ok);
    if (!ok)
        number = QLocale().toDouble(text, &ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

int compare_values(const QVariant& a, const QVariant& b)
{
    const std::optional<double> x = number_of(a);
    const std::optional<double> y = number_of(b);
    // Numbers compare by value only when both sides are numbers, so "10" sorts after "9". When
    // either is not a number, both compare as text with case ignored and an invalid value as empty
    // text, so "abc" against 9 is a text comparison.
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    const QString ta = a.isValid() ? a.toString() : QString();
    const QString tb = b.isValid() ? b.toString() : QString();
    return QString::compare(ta, tb, Qt::CaseInsensitive);
}

bool text_checks(const QString& field)
{
    const QString t = field.trimmed();
    // Trimmed text that is empty, "0" or "false" in any case reads as unchecked; anything else,
    // such as "yes" or "2", reads as checked.
    return !t.isEmpty() && t != "0" && t.compare("false", Qt::CaseInsensitive) != 0;
}

// A stable merge sort that stays within its range whatever the comparator
// answers: the comparator is an event of the program and need not be a
// strict weak order (two empty number texts each sort before the other).
template <typename Less>
void stable_merge_sort(std::vector<int>& items, Less less)
{
    // Works bottom-up: runs of width 1, 2, 4 and so on are merged in pairs from items into buffer,
    // and the two swap after each pass; five items take three passes. Each pass writes every
    // position once, so the result is a permutation of the input even when the answers contradict
    // each other.
    std::vector<int> buffer(items.size());
    for (std::size_t width = 1; width < items.size(); width *= 2) {
        for (std::size_t left = 0; left < items.size(); left += 2 * width) {
            const std::size_t mid = std::min(left + width, items.size());
            const std::size_t right = std::min(left + 2 * width, items.size());
            std::size_t i = left;
            std::size_t j = mid;
            std::size_t out = left;
            while (i < mid && j < right)
                buffer[out++] = less(items[j], items[i]) ? items[j++] : items[i++];
            while (i < mid)
                buffer[out++] = items[i++];
            while (j < right)
                buffer[out++] = items[j++];
        }
        items.swap(buffer);
    }
}

}  // namespace

TProfGrid::TProfGrid(int col_count, int row_count, int fixed_cols, int fixed_rows)
{
    // The counts are set before the fixed counts, since setFixedRows and setFixedCols clamp to the
    // current counts.
    setColCount(col_count);
    setRowCount(row_count);
    setFixedCols(fixed_cols);
    setFixedRows(fixed_rows);
}

TProfGrid::~TProfGrid()
{
    if (observer_)
        observer_->grid_destroyed();
}

bool variant_is_number(const QVariant& value)
{
    // Only the numeric type ids count; a text holding digits is not a number here.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// --- size ------------------------------------------------------------------

TProfGrid::row_record TProfGrid::make_row(int row_index) const
{
    // Header rows get plain cells; data cells of check-box columns start with a box set to the
    // column's default.
    row_record row;
    row.cells.resize(columns_.size());
    if (row_index >= fixed_rows_)
        for (std::size_t c = 0; c < columns_.size(); ++c)
            if (columns_[c].format == TColumnFormat::check_box) {
                row.cells[c].has_check_box = true;
                row.cells[c].checked = columns_[c].check_box_default;
            }
    return row;
}

void TProfGrid::setRowCount(int count)
{
    count = std::max(count, 0);
    if (count == RowCount())
        return;
    // Rows are removed from the end and added there, each built by make_row for its own index, so
    // new data rows of check-box columns get their boxes.
    while (RowCount() > count)
        rows_.pop_back();
    while (RowCount() < count)
        rows_.push_back(make_row(RowCount()));
    // Shrinking can swallow header rows; merges that no longer fit are dropped and the current
    // cell is moved back inside.
    fixed_rows_ = std::min(fixed_rows_, count);
    drop_merges_outside();
    clamp_current();
    notify_layout();
}

void TProfGrid::setColCount(int count)
{
    count = std::max(count, 0);
    if (count == ColCount())
        return;
    columns_.resize(static_cast<std::size_t>(count));
    // Every row keeps exactly one cell per column.
    for (row_record& row : rows_)
        row.cells.resize(static_cast<std::size_t>(count));
    fixed_cols_ = std::min(fixed_cols_, count);
    drop_merges_outside();
    clamp_current();
    notify_layout();
}

void TProfGrid::setFixedRows(int count)
{
    count = std::clamp(count, 0, RowCount());
    if (count == fixed_rows_)
        return;
    fixed_rows_ = count;
    // Header cells carry no check boxes; data cells of check-box columns do.
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (columns_[static_cast<std::size_t>(c)].format == TColumnFormat::check_box)
                cell_at(c, r)->has_check_box = r >= fixed_rows_;
    clamp_current();
    notify_layout();
}

void TProfGrid::setFixedCols(int count)
{
    count = std::clamp(count, 0, ColCount());
    if (count == fixed_cols_)
        return;
    fixed_cols_ = count;
    clamp_current();
    notify_layout();
}

int TProfGrid::insert_row(int row)
{
    row = std::clamp(row, 0, RowCount());
    // The new row is built like the data row at max(row, fixed_rows_): inserting at 0 with one
    // fixed row builds it as row 1 would be.
    rows_.insert(rows_.begin() + row, make_row(std::max(row, fixed_rows_)));
    // Ranges at or below the new row move down and ranges spanning it grow: rows 2..4 with a row
    // inserted at 3 become 2..5, while a row inserted at 2 moves them to 3..5.
    for (QRect& range : merges_) {
        if (range.top() >= row)
            range.translate(0, 1);
        else if (range.bottom() >= row)
            range.setBottom(range.bottom() + 1);
    }
    // The current cell stays on the same record.
    if (current_row_ >= row)
        ++current_row_;
    clamp_current();
    notify_layout();
    return row;
}

void TProfGrid::delete_row(int row)
{
    delete_rows(row, 1);
}

void TProfGrid::delete_rows(int first, int count)
{
    first = std::max(first, 0);
    // A count reaching past the end is cut there; zero or negative counts do nothing.
    const int last = std::min(first + count, RowCount());  // one past
    if (first >= last)
        return;
    const int removed = last - first;
    // Merges touching the removed rows are split first, so no range spans the gap; ranges below
    // move up by the number removed.
    split_cells(0, first, ColCount() - 1, last - 1);
    rows_.erase(rows_.begin() + first, rows_.begin() + last);
    for (QRect& range : merges_)
        if (range.top() >= last)
            range.translate(0, -removed);
    fixed_rows_ = std::min(fixed_rows_, RowCount());
    // A current cell below the removed rows follows its record; one inside them moves to the row
    // that now follows them, or to the last row when none follows.
    if (current_row_ >= last)
        current_row_ -= removed;
    else if (current_row_ >= first)
        current_row_ = std::min(first, RowCount() - 1);
    clamp_current();
    notify_layout();
}

void TProfGrid::clamp_current()
{
    // An editor whose cell has left the data area or no longer takes editing is closed first.
    if (EditorMode() && !cell_takes_editor(edit_col_, edit_row_))
        close_editor();
    // A current cell outside the data area is clamped into it, or set to -1, -1 when there are no
    // data rows or no data columns.
    if (!is_data_row(current_row_) || current_col_ < fixed_cols_ || current_col_ >= ColCount()) {
        const bool data_area = fixed_rows_ < RowCount() && fixed_cols_ < ColCount();
        current_col_ = data_area ? std::clamp(current_col_, fixed_cols_, ColCount() - 1) : -1;
        current_row_ = data_area ? std::clamp(current_row_, fixed_rows_, RowCount() - 1) : -1;
    }
    // The selection is cut to the grid and falls back to the current cell when nothing of it
    // remains.
    selection_ = selection_.intersected(QRect(0, 0, ColCount(), RowCount()));
    if (selection_.isEmpty() && current_row_ >= 0)
        selection_ = QRect(current_col_, current_row_, 1, 1);
}

void TProfGrid::drop_merges_outside()
{
    const QRect all(0, 0, ColCount(), RowCount());
    // QRect(0, 0, cols, rows) covers columns 0..cols-1 and rows 0..rows-1, so a range ending on a
    // removed row or column is dropped whole.
    std::erase_if(merges_, [&](const QRect& range) { return !all.contains(range); });
}

// --- columns -----------------------------------------------------------------

void TProfGrid::set_column_visible(int col, bool visible)
{
    if (col < 0 || col >= ColCount() || columns_[static_cast<std::size_t>(col)].visible == visible)
        return;
    columns_[static_cast<std::size_t>(col)].visible = visible;
    notify_layout();
}

void TProfGrid::set_column_width(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    TProfGridColumn& c = columns_[static_cast<std::size_t>(col)];
    // Never below the column's minimum width.
    c.width = std::max(width, c.min_width);
    notify_layout();
}

void TProfGrid::set_column_min_width(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    TProfGridColumn& c = columns_[static_cast<std::size_t>(col)];
    // Negative minimums become zero, and the width grows to meet a larger minimum.
    c.min_width = std::max(width, 0);
    c.width = std::max(c.width, c.min_width);
    notify_layout();
}

void TProfGrid::set_column_sortable(int col, bool sortable)
{
    if (col >= 0 && col < ColCount())
        columns_[static_cast<std::size_t>(col)].sortable = sortable;
}

void TProfGrid::set_column_read_only(int col, bool read_only)
{
    if (col >= 0 && col < ColCount())
        columns_[static_cast<std::size_t>(col)].read_only = read_only;
}

void TProfGrid::set_column_button(int col, bool has_button)
{
    if (col < 0 || col >= ColCount())
        return;
    columns_[static_cast<std::size_t>(col)].has_button = has_button;
    notify_layout();
}

void TProfGrid::set_column_format(int col, TColumnFormat format)
{
    if (col < 0 || col >= ColCount())
        return;
    TProfGridColumn& c = columns_[static_cast<std::size_t>(col)];
    const bool was_check_box = c.format == TColumnFormat::check_box;
    c.format = format;
    // Switching to check boxes gives data cells a box; switching away takes boxes from data cells
    // only, and header cells are left as they are.
    if (format == TColumnFormat::check_box)
        give_column_check_boxes(col);
    else if (was_check_box)
        for (int r = fixed_rows_; r < RowCount(); ++r)
            cell_at(col, r)->has_check_box = false;
    notify_layout();
}

void TProfGrid::give_column_check_boxes(int col)
{
    for (int r = fixed_rows_; r < RowCount(); ++r) {
        TProfGridCell* c = cell_at(col, r);
        // A cell that already had a box keeps its state; only new boxes take the column default.
        if (!c->has_check_box)
            c->checked = column(col).check_box_default;
        c->has_check_box = true;
    }
}

void TProfGrid::set_column_check_box_default(int col, bool checked)
{
    if (col >= 0 && col < ColCount())
        columns_[static_cast<std::size_t>(col)].check_box_default = checked;
}

void TProfGrid::set_column_check_box_alignment(int col, TAlignment alignment)
{
    if (col < 0 || col >= ColCount())
        return;
    columns_[static_cast<std::size_t>(col)].check_box_alignment = alignment;
    notify_layout();
}

void TProfGrid::set_column_center_vertically(int col, bool center)
{
    if (col < 0 || col >= ColCount())
        return;
    columns_[static_cast<std::size_t>(col)].center_vertically = center;
    notify_layout();
}

void TProfGrid::set_column_checked(int col, bool checked)
{
    if (col < 0 || col >= ColCount())
        return;
    // Header rows are left alone; each data cell goes through set_checked, which also gives a box
    // to cells without one.
    for (int r = fixed_rows_; r < RowCount(); ++r)
        set_checked(col, r, checked);
}

void TProfGrid::set_column_custom_data(int col, const QVariant& data)
{
    if (col >= 0 && col < ColCount())
        columns_[static_cast<std::size_t>(col)].custom_data = data;
}

int TProfGrid::visible_col_count() const
{
    return static_cast<int>(std::count_if(columns_.begin(), columns_.end(),
                                          [](const TProfGridColumn& c) { return c.visible; }));
}

int TProfGrid::visible_to_absolute(int visible_col) const
{
    if (visible_col < 0)
        return -1;
    // Counts shown columns down to the wanted one: with visibility [yes, no, yes, yes], visible
    // index 1 gives absolute column 2.
    for (int c = 0; c < ColCount(); ++c)
        if (columns_[static_cast<std::size_t>(c)].visible && visible_col-- == 0)
            return c;
    return -1;
}

int TProfGrid::absolute_to_visible(int col) const
{
    // A hidden or out-of-range column has no visible index.
    if (col < 0 || col >= ColCount() || !columns_[static_cast<std::size_t>(col)].visible)
        return -1;
    int shown = 0;
    // The visible index is the number of shown columns before it: column 3 in the example above
    // gives 2.
    for (int c = 0; c < col; ++c)
        shown += columns_[static_cast<std::size_t>(c)].visible ? 1 : 0;
    return shown;
}

int TProfGrid::first_visible_data_col() const
{
    // Starts the search at fixed_cols_, the first data column.
    return next_visible_data_col(fixed_cols_ - 1);
}

int TProfGrid::last_visible_col() const
{
    // Searches all columns, fixed ones included.
    for (int c = ColCount() - 1; c >= 0; --c)
        if (column_visible(c))
            return c;
    return -1;
}

int TProfGrid::next_visible_data_col(int col) const
{
    // The search never reaches into the fixed columns; -1 means no shown data column follows.
    for (int c = std::max(col + 1, fixed_cols_); c < ColCount(); ++c)
        if (column_visible(c))
            return c;
    return -1;
}

int TProfGrid::previous_visible_data_col(int col) const
{
    // Stops at fixed_cols_; -1 means no shown data column lies before col.
    for (int c = std::min(col - 1, ColCount() - 1); c >= fixed_cols_; --c)
        if (column_visible(c))
            return c;
    return -1;
}

// --- cells -------------------------------------------------------------------

TProfGridCell* TProfGrid::cell_at(int col, int row)
{
    // Null for a position outside the grid; each writer below checks for it.
    if (!valid_cell(col, row))
        return nullptr;
    return &rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
}

const TProfGridCell& TProfGrid::cell(int col, int row) const
{
    // Reads outside the grid see the shared empty cell.
    if (!valid_cell(col, row))
        return empty_cell;
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
}

QString TProfGrid::text(int col, int row) const
{
    const QVariant& v = cell(col, row).value;
    // An invalid value reads as empty text.
    return v.isValid() ? v.toString() : QString();
}

void TProfGrid::set_value(int col, int row, const QVariant& value)
{
    TProfGridCell* c = cell_at(col, row);
    if (!c)
        return;
    // The type must match as well, so a value equal to the old one but stored as another type
    // still counts as a change and notifies.
    if (c->value == value && c->value.typeId() == value.typeId())
        return;
    c->value = value;
    cell_changed(col, row);
}

void TProfGrid::set_check_box(int col, int row, bool has_check_box)
{
    TProfGridCell* c = cell_at(col, row);
    if (!c || c->has_check_box == has_check_box)
        return;
    c->has_check_box = has_check_box;
    notify_cells(col, row, col, row);
}

void TProfGrid::set_checked(int col, int row, bool checked)
{
    TProfGridCell* c = cell_at(col, row);
    // Only a cell that already has a box in the same state is left alone; a cell without a box
    // gains one.
    if (!c || (c->has_check_box && c->checked == checked))
        return;
    c->has_check_box = true;
    c->checked = checked;
    cell_changed(col, row);
}

void TProfGrid::set_custom_data(int col, int row, const QVariant& data)
{
    if (TProfGridCell* c = cell_at(col, row)) {
        c->custom_data = data;
        notify_cells(col, row, col, row);
    }
}

void TProfGrid::set_picture(int col, int row, const QImage& picture)
{
    if (TProfGridCell* c = cell_at(col, row)) {
        c->picture = picture;
        notify_cells(col, row, col, row);
    }
}

void TProfGrid::set_picture_alignment(int col, int row, TAlignment alignment)
{
    if (TProfGridCell* c = cell_at(col, row)) {
        c->picture_alignment = alignment;
        notify_cells(col, row, col, row);
    }
}

bool TProfGrid::cell_is_empty(int col, int row) const
{
    const QVariant& v = cell(col, row).value;
    // Invalid values, null values and values whose text is empty all count as empty.
    return !v.isValid() || v.isNull() || v.toString().isEmpty();
}

void TProfGrid::set_hint(int col, int row, const QString& hint)
{
    if (TProfGridCell* c = cell_at(col, row)) {
        c->hint = hint;
        notify_cells(col, row, col, row);
    }
}

void TProfGrid::set_cell_color(int col, int row, TColor color)
{
    if (TProfGridCell* c = cell_at(col, row)) {
        c->color = color;
        notify_cells(col, row, col, row);
    }
}

void TProfGrid::set_cell_font_color(int col, int row, TColor color)
{
    if (TProfGridCell* c = cell_at(col, row)) {
        c->font_color = color;
        notify_cells(col, row, col, row);
    }
}

void TProfGrid::set_cell_font_style(int col, int row, bool bold, bool italic)
{
    if (TProfGridCell* c = cell_at(col, row)) {
        c->bold = bold;
        c->italic = italic;
        notify_cells(col, row, col, row);
    }
}

void TProfGrid::set_row_color(int row, TColor color)
{
    if (row < 0 || row >= RowCount())
        return;
    for (TProfGridCell& c : rows_[static_cast<std::size_t>(row)].cells)
        c.color = color;
    notify_cells(0, row, ColCount() - 1, row);
}

void TProfGrid::set_row_font_color(int row, TColor color)
{
    if (row < 0 || row >= RowCount())
        return;
    for (TProfGridCell& c : rows_[static_cast<std::size_t>(row)].cells)
        c.font_color = color;
    notify_cells(0, row, ColCount() - 1, row);
}

QVariant TProfGrid::RowData(int row) const
{
    if (row < 0 || row >= RowCount())
        return QVariant();
    return rows_[static_cast<std::size_t>(row)].data;
}

void TProfGrid::setRowData(int row, const QVariant& data)
{
    if (row >= 0 && row < RowCount())
        rows_[static_cast<std::size_t>(row)].data = data;
}

void TProfGrid::Clear()
{
    merges_.clear();
    // Every row, headers included, is rebuilt empty; column settings, counts and fixed counts
    // stay.
    for (int r = 0; r < RowCount(); ++r)
        rows_[static_cast<std::size_t>(r)] = make_row(r);
    notify_layout();
}

void TProfGrid::clear_rows(int first, int last)
{
    // Header rows are never cleared and last is cut to the grid; an empty range does nothing.
    first = std::max(first, fixed_rows_);
    last = std::min(last, RowCount() - 1);
    if (first > last)
        return;
    // Merges reaching into the cleared rows are split.
    split_cells(0, first, ColCount() - 1, last);
    for (int r = first; r <= last; ++r)
        rows_[static_cast<std::size_t>(r)] = make_row(r);
    notify_cells(0, first, ColCount() - 1, last);
}

// --- merged cells ------------------------------------------------------------

void TProfGrid::merge_cells(int col1, int row1, int col2, int row2)
{
    // The corners may come in any order: (3, 2, 1, 1) gives columns 1..3 and rows 1..2. A range
    // not wholly inside the grid is ignored.
    const QRect range = QRect(QPoint(col1, row1), QPoint(col2, row2)).normalized();
    if (!QRect(0, 0, ColCount(), RowCount()).contains(range))
        return;
    // Merges overlapping the new range are dissolved first, so merge_cells never leaves two ranges
    // overlapping; a one-cell range only dissolves them and adds nothing.
    split_cells(range.left(), range.top(), range.right(), range.bottom());
    if (range.width() > 1 || range.height() > 1)
        merges_.push_back(range);
    notify_layout();
}

void TProfGrid::split_cells(int col1, int row1, int col2, int row2)
{
    const QRect area = QRect(QPoint(col1, row1), QPoint(col2, row2)).normalized();
    const std::size_t before = merges_.size();
    std::erase_if(merges_, [&](const QRect& range) { return range.intersects(area); });
    // Notifies only when a range was removed.
    if (merges_.size() != before)
        notify_layout();
}

void TProfGrid::split_all_cells()
{
    if (merges_.empty())
        return;
    merges_.clear();
    notify_layout();
}

QRect TProfGrid::merged_range(int col, int row) const
{
    for (const QRect& range : merges_)
        if (range.contains(col, row))
            return range;
    // A null rect means the cell lies in no merged range.
    return QRect();
}

bool TProfGrid::is_merge_start(int col, int row) const
{
    const QRect range = merged_range(col, row);
    // Only the top-left cell of a range starts it.
    return !range.isNull() && range.topLeft() == QPoint(col, row);
}

// --- current cell and selection ---------------------------------------------

bool TProfGrid::set_current_cell(int col, int row)
{
    // Only data cells can become current.
    if (!is_data_row(row) || col < fixed_cols_ || col >= ColCount())
        return false;
    // Leaving a cell under edit first ends the edit; a vetoed edit keeps the current cell where it
    // is.
    if (EditorMode() && (col != edit_col_ || row != edit_row_) && !end_edit())
        return false;
    // OnSelectCell can refuse the move by clearing can_select.
    if (OnSelectCell) {
        bool can_select = true;
        OnSelectCell(*this, col, row, can_select);
        if (!can_select)
            return false;
    }
    const int left_col = current_col_;
    const int left_row = current_row_;
    current_col_ = col;
    current_row_ = row;
    // The selection collapses to the new cell.
    selection_ = QRect(col, row, 1, 1);
    notify_current();
    // OnCellExit runs after the change has been reported, and only for a real move away from an
    // earlier current cell.
    if (OnCellExit && left_col >= 0 && left_row >= 0 && (left_col != col || left_row != row))
        OnCellExit(*this, left_col, left_row);
    return true;
}

void TProfGrid::setSelection(const QRect& selection)
{
    // Normalized and cut to the grid; the current cell does not follow the selection.
    selection_ = selection.normalized().intersected(QRect(0, 0, ColCount(), RowCount()));
    notify_current();
}

void TProfGrid::SetFocus()
{
    if (observer_)
        observer_->grid_focus_requested();
}

void TProfGrid::scroll_into_view(int col, int row)
{
    if (observer_ && valid_cell(col, row))
        observer_->grid_scroll_to(col, row);
}

// --- editing -----------------------------------------------------------------

bool TProfGrid::cell_takes_editor(int col, int row) const
{
    // Fixed columns never take an editor, and no cell does while editable_ is off.
    if (col < fixed_cols_ || col >= ColCount() || !editable_)
        return false;
    // Header rows take an editor only with header_row_editing_; data cells of read-only and
    // check-box columns never do, since boxes are toggled instead.
    if (row >= 0 && row < fixed_rows_)
        return header_row_editing_;
    if (!is_data_row(row))
        return false;
    const TProfGridColumn& c = column(col);
    return !c.read_only && c.format != TColumnFormat::check_box;
}

bool TProfGrid::begin_edit(int col, int row)
{
    // Beginning again on the cell under edit keeps the editor as it is.
    if (EditorMode() && col == edit_col_ && row == edit_row_)
        return true;
    // An edit on another cell must end first, and its veto blocks this one.
    if (!cell_takes_editor(col, row) || !end_edit())
        return false;
    QComboBox* control = nullptr;
    // The program may supply a combo box for the cell; without one, the editor holds plain text in
    // editor_text_.
    if (OnGetEditControl)
        OnGetEditControl(*this, col, row, control);
    edit_col_ = col;
    edit_row_ = row;
    edit_control_ = control;
    editor_text_ = text(col, row);
    if (OnGetEditText)
        OnGetEditText(*this, col, row, editor_text_);
    if (auto* images = dynamic_cast<TComboBoxEx*>(control)) {
        // The item index is the value: the custom data where the program
        // keeps it (grain), else the text.
        const QVariant& data = custom_data(col, row);
        bool ok = false;
        // Custom data that does not read as an integer falls back to the text: custom data "x"
        // with text "2" and five items selects item 2, and an index of five or more selects none.
        int index = data.isValid() ? data.toInt(&ok) : 0;
        if (!ok)
            index = editor_text_.toInt(&ok);
        images->setCurrentIndex(ok && index < images->count() ? index : -1);
    } else if (control) {
        set_editor_text(editor_text_);
    }
    return true;
}

void TProfGrid::set_editor_text(const QString& text)
{
    if (!EditorMode())
        return;
    editor_text_ = text;
    if (!edit_control_ || dynamic_cast<TComboBoxEx*>(edit_control_))
        return;
    // MatchFixedString matches the whole text with case ignored; no match clears the selection,
    // and an editable box shows the text anyway.
    edit_control_->setCurrentIndex(edit_control_->findText(text, Qt::MatchFixedString));
    if (edit_control_->isEditable())
        edit_control_->setEditText(text);
}

bool TProfGrid::end_edit()
{
    if (!EditorMode())
        return true;
    const int col = edit_col_;
    const int row = edit_row_;
    QString new_text = editor_text_;
    if (edit_control_) {
        // For an image combo box the result is the selected index as text, such as "3", or "-1"
        // when nothing is selected.
        if (dynamic_cast<TComboBoxEx*>(edit_control_))
            new_text = QString::number(edit_control_->currentIndex());
        if (OnGetEditControlResult)
            OnGetEditControlResult(*this, col, row, edit_control_, new_text);
    }
    const QString old_text = text(col, row);
    bool can_exit = true;
    // OnCellChanged sees the old and new text and may veto; on a veto the editor stays open and
    // the caller gets false.
    if (OnCellChanged)
        OnCellChanged(*this, col, row, old_text, new_text, can_exit);
    if (!can_exit)
        return false;
    // The handler may have moved or removed the cell's row (a sort, a
    // clean-up); the text then has nowhere to go.
    if (edit_col_ == col && edit_row_ == row && cell_takes_editor(col, row) && text(col, row) != new_text)
        set_value(col, row, QVariant(new_text));
    // The text is written only when it differs, and only afterwards is the editor closed, so
    // OnCellExit sees the new value.
    close_editor();
    return true;
}

void TProfGrid::cancel_edit()
{
    close_editor();
}

void TProfGrid::close_editor()
{
    if (!EditorMode())
        return;
    const int col = edit_col_;
    const int row = edit_row_;
    // State is cleared before the observer and OnCellExit run, so they see the grid out of edit
    // mode.
    edit_col_ = -1;
    edit_row_ = -1;
    edit_control_ = nullptr;
    editor_text_.clear();
    if (observer_)
        observer_->grid_editor_closed();
    if (OnCellExit)
        OnCellExit(*this, col, row);
}

bool TProfGrid::set_value_by_user(int col, int row, const QVariant& value)
{
    // Goes through begin_edit and end_edit, so OnGetEditControl, OnCellChanged and its veto apply
    // as for typing; false when the cell takes no editor or the change is vetoed.
    if (!begin_edit(col, row))
        return false;
    set_editor_text(value.isValid() ? value.toString() : QString());
    return end_edit();
}

// --- keys --------------------------------------------------------------------

void TProfGrid::move_current(int col, int row)
{
    // The navigation helpers answer -1 where there is nowhere to go; such moves, and moves to rows
    // outside the data area, do nothing.
    if (col >= 0 && is_data_row(row) && set_current_cell(col, row))
        scroll_into_view(col, row);
}

bool TProfGrid::key_down(TKey key, TShiftState shift)
{
    // OnKeyDown gets the key first and can consume it.
    if (OnKeyDown) {
        bool consumed = false;
        OnKeyDown(*this, key, shift, consumed);
        if (consumed)
            return true;
    }
    const bool plain = !shift.shift && !shift.ctrl && !shift.alt;
    const int col = current_col_;
    const int row = current_row_;
    // Ctrl+C, Ctrl+X and Ctrl+V act only with no other modifier and while no editor is open.
    if (clipboard_keys_ && shift.ctrl && !shift.alt && !shift.shift && !EditorMode()) {
        if (key == 'C' || key == 'X') {
            set_clipboard_text(selection_text());
            if (key == 'X')
                clear_selected_cells();
            return true;
        }
        if (key == 'V') {
            paste_text(clipboard_text());
            return true;
        }
    }
    switch (key) {
    case VK_DELETE:
        if (!plain || EditorMode())
            return false;
        clear_selected_cells();
        return true;
    case VK_TAB: {
        if (shift.ctrl || shift.alt || row < 0)
            return false;
        // A vetoed edit swallows the Tab, and the current cell stays.
        if (!end_edit())
            return true;
        // Tab runs on through the row ends.
        if (shift.shift) {
            // Shift+Tab before the first data column goes to the last shown column of the row
            // above; Tab past the last goes to the first shown data column of the row below.
            const int before = previous_visible_data_col(col);
            if (before >= 0)
                move_current(before, row);
            else
                move_current(last_visible_col(), row - 1);
        } else {
            const int after = next_visible_data_col(col);
            if (after >= 0)
                move_current(after, row);
            else
                move_current(first_visible_data_col(), row + 1);
        }
        return true;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        // Arrows act only without modifiers, while no editor is open and while there is a current
        // cell.
        if (!plain || EditorMode() || row < 0)
            return false;
        if (key == VK_LEFT)
            move_current(previous_visible_data_col(col), row);
        else if (key == VK_RIGHT)
            move_current(next_visible_data_col(col), row);
        else
            move_current(col, key == VK_UP ? row - 1 : row + 1);
        return true;
    }
    default:
        return false;
    }
}

void TProfGrid::clear_selected_cells()
{
    if (selection_.isEmpty())
        return;
    struct cell_ref {
        int col;
        int row;
    };
    std::vector<cell_ref> cleared;
    {
        t_grid_update update(*this);
        // Header rows and columns, hidden columns and read-only columns are skipped.
        for (int row = std::max(selection_.top(), fixed_rows_); row <= selection_.bottom(); ++row)
            for (int col = std::max(selection_.left(), fixed_cols_); col <= selection_.right(); ++col) {
                if (!column_visible(col) || column(col).read_only)
                    continue;
                set_value(col, row, QVariant());
                cleared.push_back({col, row});
            }
    }
    // OnCellCleared runs once per cleared cell, row by row, and only after the update block has
    // closed.
    for (const cell_ref& c : cleared)
        if (OnCellCleared)
            OnCellCleared(*this, c.col, c.row);
}

// --- sorting -----------------------------------------------------------------

int TProfGrid::default_compare(int col, int row1, int row2) const
{
    return compare_values(value(col, row1), value(col, row2));
}

int TProfGrid::compare_rows(int col, int row1, int row2)
{
    // OnCompareCells, when set, replaces the default comparison entirely.
    if (OnCompareCells)
        return OnCompareCells(*this, col, row1, row2);
    return default_compare(col, row1, row2);
}

void TProfGrid::sort_by_column(int col, bool ascending)
{
    // An open edit must end first, and a veto cancels the sort.
    if (col < 0 || col >= ColCount() || !end_edit())
        return;
    if (OnStartSort)
        OnStartSort(*this, col);
    // Stored before the early return, so the indicator moves even when there is nothing to sort.
    sort_column_ = col;
    sort_ascending_ = ascending;
    if (RowCount() - fixed_rows_ < 2) {
        notify_layout();  // the indicator moved
        if (OnEndSort)
            OnEndSort(*this, col);
        return;
    }
    // Merges within the data rows are dissolved, since those rows will move apart; header merges
    // stay.
    split_cells(0, fixed_rows_, ColCount() - 1, RowCount() - 1);
    // The comparator sees the rows where they stand now: order indices,
    // then move the records once.
    std::vector<int> order(static_cast<std::size_t>(RowCount() - fixed_rows_));
    // Row indices, such as 1, 2, 3, 4 with one fixed row and five rows; the comparator reads rows_
    // unchanged throughout the sort.
    std::iota(order.begin(), order.end(), fixed_rows_);
    stable_merge_sort(order, [&](int a, int b) {
        const int result = compare_rows(col, a, b);
        // Descending flips the test rather than reversing the result, so equal rows keep their
        // original order in both directions.
        return ascending ? result < 0 : result > 0;
    });
    std::vector<row_record> sorted;
    sorted.reserve(order.size());
    for (int r : order)
        sorted.push_back(std::move(rows_[static_cast<std::size_t>(r)]));
    // The sorted records replace the data rows, and header rows stay in place.
    std::move(sorted.begin(), sorted.end(), rows_.begin() + fixed_rows_);
    notify_layout();  // cells and the indicator
    if (OnEndSort)
        OnEndSort(*this, col);
}

void TProfGrid::sort_by_header_click(int col)
{
    if (col < 0 || col >= ColCount() || !column(col).sortable)
        return;
    // A click on the column already sorted ascending sorts it descending; any other click sorts
    // ascending.
    const bool ascending = !(sort_column_ == col && sort_ascending_);
    sort_by_column(col, ascending);
}

// --- paste -------------------------------------------------------------------

QStringList pasted_lines(const QString& text)
{
    QString body = text;
    // CRLF line ends become LF, and a trailing line end adds no empty line: "a\tb\r\nc\r\n" gives
    // "a\tb" and "c", and empty text gives no lines.
    body.replace("\r\n", "\n");
    QStringList lines = body.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

namespace {

// The number of pasted_lines of the text, counted without splitting it.
qsizetype pasted_line_count(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // Counts line breaks plus an unterminated last line: "a\nb" and "a\nb\n" both give 2, as
    // pasted_lines would.
    return text.count(QLatin1Char('\n')) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
}

}  // namespace

bool paste_within_row_limit(const QString& text)
{
    // Over the limit, the user sees an error message with the row limit and nothing is pasted.
    if (pasted_line_count(text) <= static_cast<qsizetype>(import_table_max_rows))
        return true;
    MessageDlg(QString::fromStdString(fill_ui_text(ui_texts.paste_limit_rows, {std::to_string(import_table_max_rows)})),
               mtError, mbOK);
    return false;
}

void TProfGrid::paste_text(const QString& text)
{
    // A missing data area, too many lines or a vetoed edit stops the paste before anything
    // changes.
    if (fixed_rows_ >= RowCount() || fixed_cols_ >= ColCount() || !paste_within_row_limit(text) || !end_edit())
        return;
    // The paste starts at the selection's top-left, or at the current cell when there is no
    // selection, kept out of the headers.
    const int first_row = std::max(selection_.isEmpty() ? current_row_ : selection_.top(), fixed_rows_);
    const int first_col = std::max(selection_.isEmpty() ? current_col_ : selection_.left(), fixed_cols_);
    QStringList lines = pasted_lines(text);
    if (lines.isEmpty())
        return;

    std::vector<int> targets;  // the shown columns from the first one
    // Fields map onto shown columns only, so a hidden column is skipped rather than filled; fields
    // beyond the last shown column are dropped.
    for (int c = first_col; c < ColCount(); ++c)
        if (column(c).visible)
            targets.push_back(c);

    struct written {
        int col;
        int row;
        QString text;
    };
    std::vector<written> cells;
    const int first_new = RowCount();
    {
        t_grid_update update(*this);
        const int needed = first_row + static_cast<int>(lines.size());
        // Rows are added as needed: two lines pasted at row 5 of a six-row grid raise the count to
        // 7, and OnRowsAdded later reports one row, row 6.
        if (needed > RowCount())
            setRowCount(needed);
        for (int i = 0; i < lines.size(); ++i) {
            const int row = first_row + i;
            const QStringList fields = lines[i].split('\t');
            for (int f = 0; f < fields.size() && f < static_cast<int>(targets.size()); ++f) {
                const int col = targets[static_cast<std::size_t>(f)];
                // A read-only column still uses up its field, so later fields keep their columns.
                if (column(col).read_only)
                    continue;
                // Check-box columns take the field as a flag through text_checks; the others take
                // the text as it is.
                if (column(col).format == TColumnFormat::check_box)
                    set_checked(col, row, text_checks(fields[f]));
                else
                    set_text(col, row, fields[f]);
                cells.push_back({col, row, fields[f]});
            }
        }
    }
    // Events run after the update block: OnRowsAdded once, then OnPastePlainText for each written
    // cell, and OnPasteRow after the last written cell of each row, all with the field text as
    // pasted.
    if (RowCount() > first_new && OnRowsAdded)
        OnRowsAdded(*this, first_new, RowCount() - first_new);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const written& c = cells[i];
        if (OnPastePlainText)
            OnPastePlainText(*this, c.col, c.row, c.text);
        const bool row_ends = i + 1 == cells.size() || cells[i + 1].row != c.row;
        if (row_ends && OnPasteRow)
            OnPasteRow(*this, c.row);
    }
}

// --- clipboard ---------------------------------------------------------------

QString TProfGrid::selection_text() const
{
    if (selection_.isEmpty())
        return QString();
    QStringList lines;
    // Header rows are left out and hidden columns skipped; a check-box cell copies as 1 or 0.
    for (int row = std::max(selection_.top(), fixed_rows_); row <= selection_.bottom() && row < RowCount(); ++row) {
        QStringList fields;
        for (int col = selection_.left(); col <= selection_.right() && col < ColCount(); ++col) {
            if (col < 0 || !column_visible(col))
                continue;
            if (column(col).format == TColumnFormat::check_box)
                fields << (checked(col, row) ? QStringLiteral("1") : QStringLiteral("0"));
            else
                fields << text(col, row);
        }
        lines << fields.join('\t');
    }
    // Rows are joined by CRLF with no line end after the last, which pasted_lines reads back as
    // the same lines.
    return lines.join(QStringLiteral("\r\n"));
}

// --- bulk updates ------------------------------------------------------------

void TProfGrid::DisableControls()
{
    // Calls nest; only the matching last EnableControls delivers what was held back.
    ++disable_count_;
}

void TProfGrid::EnableControls()
{
    // An unmatched EnableControls is ignored.
    if (disable_count_ == 0)
        return;
    if (--disable_count_ > 0)
        return;
    const bool layout = pending_layout_;
    const QRect cells = pending_cells_;
    const bool current = pending_current_;
    // Pending state is reset before the observer is called, even when there is no observer, so a
    // handler that notifies again starts fresh.
    pending_layout_ = false;
    pending_cells_ = QRect();
    pending_current_ = false;
    if (!observer_)
        return;
    // A layout change covers the cells, so cells are reported on their own only without one; the
    // current cell is reported after a layout change too.
    if (layout)
        observer_->grid_layout_changed();
    else if (!cells.isNull())
        observer_->grid_cells_changed(cells.left(), cells.top(), cells.right(), cells.bottom());
    if (layout || current)
        observer_->grid_current_changed();
}

// --- look --------------------------------------------------------------------

void TProfGrid::setFont(const QFont& font)
{
    font_ = font;
    notify_layout();
}

int TProfGrid::RowHeight(int row) const
{
    // The default height grows for the tallest picture plus 2 and, with multi-line cells, for the
    // most lines: three lines at a line spacing of 16 need 3 * 16 + 8 = 56.
    int height = default_row_height_;
    if (row < 0 || row >= RowCount())
        return height;
    for (const TProfGridCell& c : rows_[static_cast<std::size_t>(row)].cells) {
        if (!c.picture.isNull())
            height = std::max(height, c.picture.height() + 2);
        if (multi_line_cells_ && c.value.isValid()) {
            const int lines = static_cast<int>(c.value.toString().count(QLatin1Char('\n'))) + 1;
            if (lines > 1)
                // The lines and the view's margins above and below the text
                // and the grid line, so that the last line is not cut.
                height = std::max(height, lines * QFontMetrics(font_).lineSpacing() + 8);
        }
    }
    return height;
}

void TProfGrid::setMultiLineCells(bool on)
{
    if (multi_line_cells_ == on)
        return;
    multi_line_cells_ = on;
    notify_layout();
}

void TProfGrid::set_column_width_by_user(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    const int old_width = column(col).width;
    set_column_width(col, width);
    // OnColumnResized gets the width before the change; the new width may differ from the one
    // asked for, raised to the minimum.
    if (OnColumnResized)
        OnColumnResized(*this, col, old_width);
}

void TProfGrid::setDefaultRowHeight(int height)
{
    // Never below 1.
    default_row_height_ = std::max(height, 1);
    notify_layout();
}

// --- the view ----------------------------------------------------------------

void TProfGrid::set_observer(t_prof_grid_observer* observer)
{
    observer_ = observer;
}

void TProfGrid::toggle_check_box_by_user(int col, int row)
{
    // Read-only columns block toggling only in data rows; a header cell with a box toggles
    // regardless.
    if (!valid_cell(col, row) || !has_check_box(col, row) || (is_data_row(row) && column(col).read_only))
        return;
    // OnCheckBoxClick runs after the state has changed.
    set_checked(col, row, !checked(col, row));
    if (OnCheckBoxClick)
        OnCheckBoxClick(*this, col, row);
}

void TProfGrid::double_click_by_user(int col, int row)
{
    if (!valid_cell(col, row))
        return;
    if (OnDblClick)
        OnDblClick(*this, col, row);
}

void TProfGrid::click_button_by_user(int col, int row)
{
    // Only data cells of columns with a button respond; an open edit must end first, and its veto
    // stops the click.
    if (!is_data_row(row) || col < 0 || col >= ColCount() || !column(col).has_button)
        return;
    if (!end_edit())
        return;
    if (OnButtonClicked)
        OnButtonClicked(*this, col, row);
}

void TProfGrid::cell_changed(int col, int row)
{
    notify_cells(col, row, col, row);
}

void TProfGrid::notify_cells(int col1, int row1, int col2, int row2)
{
    if (!observer_)
        return;
    // While controls are disabled, changed areas gather into one bounding rectangle: cells (1,1)
    // and (3,4) make the area (1,1)-(3,4).
    if (ControlsDisabled())
        pending_cells_ |= QRect(QPoint(col1, row1), QPoint(col2, row2));
    else
        observer_->grid_cells_changed(col1, row1, col2, row2);
}

void TProfGrid::notify_current()
{
    if (!observer_)
        return;
    if (ControlsDisabled())
        pending_current_ = true;
    else
        observer_->grid_current_changed();
}

void TProfGrid::notify_layout()
{
    if (!observer_)
        return;
    // A held layout change is reported once, when controls are enabled again.
    if (ControlsDisabled())
        pending_layout_ = true;
    else
        observer_->grid_layout_changed();
}
