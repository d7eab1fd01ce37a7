#pragma once
// Sorting and copying in the statistics grids. A click or double click on a
// heading sorts by that column (ascending, then descending) with the sort
// indicator; size columns compare by value, the others by the grid's own
// comparison, and the row numbers run from 1 again after every sort. The
// two 2D utilized grids copy their selection on Ctrl+C in the data grids'
// form; every other statistics grid copies its selected cells as text.

#include <QString>
#include <functional>

#include "reports/statistics_texts.h"
#include "ui/keys.h"
#include "ui/prof_grid.h"

int g_cuts_2dCompareCells(TProfGrid& grid, int col, int row1, int row2);
// Both waste grids of the 2D page.
int pgReusedWaste2DCompareCells(TProfGrid& grid, int col, int row1, int row2);
int pgMaterialStatistics2DCompareCells(TProfGrid& grid, int col, int row1, int row2);
int pg_summary_2dCompareCells(TProfGrid& grid, int col, int row1, int row2);
// Both waste grids of the 1D page.
int pgReusedWaste1DCompareCells(TProfGrid& grid, int col, int row1, int row2);
int pgMaterialStatistics1DCompareCells(TProfGrid& grid, int col, int row1, int row2);
int pg_extra_componentsCompareCells(TProfGrid& grid, int col, int row1, int row2);
int pg_edge_bandsCompareCells(TProfGrid& grid, int col, int row1, int row2);

// Every sortable statistics grid's end of a sort: the rows renumbered.
void pg_summary_2dEndSort(TProfGrid& sender);

// Ctrl+C (the letter's code in the key's low byte): true when it copied.
bool is_copy_key(TKey key, TShiftState shift);
bool pgUtilizedParts2DKeyDown(TProfGrid& grid, TKey key, TShiftState shift);
bool pgUtilizedStock2DKeyDown(TProfGrid& grid, TKey key, TShiftState shift);

// The selected data cells of the shown columns as text: cells joined by
// tabs, rows by CR LF.
QString grid_selection_text(const TProfGrid& grid);

// Makes every statistics grid but the other-statistics and price grids
// sortable on its data columns, with its compare handler, the common end of
// sort and its copy key. The row-number column does not sort. The utilized
// grids keep the compare handlers of the data grids they are laid out like,
// which their owner sets.
void setup_statistics_grid_sorting(const t_statistics_controls& controls);
