#pragma once
// What the hand editing asks of its neighbours after every write-back and
// for the sticker command: the results page redraws the sheet, the
// statistics pages refill, the parts grid paints its unplaced parts, and the
// label printing prints a piece's stickers. The main window supplies them;
// tests supply recording fakes.

#include "core/results/solution_fractional_2d.h"

class t_sheet_editing_neighbours {
public:
    virtual ~t_sheet_editing_neighbours() = default;
    virtual void redraw_sheet() = 0;
    virtual void mark_unplaced_parts() = 0;
    virtual void fill_statistics_2d() = 0;
    virtual void fill_edge_bands_statistics() = 0;
    virtual void fill_extra_components_statistics() = 0;
    // The price summary totals the pages above: it is refilled after them.
    virtual void fill_price_summary() = 0;
    // Asks for the label settings and a printer, then prints count stickers
    // of the piece.
    virtual void print_piece_stickers(const t_piece_fractional_2d& piece, int count, const my_w_string& material) = 0;
};
