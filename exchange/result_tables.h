#pragma once
// The results page's "Save" as a table: every sheet of the 2D result with
// its pieces, wastes and cuts, or every bar of the 1D result with its
// pieces, as a workbook (XLSX) or as delimited text (CSV), the columns as
// the tabular window shows them.

#include <QString>

#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_1d.h"
#include "storage/columns_settings.h"

class TSaveDialog;

// The user's decimal character: the numeric locale's mark of the calling
// thread.
char user_decimal_separator();

// By the chosen name's extension: ".csv" (any case) writes delimited text
// with the user's list separator, anything else a workbook under a name
// fitted to ".xlsx". Sheets are written with a decimal point, bars with the
// user's decimal character. False when the file could not be written.
bool write_results_2d_table(const t_list_of_sheets_2d& sheets, const QString& path,
                            const t_columns_settings& columns);
bool write_results_1d_table(const t_list_of_bars& bars, const QString& path, const t_columns_settings& columns);

// The commands: the dialog offers "Results_2D_" (or "_1D_") and the time
// stamp, XLSX or CSV; a cancelled dialog ends them, a failed file gives the
// error box with its name. Nothing happens without a list.
void save_results_2d_as_table(TSaveDialog& dialog, const t_list_of_sheets_2d* sheets,
                              const t_columns_settings& columns);
void save_results_1d_as_table(TSaveDialog& dialog, const t_list_of_bars* bars, const t_columns_settings& columns);
