#pragma once
// The test files of this folder compile together, so a grid reading that
// several of them want lives here once.

#include <QStringList>

#include "ui/prof_grid.h"

// The texts of one column's data rows, top to bottom.
inline QStringList column_texts(const TProfGrid& grid, int col)
{
    QStringList texts;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
        texts << grid.text(col, r);
    return texts;
}
