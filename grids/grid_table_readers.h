#pragma once
// Reading a table file into a grid for the table import: row 0 is left for
// the headings and column 0 for the row numbers; every data row is numbered
// from 1 and ticked (its enabled box and flag set).

#include <string>
#include <vector>

#include "core/base/my_w_string.h"
#include "platform/workbook_reader.h"
#include "storage/delimited_text_table.h"

class TProfGrid;

// A delimited text file (see storage/delimited_text_table.h for how lines
// and fields are read), one row per line that holds anything, one column
// per field. False, the grid as it was, when the file cannot be opened or
// goes over the table import's limits (import_table_limits); exceeded,
// when given, then names the limit. The grid ends with one fixed row and
// one fixed column.
bool import_text_file_to_grid(TProfGrid& grid, const my_w_string& path, char separator,
                              t_table_exceeded* exceeded = nullptr);

// Result codes of import_excel_to_grid: read, or not readable as a
// workbook (the third code of the interface, no spreadsheet program, never
// occurs: workbooks are read directly).
inline constexpr int workbook_import_done = 0;
inline constexpr int workbook_import_unreadable = 2;

// The first sheet of an XLSX or XLS workbook (see platform/workbook_reader.h
// for what each cell shows; numbers take the user's decimal mark), its
// used range from cell (1, 1), one row per sheet row. An empty sheet
// leaves no data rows. workbook_import_unreadable, the grid as it was, for
// a file that cannot be read as a workbook or goes over the reader's caps;
// error, when given, then says why (in English), and refusal, when given,
// names the cap or the reader's own reason for the window to translate.
int import_excel_to_grid(TProfGrid& grid, const my_w_string& path, std::string* error = nullptr,
                         t_workbook_refusal* refusal = nullptr);

// Puts the table into the grid as described above. Both readers empty the
// header row first, so no heading of an earlier table stays.
void table_to_import_grid(TProfGrid& grid, const std::vector<std::vector<std::u16string>>& table);
