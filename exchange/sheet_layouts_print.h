#pragma once
// The 2D layouts printed several to a page: the options window first, then
// the print dialog with one page number per sheet, the selection (the
// selected sheet) and printing to a file, then the chosen sheets as one
// print job.

#include <functional>
#include <vector>

#include "core/job/edge_bands_fractional_array.h"
#include "core/results/list_of_sheets_2d.h"
#include "storage/cad_font.h"
#include "storage/print_options.h"
#include "ui/printer.h"
#include "views/sheet_layout.h"

// The sheets (indexes from 0, in order) that the dialog's choice prints out
// of sheet_count: the selected one for the selection, pages from..to (the
// "to" lowered to the count, the "from" raised to 1) for page numbers, all
// for all pages. A selected index outside the list prints nothing.
std::vector<int> sheets_to_print(const TPrintDialogSetup& chosen, int sheet_count, int selected_index);

// The page margins of a print: the options' four percentages, top, bottom,
// left, right; the pixel margins are worked out against the page.
t_print_margins print_page_margins(const t_print_options& options);

// What every layout of a print is drawn with besides the print options and
// font: the results page's switches and mirror, the job's edge bands.
struct t_sheet_layouts_print_look {
    t_sheet_layout_drawing drawing;
    const t_edge_bands_fractional_array* edge_bands = nullptr;
};

// Prints the sheets at the indexes as one job, in that order.
void print_chosen_sheet_layouts(TPrinter& printer, const t_list_of_sheets_2d& sheets, const std::vector<int>& indexes,
                                const t_print_options& options, const t_cad_font& print_font,
                                const t_sheet_layouts_print_look& look);

// The command. run_options_window shows the print options window and is
// true after OK, when options and print_font hold its values; they are kept within their
// ranges before the print. A cancelled window or dialog ends it; nothing
// happens without sheets.
void print_sheet_layouts(TPrinter& printer, const t_list_of_sheets_2d* sheets, int selected_index,
                         const std::function<bool()>& run_options_window, t_print_options& options,
                         const t_cad_font& print_font, const t_sheet_layouts_print_look& look);
