/*
 * Fills the import grid from a table read from a delimited text file or from a workbook's first
 * sheet. Both readers hand their rows to fill_import_grid, which rebuilds the grid's shape and
 * writes one row per table row. The text reader's fill is also callable directly for a table
 * already read.
 */
#include "grids/grid_table_readers.h"

#include <algorithm>
#include <clocale>

#include "platform/workbook_reader.h"
#include "ui/prof_grid.h"
#include "storage/delimited_text_table.h"

namespace {

// Rows of fields of any text type; text_of turns a field into the cell's
// text.
template <typename Table, typename TextOf>
void fill_import_grid(TProfGrid& grid, const Table& table, TextOf text_of)
{
    t_grid_update update(grid);
    // One column beyond the widest row, for the row numbers: rows of 3 and 5 fields give 6
    // columns; an empty table gives 1.
    int columns = 1;
    for (const auto& row : table)
        columns = std::max(columns, 1 + static_cast<int>(row.size()));
    grid.split_all_cells();
    // Cutting the grid to the header row before fixing it drops every earlier data row.
    grid.setRowCount(1);
    grid.setFixedRows(1);
    grid.setColCount(columns);
    grid.setFixedCols(1);
    // The header row is cleared so no heading of a previous import remains.
    for (int col = 0; col < columns; ++col)
        grid.set_value(col, 0, QVariant());
    grid.setRowCount(1 + static_cast<int>(table.size()));
    for (int r = 0; r < static_cast<int>(table.size()); ++r) {
        const int row = r + 1;
        grid.set_value(0, row, row);
        grid.set_checked(0, row, true);
        // Each row starts ticked, with row data 1 as its enabled flag.
        grid.setRowData(row, 1);
        const auto& fields = table[static_cast<std::size_t>(r)];
        for (int f = 0; f < static_cast<int>(fields.size()); ++f) {
            const auto& field = fields[static_cast<std::size_t>(f)];
            // Empty fields are skipped, leaving those cells blank.
            if (!field.empty())
                grid.set_text(f + 1, row, text_of(field));
        }
    }
}

}  // namespace

void table_to_import_grid(TProfGrid& grid, const t_text_table& table)
{
    fill_import_grid(grid, table, [](const std::u16string& field) {
        return QString::fromUtf16(field.data(), static_cast<qsizetype>(field.size()));
    });
}

bool import_text_file_to_grid(TProfGrid& grid, const my_w_string& path, char separator, t_table_exceeded* exceeded)
{
    t_text_table table;
    t_table_exceeded over;
    const bool read = read_delimited_text_file(path.to_utf8().c_str(), separator, table, import_table_limits, over);
    // exceeded is written whether or not the read succeeded.
    if (exceeded)
        *exceeded = over;
    if (!read)
        return false;
    table_to_import_grid(grid, table);
    return true;
}

int import_excel_to_grid(TProfGrid& grid, const my_w_string& path, std::string* error,
                         t_workbook_refusal* refusal)
{
    const char* point = std::localeconv()->decimal_point;
    // Numbers in the sheet take the C locale's decimal mark: a comma when the locale says so,
    // otherwise a point.
    const char decimal_mark = point && point[0] == ',' ? ',' : '.';
    t_workbook_table table;
    std::string reason;
    t_workbook_refusal why;
    const bool read = read_workbook_first_sheet(path.to_utf8().c_str(), table, reason, why, decimal_mark);
    if (refusal)
        *refusal = why;
    if (!read) {
        if (error)
            *error = reason;
        return workbook_import_unreadable;
    }
    fill_import_grid(grid, table, [](const std::string& field) { return QString::fromStdString(field); });
    return workbook_import_done;
}
