#pragma once
// What the user types, pastes or imports into a parts grid is checked twice:
// an edited cell by its column (refused with an error message), and a range
// of rows cleaned before the rows are read: blank or malformed cells get
// normal values, texts are trimmed, grain and rotation cells become pictures
// and check boxes, and rows whose sizes or quantity are unusable go.
//
// Whole numbers are read by the one whole-number reader
// (core/base/whole_number_text.h) everywhere here.

#include "ui/prof_grid.h"
#include "storage/column_sets.h"

class t_variables_array;

// Result codes of the cleaning.
enum : int {
    clean_nothing_deleted = 0,
    clean_deleted_unreadable_size = 1,  // a length or width text that does not parse
    clean_deleted_out_of_range = 6,     // length at most 0, width below 0 or quantity below 1
};

// Normalises the rows first..last (clamped to the data rows), then deletes
// the unusable ones and renumbers. Returns the code of the last deletion, 0
// when none. Shows no message.
int clean_parts_grid_rows(int first_row, int last_row, TProfGrid& grid, const t_parts_columns& column_table);
// The formula grid's cleaning: the same normalising without the length and
// width cells, which hold formulas; no row is deleted. Returns 0.
int clean_formula_parts_grid_rows(int first_row, int last_row, TProfGrid& grid, const t_parts_columns& column_table);

// Checks the text just typed into a cell of the given absolute column (the
// caller trims it). An empty text is accepted. A refusal shows an error box
// and returns false; the caller then keeps the cell's old content.
bool check_parts_cell_value(const QString& text, int column, const t_parts_columns& column_table);
// The formula grid's check: lengths and widths may be formulas over the
// product's variables (lent to the evaluator, never owned) or plain numbers
// as formulas write them ("." as decimal point in every locale); grinding
// values must be plain numbers.
bool check_formula_parts_cells(const QString& text, int column, const t_parts_columns& column_table,
                               const t_variables_array* variables);

// Deletes every empty data row and renumbers when one went. The grid may be
// left without data rows: callers refill or reset it.
void delete_empty_parts_rows(TProfGrid& grid, const t_parts_columns& column_table);
