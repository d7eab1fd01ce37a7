#pragma once
// Taking parts and stock over from foreign tables: the file is read into
// the import window's grid by its extension (".xls" and ".xlsx" as
// workbooks, ".csv" as delimited text with the user's list separator), the
// user maps its columns to fields in the window, whose headings come
// pre-filled from the mapping chosen last time, and the ticked rows become
// the list. The confirmed mapping is remembered in the column settings of
// app_settings (import_parts_order and import_parts_mapping, or the stock
// ones), even when the import then fails for lack of a length column.
//
// A table file that cannot be read (it cannot be opened, is no workbook,
// is damaged, or goes over the readers' caps) is refused with the box
// "Error" + ": " + the path and, on the next line, the reason; the lists
// and the window's grid stay as they were.
// A file that cannot be read, an unsupported extension, a cancelled window,
// a table without a "Length" column and a value that does not convert all
// return false; only the last empties the list (import_grid_converters.h).
// A table whose ticked rows hold no length gives an empty list and true. A
// missing length column shows the box "Error".

#include "core/base/my_w_string.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"

// grain_option: the main window's grain-column switch; it decides whether
// the chooser offers "Texture" or "Rotation".
bool import_parts_from_table_file(t_parts_fractional_or_true_shape_array& parts, const my_w_string& path,
                                  bool grain_option);

// Also reads the program's own stock files (".xml") straight into the list,
// without the window. A path that names no file returns false at once. A
// stock file with a shape that cannot be read whole returns false with
// shape_damaged, when given, set.
bool import_stock_from_file(t_stock_fractional_or_true_shape_array& stock, const my_w_string& path,
                            bool grain_option, bool* shape_damaged = nullptr);
