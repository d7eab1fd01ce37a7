#pragma once
// Drawing one sheet of a rectangular result on any canvas: the bitmap
// behind the results page and behind exported images, or a cell of a
// printed page. The layers go in a fixed order: ground, origin arrows,
// frame, size texts, caption, cut length, pieces, wastes with their fill,
// waste sizes, cut numbers, cuts, edge bands as lines, piece texts and
// waste labels. Every visible element has its switch; nothing is read from
// the settings, and the edge-band catalogue that colours the bands comes
// from the caller (the job's).
//
// The marks drawn over a shown sheet while the mouse moves (the outline of
// a piece, the frame of a dragged piece, a highlighted cut) and the
// diagonal hatch of wastes on printed pages are here too.

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/job/edge_bands_fractional_array.h"
#include "core/results/solution_fractional_2d.h"
#include "ui/canvas.h"
#include "views/sheet_coordinates.h"

// Waste fills.
constexpr int waste_fill_none = 0;
constexpr int waste_fill_hatch_brush = 1;
constexpr int waste_fill_diagonal_lines = 2;

// Everything a drawing is switched by, after the canvas and the result. The
// results page, image export and print pass the values their menus and the
// display settings hold.
struct t_sheet_layout_drawing {
    int canvas_width = 0;
    // Also the mirror height and the base of the hatch spacing.
    int canvas_height = 0;
    int offset_x = 0;
    int offset_y = 0;
    int margin_x = 0;
    int margin_y = 0;
    fractional_double minimal_useful_size;
    double scale = 1.0;
    // The job's precision: the tolerance of the waste-label direction.
    double precision = 1e-6;
    bool mirror = false;
    bool cuts_in_lime = false;
    bool waste_sizes = false;
    bool cut_numbers = false;
    bool edge_bands = false;
    bool waste_labels = false;
    bool edge_bands_as_text = false;
    bool piece_sizes = true;
    bool piece_labels = true;
    bool custom_text_on = false;
    my_w_string custom_text;
    bool customer_names = false;
    bool piece_numbers_only = false;
    int frame_pen_width = 1;
    // 0 guillotine, 1 nested, 2 multi-stage.
    int optimization_type = 0;
    int waste_fill = waste_fill_none;
    bool small_waste_sizes = false;
    bool cut_length = false;
    bool material = false;
    bool sheet_label = false;
    bool utilization = false;
    bool utilization_percent = false;
    bool sheet_number = false;
    // 0-based.
    int sheet_index = 0;
    int sheet_count = 1;

    t_sheet_view view() const;
};

// Always true. A result without pieces, cuts or wastes gives the arrows, the
// frame, the size texts and the caption.
bool draw_sheet_layout(TCanvas& canvas, const t_solution_fractional_2d& result, const t_sheet_layout_drawing& drawing,
                       const t_edge_bands_fractional_array& edge_bands);

// The caption under (or beside) the frame, with its final blank.
my_w_string sheet_caption_text(const t_solution_fractional_2d& result, const t_sheet_layout_drawing& drawing);
// The utilisation percentage truncated to two decimals, in the user's
// locale: 78.12 for 78.129.
my_w_string utilization_percent_text(const t_solution_fractional_2d& result);

// The rectangle with the current pen and brush, crossed by lines falling to
// the left at 45 degrees, step pixels apart (at least 1).
void draw_diagonal_hatch(TCanvas& canvas, TRect rectangle, int step);

// Marks over the shown sheet, drawn on the image control's canvas.
// The piece's outline in the colour; the pen colour is kept.
void draw_piece_outline(TCanvas& canvas, const t_piece_fractional_2d& piece, TColor color, const t_sheet_view& view);
// The inverted frame of a dragged piece at the mouse less the grab offset;
// drawn again at the same place it is gone.
void draw_dragged_piece_frame(TCanvas& canvas, const t_piece_fractional_2d& piece, int mouse_x, int mouse_y,
                              bool rotated, const t_sheet_view& view, int grab_x, int grab_y);
// One cut's band, red when highlighted, lime when not, with the canvas's
// brush; the pen keeps that colour.
void draw_cut_highlight(TCanvas& canvas, const t_cut_fractional& cut, bool highlighted, const t_sheet_view& view);
