/*
 * Rules behind the parameterized product chooser's grids: number text in the user's decimal
 * separator, reading edited variable values, and computing each part's length and width from its
 * formulas. The computed grid's rows are tied to parts by an index stored as custom data in the
 * length column. make_computed_rows must run first, since compute_sizes, fill_computed_parts and
 * find_computed_parts_error find each part's row through that tie. Failed formulas leave
 * translated error texts in the cells, which find_computed_parts_error later recognizes by
 * comparing them with the same texts.
 */
#include "products/parameterized_choose_rules.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <system_error>

#include "core/base/text_to_fractional.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

namespace {

// The user's decimal separator, as the C library's locale gives it.
std::string decimal_separator()
{
    // The decimal point of the C locale currently set; a null or empty one falls back to a point.
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? std::string(point) : std::string(".");
}

QString text_of(const char* utf8)
{
    return qstring_from_utf8(utf8);
}

// An empty text clears the cell to an empty value instead of storing an empty string.
void write_text(TProfGrid& grid, int col, int row, const QString& text)
{
    if (text.isEmpty())
        grid.set_value(col, row, QVariant());
    else
        grid.set_text(col, row, text);
}

// Error cells are recognized only by their text, so this depends on the same translated messages
// that computed_size_text writes.
bool is_error_text(const QString& text)
{
    return text == text_of(ui_texts.error_parsing_expression) || text == text_of(ui_texts.error_evaluating_expression);
}

// For example, a message M with detail a*2 gives M: a*2; an empty detail gives the message alone.
QString with_detail(const char* message, const QString& detail)
{
    QString text = text_of(message);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return text;
}

}  // namespace

QString float_to_text(double value)
{
    char buffer[64];
    // General format with 15 significant digits: 2.5 gives 2.5, 0.1 + 0.2 gives 0.3 and 1e20 gives
    // 1e+20. 64 bytes hold any such result.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, written.ptr);
    const std::string separator = decimal_separator();
    // With a comma separator, 2.5 becomes 2,5; the conversion produces at most one point, and that
    // point is the one replaced.
    if (separator != ".") {
        const std::size_t point = text.find('.');
        if (point != std::string::npos)
            text.replace(point, 1, separator);
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The value is written only when number is returned. With a comma separator, 2,5 reads as 2.5 and
// 2.5 is refused. Only the first separator is replaced, so 1,2,3 becomes 1.2,3, which the parse
// stops short on and refuses.
t_variable_text read_variable_text(const QString& text, double& value)
{
    const QString trimmed = trim_blanks(text);
    if (trimmed.isEmpty())
        return t_variable_text::empty;
    std::string number = trimmed.toStdString();
    const std::string separator = decimal_separator();
    if (separator != ".") {
        // A point is no decimal separator here, as it would not be for the
        // user's other number fields.
        if (number.find('.') != std::string::npos)
            return t_variable_text::refused;
        const std::size_t at = number.find(separator);
        if (at != std::string::npos)
            number.replace(at, separator.size(), ".");
    }
    // A plus sign is allowed before the digits, as a minus is.
    std::size_t start = 0;
    // from_chars takes no plus sign, so it is skipped. A second sign after it is refused, since
    // +-1 would otherwise read as -1.
    if (!number.empty() && number[0] == '+') {
        start = 1;
        if (number.size() > 1 && (number[1] == '+' || number[1] == '-'))
            return t_variable_text::refused;
    }
    double parsed = 0.0;
    const char* first = number.data() + start;
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(first, last, parsed, std::chars_format::general);
    // The whole text must be consumed and must not be empty, so a lone + is refused. Out-of-range
    // values fail with an error, and a spelled-out infinity or NaN is refused as not finite.
    if (error != std::errc() || end != last || first == last || !std::isfinite(parsed))
        return t_variable_text::refused;
    value = parsed;
    return t_variable_text::number;
}

// An empty formula gives an empty text, which write_text turns into an empty cell. A formula that
// does not parse gets one error text; one whose evaluation fails or gives a non-finite value, such
// as an infinity, gets the other.
QString computed_size_text(t_evaluator& evaluator, const my_w_string& formula)
{
    if (formula.is_empty())
        return QString();
    evaluator.set_expression(formula.c_str());
    int position = 0;
    if (!evaluator.validate(position))
        return text_of(ui_texts.error_parsing_expression);
    int error = t_evaluator::error_none;
    const double value = evaluator.evaluate(error);
    if (error != t_evaluator::error_none || !std::isfinite(value))
        return text_of(ui_texts.error_evaluating_expression);
    return float_to_text(value);
}

// Rows are cleared back to the fixed rows before the new ones are added, so no old cell or tie
// survives. Each new row stores its part's index, counting up from 0.
void make_computed_rows(TProfGrid& computed, const t_parts_columns& c, int part_count)
{
    t_grid_change_handlers_off handlers(computed);
    t_grid_update update(computed);
    computed.setRowCount(computed.FixedRows());
    computed.setRowCount(computed.FixedRows() + part_count);
    for (int part = 0; part < part_count; ++part)
        computed.set_custom_data(c.length.position, computed.FixedRows() + part, QVariant(part));
}

// A linear search through the data rows; returns -1 when no row carries the part.
int computed_row_of_part(const TProfGrid& computed, const t_parts_columns& c, int part)
{
    for (int row = computed.FixedRows(); row < computed.RowCount(); ++row) {
        const QVariant tie = computed.custom_data(c.length.position, row);
        if (tie.isValid() && tie.toInt() == part)
            return row;
    }
    return -1;
}

// One evaluator over the product's variables serves every part. Parts without a row are skipped,
// and only the length and width cells are written.
void compute_sizes(TProfGrid& computed, const t_parts_columns& c, const t_product_complex& product)
{
    const std::unique_ptr<t_evaluator> evaluator = make_evaluator(&product.variables);
    t_grid_update update(computed);
    for (int part = 0; part < product.parts.count(); ++part) {
        const int row = computed_row_of_part(computed, c, part);
        if (row < 0)
            continue;
        const t_part_as_string& formulas = product.parts[part];
        write_text(computed, c.length.position, row, computed_size_text(*evaluator, formulas.length_as_string));
        write_text(computed, c.width.position, row, computed_size_text(*evaluator, formulas.width_as_string));
    }
    evaluator->variables = nullptr;
}

// Fills every other column from the part's stored values. The index column's check and the row's
// look both follow the part's use_it flag.
void fill_computed_parts(TProfGrid& computed, const t_parts_columns& c, const t_product_complex& product)
{
    t_grid_change_handlers_off handlers(computed);
    t_grid_update update(computed);
    const t_grain_pictures pictures;
    for (int index = 0; index < product.parts.count(); ++index) {
        const int row = computed_row_of_part(computed, c, index);
        if (row < 0)
            continue;
        const t_part_as_string& part = product.parts[index];
        set_cell_int(computed, c.quantity.position, row, part.quantity);
        set_cell_w_text(computed, c.material.position, row, part.material);
        computed.set_checked(c.allow_rotation.position, row, part.allow_rotation != 0);
        set_cell_w_text(computed, c.label.position, row, part.label);
        set_cell_w_text(computed, c.edge_band_top.position, row, part.edge_band.top_name);
        set_cell_w_text(computed, c.edge_band_left.position, row, part.edge_band.left_name);
        set_cell_w_text(computed, c.edge_band_bottom.position, row, part.edge_band.bottom_name);
        set_cell_w_text(computed, c.edge_band_right.position, row, part.edge_band.right_name);
        set_fraction_cell(computed, c.grinding_top.position, row, part.grinding.top_thick);
        set_fraction_cell(computed, c.grinding_left.position, row, part.grinding.left_thick);
        set_fraction_cell(computed, c.grinding_bottom.position, row, part.grinding.bottom_thick);
        set_fraction_cell(computed, c.grinding_right.position, row, part.grinding.right_thick);
        set_cell_w_text(computed, c.customer.position, row, part.customer);
        set_grain_cell(computed, c.grain.position, row, part.grain, pictures);
        computed.set_checked(c.index.position, row, part.use_it != 0);
        set_grid_row_enabled_look(computed, row, part.use_it != 0);
    }
}

// Rebuilt from the fixed rows on. Variables with empty names get no row, so grid rows need not
// match array indices; this is why edits look variables up by name.
void fill_chooser_variables_grid(TProfGrid& grid, const t_variables_array& variables)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    grid.setRowCount(grid.FixedRows());
    for (const t_variable& variable : variables.items) {
        if (variable.name.is_empty())
            continue;
        const int row = grid.append_row();
        grid.set_text(variable_name_col, row, to_qstring(variable.name));
        grid.set_text(variable_value_col, row, float_to_text(variable.value));
    }
}

// Only the value column of data rows counts. A refused text leaves the variable as it was. An
// empty one is rewritten through new_text as 0 and sets the variable to 0. A name not found in the
// array still reports changed.
t_variable_edit variable_cell_changed(const TProfGrid& grid, int col, int row, QString& new_text,
                                      t_variables_array& variables)
{
    if (col != variable_value_col || !grid.is_data_row(row))
        return t_variable_edit::ignored;
    double value = 0.0;
    switch (read_variable_text(new_text, value)) {
    case t_variable_text::refused:
        return t_variable_edit::refused;
    case t_variable_text::empty:
        new_text = float_to_text(0.0);
        value = 0.0;
        break;
    case t_variable_text::number:
        break;
    }
    const my_w_string name = to_w_string(grid.text(variable_name_col, row));
    const int index = variables.find_by_name(name.c_str(), name.length());
    if (index >= 0)
        variables[index].value = value;
    return t_variable_edit::changed;
}

// Checks rows in grid order and stops at the first problem, putting it in message. Length must be
// present and above zero. Width may be empty but not negative, so a zero width passes. For
// example, a length of 0 gives the above-zero text with detail 0.
bool find_computed_parts_error(const TProfGrid& computed, const t_parts_columns& c, const t_product_complex& product,
                               QString& message)
{
    for (int row = computed.FixedRows(); row < computed.RowCount(); ++row) {
        const QVariant tie = computed.custom_data(c.length.position, row);
        // A row without a tie, or with a tie past the parts, reports its errors without a formula.
        const int part = tie.isValid() ? tie.toInt() : -1;
        const bool has_part = part >= 0 && part < product.parts.count();
        const QString length_formula = has_part ? to_qstring(product.parts[part].length_as_string) : QString();
        const QString width_formula = has_part ? to_qstring(product.parts[part].width_as_string) : QString();

        const QString length = cell_text(computed, c.length.position, row);
        if (is_error_text(length)) {
            // An error text is reported together with the formula that caused it.
            message = with_detail(length.toUtf8().constData(), length_formula);
            return true;
        }
        if (length.isEmpty()) {
            message = with_detail(ui_texts.value_above_zero, length_formula);
            return true;
        }
        if (!(text_to_fractional(to_w_string(length).c_str()).to_double() > 0.0)) {
            message = with_detail(ui_texts.value_above_zero, length);
            return true;
        }
        const QString width = cell_text(computed, c.width.position, row);
        if (is_error_text(width)) {
            message = with_detail(width.toUtf8().constData(), width_formula);
            return true;
        }
        if (!width.isEmpty() && text_to_fractional(to_w_string(width).c_str()).to_double() < 0.0) {
            message = with_detail(ui_texts.value_at_least_zero, width);
            return true;
        }
    }
    return false;
}
