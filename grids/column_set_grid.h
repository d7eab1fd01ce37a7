#pragma once
// What the grid operations share about laying a column set onto a grid and
// reading the cells of a data row. A set's entries name grid columns by
// their position (absolute column index); two entries may share a position
// (the row number and the enabled box share column 0); an entry at -1 has
// no column, and cells of column -1 read as empty and ignore writes.

#include <QString>
#include <algorithm>
#include <vector>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "platform/ui/prof_grid.h"
#include "storage/column_set.h"

// One more than the highest position of the set: the grid's column count.
template <typename Set>
int grid_column_count(const Set& set)
{
    int count = 0;
    for (const column_member<Set>& column : Set::columns())
        count = std::max(count, (set.*column.entry).position + 1);
    return count;
}

// The positions of the listed entries that are placed.
template <typename Set, std::size_t N>
std::vector<int> positions_of(const Set& set, column_entry Set::* const (&entries)[N])
{
    std::vector<int> positions;
    for (column_entry Set::*entry : entries)
        if ((set.*entry).position >= 0)
            positions.push_back((set.*entry).position);
    return positions;
}

// Each placed column shown when one of its entries is visible, and given the
// saved width of its first entry; a width of 0 or less keeps the grid's own.
template <typename Set>
void apply_column_layout(TProfGrid& grid, const Set& set)
{
    t_grid_update update(grid);
    for (int col = 0; col < grid.ColCount(); ++col) {
        bool placed = false;
        bool visible = false;
        int width = 0;
        for (const column_member<Set>& column : Set::columns()) {
            const column_entry& entry = set.*column.entry;
            if (entry.position != col)
                continue;
            if (!placed)
                width = entry.width;
            placed = true;
            visible = visible || entry.visible != 0;
        }
        if (!placed)
            continue;
        grid.set_column_visible(col, visible);
        if (width > 0)
            grid.set_column_width(col, width);
    }
}

// Empties the data rows down to one, numbered 1 and enabled.
void reset_to_one_blank_row(TProfGrid& grid, int index_col);

// The one-time set-up of a data grid with two header rows and a row-number
// column (index_col, which carries the enabled boxes): the column count,
// text format but for the number and check-box columns given, minimum
// widths, every column but the index sortable, numbers sorted by value.
// Positions of -1 are skipped.
void setup_data_grid_columns(TProfGrid& grid, int col_count, int index_col, const std::vector<int>& number_cols,
                             const std::vector<int>& check_box_cols);

// The header of such a grid: splits the header rows and shows every column;
// merges each column outside the groups over both header rows and each
// group (side columns) in the first row; shows the index column by
// index_flag and each switched entry's column by its visible flag; one
// fixed column with index_flag, none without.
void setup_two_row_header(TProfGrid& grid, bool index_flag, int index_col,
                          const std::vector<std::vector<int>>& groups,
                          std::initializer_list<const column_entry*> switched);

// Refills the data rows with the change handlers held back: one row per
// item, fill(row, item index) writing it; none leaves one blank enabled row.
template <typename Fill>
void refill_data_rows(TProfGrid& grid, int index_col, int count, Fill fill)
{
    t_grid_change_handlers_off quiet(grid);
    t_grid_update update(grid);
    reset_to_one_blank_row(grid, index_col);
    if (count <= 0)
        return;
    grid.setRowCount(grid.FixedRows() + count);
    for (int i = 0; i < count; ++i)
        fill(grid.FixedRows() + i, i);
}

// The text without leading and trailing blanks and control characters.
QString trim_blanks(const QString& text);
// The texts of a cell, trimmed of blanks and control characters.
QString trimmed_cell_text(const TProfGrid& grid, int col, int row);
my_w_string cell_w_text(const TProfGrid& grid, int col, int row);
void set_cell_w_text(TProfGrid& grid, int col, int row, const my_w_string& text);
void set_cell_number(TProfGrid& grid, int col, int row, const fractional_double& value);

// The value of a number cell: false for a cell whose text does not parse;
// an empty cell reads as 0.
bool read_number_cell(const TProfGrid& grid, int col, int row, fractional_double& value);

// Grain codes and the pictures of grain cells (their custom data): 1 along
// the length, 2 along the width, 3 no direction.
int grain_picture_of(int grain);
int grain_of_picture(const QVariant& custom_data);

// Column 0 of the data rows: 1, 2, 3 ... from the first data row.
void renumber_rows(TProfGrid& grid);

// Sets the row's number and its enabled box and flag.
void set_row_number_and_enabled(TProfGrid& grid, int index_col, int row, bool enabled);

// Every cell of the data row but the index column holds no text.
bool row_is_empty(const TProfGrid& grid, int row, int index_col);
bool data_rows_empty(const TProfGrid& grid, int index_col);

// The columns of number cells compare by value, the others by text without
// regard to case; set as the grid's OnCompareCells.
void compare_by_column_formats(TProfGrid& grid);
