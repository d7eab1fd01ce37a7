#pragma once
// The cell forms of the statistics grids: sizes as fraction texts,
// percentages and prices as fixed-point texts, counts and some prices as
// number cells; and the index of the engine's list entry that every data
// row keeps, so that it still names its entry after a sort.

#include <QString>
#include <QVariant>

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "ui/prof_grid.h"

// The display text of the value, with the user's decimal separator.
QString size_text(const fractional_double& value);
// The same, a whole part that is not whole written with the decimals.
QString size_text_fixed(const fractional_double& value, int decimals);
// Fixed-point with exactly the decimals and the user's separator.
QString fixed_text(double value, int decimals);
// The shortest text that reads back to the value, with the user's
// separator.
QString double_text(double value);
QString text_of(const my_w_string& text);

// Exactly n data rows below the header rows, every cell of them empty.
void set_data_row_count(TProfGrid& grid, int n);
// The row numbers from the first data row down.
void renumber_rows(TProfGrid& grid);

// A data row keeps the index of the list entry it shows as its row data.
void keep_entry_index(TProfGrid& grid, int row, int index);
// -1 for a row that keeps none.
int entry_index_of_row(const TProfGrid& grid, int row);

// The rows of the utilized grids keep their enabled flag as row data; the
// entry index goes with the row-number cell (the column col) instead.
void keep_entry_index_in_cell(TProfGrid& grid, int col, int row, int index);
int entry_index_of_cell(const TProfGrid& grid, int col, int row);

// A cell's number as its fill wrote it: kept with the cell where the cell
// shows a text, else the cell's own number value; 0 for anything else.
void keep_number(TProfGrid& grid, int col, int row, double value);
double number_of_cell(const TProfGrid& grid, int col, int row);
