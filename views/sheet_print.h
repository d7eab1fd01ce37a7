#pragma once
// Printing sheet layouts several to a page: each layout goes into its cell
// of a page divided into a number of columns across and rows down, and the
// print job runs over as many pages as the layouts need.

#include "core/job/edge_bands_fractional_array.h"
#include "core/results/solution_fractional_2d.h"
#include "ui/printer.h"
#include "storage/cad_font.h"
#include "storage/print_options.h"
#include "views/sheet_layout.h"

// One layout's place in the print job and the page layout.
struct t_sheet_print_job {
    // 0-based index of this layout among the job's layouts.
    int index = 0;
    int layout_count = 1;
    // Layouts across and down a page, 1 to 9.
    int across = 1;
    int down = 1;
    // Percent; 100 fills the cell.
    double magnification = 100.0;
    bool only_usable_part = false;
    bool fill_wastes = true;
};

// Prints the layout into cell number cell_counter of the current page
// (beginning the document when none is running) and moves the counter on:
// a full page begins a new one, or ends the document after the job's last
// layout, which ends it anyway. The caller sets the counter to 0 before the
// first layout of a job.
//
// The margins' pixel values are worked out here from their percentages and
// the printer's page. drawing holds mirror, precision, the minimal useful
// size and every switch; its canvas size, offsets, margins, scale, cut
// colour (black) and waste fill are the print's own.
void print_sheet_layout(TPrinter& printer, const t_solution_fractional_2d& result, const t_sheet_print_job& job,
                        int& cell_counter, t_print_margins& margins, const t_cad_font& print_font,
                        const t_sheet_layout_drawing& drawing, const t_edge_bands_fractional_array& edge_bands);

// The extent a printed layout shows: with only_usable_part the largest x
// and y that its pieces and cuts reach (cut thickness left out), else the
// sheet's length and width. An extent that nothing reaches (a sheet without
// pieces and cuts) is the sheet's own.
void printed_extent(const t_solution_fractional_2d& result, bool only_usable_part, double& length, double& width);
