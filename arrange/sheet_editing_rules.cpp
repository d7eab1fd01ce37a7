/*
 * Stateless helpers that turn a piece, a cut index or a pointer position into what the editing
 * code needs: permission to turn, a caption, a model cut index, a drop rectangle in layout units,
 * and a position text. Each one reads only its arguments.
 */
#include "arrange/sheet_editing_rules.h"

#include <cmath>

#include "arrange/layout_units.h"
#include "storage/number_texts.h"

bool piece_may_turn(const t_piece_fractional_2d& piece, uint8_t board_grain)
{
    // Turning is refused only when all three conditions hold; for example, allow_rotation 0 with
    // piece grain 1 and board grain 0 still turns.
    return !(piece.allow_rotation != 1 && piece.grain != 0 && board_grain != 0);
}

my_w_string parked_piece_caption(const t_piece_fractional_2d& piece)
{
    const fractional_double& first = piece.manually_rotated ? piece.width : piece.length;
    const fractional_double& second = piece.manually_rotated ? piece.length : piece.width;
    return fractional_to_text(first).concat_utf8("x\n").concat(fractional_to_text(second));
}

int model_cut_index(int result_cut_index, int trim_entry_count)
{
    // Example: with 2 trim entries, result cut 2 is model cut 0, and result cut 1 gives -1.
    const int i = result_cut_index - trim_entry_count;
    return i >= 0 ? i : -1;
}

bool drop_rectangle(const t_piece_fractional_2d& piece, double dx, double dy, double shift_x, double shift_y,
                    double multiplier, t_drop_rectangle& out)
{
    const fractional_double& length = piece.manually_rotated ? piece.width : piece.length;
    const fractional_double& width = piece.manually_rotated ? piece.length : piece.width;
    int x1, y1, l, w;
    if (!to_layout_units(piece.top_x.to_double() + dx - shift_x, multiplier, x1) ||
        !to_layout_units(piece.top_y.to_double() + dy - shift_y, multiplier, y1) ||
        !to_layout_units(length, multiplier, l) || !to_layout_units(width, multiplier, w))
        return false;
    // The sum is taken in long long so that adding the size cannot overflow before the range check
    // below.
    const long long x2 = static_cast<long long>(x1) + l;
    const long long y2 = static_cast<long long>(y1) + w;
    if (x2 > INT32_MAX || y2 > INT32_MAX || x2 < INT32_MIN || y2 < INT32_MIN)
        return false;
    out = {x1, y1, static_cast<int>(x2), static_cast<int>(y2)};
    return true;
}

my_w_string sheet_position_text(double x, double y, const t_sheet_fractional_2d& board)
{
    // NaN, infinities and points beyond either edge all give the placeholder text; a point exactly
    // on an edge still counts as inside.
    if (!std::isfinite(x) || !std::isfinite(y) || x < 0.0 || y < 0.0 || x > board.length.to_double() ||
        y > board.width.to_double())
        return my_w_string(u"(-, -)");
    const auto whole = [](double v) { return my_w_string::from_int(static_cast<int>(std::trunc(v))); };
    return my_w_string(u"(").concat(whole(x)).concat_utf8(", ").concat(whole(y)).concat_utf8(")");
}
