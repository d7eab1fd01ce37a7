/*
 * Draws a 2D sheet result into a label at the largest scale that fits, and writes 1D bars into a
 * grid as text rows. fit_sheet_scale finds the scale, and draw_sheet_into_label paints a bitmap of
 * the area's size with it. fill_results_1d_rows rebuilds the grid's data rows from the bar list,
 * skipping columns the column table does not place.
 */
#include "views/interim_results_view.h"

#include <QPixmap>
#include <algorithm>

#include "platform/ui/bitmap.h"
#include "platform/ui/text_conversion.h"
#include "storage/number_texts.h"

namespace {

// Pixels left free on every side of the sheet.
constexpr int sheet_margin = 20;
// Below the sheet: its caption line.
constexpr int caption_room = 30;

void set_cell(TProfGrid& grid, const column_entry& entry, int row, const QString& text)
{
    // A negative position, or one past the last column, writes nothing.
    if (entry.position >= 0 && entry.position < grid.ColCount())
        grid.set_text(entry.position, row, text);
}

}  // namespace

double fit_sheet_scale(const t_solution_fractional_2d& sheet, QSize area)
{
    const double length = sheet.sheet.length.to_double();
    const double width = sheet.sheet.width.to_double();
    // For example, an area of 500 by 400 and a sheet of 2800 by 2070 give room of 460 by 330 (400
    // - 40 - 30). The scales are 460/2800 = 0.164 and 330/2070 = 0.159, and the smaller one,
    // 0.159, is returned.
    const int room_x = area.width() - 2 * sheet_margin;
    const int room_y = area.height() - 2 * sheet_margin - caption_room;
    if (length <= 0.0 || width <= 0.0 || room_x <= 0 || room_y <= 0)
        return 0.0;
    return std::min(room_x / length, room_y / width);
}

double draw_sheet_into_label(QLabel& label, QSize area, const t_solution_fractional_2d& sheet,
                             const t_sheet_layout_drawing& drawing, const t_cad_font& font,
                             const t_edge_bands_fractional_array& edge_bands)
{
    // A scale of 0 stands for a sheet of zero size or an area with no room left after the margins
    // and the caption.
    const double scale = fit_sheet_scale(sheet, area);
    if (scale <= 0.0) {
        label.clear();
        return 0.0;
    }
    TBitmap bitmap(area.width(), area.height());
    bitmap.Canvas().Font.assign_cad_font(font);
    // The drawing is copied, so the caller's switches are kept and only the canvas size, offset,
    // margins, scale and lime cuts are overridden.
    t_sheet_layout_drawing d = drawing;
    d.canvas_width = bitmap.Width();
    d.canvas_height = bitmap.Height();
    d.offset_x = 0;
    d.offset_y = 0;
    d.margin_x = sheet_margin;
    d.margin_y = sheet_margin;
    d.scale = scale;
    d.cuts_in_lime = true;
    draw_sheet_layout(bitmap.Canvas(), sheet, d, edge_bands);
    label.setPixmap(QPixmap::fromImage(bitmap.image()));
    return scale;
}

void fill_results_1d_rows(TProfGrid& grid, const t_list_of_bars& bars, const t_results_1d_columns& column_table,
                          bool group_identical, bool show_label, bool show_customer, bool show_waste, int decimals)
{
    t_grid_update update(grid);
    // There is always at least one data row: with no bars the grid gets FixedRows + 1 rows, and
    // the clear below leaves that one blank.
    grid.setRowCount(grid.FixedRows() + std::max(bars.count, 1));
    // Clears text left over from a previous fill in rows that are kept.
    grid.clear_rows(grid.FixedRows(), grid.RowCount() - 1);
    int row = grid.FixedRows();
    // The row counter advances together with the node, so the first bar lands on the first data
    // row and its index cell reads 1.
    for (auto* node = bars.head; node; node = node->next, ++row) {
        const t_solution_fractional_1d& bar = *t_list_of_bars::item(node);
        set_cell(grid, column_table.index, row, QString::number(row - grid.FixedRows() + 1));
        set_cell(grid, column_table.length, row, to_qstring(fractional_to_text(bar.length)));
        set_cell(grid, column_table.material, row, to_qstring(bar.material));
        set_cell(grid, column_table.quantity, row, QString::number(bar.quantity));
        set_cell(grid, column_table.label, row, to_qstring(bar.label));
        set_cell(grid, column_table.pieces, row,
                 to_qstring(format_bar_summary_1d(bar, group_identical, show_label, show_customer, show_waste,
                                                  decimals)));
    }
}
