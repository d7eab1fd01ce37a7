/*
 * Turns the print dialog's choice into sheet indexes and prints those sheets one after another in
 * a single printer job. print_sheet_layouts runs the options window, then fills and runs the
 * dialog, and then clamps the options. It hands the chosen indexes to print_chosen_sheet_layouts,
 * which sets up one job description and reuses it for every sheet.
 */
#include "exchange/sheet_layouts_print.h"

#include <algorithm>

#include "reports/print_options_2d_rules.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "views/sheet_print.h"

std::vector<int> sheets_to_print(const TPrintDialogSetup& chosen, int sheet_count, int selected_index)
{
    std::vector<int> indexes;
    // A range other than these three matches no case and leaves the list empty.
    switch (chosen.print_range) {
    case prSelection:
        if (selected_index >= 0 && selected_index < sheet_count)
            indexes.push_back(selected_index);
        break;
    case prPageNums: {
        // Example: from 0 and to 9 with 5 sheets print pages 1 to 5, which are indexes 0 to 4; a
        // "from" above the "to" leaves the list empty.
        const int from = std::max(chosen.from_page, 1);
        const int to = std::min(chosen.to_page, sheet_count);
        for (int page = from; page <= to; ++page)
            indexes.push_back(page - 1);
        break;
    }
    case prAllPages:
        for (int i = 0; i < sheet_count; ++i)
            indexes.push_back(i);
        break;
    }
    return indexes;
}

t_print_margins print_page_margins(const t_print_options& options)
{
    const t_print_margins& from = options.print_margins;
    t_print_margins margins;
    // Only the four percentages are copied; every other field of the result keeps its default.
    margins.top_percent = from.top_percent;
    margins.bottom_percent = from.bottom_percent;
    margins.left_percent = from.left_percent;
    margins.right_percent = from.right_percent;
    return margins;
}

void print_chosen_sheet_layouts(TPrinter& printer, const t_list_of_sheets_2d& sheets, const std::vector<int>& indexes,
                                const t_print_options& options, const t_cad_font& print_font,
                                const t_sheet_layouts_print_look& look)
{
    // Returns before any printer call, so an empty list starts no job.
    if (indexes.empty())
        return;
    t_print_margins margins = print_page_margins(options);
    t_sheet_print_job job;
    job.layout_count = static_cast<int>(indexes.size());
    job.across = options.sheets_per_page_horizontal;
    job.down = options.sheets_per_page_vertical;
    job.magnification = printable_magnification(options.print_magnification);
    job.only_usable_part = options.print_only_usable_part != 0;
    job.fill_wastes = options.fill_wastes != 0;
    // The function-local static keeps the empty fallback alive for the whole loop, so the
    // reference below stays valid.
    static const t_edge_bands_fractional_array no_edge_bands;
    const t_edge_bands_fractional_array& edge_bands = look.edge_bands ? *look.edge_bands : no_edge_bands;
    t_sheet_layout_drawing drawing = look.drawing;
    drawing.sheet_count = sheets.count;
    // Declared outside the loop so that every sheet's call receives the same variable instead of a
    // fresh zero.
    int cell_counter = 0;
    for (int position = 0; position < job.layout_count; ++position) {
        const int index = indexes[static_cast<std::size_t>(position)];
        // index is the place in print order and sheet_index the place in the list: for indexes {2,
        // 4}, the second call gets 1 and 4.
        job.index = position;
        drawing.sheet_index = index;
        print_sheet_layout(printer, *sheets.at(index), job, cell_counter, margins, print_font, drawing,
                           edge_bands);
    }
    // A layout that could not begin the job leaves none running.
    if (printer.Printing())
        printer.EndDoc();
}

void print_sheet_layouts(TPrinter& printer, const t_list_of_sheets_2d* sheets, int selected_index,
                         const std::function<bool()>& run_options_window, t_print_options& options,
                         const t_cad_font& print_font, const t_sheet_layouts_print_look& look)
{
    if (!sheets || sheets->count == 0)
        return;
    if (!run_options_window || !run_options_window())
        return;
    const int n = sheets->count;
    TPrintDialogSetup& setup = printer.dialog_setup;
    // The dialog offers pages 1 to n with all of them chosen as page numbers, and it has selection
    // and printing to a file enabled.
    setup.min_page = 1;
    setup.max_page = n;
    setup.from_page = 1;
    setup.to_page = n;
    setup.print_range = prPageNums;
    setup.print_to_file = true;
    setup.selection = true;
    setup.page_numbers = true;
    if (!run_print_dialog(printer))
        return;
    // The busy cursor lasts until the function returns, so it covers the whole print.
    t_busy_cursor busy;
    // The settings file and the per-user store may hold values no print
    // can use.
    clamp_print_options_2d(options);
    print_chosen_sheet_layouts(printer, *sheets, sheets_to_print(setup, n, selected_index), options, print_font,
                               look);
}
