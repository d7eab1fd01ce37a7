/*
 * Thin wrappers that turn the number-text converters' output into Qt strings, plus helpers for the
 * statistics grids: sizing and clearing the data rows, renumbering, and storing an int or a double
 * in row data or a cell's custom data. The stored QVariant's type tells them apart, so a kept Int
 * index and a kept Double number in the same custom-data slot are never read as each other.
 */
#include "reports/statistics_cells.h"

#include <algorithm>

#include "grids/grid_row_look.h"
#include "storage/number_texts.h"
#include "ui/text_conversion.h"

QString size_text(const fractional_double& value)
{
    return to_qstring(fractional_to_text(value));
}

QString size_text_fixed(const fractional_double& value, int decimals)
{
    return to_qstring(fractional_to_text_fixed(value, decimals));
}

QString fixed_text(double value, int decimals)
{
    return to_qstring(fixed_to_text(value, decimals));
}

QString double_text(double value)
{
    return to_qstring(double_to_text(value));
}

QString text_of(const my_w_string& text)
{
    return to_qstring(text);
}

void set_data_row_count(TProfGrid& grid, int n)
{
    // A negative n counts as 0, so the grid never shrinks into its header rows.
    grid.setRowCount(grid.FixedRows() + std::max(n, 0));
    // Skipped when there are no data rows, where the range would run from FixedRows to the row
    // above it.
    if (grid.RowCount() > grid.FixedRows())
        grid.clear_rows(grid.FixedRows(), grid.RowCount() - 1);
}

void renumber_rows(TProfGrid& grid)
{
    renumber_grid_index_column(grid, grid.FixedRows());
}

void keep_entry_index(TProfGrid& grid, int row, int index)
{
    grid.setRowData(row, QVariant(index));
}

int entry_index_of_row(const TProfGrid& grid, int row)
{
    if (!grid.is_data_row(row))
        return -1;
    bool ok = false;
    const int index = grid.RowData(row).toInt(&ok);
    // The type check matters: bool row data, such as an enabled flag, converts with ok set and
    // yields 1, yet returns -1 here.
    return ok && grid.RowData(row).typeId() == QMetaType::Int ? index : -1;
}

void keep_entry_index_in_cell(TProfGrid& grid, int col, int row, int index)
{
    grid.set_custom_data(col, row, QVariant(index));
}

int entry_index_of_cell(const TProfGrid& grid, int col, int row)
{
    const QVariant data = grid.custom_data(col, row);
    if (!grid.is_data_row(row) || data.typeId() != QMetaType::Int)
        return -1;
    return data.toInt();
}

void keep_number(TProfGrid& grid, int col, int row, double value)
{
    grid.set_custom_data(col, row, QVariant(value));
}

double number_of_cell(const TProfGrid& grid, int col, int row)
{
    const QVariant kept = grid.custom_data(col, row);
    // A kept double wins over the shown value, so a price shown as text reads back as the number
    // the fill wrote, not its parsed text.
    if (kept.typeId() == QMetaType::Double)
        return kept.toDouble();
    const QVariant value = grid.value(col, row);
    if (variant_is_number(value))
        return value.toDouble();
    return 0.0;
}
