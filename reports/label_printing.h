#pragma once
// Printing adhesive labels: one print job per operation, labels filling the
// cells of each page left to right and rows top to bottom, a new page begun
// only when a label is about to go into a page's first cell (so a full last
// page leaves no blank page, and a job without labels is begun and ended
// with nothing drawn).

#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_1d.h"
#include "core/results/solution_fractional_2d.h"
#include "reports/label_drawing.h"
#include "ui/canvas.h"

// Where a label job draws: a canvas and its pages (the printer, or a test's
// recording canvas).
class t_label_pages {
public:
    virtual ~t_label_pages() = default;
    virtual TCanvas& canvas() = 0;
    // The printable area in device pixels.
    virtual int page_width() = 0;
    virtual int page_height() = 0;
    virtual bool begin() = 0;
    virtual bool new_page() = 0;
    virtual void end() = 0;
    virtual bool printing() = 0;
};

// One job: the page geometry from the layout (its values taken into the
// windows' ranges), the canvas font and line pitch, then labels cell by
// cell.
class t_label_print_job {
public:
    t_label_print_job(t_label_pages& pages, const t_label_context& context);
    ~t_label_print_job();
    t_label_print_job(const t_label_print_job&) = delete;
    t_label_print_job& operator=(const t_label_print_job&) = delete;

    const t_label_page_geometry& geometry() const { return geometry_; }
    const t_label_context& context() const { return context_; }
    TCanvas& canvas() { return pages_.canvas(); }
    // The cell the next label takes, its page begun when it is the first
    // cell; then moves on.
    t_label_cell next_cell();
    // Pages begun so far.
    int pages() const { return pages_counted_; }
    // Ends the job when the printer still prints (the destructor too).
    void end();

private:
    t_label_pages& pages_;
    const t_label_context& context_;
    t_label_page_values values_;
    t_label_page_geometry geometry_;
    int col_ = 0;
    int row_ = 0;
    bool page_begun_ = false;
    int pages_counted_ = 0;
};

// Each runs one complete job and returns its page count.
int print_demand_labels(t_label_pages& pages, const t_parts_fractional_or_true_shape_array& parts,
                        const t_label_context& context);
int print_stock_labels(t_label_pages& pages, const t_stock_fractional_or_true_shape_array& stock,
                       const t_label_context& context);
// Only when the layout prints linear items.
int print_all_bars_piece_labels(t_label_pages& pages, const t_list_of_bars& bars, const t_label_context& context);
int print_bar_piece_labels(t_label_pages& pages, const t_solution_fractional_1d& bar, const t_label_context& context);
// Only when the layout prints rectangular items.
int print_all_sheets_piece_labels(t_label_pages& pages, const t_list_of_sheets_2d& sheets,
                                  const t_label_context& context);
int print_sheet_piece_labels(t_label_pages& pages, const t_solution_fractional_2d& sheet,
                             const t_label_context& context);
int print_piece_label_copies(t_label_pages& pages, const t_piece_fractional_2d& piece, int count,
                             const my_w_string& material, const t_label_context& context);

// The labels the result commands print: repeat count times the pieces.
int count_bar_piece_labels(const t_solution_fractional_1d& bar);
int count_all_bars_piece_labels(const t_list_of_bars& bars);
int count_sheet_piece_labels(const t_solution_fractional_2d& sheet);
int count_all_sheets_piece_labels(const t_list_of_sheets_2d& sheets);
