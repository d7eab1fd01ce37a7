#pragma once
// Workbooks written as every file is: libxlsxwriter writes only to a named
// file, so the workbook goes to a private temporary file whose bytes then
// replace the target through the one atomic writer. A failure leaves the
// target as it was.

#include <functional>
#include <string>

struct lxw_workbook;
struct lxw_worksheet;

// Writes a workbook of one worksheet that fill fills; false when the
// workbook could not be made or the target not replaced.
bool write_workbook_file(const std::string& path, const std::function<void(lxw_workbook&, lxw_worksheet&)>& fill);
