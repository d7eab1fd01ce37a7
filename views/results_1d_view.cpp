/*
 * Fills the 1D results grid, one row per bar in list order, and serves its event handlers. Both
 * fills empty the grid down to its header with change handlers off. append_bar_row then writes the
 * shared columns and stores the bar's index as row data; results_1d_bar_of_row reads that index
 * back after sorting. The graphic fill adds a bar picture to the pieces column at one scale shared
 * by all rows; the text fill adds a summary line.
 */
#include "views/results_1d_view.h"

#include <algorithm>

#include "grids/grid_row_look.h"
#include "ui/text_conversion.h"
#include "storage/number_texts.h"
#include "views/bar_bitmap.h"

namespace {

// Pixels kept free at both ends of every bar picture.
constexpr int bar_picture_margin = 4;
constexpr int min_results_column_width = 10;
// The waste-size digits used by both the pictures and the text summaries.
constexpr int waste_size_digits = 3;

QString fixed_text(double value, int digits)
{
    // The value goes through fractional_double so that fractional_to_text_fixed can format it with
    // a fixed number of digits.
    fractional_double f;
    f.set_decimal(value);
    return to_qstring(fractional_to_text_fixed(f, digits));
}

void set_cell(TProfGrid& grid, const column_entry& entry, int row, const QVariant& value)
{
    // A column not placed by the set has a negative position and is skipped; there is no upper
    // bound test here.
    if (entry.position >= 0)
        grid.set_value(entry.position, row, value);
}

// Columns 0 to 7 of a new row for the bar; the row remembers the bar.
int append_bar_row(TProfGrid& grid, const t_solution_fractional_1d& bar, int bar_index, int number,
                   const t_results_1d_columns& c, const t_results_1d_fill& fill)
{
    const int row = grid.append_row();
    // The row keeps the bar's list index, so a sorted row still finds its bar.
    grid.setRowData(row, bar_index);
    set_cell(grid, c.index, row, QString::number(number));
    set_cell(grid, c.length, row, to_qstring(fractional_to_text(bar.length)));
    set_cell(grid, c.material, row, to_qstring(bar.material));
    set_cell(grid, c.quantity, row, bar.quantity);
    set_cell(grid, c.label, row, to_qstring(bar.label));
    set_cell(grid, c.waste, row, to_qstring(fractional_to_text(bar.waste)));
    const double length = bar.length.to_double();
    // A bar of no length has no share of waste to show.
    const double percent = length != 0.0 ? bar.waste.to_double() / length * 100.0 : 0.0;
    set_cell(grid, c.waste_percent, row, fixed_text(percent, fill.digits_percent));
    set_cell(grid, c.price, row, fixed_text(bar.solution_cost, fill.digits_price));
    return row;
}

// Back to the header row alone.
void start_fill(TProfGrid& grid)
{
    // Drops every data row; a grid with no fixed rows ends up empty.
    grid.setRowCount(grid.FixedRows());
}

}  // namespace

double results_1d_picture_scale(const t_list_of_bars& bars, int pieces_column_width)
{
    double longest = 0.0;
    for (const t_list_of_bars::t_node* node = bars.head; node; node = node->next)
        longest = std::max(longest, t_list_of_bars::item(node)->length.to_double());
    // This test also returns 0 for a NaN length.
    if (!(longest > 0.0))
        return 0.0;
    // For example, a 500-pixel column and a longest bar of 6000 give (500 - 8)/6000 ≈ 0.082 pixels
    // per unit, so the longest bar spans the column less its margins.
    return (pieces_column_width - 2.0 * bar_picture_margin) / longest;
}

void fill_results_1d_graphic(TProfGrid& grid, const t_list_of_bars& bars, const t_results_1d_columns& c,
                             const t_results_1d_fill& fill)
{
    // Change handlers stay off for the whole fill, so adding rows triggers none of them.
    t_grid_change_handlers_off quiet(grid);
    start_fill(grid);
    // Without a placed pieces column no rows are added at all, not even for the other columns.
    if (bars.count == 0 || c.pieces.position < 0)
        return;
    const int pieces_width = grid.column(c.pieces.position).width;
    t_bar_picture_options o;
    o.kerf = fill.kerf;
    o.scale = results_1d_picture_scale(bars, pieces_width);
    // The picture is one pixel narrower than its column.
    o.width = pieces_width - 1;
    o.margin = bar_picture_margin;
    o.precision = fill.precision;
    o.font = fill.font;
    o.show_sizes = fill.show_sizes;
    o.show_labels = fill.show_labels;
    o.show_waste_size = fill.show_waste_size;
    o.show_customers = fill.show_customers;
    o.grouped = fill.grouped;
    o.waste_digits = waste_size_digits;
    t_grid_update update(grid);
    for (int i = 0; i < bars.count; ++i) {
        const t_solution_fractional_1d& bar = *bars.at(i);
        const int row = append_bar_row(grid, bar, i, i + 1, c, fill);
        // Every bar gets its own bitmap, and the grid cell receives the bitmap's image.
        TBitmap bitmap;
        draw_bar_1d(bitmap, bar, o);
        grid.set_picture(c.pieces.position, row, bitmap.image());
    }
}

void fill_results_1d_as_text(TProfGrid& grid, const t_list_of_bars& bars, const t_results_1d_columns& c,
                             const t_results_1d_fill& fill)
{
    t_grid_change_handlers_off quiet(grid);
    start_fill(grid);
    if (bars.count == 0)
        return;
    t_grid_update update(grid);
    for (int i = 0; i < bars.count; ++i) {
        const t_solution_fractional_1d& bar = *bars.at(i);
        const int row = append_bar_row(grid, bar, i, i + 1, c, fill);
        set_cell(grid, c.pieces, row,
                 to_qstring(format_bar_summary_1d(bar, fill.grouped, fill.show_labels, fill.show_customers,
                                                  fill.show_waste_size, waste_size_digits)));
    }
}

int results_1d_bar_of_row(const TProfGrid& grid, int row)
{
    // Header rows, and rows whose data does not read as an integer, give -1.
    if (!grid.is_data_row(row))
        return -1;
    bool ok = false;
    const int index = grid.RowData(row).toInt(&ok);
    return ok ? index : -1;
}

int compare_results_1d_cells(TProfGrid& grid, int col, int row1, int row2, const t_results_1d_columns& c)
{
    // Lengths and wastes are compared through compare_number_texts on their cell texts; every
    // other column uses the grid's own comparison.
    if (col == c.length.position || col == c.waste.position)
        return compare_number_texts(to_w_string(grid.text(col, row1)).c_str(),
                                    to_w_string(grid.text(col, row2)).c_str());
    return grid.default_compare(col, row1, row2);
}

void renumber_results_1d_rows(TProfGrid& grid)
{
    t_grid_change_handlers_off quiet(grid);
    // Numbering restarts at the first data row, with change handlers off so the rewrite triggers
    // none of them.
    renumber_grid_index_column(grid, grid.FixedRows());
}

void results_1d_column_resized(TProfGrid& grid, int col, int old_width, const t_results_1d_columns& c,
                               bool as_text, const std::function<void()>& refill)
{
    if (col < 0 || col >= grid.ColCount())
        return;
    // A width below 10 is undone, and the function returns before any refill.
    if (grid.column(col).width < min_results_column_width) {
        grid.set_column_width(col, old_width);
        return;
    }
    // Only the picture fill depends on the pieces column width, so text mode and a missing refill
    // skip it.
    if (col == c.pieces.position && !as_text && refill)
        refill();
}

void set_results_1d_column_option(TProfGrid& grid, column_entry& entry, bool checked)
{
    // The flag is stored even when the column is not placed, so it holds once the column is
    // placed.
    entry.visible = checked ? 1 : 0;
    if (entry.position < 0 || entry.position >= grid.ColCount())
        return;
    grid.set_column_visible(entry.position, checked);
    // The stored width is restored only when the column is shown again; hiding leaves the width as
    // it is.
    if (checked)
        grid.set_column_width(entry.position, column_width_or_default(entry));
}

void results_1d_key_down(int key, Qt::KeyboardModifiers modifiers, const std::function<void()>& print,
                         const std::function<void()>& save)
{
    // Ctrl must be held; other modifiers held with it do not stop the action. An empty callback is
    // skipped.
    if (!modifiers.testFlag(Qt::ControlModifier))
        return;
    if (key == Qt::Key_P && print)
        print();
    else if (key == Qt::Key_S && save)
        save();
}
