#pragma once
// What the parts and stock grids share in cleaning rows and checking edited
// cells: the error box of a refused text, the checks of sizes and
// quantities, the normalising of quantity and grain cells and the deletion
// of rows that cannot become a part or a stock item.

#include <QString>
#include <functional>

#include "grids/grid_cells.h"
#include "ui/prof_grid.h"

// Shows the error box (one OK button) and returns false.
bool refuse(const QString& message);
// A cell's text as a message quotes it: a long one is cut short, as
// platform/message_values.h does, since it may come from a file or the
// clipboard.
QString quoted_cell_text(const QString& text);
// The UI text, ": " and the refused text, quoted as above.
bool refuse_with_text(const char* ui_text, const QString& text);

// A fraction above 0 (more than 1e-6).
bool check_positive_fraction(const QString& text);
// A fraction not below 0 by more than 1e-6.
bool check_non_negative_fraction(const QString& text);
// A whole number of at least 1; with stock_limits also shorter than eight
// characters and at most 1,000,000.
bool check_quantity(const QString& text, bool stock_limits);

// A blank quantity becomes 1; one that is not a whole number becomes 1; then
// one whose number (for a failing text, the digits before the stop) is below
// 1 becomes 0.
void normalise_quantity_cell(TProfGrid& grid, int col, int row);
// A grain typed, pasted or imported as a whole number 1 or 2 becomes that
// grain's picture and custom data; anything else leaves a picture of grain 1
// or 2 in place and otherwise clears it (custom data 0). The value becomes
// the empty text.
void normalise_grain_cell(TProfGrid& grid, int col, int row, const t_grain_pictures& pictures);

// A side cell (grinding, trim) that is not blank and does not read as a
// fraction, or reads below 0 by more than 1e-6, is emptied.
void clear_bad_side_cell(TProfGrid& grid, int col, int row);

// Deletes, top to bottom, every data row for which empty(row) holds;
// whether any went.
bool delete_rows_where(TProfGrid& grid, const std::function<bool(int row)>& empty);

// Examines rows first..last once each, deleting those whose length or width
// text does not parse (code 1) or whose length is at most 0, width below 0
// or quantity below 1 (code 6); an empty size counts as 0. Returns the code
// of the last deletion, 0 for none.
int delete_unusable_rows(TProfGrid& grid, int first_row, int last_row, int length_col, int width_col,
                         int quantity_col);
