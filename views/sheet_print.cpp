/*
 * Fits one sheet layout into a cell of a printed page divided into columns and rows.
 * printed_extent chooses the size the layout shows. print_sheet_layout scales that extent to the
 * cell less a border of about one text height, places the cell from the running cell counter,
 * hands the drawing to draw_sheet_layout, then advances the counter. Advancing starts a new page
 * or ends the document. The counter is the state shared between calls, and the first call begins
 * the printer document when none is running.
 */
#include "views/sheet_print.h"

#include <algorithm>
#include <cmath>

#include "views/sheet_coordinates.h"

void printed_extent(const t_solution_fractional_2d& result, bool only_usable_part, double& length, double& width)
{
    length = result.sheet.length.to_double();
    width = result.sheet.width.to_double();
    if (!only_usable_part)
        return;
    // p and q keep the largest x and y that either corner of any piece or cut reaches; starting at
    // 0, an empty result leaves both at 0.
    double p = 0.0, q = 0.0;
    for (const t_piece_fractional_2d& piece : result.pieces) {
        p = std::max({p, piece.top_x.to_double(), piece.bottom_x.to_double()});
        q = std::max({q, piece.top_y.to_double(), piece.bottom_y.to_double()});
    }
    for (const t_cut_fractional& cut : result.cuts) {
        p = std::max({p, cut.top_x.to_double(), cut.bottom_x.to_double()});
        q = std::max({q, cut.top_y.to_double(), cut.bottom_y.to_double()});
    }
    // Nothing placed along a direction: the sheet's own size there, not a
    // frame of no size that the scale would divide by.
    if (p > 0.0)
        length = p;
    if (q > 0.0)
        width = q;
}

void print_sheet_layout(TPrinter& printer, const t_solution_fractional_2d& result, const t_sheet_print_job& job,
                        int& cell_counter, t_print_margins& margins, const t_cad_font& print_font,
                        const t_sheet_layout_drawing& drawing, const t_edge_bands_fractional_array& edge_bands)
{
    const int page_width = printer.PageWidth(), page_height = printer.PageHeight();
    compute_print_margins_from_percent(margins, page_width, page_height);

    double extent_x = 0.0, extent_y = 0.0;
    printed_extent(result, job.only_usable_part, extent_x, extent_y);
    // The frame, the size texts, the caption's direction and the
    // utilisation refer to the printed extent; the result keeps its sheet.
    t_solution_fractional_2d shown = result;
    shown.sheet.length.set_decimal(extent_x);
    shown.sheet.width.set_decimal(extent_y);

    // The font is measured in the printer's pixels, so the job begins
    // first.
    if (!printer.Printing())
        printer.BeginDoc();
    TCanvas& canvas = printer.Canvas();
    canvas.Font.assign_cad_font(print_font);
    // r is the border kept round the drawing in each cell: one text height plus 1%, truncated, so
    // a text height of 50 gives 50 (50.5 truncated).
    const int r = trunc_to_int(1.01 * canvas.TextHeight(u"A"));

    // Clamping keeps the cell divisions below away from zero.
    const int across = std::clamp(job.across, 1, 9), down = std::clamp(job.down, 1, 9);
    const int usable_width = page_width - margins.left - margins.right;
    const int usable_height = page_height - margins.top - margins.bottom;
    const int cell_width = usable_width / across, cell_height = usable_height / down;
    double fit = 0.0;
    bool fitted = false;
    // fit_to keeps the smallest room-to-extent ratio over the directions whose extent is positive,
    // so the frame fits both ways. Example: cell 1000 by 700 with r 50 and extent 2800 by 2070
    // gives 900/2800 ≈ 0.321 and 600/2070 ≈ 0.290, so fit is 0.290. If both extents are 0, fit
    // stays 0.
    const auto fit_to = [&](double room, double extent) {
        if (!(extent > 0.0))
            return;
        fit = fitted ? std::min(fit, room / extent) : room / extent;
        fitted = true;
    };
    fit_to(cell_width - 2.0 * r, extent_x);
    fit_to(cell_height - 2.0 * r, extent_y);
    // magnification is a percentage: 100 keeps the fitted scale, 50 halves it.
    const double scale = fit * job.magnification * 0.01;

    // With 3 across, counter 4 gives column 1, row 1.
    const int column = cell_counter % across, row = cell_counter / across;
    // Multiplying before dividing spreads the remainder over the cells: usable 1000, 3 across,
    // column 2 gives 666 rather than 2 × 333.
    const int offset_x = margins.left + column * usable_width / across;
    const int offset_y = margins.top + row * usable_height / down;

    t_sheet_layout_drawing d = drawing;
    d.canvas_width = cell_width;
    d.canvas_height = cell_height;
    d.offset_x = offset_x;
    d.offset_y = offset_y;
    // The negative margins of r pair with the 2r taken from each cell's room when fitting.
    d.margin_x = -r;
    d.margin_y = -r;
    d.scale = scale;
    d.cuts_in_lime = false;
    d.waste_fill = job.fill_wastes ? waste_fill_diagonal_lines : waste_fill_none;
    draw_sheet_layout(canvas, shown, d, edge_bands);

    const bool last = job.index == job.layout_count - 1;
    // A full page is ended or followed by a new one, and the counter starts again at the first
    // cell.
    if (++cell_counter >= across * down) {
        if (last)
            printer.EndDoc();
        else
            printer.NewPage();
        cell_counter = 0;
    }
    // The last layout on a partly filled page still ends the document; the Printing check skips a
    // second EndDoc when the full-page branch has just ended it.
    if (last && printer.Printing())
        printer.EndDoc();
}
