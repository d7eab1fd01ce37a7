/*
 * Cleans and checks what reaches a parts grid. Both row cleanings run the same per-row normalising
 * pass with the grid's change handlers off and its updates batched. The plain cleaning then
 * deletes rows whose sizes or quantity are unusable and renumbers the index column. The formula
 * cleaning keeps every row and never touches the length. The two cell checks test one typed text
 * against its column; the formula check tries a plain number first and hands anything else to the
 * evaluator.
 */
#include "grids/parts_grid_cleaning.h"

#include <algorithm>
#include <cstdint>

#include "core/base/fractional_double.h"
#include "core/base/whole_number_text.h"
#include "core/job/evaluator.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/grid_value_checks.h"
#include "grids/parts_grid_operations.h"
#include "ui/text_conversion.h"
#include "storage/number_texts.h"
#include "translations/ui_texts.h"

namespace {

using P = t_parts_columns;

// Pass 1 on one row; with_sizes clear leaves the length (formula grids).
void normalise_parts_row(TProfGrid& grid, int row, const P& c, bool with_sizes, const t_grain_pictures& pictures)
{
    // Only the plain cleaning turns a blank length into 0. The formula cleaning passes with_sizes
    // false, so a formula length is never overwritten.
    if (with_sizes && cell_is_blank(grid, c.length.position, row))
        set_cell_int(grid, c.length.position, row, 0);

    normalise_quantity_cell(grid, c.quantity.position, row);

    for (const column_entry* side : {&c.grinding_top, &c.grinding_left, &c.grinding_bottom, &c.grinding_right})
        clear_bad_side_cell(grid, side->position, row);

    normalise_grain_cell(grid, c.grain.position, row, pictures);

    // A rotation text of exactly "1" checks the box and any other non-empty text unchecks it. An
    // empty cell keeps its box as it was. The text is then cleared so only the box remains.
    const int rotation = c.allow_rotation.position;
    if (cell_text(grid, rotation, row) == QStringLiteral("1"))
        grid.set_checked(rotation, row, true);
    else if (!grid.cell_is_empty(rotation, row))
        grid.set_checked(rotation, row, false);
    grid.set_value(rotation, row, QVariant(QString()));

    for (const column_entry* text : {&c.material, &c.label, &c.edge_band_top, &c.edge_band_left, &c.edge_band_bottom,
                                     &c.edge_band_right, &c.customer})
        trim_cell(grid, text->position, row);
}

}  // namespace

int clean_parts_grid_rows(int first_row, int last_row, TProfGrid& grid, const P& c)
{
    // The range is clamped to the data rows. With 1 fixed row and RowCount 10, a call for rows
    // 0..50 cleans rows 1..9. An empty or inverted range, as from a paste that wrote nothing,
    // returns at once.
    first_row = std::max(first_row, grid.FixedRows());
    last_row = std::min(last_row, grid.RowCount() - 1);
    if (first_row > last_row)
        return clean_nothing_deleted;

    // The handlers stay off for the whole call, renumbering included. The batched update ends with
    // the inner block, before renumbering runs.
    t_grid_change_handlers_off handlers(grid);
    const t_grain_pictures pictures;
    int code = clean_nothing_deleted;
    {
        t_grid_update update(grid);
        for (int row = first_row; row <= last_row; ++row)
            normalise_parts_row(grid, row, c, true, pictures);
        code = delete_unusable_rows(grid, first_row, last_row, c.length.position, c.width.position,
                                    c.quantity.position);
    }
    // Renumbering only follows a deletion, since normalising alone moves no row.
    if (code != clean_nothing_deleted)
        renumber_grid_index_column(grid, grid.FixedRows());
    return code;
}

int clean_formula_parts_grid_rows(int first_row, int last_row, TProfGrid& grid, const P& c)
{
    first_row = std::max(first_row, grid.FixedRows());
    last_row = std::min(last_row, grid.RowCount() - 1);
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    const t_grain_pictures pictures;
    for (int row = first_row; row <= last_row; ++row)
        normalise_parts_row(grid, row, c, false, pictures);
    return clean_nothing_deleted;
}

// Only the length, width, grinding and quantity columns are checked; every other column accepts
// any text. Grinding counts only when its group exists (top position not negative), taken as the
// span of columns from top to right.
bool check_parts_cell_value(const QString& text, int column, const P& c)
{
    if (text.isEmpty())
        return true;
    if (column == c.length.position)
        return check_positive_fraction(text);
    if (column == c.width.position || (column >= c.grinding_top.position && column <= c.grinding_right.position &&
                                       c.grinding_top.position >= 0))
        return check_non_negative_fraction(text);
    if (column == c.quantity.position)
        return check_quantity(text, 0);
    return true;
}

bool check_formula_parts_cells(const QString& text, int column, const P& c, const t_variables_array* variables)
{
    if (text.isEmpty())
        return true;
    const t_ui_texts& t = ui_texts;
    const my_w_string wide = to_w_string(text);
    const bool is_length = column == c.length.position;
    if (is_length || column == c.width.position) {
        // A plain size is read as a formula reads its numbers, so a cell that
        // passes here also evaluates; a negative one gets its range message.
        double x = 0.0;
        // The sign is split off before parsing, so x holds the magnitude: "-3" sets negative with
        // x 3. A length is refused when negative or not above 1e-6, so both "0" and "-3" fail. A
        // width refuses only a negative value such as "-2" and takes "0".
        const bool negative = wide.length() > 1 && wide.c_str()[0] == u'-' && parse_formula_number(wide.c_str() + 1, x);
        if (negative || parse_formula_number(wide.c_str(), x)) {
            if (is_length && (negative || !(x > 1e-6)))
                return refuse_with_text(t.value_above_zero, text);
            if (!is_length && negative)
                return refuse_with_text(t.value_at_least_zero, text);
            return true;
        }
        // Text that is not a plain number is parsed as an expression over the variables. A parse
        // failure reports the index where the parser stopped.
        t_evaluator evaluator(variables);
        evaluator.set_expression(wide.c_str());
        int stop = 0;
        if (!evaluator.parse(stop))
            return refuse(qstring_from_utf8(t.error_parsing_expression) + QStringLiteral("[Index = ") +
                          QString::number(stop) + QStringLiteral("]: ") + quoted_cell_text(text));
        return true;
    }
    if (column >= c.grinding_top.position && column <= c.grinding_right.position && c.grinding_top.position >= 0) {
        double x = 0.0;
        // In the formula grid, a grinding value must be a plain number; a formula there is refused
        // as an invalid number.
        if (!parse_double_wide(wide.c_str(), x))
            return refuse(qstring_from_utf8(t.invalid_number));
        if (x < 0.0)
            return refuse_with_text(t.value_at_least_zero, text);
        return true;
    }
    if (column == c.quantity.position)
        return check_quantity(text, 0);
    return true;
}

void delete_empty_parts_rows(TProfGrid& grid, const P& c)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // The index column is renumbered only when at least one row was deleted.
    if (delete_rows_where(grid, [&](int row) { return parts_grid_row_is_empty(grid, row, c); }))
        renumber_grid_index_column(grid, grid.FixedRows());
}
