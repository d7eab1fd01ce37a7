/*
 * Turns a grid into export rows, first the header rows and then the data rows, and hands each one
 * to a visitor together with its row index and a header flag. Each row has one field per visible
 * column, in column order. A header row is skipped when none of its cells qualifies. The same
 * field vector is cleared and refilled for every row, so a visitor that needs the fields after the
 * call must copy them.
 */
#include "ui/prof_grid_export_rows.h"

#include "ui/prof_grid.h"

namespace {

bool header_cell_qualifies(const TProfGrid& grid, int col, int row)
{
    if (grid.column(col).has_button || grid.text(col, row).isEmpty())
        return false;
    const QRect range = grid.merged_range(col, row);
    // A merged cell whose range starts on the row just above counts as a repeat, so it alone
    // cannot make the row qualify.
    return range.isNull() || range.top() != row - 1;
}

t_grid_export_field text_field(const TProfGridCell& cell)
{
    t_grid_export_field field;
    field.text = cell.value.isValid() ? cell.value.toString() : QString();
    field.what = field.text.isEmpty() ? t_grid_export_field::kind::empty : t_grid_export_field::kind::text;
    field.bold = cell.bold;
    field.italic = cell.italic;
    return field;
}

t_grid_export_field number_field(long long number)
{
    t_grid_export_field field;
    field.what = t_grid_export_field::kind::number;
    field.number = number;
    field.text = QString::number(number);
    return field;
}

t_grid_export_field data_field(const TProfGrid& grid, int col, int row)
{
    if (grid.column(col).has_button)
        return {};
    const TProfGridCell& cell = grid.cell(col, row);
    // A value that converts to an empty string counts as no value.
    const bool no_value = !cell.value.isValid() || cell.value.toString().isEmpty();
    if (cell.has_check_box && no_value)
        return number_field(cell.checked ? 1 : 0);
    bool is_int = false;
    const long long data = cell.custom_data.isValid() ? cell.custom_data.toLongLong(&is_int) : 0;
    // Custom data of 0, or data that is not an integer, falls through to the cell's text; a value
    // of 3 is written as 0.
    if (is_int && data != 0)
        return number_field(data == 3 ? 0 : data);
    return text_field(cell);
}

}  // namespace

void for_each_export_row(
    const TProfGrid& grid,
    const std::function<void(int row, bool header, const std::vector<t_grid_export_field>& fields)>& visit)
{
    std::vector<int> shown;
    for (int c = 0; c < grid.ColCount(); ++c)
        if (grid.column_visible(c))
            shown.push_back(c);

    std::vector<t_grid_export_field> fields;
    for (int row = 0; row < grid.FixedRows(); ++row) {
        bool qualifies = false;
        for (int col : shown)
            qualifies = qualifies || header_cell_qualifies(grid, col, row);
        if (!qualifies)
            continue;
        fields.clear();
        for (int col : shown) {
            const bool merged = !grid.merged_range(col, row).isNull();
            // Inside a merged range, only the start cell carries the text, so a merged heading is
            // written once.
            if ((!merged && !grid.column(col).has_button) || grid.is_merge_start(col, row))
                fields.push_back(text_field(grid.cell(col, row)));
            else
                fields.emplace_back();
        }
        visit(row, true, fields);
    }
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        fields.clear();
        for (int col : shown)
            fields.push_back(data_field(grid, col, row));
        visit(row, false, fields);
    }
}
