/*
 * Converting, checking and moving the variables of a parameterized product between a
 * t_variables_array and its two-column grid. Values pass as text in the user's locale without
 * digit grouping, through text_to_variable_value and variable_value_text, so a value written to a
 * cell reads back the same. Filling, resetting and deleting keep at least one data row in the
 * grid; appending and cell edits check names as file names. The grid functions rewrite rows with
 * the change handlers off, so none of them fires edit logic.
 */
#include "products/product_variables_grid.h"

#include <QLocale>
#include <cmath>

#include "grids/grid_cells.h"
#include "platform/file_names.h"
#include "translations/ui_texts.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

namespace {

// The user's format, without thousands separators: "1,5" must never read
// as fifteen where the comma groups digits.
QLocale number_locale()
{
    // RejectGroupSeparator makes reading refuse grouped digits; OmitGroupSeparator makes writing
    // leave them out.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator |
                            QLocale::OmitGroupSeparator);
    return locale;
}

void add_empty_row(TProfGrid& grid)
{
    const int row = grid.append_row();
    // Both cells hold an empty value, not an empty string.
    grid.set_value(variables_name_col, row, QVariant());
    grid.set_value(variables_value_col, row, QVariant());
}

}  // namespace

void setup_variables_grid(TProfGrid& grid)
{
    grid.setColCount(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // One header row and one data row.
    grid.setRowCount(2);
    grid.setMultiLineCells(true);
    for (int col = 0; col < 2; ++col) {
        grid.set_column_min_width(col, 70);
        grid.set_column_sortable(col, false);
    }
}

bool text_to_variable_value(const QString& text, double& value)
{
    bool ok = false;
    const double number = number_locale().toDouble(text, &ok);
    // On failure value is left as it was.
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

QString variable_value_text(double value)
{
    // Blank and 0 both read back as 0, so nothing is lost by leaving the cell empty.
    if (value == 0.0)
        return QString();
    // Shortest round-trip form: 0.1 gives "0.1", or "0,1" where the comma is the decimal sign;
    // 1e20 gives "1e+20".
    return number_locale().toString(value, 'g', QLocale::FloatingPointShortest);
}

void read_variables_from_grid(const TProfGrid& grid, t_variables_array& variables)
{
    variables.clear();
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const QString name = cell_text(grid, variables_name_col, row);
        // Rows without a name are skipped, whatever their value cell holds.
        if (name.isEmpty())
            continue;
        t_variable variable;
        variable.name = to_w_string(name);
        const QString value = cell_text(grid, variables_value_col, row);
        // An empty value leaves the default of t_variable; an unreadable one is forced to 0.
        if (!value.isEmpty() && !text_to_variable_value(value, variable.value))
            variable.value = 0.0;
        variables.items.push_back(std::move(variable));
    }
}

void fill_variables_grid(TProfGrid& grid, const t_variables_array& variables)
{
    t_grid_change_handlers_off quiet(grid);
    t_grid_update update(grid);
    // Back to the header row alone before the rows are appended.
    grid.setRowCount(grid.FixedRows());
    for (const t_variable& variable : variables.items) {
        // Variables without a name get no row, so they are dropped from the grid.
        if (variable.name.is_empty())
            continue;
        const int row = grid.append_row();
        set_cell_w_text(grid, variables_name_col, row, variable.name);
        grid.set_text(variables_value_col, row, variable_value_text(variable.value));
    }
    if (grid.RowCount() == grid.FixedRows())
        add_empty_row(grid);
}

void reset_variables_grid(TProfGrid& grid)
{
    t_grid_change_handlers_off quiet(grid);
    t_grid_update update(grid);
    grid.setRowCount(grid.FixedRows());
    add_empty_row(grid);
}

void delete_selected_variable_rows(TProfGrid& grid)
{
    const QRect selection = grid.Selection();
    // A selection starting in the header deletes nothing.
    if (!grid.is_data_row(selection.top()))
        return;
    t_grid_change_handlers_off quiet(grid);
    t_grid_update update(grid);
    grid.delete_rows(selection.top(), selection.height());
    if (grid.RowCount() == grid.FixedRows())
        add_empty_row(grid);
    // For example, with data rows 1 to 4 and rows 3 and 4 selected, RowCount falls to 3 and the
    // selection moves to row 2.
    const int row = std::min(selection.top(), grid.RowCount() - 1);
    grid.setSelection(QRect(selection.left(), row, 1, 1));
}

t_new_variable_name check_new_variable_name(const TProfGrid& grid, const QString& name)
{
    // Checked in this order: empty first, then an exact duplicate, then file-name validity, so an
    // invalid name already in the grid reports already_exists.
    if (name.isEmpty())
        return t_new_variable_name::empty;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        if (grid.text(variables_name_col, row) == name)
            return t_new_variable_name::already_exists;
    if (!is_valid_file_name(name.toStdU16String()))
        return t_new_variable_name::invalid;
    return t_new_variable_name::accepted;
}

int append_variable_row(TProfGrid& grid, const QString& name)
{
    t_grid_change_handlers_off quiet(grid);
    // Handlers are off so the new row fires no edit logic; painting is not suspended for a single
    // row.
    const int row = grid.append_row();
    grid.set_text(variables_name_col, row, name);
    grid.set_value(variables_value_col, row, QVariant());
    return row;
}

bool variables_cell_changed(int col, QString& new_text)
{
    // Trimmed in every column, whatever follows.
    new_text = trim_blanks(new_text);
    if (col == variables_name_col) {
        if (new_text.isEmpty()) {
            MessageDlg(ui_text(ui_texts.cannot_be_empty), mtError, mbOK);
            return false;
        }
        if (!is_valid_file_name(new_text.toStdU16String())) {
            MessageDlg(ui_text(ui_texts.incorrect_value), mtError, mbOK);
            return false;
        }
        return true;
    }
    // Columns other than the two are accepted untouched.
    if (col == variables_value_col && !new_text.isEmpty()) {
        double value = 0.0;
        if (!text_to_variable_value(new_text, value)) {
            MessageDlg(ui_text(ui_texts.incorrect_value), mtError, mbOK);
            return false;
        }
    }
    return true;
}

t_variable_buttons variable_buttons_state(bool has_current_product, const TProfGrid& grid)
{
    t_variable_buttons buttons;
    buttons.add = has_current_product;
    buttons.delete_rows = grid.RowCount() > grid.FixedRows();
    return buttons;
}
