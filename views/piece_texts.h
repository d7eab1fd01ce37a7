#pragma once
// The texts inside one placed piece of a sheet drawing: its number alone,
// or its sizes, label, customer and the custom text of all pieces, then the
// names of the bands on its sides. How much is written, across or turned,
// on one line or several, follows from the room the piece has on the
// canvas against the sizes of the texts. The caller sets the brush (and so
// whether the texts stand in white boxes) and the font.

#include "core/base/my_w_string.h"
#include "core/results/solution_fractional_2d.h"
#include "ui/canvas.h"
#include "views/sheet_coordinates.h"

struct t_piece_text_switches {
    bool sizes = true;
    bool labels = true;
    bool custom_text_on = false;
    my_w_string custom_text;
    bool customer_names = false;
    bool numbers_only = false;
    bool edge_bands = false;
    bool edge_bands_as_text = false;
};

// h8 and w8: the height and width of the text "8" in the canvas font.
void draw_piece_texts(TCanvas& canvas, const t_piece_fractional_2d& piece, int piece_index, const t_sheet_view& view,
                      int h8, int w8, const t_piece_text_switches& switches);
