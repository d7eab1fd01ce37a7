/*
 * Carries out the shared column-set grid operations: the one-time column set-up, the two-row
 * header, cell text helpers and row bookkeeping. The set-up and header steps run inside a
 * t_grid_update guard held for the whole call. Row numbering writes into the index column, and the
 * enabled state goes both into that column's check box and into the row data. The comparer
 * installed by compare_by_column_formats reads the column's format on every comparison, so later
 * format changes still take effect.
 */
#include "grids/column_set_grid.h"

#include <algorithm>

#include "platform/ui/text_conversion.h"
#include "storage/number_texts.h"

namespace {

bool is_blank_or_control(QChar c)
{
    // Code points up to space count as blanks, which covers tab, CR and LF, and so does DEL; other
    // Unicode spaces such as no-break space are kept.
    return c.unicode() <= u' ' || c.unicode() == 0x7F;
}

}  // namespace

void setup_data_grid_columns(TProfGrid& grid, int col_count, int index_col, const std::vector<int>& number_cols,
                             const std::vector<int>& check_box_cols)
{
    t_grid_update update(grid);
    grid.setColCount(col_count);
    // At least three rows, two header rows plus one data row; any rows beyond that are kept.
    grid.setRowCount(std::max(grid.RowCount(), 3));
    grid.setFixedRows(2);
    grid.setFixedCols(1);
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.set_column_format(col, TColumnFormat::text);
        grid.set_column_min_width(col, 20);
        // The index column is never sortable; with index_col at -1, every column is.
        grid.set_column_sortable(col, col != index_col);
    }
    for (int col : number_cols)
        grid.set_column_format(col, TColumnFormat::number);
    for (int col : check_box_cols)
        grid.set_column_format(col, TColumnFormat::check_box);
    // The number and check-box formats are applied after the text pass, so a column listed in both
    // vectors ends up as a check box.
    compare_by_column_formats(grid);
}

void setup_two_row_header(TProfGrid& grid, bool index_flag, int index_col,
                          const std::vector<std::vector<int>>& groups,
                          std::initializer_list<const column_entry*> switched)
{
    const auto in_a_group = [&](int col) {
        for (const std::vector<int>& group : groups)
            if (std::find(group.begin(), group.end(), col) != group.end())
                return true;
        return false;
    };
    t_grid_update update(grid);
    // Unmerges every column over the header rows up to the last fixed one; with zero or one fixed
    // row, std::max keeps the range at row 0.
    grid.split_cells(0, 0, grid.ColCount() - 1, std::max(grid.FixedRows() - 1, 0));
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.set_column_visible(col, true);
        // Ungrouped columns span both header rows, but only when there are two; grouped columns
        // keep a separate cell in each row.
        if (!in_a_group(col) && grid.FixedRows() >= 2)
            grid.merge_cells(col, 0, col, 1);
    }
    for (const std::vector<int>& group : groups) {
        // A group with any unplaced member (-1) is left unmerged entirely, not merged over its
        // placed members.
        if (group.empty() || std::any_of(group.begin(), group.end(), [](int p) { return p < 0; }))
            continue;
        // Merged from the smallest to the largest position: the group {7,4,6,5} spans columns 4 to
        // 7 in row 0, and any column in that range that is not listed is covered too.
        const auto [first, last] = std::minmax_element(group.begin(), group.end());
        grid.merge_cells(*first, 0, *last, 0);
    }
    // The switched entries are applied after the index, so an entry sharing the index column's
    // position decides that column's visibility.
    grid.set_column_visible(index_col, index_flag);
    for (const column_entry* entry : switched)
        if (entry->position >= 0)
            grid.set_column_visible(entry->position, entry->visible != 0);
    grid.setFixedCols(index_flag ? 1 : 0);
}

QString trimmed_cell_text(const TProfGrid& grid, int col, int row)
{
    return trim_blanks(grid.text(col, row));
}

QString trim_blanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && is_blank_or_control(text[first]))
        ++first;
    // The first < last guard keeps the two scans from crossing: an all-blank text ends with first
    // equal to last and gives an empty result.
    while (last > first && is_blank_or_control(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

my_w_string cell_w_text(const TProfGrid& grid, int col, int row)
{
    return to_w_string(grid.text(col, row));
}

void set_cell_w_text(TProfGrid& grid, int col, int row, const my_w_string& text)
{
    grid.set_text(col, row, to_qstring(text));
}

void set_cell_number(TProfGrid& grid, int col, int row, const fractional_double& value)
{
    set_cell_w_text(grid, col, row, fractional_to_text(value));
}

bool read_number_cell(const TProfGrid& grid, int col, int row, fractional_double& value)
{
    bool invalid = false;
    // The value is assigned even when the text is flagged invalid, so callers must check the
    // returned flag before using it.
    value = parse_fractional_text_flagged(to_w_string(grid.text(col, row)).c_str(), invalid);
    return !invalid;
}

int grain_picture_of(int grain)
{
    // Any other code, such as 0 or 5, maps to picture 3, no direction.
    return grain == 1 || grain == 2 ? grain : 3;
}

int grain_of_picture(const QVariant& custom_data)
{
    const int picture = custom_data.isValid() ? custom_data.toInt() : 0;
    // Picture 3, missing data or any other value all give grain 0.
    return picture == 1 || picture == 2 ? picture : 0;
}

void renumber_rows(TProfGrid& grid)
{
    // Always column 0, whatever the set's index position. With two fixed rows, row 2 gets 1 and
    // row 5 gets 4.
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        grid.set_value(0, row, row - grid.FixedRows() + 1);
}

void set_row_number_and_enabled(TProfGrid& grid, int index_col, int row, bool enabled)
{
    grid.set_value(index_col, row, row - grid.FixedRows() + 1);
    grid.set_checked(index_col, row, enabled);
    // The row data mirrors the box as 1 or 0.
    grid.setRowData(row, enabled ? 1 : 0);
}

void reset_to_one_blank_row(TProfGrid& grid, int index_col)
{
    t_grid_update update(grid);
    // The rows are cleared before shrinking, so the one data row that is kept holds no old
    // contents.
    grid.clear_rows(grid.FixedRows(), grid.RowCount() - 1);
    grid.setRowCount(grid.FixedRows() + 1);
    // std::max maps an unplaced index (-1) to column 0.
    set_row_number_and_enabled(grid, std::max(index_col, 0), grid.FixedRows(), true);
}

bool row_is_empty(const TProfGrid& grid, int row, int index_col)
{
    for (int col = 0; col < grid.ColCount(); ++col)
        if (col != index_col && !trimmed_cell_text(grid, col, row).isEmpty())
            return false;
    return true;
}

bool data_rows_empty(const TProfGrid& grid, int index_col)
{
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        if (!row_is_empty(grid, row, index_col))
            return false;
    return true;
}

void compare_by_column_formats(TProfGrid& grid)
{
    // Number columns compare by numeric value through compare_number_texts, so 9 sorts before 10.
    // Every other column uses case-insensitive text order, in which "10" comes before "9".
    grid.OnCompareCells = [](TProfGrid& g, int col, int row1, int row2) {
        if (g.column(col).format == TColumnFormat::number)
            return compare_number_texts(to_w_string(g.text(col, row1)).c_str(),
                                        to_w_string(g.text(col, row2)).c_str());
        return QString::compare(g.text(col, row1), g.text(col, row2), Qt::CaseInsensitive);
    };
}
