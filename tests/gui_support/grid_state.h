#pragma once
// What a grid holds, to see that a refused command left it as it was.

#include <QString>
#include <QStringList>

#include "ui/prof_grid.h"

// The row count, then every cell's text, a ticked check box marked "+".
inline QStringList grid_state(const TProfGrid& grid)
{
    QStringList state{QString::number(grid.RowCount())};
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            state << grid.text(col, row) + (grid.checked(col, row) ? "+" : "");
    return state;
}
