#pragma once
// Copying the selected cells of a parts-type or stock-type grid as text that
// spreadsheets and the grids' own paste take: one line per selected row
// (CR LF between lines, none after the last), the row's shown columns of the
// selection separated by TAB. Hidden columns inside the selection are left
// out, so a copied block pastes back where it came from.
//
// Cells are written as their text, except the cells that show a picture or
// a check box: the texture column gives its grain code (0 when it has
// none); the parts grid's rotation column and the stock grid's enabled
// column give the state of their box as 0 or 1. The parts grid's enabled
// column gives its row number.

#include <QString>

#include "ui/prof_grid.h"
#include "storage/column_sets.h"

QString parts_selection_clipboard_text(const TProfGrid& grid, const t_parts_columns& column_table);
QString stock_selection_clipboard_text(const TProfGrid& grid, const t_stock_columns& column_table);

// Put the text of the grid's selection on the system clipboard; the columns
// are found by the layout settings' parts and stock sets.
void copy_parts_selection_to_clipboard(const TProfGrid& grid);
void copy_stock_selection_to_clipboard(const TProfGrid& grid);
