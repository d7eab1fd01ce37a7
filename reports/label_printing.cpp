/*
 * Runs the label print jobs. Each print function builds one t_label_print_job: it begins the
 * pages, sets the canvas font from the layout and measures the page geometry with it. The function
 * then walks its items, asks next_cell for each label's cell and hands the cell to the matching
 * draw function. Finally it ends the job and returns the pages begun. The job's column and row
 * cursor is the only state shared between labels, and next_cell alone moves it and starts new
 * pages. The count functions multiply copies by pieces without printing, summing in 64 bits and
 * capping at the int maximum.
 */
#include "reports/label_printing.h"

#include <algorithm>
#include <limits>

// The job keeps references to the pages and the context, so both must outlive it; values_ is built
// before the body runs because it is declared before geometry_.
t_label_print_job::t_label_print_job(t_label_pages& pages, const t_label_context& context)
    : pages_(pages), context_(context), values_(label_page_values(context.layout))
{
    // The job is begun before the font is measured: a printer's canvas has
    // its own resolution only while it prints.
    pages_.begin();
    TCanvas& canvas = pages_.canvas();
    // Starts from a default font so the label font does not build on whatever the canvas held
    // before.
    canvas.Font = TCanvasFont{};
    canvas.Font.assign_cad_font(context.layout.font);
    // The line pitch comes from measuring "A" in the font just set, so the font must be assigned
    // first.
    geometry_ = compute_label_page_geometry(pages_.page_width(), pages_.page_height(), values_,
                                            canvas.TextHeight(my_w_string(u"A")));
}

t_label_print_job::~t_label_print_job()
{
    // Ending here as well covers a print function left by an exception; end only calls pages_.end
    // while printing() reports true.
    end();
}

void t_label_print_job::end()
{
    if (pages_.printing())
        pages_.end();
}

t_label_cell t_label_print_job::next_cell()
{
    // A page starts whenever the cursor is back at the first cell. With 3 columns and 2 rows, the
    // cells go (0,0), (1,0), (2,0), (0,1), (1,1), (2,1), and the next label wraps to (0,0) and
    // calls new_page. The first page was already begun by begin in the constructor, so page_begun_
    // skips new_page for it. A job with no labels counts 0 pages.
    if (col_ == 0 && row_ == 0) {
        if (page_begun_)
            pages_.new_page();
        page_begun_ = true;
        ++pages_counted_;
    }
    const t_label_cell cell{col_, row_};
    // The cursor moves only after the cell is taken, wrapping the column into the next row and the
    // last row back to row 0.
    if (++col_ >= values_.cols) {
        col_ = 0;
        if (++row_ >= values_.rows)
            row_ = 0;
    }
    return cell;
}

namespace {

// A negative count prints nothing.
int copies(int quantity)
{
    return std::max(quantity, 0);
}

int capped(long long count)
{
    // Counts passed in are never negative, since copies clamps quantities at 0, so only the upper
    // end needs capping.
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

}  // namespace

int print_demand_labels(t_label_pages& pages, const t_parts_fractional_or_true_shape_array& parts,
                        const t_label_context& context)
{
    t_label_print_job job(pages, context);
    const t_adhesive_labels_settings& s = context.layout;
    for (const t_part_fractional_or_true_shape& part : parts.items) {
        if (!part.use_it)
            continue;
        // Rectangular takes precedence. A part that fits both kinds gets a 1D label only when
        // print_2d is off and print_1d is on.
        const bool rectangular = s.print_2d && part.is_for_rectangular_engine();
        const bool linear = !rectangular && s.print_1d && part.is_linear();
        if (!rectangular && !linear)
            continue;
        for (int i = 0; i < copies(part.quantity); ++i) {
            const t_label_cell cell = job.next_cell();
            if (rectangular)
                draw_demand_label_2d(job.canvas(), part, job.geometry(), cell, context);
            else
                draw_demand_label_1d(job.canvas(), part, job.geometry(), cell, context);
        }
    }
    job.end();
    return job.pages();
}

int print_stock_labels(t_label_pages& pages, const t_stock_fractional_or_true_shape_array& stock,
                       const t_label_context& context)
{
    t_label_print_job job(pages, context);
    const t_adhesive_labels_settings& s = context.layout;
    for (const t_stock_fractional_or_true_shape& item : stock.items) {
        if (!item.use_it)
            continue;
        const bool sheet = s.print_2d && item.is_rectangular();
        const bool bar = !sheet && s.print_1d && item.is_linear();
        if (!sheet && !bar)
            continue;
        for (int i = 0; i < copies(item.quantity); ++i) {
            const t_label_cell cell = job.next_cell();
            if (sheet)
                draw_stock_sheet_label(job.canvas(), item, job.geometry(), cell, context);
            else
                draw_stock_bar_label(job.canvas(), item, job.geometry(), cell, context);
        }
    }
    job.end();
    return job.pages();
}

namespace {

// Prints every piece of the bar once per copy of the bar, in piece order: quantity 2 with pieces A
// and B gives A, B, A, B. It does not check print_1d itself.
void bar_labels(t_label_print_job& job, const t_solution_fractional_1d& bar)
{
    for (int i = 0; i < copies(bar.quantity); ++i)
        for (const t_piece_fractional_1d& piece : bar.pieces) {
            const t_label_cell cell = job.next_cell();
            draw_solution_piece_label_1d(job.canvas(), piece, bar.material, job.geometry(), cell, job.context());
        }
}

void sheet_labels(t_label_print_job& job, const t_solution_fractional_2d& sheet)
{
    for (int i = 0; i < copies(sheet.quantity); ++i)
        for (const t_piece_fractional_2d& piece : sheet.pieces) {
            const t_label_cell cell = job.next_cell();
            // The material printed is the stock sheet's material, not a field of the piece.
            draw_solution_piece_label_2d(job.canvas(), piece, sheet.sheet.material, job.geometry(), cell,
                                         job.context());
        }
}

}  // namespace

int print_all_bars_piece_labels(t_label_pages& pages, const t_list_of_bars& bars, const t_label_context& context)
{
    t_label_print_job job(pages, context);
    // Only the all-bars function checks print_1d; print_bar_piece_labels prints the one bar
    // regardless.
    if (context.layout.print_1d)
        for (int i = 0; i < bars.count; ++i)
            bar_labels(job, *bars.at(i));
    job.end();
    return job.pages();
}

int print_bar_piece_labels(t_label_pages& pages, const t_solution_fractional_1d& bar, const t_label_context& context)
{
    t_label_print_job job(pages, context);
    bar_labels(job, bar);
    job.end();
    return job.pages();
}

int print_all_sheets_piece_labels(t_label_pages& pages, const t_list_of_sheets_2d& sheets,
                                  const t_label_context& context)
{
    t_label_print_job job(pages, context);
    if (context.layout.print_2d)
        for (int i = 0; i < sheets.count; ++i)
            sheet_labels(job, *sheets.at(i));
    job.end();
    return job.pages();
}

int print_sheet_piece_labels(t_label_pages& pages, const t_solution_fractional_2d& sheet,
                             const t_label_context& context)
{
    t_label_print_job job(pages, context);
    sheet_labels(job, sheet);
    job.end();
    return job.pages();
}

// Every copy is drawn as a 2D solution piece label, and no print flag of the layout is checked.
int print_piece_label_copies(t_label_pages& pages, const t_piece_fractional_2d& piece, int count,
                             const my_w_string& material, const t_label_context& context)
{
    t_label_print_job job(pages, context);
    for (int i = 0; i < copies(count); ++i) {
        const t_label_cell cell = job.next_cell();
        draw_solution_piece_label_2d(job.canvas(), piece, material, job.geometry(), cell, context);
    }
    job.end();
    return job.pages();
}

int count_bar_piece_labels(const t_solution_fractional_1d& bar)
{
    // The multiplication is done in long long so that, for example, 100000 copies of a 50000-piece
    // bar (5e9) caps at the int maximum instead of overflowing.
    return capped(static_cast<long long>(copies(bar.quantity)) * bar.num_pieces());
}

int count_all_bars_piece_labels(const t_list_of_bars& bars)
{
    long long count = 0;
    // Each term is already capped, and the sum is kept in long long before capping once more.
    for (int i = 0; i < bars.count; ++i)
        count += count_bar_piece_labels(*bars.at(i));
    return capped(count);
}

int count_sheet_piece_labels(const t_solution_fractional_2d& sheet)
{
    return capped(static_cast<long long>(copies(sheet.quantity)) * sheet.num_pieces());
}

int count_all_sheets_piece_labels(const t_list_of_sheets_2d& sheets)
{
    long long count = 0;
    for (int i = 0; i < sheets.count; ++i)
        count += count_sheet_piece_labels(*sheets.at(i));
    return capped(count);
}
