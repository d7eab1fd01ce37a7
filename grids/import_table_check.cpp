/*
 * Checks the import window's table before the import goes ahead. Each column's heading is turned
 * into a field code, and parts_treatment or stock_treatment maps that code to a treatment.
 * check_import_table walks the columns from left to right and, in each, the ticked data rows from
 * top to bottom. Each cell is trimmed, and the trimmed text is written back through the table's
 * set_text. check_cell then validates it according to the treatment. The first failure is returned
 * with its column, row and text, and import_check_message turns that result into the text shown to
 * the user.
 */
#include "grids/import_table_check.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/base/string_functions.h"
#include "core/base/text_to_fractional.h"
#include "core/base/whole_number_text.h"
#include "platform/message_values.h"
#include "storage/number_texts.h"
#include "translations/ui_texts.h"

namespace {

// Lets values slightly below zero count as zero: for example, -0.0000005 passes, while -0.00001 is
// below_zero.
constexpr double tolerance = 1e-6;

// trim_only columns are trimmed and written back but never validated. keep columns are skipped
// entirely.
enum class t_treatment { size, quantity, rotation, texture, price, priority, trim_only, keep };

// Groups the heading codes from import_field_code; a code not listed falls to keep.
t_treatment parts_treatment(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 12:
    case 13:
    case 14:
    case 15:
        return t_treatment::size;
    case 3:
        return t_treatment::quantity;
    case 5:
        return t_treatment::rotation;
    case 6:
        return t_treatment::texture;
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return t_treatment::trim_only;
    default:
        return t_treatment::keep;  // Customer, an empty or unknown heading
    }
}

// Stock uses its own numbering of codes, so the same code can mean a different treatment than it
// does for parts.
t_treatment stock_treatment(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 9:
    case 10:
        return t_treatment::size;
    case 3:
        return t_treatment::quantity;
    case 5:
        return t_treatment::texture;
    case 12:
        return t_treatment::price;
    case 11:
        return t_treatment::priority;
    case 4:
    case 6:
        return t_treatment::trim_only;
    default:
        return t_treatment::keep;
    }
}

bool whole_number(const std::u16string& text, std::int32_t& value)
{
    return try_text_to_int(text, value);
}

// A decimal in the calling thread's locale, the whole text of it.
bool regional_number(const std::u16string& text, double& value)
{
    // strtod parses according to the current C locale, so the decimal separator follows that
    // locale.
    const std::string utf8 = utf8_from_utf16(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(utf8.c_str(), &end);
    // Rejects text with anything left after the number (for example "12 kg"), overflow or
    // underflow, infinity or NaN, and any hexadecimal form containing x or p.
    return end != utf8.c_str() && *end == '\0' && errno != ERANGE && std::isfinite(value) &&
           utf8.find_first_of("xXpP") == std::string::npos;
}

t_import_check_fault check_cell(t_treatment treatment, const std::u16string& text)
{
    // Shared by the whole-number cases. Its value is only read after whole_number has succeeded.
    std::int32_t whole = 0;
    switch (treatment) {
    case t_treatment::size: {
        fractional_double value;
        if (!parse_fractional_text(text.c_str(), value))
            return t_import_check_fault::not_a_size;
        return value.to_double() < -tolerance ? t_import_check_fault::below_zero : t_import_check_fault::none;
    }
    case t_treatment::quantity:
        if (!whole_number(text, whole))
            return t_import_check_fault::invalid_number;
        // Separates the two faults: "abc" gives invalid_number, while "0" gives not_above_zero.
        return whole < 1 ? t_import_check_fault::not_above_zero : t_import_check_fault::none;
    case t_treatment::rotation:
        // Text that parses but falls outside the range gives the same fault as text that does not
        // parse: for example, 2 is invalid for a rotation, yet valid for a texture.
        return whole_number(text, whole) && whole >= -1 && whole <= 1 ? t_import_check_fault::none
                                                                        : t_import_check_fault::invalid_number;
    case t_treatment::texture:
        return whole_number(text, whole) && whole >= -1 && whole <= 2 ? t_import_check_fault::none
                                                                        : t_import_check_fault::invalid_number;
    case t_treatment::price: {
        double value = 0;
        if (!regional_number(text, value))
            return t_import_check_fault::invalid_number;
        return value < -tolerance ? t_import_check_fault::below_zero : t_import_check_fault::none;
    }
    case t_treatment::priority:
        if (!whole_number(text, whole))
            return t_import_check_fault::invalid_number;
        return whole < 0 ? t_import_check_fault::below_zero : t_import_check_fault::none;
    case t_treatment::trim_only:
    case t_treatment::keep:
        break;
    }
    // Reached for trim_only and keep, so those cells always pass.
    return t_import_check_fault::none;
}

}  // namespace

t_import_check_result check_import_table(t_import_kind kind, const t_import_check_table& table)
{
    t_import_check_result result;
    for (int col = table.fixed_cols; col < table.col_count; ++col) {
        const int code = import_field_code(kind, my_w_string(table.heading(col)));
        // Any kind other than parts is treated as stock.
        const t_treatment treatment = kind == t_import_kind::parts ? parts_treatment(code) : stock_treatment(code);
        if (treatment == t_treatment::keep)
            continue;
        for (int row = table.fixed_rows; row < table.row_count; ++row) {
            if (!table.ticked(row))
                continue;
            const std::u16string text = table.text(col, row);
            const std::u16string trimmed = trim_blanks_and_controls(text);
            // The write-back happens before the check, so cells checked earlier stay trimmed even
            // when a later cell fails.
            if (trimmed != text)
                table.set_text(col, row, trimmed);
            // An empty cell, including one that held only blanks, passes.
            if (trimmed.empty())
                continue;
            const t_import_check_fault fault = check_cell(treatment, trimmed);
            if (fault != t_import_check_fault::none) {
                result.fault = fault;
                result.col = col;
                result.row = row;
                result.text = trimmed;
                return result;
            }
        }
    }
    // Reaching the end means no cell failed, so the result is the default: fault none, with col
    // and row at -1.
    return result;
}

my_w_string import_check_message(const t_import_check_result& result)
{
    const char* entry = nullptr;
    switch (result.fault) {
    case t_import_check_fault::not_a_size:
        entry = ui_texts.value_must_be_real_or_fraction;
        break;
    case t_import_check_fault::below_zero:
        entry = ui_texts.value_at_least_zero;
        break;
    case t_import_check_fault::not_above_zero:
        entry = ui_texts.value_above_zero;
        break;
    case t_import_check_fault::invalid_number:
        entry = ui_texts.invalid_number;
        break;
    case t_import_check_fault::none:
        // A passed result gives an empty message.
        return my_w_string();
    }
    // For invalid_number on the cell "abc", the message is the invalid-number text followed by "
    // [abc]".
    return my_w_string(utf16_from_utf8(entry) + u" [" + message_value(result.text) + u"]");
}
