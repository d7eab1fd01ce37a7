/*
 * Cleans a range of grid rows in two passes. normalise rewrites each row's cells into readable
 * form; then run asks reason_to_delete about each row, deletes the failing ones bottom-up,
 * renumbers, and keeps at least one row. Both passes use the grid and column indices held by
 * t_grid_row_cleaning. The first pass must come before the second, since deletion reads the texts
 * normalise left: an empty length made 0 is then deleted for its sizes. delete_empty_rows applies
 * the same deletion, renumbering and one-row rule to rows that hold no text.
 */
#include "grids/grid_row_cleaning.h"

#include <algorithm>
#include <cmath>

#include "grids/column_set_grid.h"
#include "platform/ui/text_conversion.h"
#include "storage/number_texts.h"

namespace {

// Codes returned by run; a sizes deletion outranks a quantity one.
constexpr int deleted_for_sizes = 1;
constexpr int deleted_for_quantity = 6;

bool is_whole(const fractional_double& value)
{
    const double x = value.to_double();
    return std::floor(x) == x;
}

// When every data row has been deleted, the grid is reset to one blank row.
void keep_one_row(TProfGrid& grid, int index_col)
{
    if (grid.RowCount() <= grid.FixedRows())
        reset_to_one_blank_row(grid, index_col);
}

}  // namespace

int read_quantity_cell(const TProfGrid& grid, int col, int row)
{
    const QString text = trimmed_cell_text(grid, col, row);
    if (text.isEmpty())
        return 1;
    int value = 0;
    text_to_int(to_w_string(text).c_str(), value);
    return value;
}

void t_grid_row_cleaning::normalise(int row)
{
    // Trimming comes first so every later read in this method sees the trimmed text; cells already
    // trimmed are not rewritten.
    for (int col : text_columns)
        if (col >= 0 && grid_.text(col, row) != trimmed_cell_text(grid_, col, row))
            grid_.set_text(col, row, trimmed_cell_text(grid_, col, row));

    if (trimmed_cell_text(grid_, length_col_, row).isEmpty())
        grid_.set_text(length_col_, row, "0");

    if (quantity_col_ >= 0) {
        fractional_double quantity;
        const bool reads = !trimmed_cell_text(grid_, quantity_col_, row).isEmpty() &&
                           read_number_cell(grid_, quantity_col_, row, quantity);
        // "2.5" or "x" becomes 1; "0" or "-3" becomes 0, which reason_to_delete then deletes for
        // quantity.
        if (!reads || !is_whole(quantity))
            grid_.set_text(quantity_col_, row, "1");
        else if (quantity.to_double() < 1)
            grid_.set_text(quantity_col_, row, "0");
    }

    for (int col : reset_columns) {
        fractional_double value;
        if (col >= 0 && !read_number_cell(grid_, col, row, value))
            grid_.set_text(col, row, QString());
    }

    if (whole_column >= 0 && !trimmed_cell_text(grid_, whole_column, row).isEmpty()) {
        fractional_double value;
        const bool reads = read_number_cell(grid_, whole_column, row, value);
        // Truncation towards zero: "3.7" becomes 3, "-2.5" becomes -2; a text that does not read
        // becomes 0.
        const QString whole = QString::number(reads ? static_cast<long long>(std::trunc(value.to_double())) : 0);
        if (grid_.text(whole_column, row) != whole)
            grid_.set_text(whole_column, row, whole);
    }

    if (grain_column >= 0) {
        const int picture = grid_.custom_data(grain_column, row).toInt();
        // Custom data outside 1..3, including none (which toInt reads as 0), becomes 3.
        if (picture < 1 || picture > 3)
            grid_.set_custom_data(grain_column, row, 3);
    }
}

int t_grid_row_cleaning::reason_to_delete(int row) const
{
    fractional_double length;
    fractional_double width;
    // A size that does not read is a sizes deletion, checked before quantity, so a row failing
    // both gets code 1.
    if (!read_number_cell(grid_, length_col_, row, length) || !read_number_cell(grid_, width_col_, row, width))
        return deleted_for_sizes;
    if (length.to_double() <= 0 || width.to_double() < 0)
        return deleted_for_sizes;
    if (quantity_col_ >= 0 && read_quantity_cell(grid_, quantity_col_, row) < 1)
        return deleted_for_quantity;
    return 0;
}

int t_grid_row_cleaning::run(int first_row, int last_row)
{
    // Change handlers are held back and updates batched for the whole clean, so nothing fires per
    // edited cell or deleted row.
    t_grid_change_handlers_off quiet(grid_);
    t_grid_update update(grid_);
    // Clamped to data rows: header rows are never cleaned, and a last_row past the end stops at
    // the last row.
    const int first = std::max(first_row, grid_.FixedRows());
    const int last = std::min(last_row, grid_.RowCount() - 1);
    int result = 0;
    for (int row = first; row <= last; ++row)
        normalise(row);
    // Bottom-up, so deleting a row does not shift the rows still to be judged, all of which lie
    // above it.
    for (int row = last; row >= first; --row) {
        const int reason = reason_to_delete(row);
        if (reason == 0)
            continue;
        grid_.delete_row(row);
        // Once a row went for its sizes the result stays 1; otherwise it takes the latest reason,
        // 6.
        if (result != deleted_for_sizes)
            result = reason;
    }
    if (result != 0) {
        renumber_rows(grid_);
        keep_one_row(grid_, index_col_);
    }
    return result;
}

void delete_empty_rows(TProfGrid& grid, int index_col)
{
    t_grid_change_handlers_off quiet(grid);
    t_grid_update update(grid);
    bool deleted = false;
    // Same bottom-up order as run, so each deletion leaves the unchecked rows in place.
    for (int row = grid.RowCount() - 1; row >= grid.FixedRows(); --row) {
        if (!row_is_empty(grid, row, index_col))
            continue;
        grid.delete_row(row);
        deleted = true;
    }
    if (deleted) {
        renumber_rows(grid);
        keep_one_row(grid, index_col);
    }
}
