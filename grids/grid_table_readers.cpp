#include "grids/grid_table_readers.h"

#include <algorithm>

#include "ui/prof_grid.h"
#include "storage/delimited_text_table.h"

void table_to_import_grid(TProfGrid& grid, const t_text_table& table)
{
    t_grid_update update(grid);
    int columns = 1;
    for (const std::vector<std::u16string>& row : table)
        columns = std::max(columns, 1 + static_cast<int>(row.size()));
    grid.split_all_cells();
    grid.setRowCount(1);
    grid.setFixedRows(1);
    grid.setColCount(columns);
    grid.setFixedCols(1);
    grid.setRowCount(1 + static_cast<int>(table.size()));
    for (int r = 0; r < static_cast<int>(table.size()); ++r) {
        const int row = r + 1;
        grid.set_value(0, row, row);
        grid.set_checked(0, row, true);
        grid.setRowData(row, 1);
        const std::vector<std::u16string>& fields = table[static_cast<std::size_t>(r)];
        for (int f = 0; f < static_cast<int>(fields.size()); ++f) {
            const std::u16string& field = fields[static_cast<std::size_t>(f)];
            grid.set_text(f + 1, row, QString::fromUtf16(field.data(), static_cast<qsizetype>(field.size())));
        }
    }
}

bool import_text_file_to_grid(TProfGrid& grid, const my_w_string& path, char separator, t_table_limit* exceeded)
{
    t_text_table table;
    t_table_limit over = t_table_limit::none;
    const bool read = read_delimited_text_file(path.to_utf8().c_str(), separator, table, import_table_limits, over);
    if (exceeded)
        *exceeded = over;
    if (!read)
        return false;
    table_to_import_grid(grid, table);
    return true;
}

int import_excel_to_grid(TProfGrid&, const my_w_string&)
{
    return 3;
}
