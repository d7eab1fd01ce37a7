#pragma once
// The 1D results grid: one row per distinct bar layout with its length,
// material, repeat count, label, waste, waste percentage, price and pieces,
// the pieces as a picture of the bar (one scale for every row) or as one
// line of text; and the grid's handlers (comparison, renumbering after a
// sort, column widths, the column options).
//
// Every row keeps the index of its bar in the result list as its row data,
// so that a row still names its bar after the grid was sorted.

#include <functional>

#include "core/base/fractional_double.h"
#include "core/results/solution_fractional_1d.h"
#include "ui/prof_grid.h"
#include "storage/cad_font.h"
#include "storage/column_sets.h"

// The page's switches and the job's numbers the fill uses.
struct t_results_1d_fill {
    bool show_sizes = true;
    bool show_labels = true;
    bool show_customers = false;
    bool show_waste_size = false;
    bool grouped = false;
    // The job's 1D blade thickness and angle tolerance.
    fractional_double kerf;
    double precision = 1e-6;
    t_cad_font font;
    int digits_percent = 2;
    int digits_price = 3;
};

// Pictures in the pieces column: one row per bar, rows as tall as their
// pictures. The grid keeps its header row alone when there are no bars.
void fill_results_1d_graphic(TProfGrid& grid, const t_list_of_bars& bars, const t_results_1d_columns& columns,
                             const t_results_1d_fill& fill);
// Texts in the pieces column.
void fill_results_1d_as_text(TProfGrid& grid, const t_list_of_bars& bars, const t_results_1d_columns& columns,
                             const t_results_1d_fill& fill);

// The pixels per unit of every picture: the pieces column less twice the
// margin over the longest bar; 0 for no bars.
double results_1d_picture_scale(const t_list_of_bars& bars, int pieces_column_width);

// The bar a data row shows (its index in the list), or -1 for a row
// without one.
int results_1d_bar_of_row(const TProfGrid& grid, int row);

// OnCompareCells: the length and waste columns by their numbers, the others
// by the grid's default comparison.
int compare_results_1d_cells(TProfGrid& grid, int col, int row1, int row2, const t_results_1d_columns& columns);

// OnEndSort: the row numbers run from 1 again.
void renumber_results_1d_rows(TProfGrid& grid);

// OnColumnResized: a column narrower than 10 pixels gets its old width
// back; a new width of the pieces column refills the pictures (refill),
// unless the pieces are shown as text.
void results_1d_column_resized(TProfGrid& grid, int col, int old_width, const t_results_1d_columns& columns,
                               bool as_text, const std::function<void()>& refill);

// A column option: the entry's visible flag follows the menu item's check
// mark; shown again, the column gets its stored width, or 70 without one.
void set_results_1d_column_option(TProfGrid& grid, column_entry& entry, bool checked);

// OnKeyDown: Ctrl+P prints, Ctrl+S saves; other keys do nothing.
void results_1d_key_down(int key, Qt::KeyboardModifiers modifiers, const std::function<void()>& print,
                         const std::function<void()>& save);
