#pragma once
// The small rules the mouse handlers and the pop-up commands share: which
// sheets take edits, whether a piece may turn, the caption of a parked
// piece, where a dropped piece lands in the model, and which cut of the
// model a cut of the result sheet is.

#include <cstdint>

#include "core/base/my_w_string.h"
#include "core/job/parameters_2d_fractional.h"
#include "core/results/solution_fractional_2d.h"

// Whether the shown sheet takes pieces, cuts and moves: not accepted into
// the stock, results not read from a project file, a guillotine layout, and
// a sheet the model could hold (its values scale into ints).
struct t_edit_gates {
    bool accepted = false;
    bool results_read_only = false;
    bool guillotine = true;
    bool model_loaded = true;

    bool editable() const { return !accepted && !results_read_only && guillotine && model_loaded; }
};

// A piece may be turned by hand unless rotation is not allowed for it, it
// has a grain and the board has a grain (any code but 0, "none" included).
bool piece_may_turn(const t_piece_fractional_2d& piece, uint8_t board_grain);

// "length x" a line break "width", the two exchanged when turned by hand.
my_w_string parked_piece_caption(const t_piece_fractional_2d& piece);

// The model's index of cut i of the result sheet: the trim strips' cuts at
// the front of the list are not in the model. -1 for a trim cut.
int model_cut_index(int result_cut_index, int trim_entry_count);

// The rectangle, in layout units, of a piece dropped with its first corner
// moved by (dx, dy) sheet units; shift_x and shift_y are the board's left
// and top trims when trims are cut first, else 0. Sizes exchanged when the
// piece is turned by hand. False when a value does not scale into an int.
struct t_drop_rectangle {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
bool drop_rectangle(const t_piece_fractional_2d& piece, double dx, double dy, double shift_x, double shift_y,
                    double multiplier, t_drop_rectangle& out);

// "(x, y)" of a sheet position, both truncated toward zero; "(-, -)" when
// the position lies outside the board.
my_w_string sheet_position_text(double x, double y, const t_sheet_fractional_2d& board);
