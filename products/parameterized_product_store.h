#pragma once
// How the parameterized products editor stores what its grids show into the
// current product, in this order: the variables first (the formulas are
// read over them), then the parts, then the name and label of the product's
// row, and last the check of every stored formula. A formula that does not
// validate is reported with its text, and the product keeps what was typed:
// the user mends it later, and OK still closes the window.

#include <QString>

#include "core/job/product_complex.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"

// The variables grid into the product's variables; a grid without data
// rows is given its one empty row back.
void store_product_variables(t_product_complex& product, TProfGrid& variables_grid);
// Every data row of the parts grid cleaned, then read into the product's
// parts (with use_grain_column the grain comes from the Texture column,
// else the rotation from the Rotation column); a grid left without data
// rows is reset to one blank row.
void store_product_parts(t_product_complex& product, TProfGrid& parts_grid, const t_parts_columns& columns,
                         bool use_grain_column);
// The text of the first formula of the product that does not validate over
// its variables (lengths first, then the width when it is not empty, part
// by part); false when every formula validates.
bool first_invalid_formula(const t_product_complex& product, QString& formula);
// The check at the end of a store: the error "Error parsing expression: "
// with the first failing formula. False when one failed.
bool check_stored_formulas(const t_product_complex& product);

// The whole store, as the editor runs it for the selected row: variables,
// parts, name and label (trimmed), the formula check. Returns the check's
// result.
bool store_parameterized_product(t_product_complex& product, TProfGrid& variables_grid, TProfGrid& parts_grid,
                                 const t_parts_columns& columns, bool use_grain_column, const QString& name,
                                 const QString& label);
