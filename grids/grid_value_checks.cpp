/*
 * Checks edited size and quantity texts, and on refusal shows an error box and returns false. Also
 * cleans quantity, grain and side cells, and deletes unusable rows, in place. The checks parse
 * with the fractional and whole-number readers and route failures through refuse or
 * refuse_with_text, which quotes the offending text. The row deletions advance their row index
 * only when a row stays, so each deletion brings the next row to the same index.
 */
#include "grids/grid_value_checks.h"

#include <cstdint>

#include "core/base/fractional_double.h"
#include "core/base/whole_number_text.h"
#include "platform/message_values.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "storage/number_texts.h"
#include "translations/ui_texts.h"

namespace {

std::u16string_view view_of(const QString& text)
{
    // The view points into text's own buffer and is valid only while text lives unchanged.
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

fractional_double parsed_size(const TProfGrid& grid, int col, int row, bool& invalid)
{
    // invalid is cleared first, so an empty cell reports no error and counts as 0.
    invalid = false;
    const my_w_string text = cell_w_text(grid, col, row);
    if (text.is_empty())
        return fractional_double();
    return parse_fractional_text_flagged(text.c_str(), invalid);
}

}  // namespace

bool refuse(const QString& message)
{
    dialog_responder().message_dialog(message, mtError, mbOK);
    return false;
}

QString quoted_cell_text(const QString& text)
{
    return QString::fromStdU16String(message_value(view_of(text)));
}

bool refuse_with_text(const char* ui_text, const QString& text)
{
    return refuse(qstring_from_utf8(ui_text) + QStringLiteral(": ") + quoted_cell_text(text));
}

bool check_positive_fraction(const QString& text)
{
    fractional_double value;
    if (!parse_fractional_text(to_w_string(text).c_str(), value))
        return refuse(qstring_from_utf8(ui_texts.value_must_be_real_or_fraction));
    // The 1e-6 margin counts tiny values as zero: "0.0000005" is refused.
    if (value.to_double() <= 1e-6)
        return refuse_with_text(ui_texts.value_above_zero, text);
    return true;
}

bool check_non_negative_fraction(const QString& text)
{
    fractional_double value;
    if (!parse_fractional_text(to_w_string(text).c_str(), value))
        return refuse(qstring_from_utf8(ui_texts.value_must_be_real_or_fraction));
    if (value.to_double() < -1e-6)
        return refuse_with_text(ui_texts.value_at_least_zero, text);
    return true;
}

bool check_quantity(const QString& text, bool stock_limits)
{
    // With stock limits, eight characters or more are refused before any parsing.
    if (stock_limits && text.size() >= 8)
        return refuse_with_text(ui_texts.number_too_big, text);
    std::int32_t n = 0;
    if (!try_text_to_int(view_of(text), n))
        return refuse_with_text(ui_texts.invalid_number, text);
    if (n < 1)
        return refuse_with_text(ui_texts.value_above_zero, text);
    // "1000000" passes; "1000001" is refused.
    if (stock_limits && n > 1000000)
        return refuse_with_text(ui_texts.number_too_big, text);
    return true;
}

void normalise_quantity_cell(TProfGrid& grid, int col, int row)
{
    // A blank cell is written 1 before the read, so the read then sees 1.
    if (cell_is_blank(grid, col, row))
        set_cell_int(grid, col, row, 1);
    std::int32_t n = 0;
    if (!cell_whole_number(grid, col, row, n))
        set_cell_int(grid, col, row, 1);
    if (n < 1)
        set_cell_int(grid, col, row, 0);
}

void normalise_grain_cell(TProfGrid& grid, int col, int row, const t_grain_pictures& pictures)
{
    if (col < 0)
        return;
    std::int32_t n = 0;
    // Anything but a whole 0, 1 or 2 is treated as 0.
    if (!cell_whole_number(grid, col, row, n) || n < 0 || n > 2)
        n = 0;
    if (n == 1 || n == 2) {
        grid.set_picture_alignment(col, row, taCenter);
        grid.set_picture(col, row, pictures.picture(n));
        grid.set_custom_data(col, row, QVariant(n));
    } else {
        const int kept = grain_of_custom_data(grid, col, row);
        // A picture already set as grain 1 or 2 survives a cell typed blank; otherwise the picture
        // and custom data are cleared.
        if (kept != 1 && kept != 2) {
            grid.set_picture(col, row, QImage());
            grid.set_custom_data(col, row, QVariant(0));
        }
    }
    // The value is emptied in every branch, leaving only the picture.
    grid.set_value(col, row, QVariant(QString()));
}

int delete_unusable_rows(TProfGrid& grid, int first_row, int last_row, int length_col, int width_col,
                         int quantity_col)
{
    int code = 0;
    int row = first_row;
    // turn counts examinations while row tracks position: with rows 1 to 3 and row 1 deleted, row
    // stays 1 and the next turn judges the former row 2.
    for (int turn = first_row; turn <= last_row; ++turn) {
        bool length_invalid = false;
        bool width_invalid = false;
        const fractional_double length = parsed_size(grid, length_col, row, length_invalid);
        const fractional_double width = parsed_size(grid, width_col, row, width_invalid);
        std::int32_t quantity = 0;
        cell_whole_number(grid, quantity_col, row, quantity);
        if (length_invalid || width_invalid) {
            grid.delete_row(row);
            // A later deletion overwrites code, so the result is that of the last row deleted.
            code = 1;
        } else if (length.to_double() <= 1e-6 || width.to_double() < -1e-6 || quantity < 1) {
            grid.delete_row(row);
            code = 6;
        } else {
            ++row;
        }
    }
    return code;
}

bool delete_rows_where(TProfGrid& grid, const std::function<bool(int row)>& empty)
{
    bool deleted = false;
    // row advances only when the row stays, since a deletion moves the next row up to this index.
    for (int row = grid.FixedRows(); row < grid.RowCount();) {
        if (empty(row)) {
            grid.delete_row(row);
            deleted = true;
        } else {
            ++row;
        }
    }
    return deleted;
}

void clear_bad_side_cell(TProfGrid& grid, int col, int row)
{
    // Blank cells are left as they are.
    if (cell_is_blank(grid, col, row))
        return;
    bool invalid = false;
    const fractional_double value = parse_fractional_text_flagged(cell_w_text(grid, col, row).c_str(), invalid);
    if (invalid || value.to_double() < -1e-6)
        grid.set_value(col, row, QVariant(QString()));
}
