#pragma once
// What the grid operations share about laying a column set onto a grid and
// reading the cells of a data row. A set's entries name grid columns by
// their position (absolute column index); two entries may share a position
// (the row number and the enabled box share column 0); an entry at -1 has
// no column, and cells of column -1 read as empty and ignore writes.

#include <QString>
#include <algorithm>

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

inline void show_column_by_entry(TProfGrid& grid, const column_entry& entry)
{
    if (entry.position >= 0)
        grid.set_column_visible(entry.position, entry.visible != 0);
}

// Merges the header cells of a group of side columns in the first header
// row, from the first to the last of them.
void merge_group_caption(TProfGrid& grid, std::initializer_list<int> positions);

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

// Empties the data rows down to one, numbered 1 and enabled.
void reset_to_one_blank_row(TProfGrid& grid, int index_col);
// Sets the row's number and its enabled box and flag.
void set_row_number_and_enabled(TProfGrid& grid, int index_col, int row, bool enabled);

// Every cell of the data row but the index column holds no text.
bool row_is_empty(const TProfGrid& grid, int row, int index_col);

// The columns of number cells compare by value, the others by text without
// regard to case; set as the grid's OnCompareCells.
void compare_by_column_formats(TProfGrid& grid);
