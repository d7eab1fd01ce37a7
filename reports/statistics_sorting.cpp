/*
 * Sets up the sorting, the end-of-sort step and the copy shortcut of each statistics grid. Each
 * per-grid comparer compares its listed columns as number texts and hands all other columns to the
 * grid's default comparison. make_sortable installs the comparer, the sort-indicator colour and
 * renumbering after every sort. When asked, it also adds a handler that copies the selection as
 * tab-separated text. The utilized 2D grids get their own copy routines instead, and the
 * other-statistics and price grids get only the copy handler.
 */
#include "reports/statistics_sorting.h"

#include <QRect>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "grids/clipboard_copy.h"
#include "reports/statistics_cells.h"
#include "storage/number_texts.h"
#include "ui/clipboard.h"
#include "ui/text_conversion.h"

namespace {

int compare_cells(TProfGrid& grid, int col, int row1, int row2, std::initializer_list<int> numeric)
{
    // Columns in the numeric list compare their wide-string texts through compare_number_texts;
    // any other column uses the grid's default comparison.
    for (int number_col : numeric)
        if (col == number_col)
            return compare_number_texts(to_w_string(grid.text(col, row1)).c_str(),
                                        to_w_string(grid.text(col, row2)).c_str());
    return grid.default_compare(col, row1, row2);
}

void make_sortable(TProfGrid* grid, std::function<int(TProfGrid&, int, int, int)> compare, bool own_copy,
                   TColor indicator = clMaroon)
{
    if (!grid)
        return;
    grid->setSortIndicatorColor(indicator);
    // The utilized grids' columns sort as their set-up says.
    if (compare) {
        for (int col = 1; col < grid->ColCount(); ++col)
            grid->set_column_sortable(col, true);
        // Column 0 stays unsortable; the guard leaves a grid with no columns untouched.
        if (grid->ColCount() > 0)
            grid->set_column_sortable(0, false);
        grid->OnCompareCells = std::move(compare);
    }
    // Every grid passed here, sortable or not, renumbers its rows when a sort ends.
    grid->OnEndSort = [](TProfGrid& sender, int) { pg_summary_2dEndSort(sender); };
    if (own_copy)
        grid->OnKeyDown = [](TProfGrid& g, TKey key, TShiftState shift, bool& consumed) {
            if (is_copy_key(key, shift)) {
                set_clipboard_text(grid_selection_text(g));
                consumed = true;
            }
        };
}

}  // namespace

int g_cuts_2dCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    return compare_cells(grid, col, row1, row2, {1, 2});
}

int pgReusedWaste2DCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    return compare_cells(grid, col, row1, row2, {1, 2});
}

int pgMaterialStatistics2DCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    return compare_cells(grid, col, row1, row2, {2, 4, 5, 7});
}

int pg_summary_2dCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    return compare_cells(grid, col, row1, row2, {1, 2});
}

int pgReusedWaste1DCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    return compare_cells(grid, col, row1, row2, {1});
}

int pgMaterialStatistics1DCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    return compare_cells(grid, col, row1, row2, {2, 4, 5, 6});
}

int pg_extra_componentsCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    return compare_cells(grid, col, row1, row2, {4});
}

int pg_edge_bandsCompareCells(TProfGrid& grid, int col, int row1, int row2)
{
    return compare_cells(grid, col, row1, row2, {2});
}

void pg_summary_2dEndSort(TProfGrid& sender)
{
    renumber_rows(sender);
}

bool is_copy_key(TKey key, TShiftState shift)
{
    // Only the low byte of the key is compared, against two codes, and only while Ctrl is held;
    // other modifiers are not checked.
    const int letter = key & 0xFF;
    return shift.ctrl && (letter == 0x43 || letter == 0x63);
}

bool pgUtilizedParts2DKeyDown(TProfGrid& grid, TKey key, TShiftState shift)
{
    if (!is_copy_key(key, shift))
        return false;
    copy_parts_selection_to_clipboard(grid);
    return true;
}

bool pgUtilizedStock2DKeyDown(TProfGrid& grid, TKey key, TShiftState shift)
{
    if (!is_copy_key(key, shift))
        return false;
    copy_stock_selection_to_clipboard(grid);
    return true;
}

QString grid_selection_text(const TProfGrid& grid)
{
    const QRect selection = grid.Selection();
    QStringList lines;
    // The selection bounds are clamped: negative starts become 0, and rows or columns past the
    // grid's counts are dropped.
    for (int row = std::max(selection.top(), 0); row <= selection.bottom() && row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = std::max(selection.left(), 0); col <= selection.right() && col < grid.ColCount(); ++col)
            if (grid.column_visible(col))
                cells << grid.text(col, row);
        lines << cells.join('\t');
    }
    return lines.join("\r\n");
}

void setup_statistics_grid_sorting(const t_statistics_controls& c)
{
    // The utilized 2D grids pass false because their own key handlers are installed just below.
    make_sortable(c.pgUtilizedParts2D, nullptr, false);
    make_sortable(c.pgUtilizedParts1D, nullptr, true);
    make_sortable(c.pgUtilizedStock2D, nullptr, false);
    make_sortable(c.pgUtilizedStock1D, nullptr, true);
    if (c.pgUtilizedParts2D)
        c.pgUtilizedParts2D->OnKeyDown = [](TProfGrid& g, TKey key, TShiftState shift, bool& consumed) {
            // consumed stays true if it was already set; otherwise it becomes true only when the
            // copy routine ran.
            consumed = pgUtilizedParts2DKeyDown(g, key, shift) || consumed;
        };
    if (c.pgUtilizedStock2D)
        c.pgUtilizedStock2D->OnKeyDown = [](TProfGrid& g, TKey key, TShiftState shift, bool& consumed) {
            consumed = pgUtilizedStock2DKeyDown(g, key, shift) || consumed;
        };
    make_sortable(c.g_cuts_2d, g_cuts_2dCompareCells, true, clNavy);
    make_sortable(c.pgReusedWaste2D, pgReusedWaste2DCompareCells, true, clNavy);
    // The garbage-waste grids reuse the reused-waste comparers and differ only by a black sort
    // indicator.
    make_sortable(c.pgGarbageWaste2D, pgReusedWaste2DCompareCells, true, clBlack);
    make_sortable(c.pgMaterialStatistics2D, pgMaterialStatistics2DCompareCells, true, clNavy);
    make_sortable(c.pg_summary_2d, pg_summary_2dCompareCells, true);
    make_sortable(c.pgReusedWaste1D, pgReusedWaste1DCompareCells, true, clNavy);
    make_sortable(c.pgGarbageWaste1D, pgReusedWaste1DCompareCells, true, clBlack);
    make_sortable(c.pgMaterialStatistics1D, pgMaterialStatistics1DCompareCells, true, clNavy);
    make_sortable(c.pg_extra_components, pg_extra_componentsCompareCells, true);
    make_sortable(c.pg_edge_bands, pg_edge_bandsCompareCells, true);
    // These grids get no comparer and no end-sort step, only the plain selection copy.
    for (TProfGrid* grid : {c.pgMiscel2D, c.pgMiscel1D, c.pg_price})
        if (grid)
            grid->OnKeyDown = [](TProfGrid& g, TKey key, TShiftState shift, bool& consumed) {
                if (is_copy_key(key, shift)) {
                    set_clipboard_text(grid_selection_text(g));
                    consumed = true;
                }
            };
}
