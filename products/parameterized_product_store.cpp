/*
 * Copies what the parameterized products editor shows into one product, then validates its
 * formulas. The steps run in a fixed order, variables before parts, because the formula check
 * reads the formulas over the stored variables; the name and label are trimmed before they are
 * stored. A failed check shows an error and returns false, but nothing already stored is undone.
 */
#include "products/parameterized_product_store.h"

#include "grids/grid_cells.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "products/product_variables_grid.h"
#include "translations/ui_texts.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

void store_product_variables(t_product_complex& product, TProfGrid& variables_grid)
{
    // The row count is tested after the read, so a grid holding only header rows still ends with
    // its one empty row.
    read_variables_from_grid(variables_grid, product.variables);
    if (variables_grid.RowCount() <= variables_grid.FixedRows())
        reset_variables_grid(variables_grid);
}

void store_product_parts(t_product_complex& product, TProfGrid& parts_grid, const t_parts_columns& columns,
                         bool use_grain_column)
{
    // Cleaning covers every data row, from the first row below the headers to the last, and is
    // skipped when there is none.
    if (parts_grid.RowCount() > parts_grid.FixedRows())
        clean_formula_parts_grid_rows(parts_grid.FixedRows(), parts_grid.RowCount() - 1, parts_grid, columns);
    formula_parts_grid_to_array(product.parts, parts_grid, columns, use_grain_column, false);
    if (parts_grid.RowCount() <= parts_grid.FixedRows())
        reset_parts_grid(parts_grid);
}

bool first_invalid_formula(const t_product_complex& product, QString& formula)
{
    int part_index = 0;
    int which = 0;
    int position = 0;
    // check_formulas fills the three outputs: which picks the failing formula (0 the length, any
    // other value the width), and position goes unused here.
    if (!product.check_formulas(part_index, which, position))
        return false;
    const t_part_as_string& part = product.parts[part_index];
    formula = to_qstring(which == 0 ? part.length_as_string : part.width_as_string);
    return true;
}

bool check_stored_formulas(const t_product_complex& product)
{
    QString formula;
    if (!first_invalid_formula(product, formula))
        return true;
    MessageDlg(ui_text(ui_texts.error_parsing_expression) + QStringLiteral(": ") + formula, mtError, mbOK);
    return false;
}

bool store_parameterized_product(t_product_complex& product, TProfGrid& variables_grid, TProfGrid& parts_grid,
                                 const t_parts_columns& columns, bool use_grain_column, const QString& name,
                                 const QString& label)
{
    store_product_variables(product, variables_grid);
    store_product_parts(product, parts_grid, columns, use_grain_column);
    product.name = to_w_string(trim_blanks(name));
    product.label = to_w_string(trim_blanks(label));
    return check_stored_formulas(product);
}
