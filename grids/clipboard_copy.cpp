/*
 * Builds the text of a grid's selected cells and puts it on the system clipboard. selection_text
 * walks the selected rectangle row by row and asks a per-grid callback for each cell's text. The
 * parts and stock callbacks differ only in which columns they turn into grain codes or 0/1 box
 * states. The copy functions take those columns from the layout settings' parts and stock sets.
 */
#include "grids/clipboard_copy.h"

#include <QStringList>
#include <functional>

#include "ui/clipboard.h"
#include "storage/app_settings.h"

namespace {

using t_cell_text = std::function<QString(int col, int row)>;

QString selection_text(const TProfGrid& grid, const t_cell_text& cell_text)
{
    const QRect selection = grid.Selection();
    QStringList lines;
    for (int row = selection.top(); row <= selection.bottom(); ++row) {
        // A row for which the grid does not report column 0 as a valid cell is skipped outright,
        // so it adds no line at all, not even an empty one.
        if (!grid.valid_cell(0, row))
            continue;
        QStringList cells;
        // Columns outside the grid or hidden are dropped: a selection of columns 2 to 5 with
        // column 4 hidden gives three cells per line.
        for (int col = selection.left(); col <= selection.right(); ++col)
            if (col >= 0 && col < grid.ColCount() && grid.column_visible(col))
                cells << cell_text(col, row);
        lines << cells.join('\t');
    }
    return lines.join("\r\n");
}

QString grain_code_text(const TProfGrid& grid, int col, int row)
{
    // QVariant::toInt gives 0 for custom data that is unset or not a number.
    return QString::number(grid.custom_data(col, row).toInt());
}

QString box_text(const TProfGrid& grid, int col, int row)
{
    return grid.checked(col, row) ? "1" : "0";
}

}  // namespace

QString parts_selection_clipboard_text(const TProfGrid& grid, const t_parts_columns& c)
{
    return selection_text(grid, [&](int col, int row) {
        if (col == c.grain.position)
            return grain_code_text(grid, col, row);
        if (col == c.allow_rotation.position)
            return box_text(grid, col, row);
        return grid.text(col, row);
    });
}

QString stock_selection_clipboard_text(const TProfGrid& grid, const t_stock_columns& c)
{
    return selection_text(grid, [&](int col, int row) {
        if (col == c.grain.position)
            return grain_code_text(grid, col, row);
        if (col == c.use_it.position)
            return box_text(grid, col, row);
        return grid.text(col, row);
    });
}

void copy_parts_selection_to_clipboard(const TProfGrid& grid)
{
    set_clipboard_text(parts_selection_clipboard_text(grid, app_settings.ui_settings.columns.parts));
}

void copy_stock_selection_to_clipboard(const TProfGrid& grid)
{
    set_clipboard_text(stock_selection_clipboard_text(grid, app_settings.ui_settings.columns.stock));
}
