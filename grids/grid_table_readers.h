#pragma once
// Reading a table file into a grid for the table import: row 0 is left for
// the headings and column 0 for the row numbers; every data row is numbered
// from 1 and ticked (its enabled box and flag set).

#include <string>
#include <vector>

#include "core/base/my_w_string.h"
#include "storage/delimited_text_table.h"

class TProfGrid;

// A delimited text file (see storage/delimited_text_table.h for how lines
// and fields are read), one row per line that holds anything, one column
// per field. False, the grid as it was, when the file cannot be opened or
// goes over the table import's limits (import_table_limits); exceeded,
// when given, then names the limit. The grid ends with one fixed row and
// one fixed column.
bool import_text_file_to_grid(TProfGrid& grid, const my_w_string& path, char separator,
                              t_table_limit* exceeded = nullptr);

// The first sheet of a workbook: 0 when read, 3 when no reader can start.
// Workbooks are not read yet: the result is always 3 and the grid stays as
// it was.
int import_excel_to_grid(TProfGrid& grid, const my_w_string& path);

// Puts the table into the grid as described above.
void table_to_import_grid(TProfGrid& grid, const std::vector<std::vector<std::u16string>>& table);
