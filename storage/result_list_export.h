#pragma once
// The result lists as files: every result bar (1D) or sheet (2D) with its
// pieces and, for sheets, its wastes and cuts, as delimited text (CSV) or an
// XLSX workbook, under the titles and headings of the current language.
// Which columns a table has, and in which order, comes from the user's
// column sets: the shown entries among the table's candidates, by position.
//
// index selects one bar or sheet (from 0), which keeps its number index + 1;
// any index below 0 or not below the list's count exports the whole list.
// The decimal character chooses the numbers' form: '.' writes them with a
// decimal point, anything else in the user's locale. The thread's locale is
// the user's default again when an export returns, whatever happened.
//
// The files are written whole to a temporary file and renamed over the
// target, so a failed export leaves no partial file behind. Each returns
// false when the file could not be written.

#include <cstdint>

#include "core/base/my_utf8_string.h"
#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_1d.h"
#include "core/results/solution_fractional_2d.h"
#include "storage/column_sets.h"

// The cell text of the record for the column at that position in the set;
// empty when no column the list can show has that position. Sizes are in
// the fraction form, angles, prices and 2D masses "%lg", colours and levels
// "%d"; a waste has no mass.
my_utf8_string column_value(const t_piece_fractional_1d& piece, const t_pieces_1d_columns& columns,
                            std::int32_t position);
my_utf8_string column_value(const t_piece_fractional_2d& piece, const t_pieces_2d_columns& columns,
                            std::int32_t position);
my_utf8_string column_value(const t_waste_fractional_2d& waste, const t_wastes_2d_columns& columns,
                            std::int32_t position);
my_utf8_string column_value(const t_cut_fractional& cut, const t_cuts_2d_columns& columns, std::int32_t position);

// UTF-8 with a byte-order mark, lines ending in CR LF. Each bar: a title line
// whose semicolons are fixed whatever the separator, the bar's data line,
// its pieces and its waste. A field holding the separator, a double quote,
// CR or LF is quoted.
bool export_csv(const t_list_of_bars& bars, const char* path, char separator, char decimal,
                const t_pieces_1d_columns& pieces_columns, int index);
bool export_xlsx(const t_list_of_bars& bars, const char* path, char decimal,
                 const t_pieces_1d_columns& pieces_columns, int index);

// The same for sheets, with the pieces, wastes and absolute cuts tables
// each under its switch.
bool export_csv(const t_list_of_sheets_2d& sheets, const char* path, char separator, char decimal,
                bool show_pieces, const t_pieces_2d_columns& pieces_columns, bool show_wastes,
                const t_wastes_2d_columns& wastes_columns, bool show_cuts, const t_cuts_2d_columns& cuts_columns,
                int index);
bool export_xlsx(const t_list_of_sheets_2d& sheets, const char* path, char decimal, bool show_pieces,
                 const t_pieces_2d_columns& pieces_columns, bool show_wastes,
                 const t_wastes_2d_columns& wastes_columns, bool show_cuts, const t_cuts_2d_columns& cuts_columns,
                 int index);
