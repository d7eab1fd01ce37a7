#pragma once
// What the parameterized product chooser decides over its grids: the
// computed parts grid (sizes from the formulas and the current variable
// values, every other cell from the product), the variables grid and the
// values typed into it, and the check that OK makes before the computed
// parts may join the demand.
//
// Each data row of the computed grid belongs to one formula part, whose
// index it carries in its length cell's custom data, so a sort of the grid
// never sends a part's sizes into another part's row.
//
// A size cell holds one of: nothing (an empty formula), "Error parsing
// expression" (a formula the evaluator refuses), "Error evaluating
// expression" (a formula whose value cannot be had: a divisor near zero,
// or no finite result), or the value as the user's float-to-text writes it.

#include <QString>

#include "core/job/evaluator.h"
#include "core/job/product_complex.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"

enum : int { variable_name_col = 0, variable_value_col = 1 };

// Up to 15 significant digits with the user's decimal separator: 564,
// 85.7142857142857, 0.3 for 0.1 + 0.2, 1e+20.
QString float_to_text(double value);

enum class t_variable_text { number, empty, refused };
// A value typed for a variable, blanks around it ignored: a decimal number
// with the user's separator (an optional sign and exponent allowed) gives
// number; a blank text gives empty; anything else, and any text that
// would not make a finite number ("inf", "nan", 1e999), is refused.
t_variable_text read_variable_text(const QString& text, double& value);

// The size cell's text for one formula.
QString computed_size_text(t_evaluator& evaluator, const my_w_string& formula);

// One data row per formula part, empty, each tied to its part.
void make_computed_rows(TProfGrid& computed, const t_parts_columns& columns, int part_count);
// The data row of part (its tie), or -1.
int computed_row_of_part(const TProfGrid& computed, const t_parts_columns& columns, int part);
// The length and width cells of every part's row from its formulas and the
// product's variables; nothing else changes.
void compute_sizes(TProfGrid& computed, const t_parts_columns& columns, const t_product_complex& product);
// Every other cell of every part's row, from the product alone: quantity,
// material, rotation (checked unless the part's setting is 0), label,
// bands, grinding (empty where there is none), customer, texture, the
// enabled box and the row's look.
void fill_computed_parts(TProfGrid& computed, const t_parts_columns& columns, const t_product_complex& product);

// Cut back to the header row, then one row per variable with a name, in list
// order: the name and the value.
void fill_chooser_variables_grid(TProfGrid& grid, const t_variables_array& variables);

enum class t_variable_edit { changed, refused, ignored };
// A text typed into a value cell: a number becomes the value of the
// variable the row names; an empty text becomes "0" in the cell and the
// value 0 (changed either way: the sizes are due again); a refused text
// changes nothing (the caller keeps the editor open with "Incorrect
// value"). The name column and header rows are ignored.
t_variable_edit variable_cell_changed(const TProfGrid& grid, int col, int row, QString& new_text,
                                      t_variables_array& variables);

// The first row of the computed grid, in display order, whose length is not
// a positive number (an error text, an empty cell, a value not above 0) or
// whose width is an error text or a negative number. False when every row
// can join the demand; otherwise the message to show: the cell's error text,
// or "The value must be greater than zero" / "The value must be greater or
// equal to zero", then ": " and the formula (for an error text) or the
// value (a bare message for a length cell left empty by an empty formula).
bool find_computed_parts_error(const TProfGrid& computed, const t_parts_columns& columns,
                               const t_product_complex& product, QString& message);
