#pragma once
// A grid written to a file as it is shown: the header rows that hold
// something, then every data row, one field per shown column (see
// ui/prof_grid_export_rows.h for what each cell gives). Both
// writers go through a temporary file, so a failed export leaves any old
// file as it was and no partial file behind.

#include <QChar>
#include <QString>

class TProfGrid;

// Result codes of export_grid_to_excel.
enum t_grid_export_result {
    grid_export_done = 0,
    grid_export_cannot_save = 1,
    // Kept for the error box; the workbook is written directly, so no
    // server is ever missing.
    grid_export_no_server = 3,
    grid_export_cannot_delete = 4,
};

// UTF-8 with a byte-order mark; the separator between all fields, CR LF
// after every row (also for a line break inside a field). A field holding
// a line break, the separator or a double quote, or starting or ending with
// a blank or a control character, is quoted, its quotes doubled. False
// when the file cannot be written.
bool export_grid_to_text_file(const TProfGrid& grid, const QString& path, QChar separator);

// A new workbook of one sheet: header rows bold from sheet row 1, then the
// data rows; numbers as numbers, texts with their cells' bold and italic.
// grid_export_cannot_delete when an existing file of that name may not be
// replaced (it is write-protected), grid_export_cannot_save when the
// workbook cannot be written.
int export_grid_to_excel(const TProfGrid& grid, const QString& path);

// The error box of a result of export_grid_to_excel; nothing for
// grid_export_done or an unknown code.
void show_grid_export_error(int result, const QString& path);
