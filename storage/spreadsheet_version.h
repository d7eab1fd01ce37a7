#pragma once
// Which workbook format to write. Workbooks are written by the program
// itself, so a spreadsheet program is always "available", in a version that
// takes the current format.

#include "core/base/my_w_string.h"

// major := the version of the spreadsheet program; true when one is there.
bool get_excel_major_version(int& major);
// A name ending in ".xls" or ".xlsx" (any letter case) gets the extension of
// the available version: ".xls" below 12, else ".xlsx". Other names stay as
// they are. False only when no spreadsheet program is available.
bool fit_excel_file_extension(my_w_string& file_name);
// The same decision for a known major version (what the probe above feeds).
bool fit_excel_file_extension_for_version(my_w_string& file_name, bool available, int major);
