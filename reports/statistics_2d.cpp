/*
 * Fills the grids of the 2D statistics page from the engine's results; the engine stays const, as
 * nothing is merged here. Each grid whose pointer is set is filled in turn. The cut-list and
 * summary grids read the layouts from the engine's sheet list and show one row per layout. The
 * summary cells group a layout's pieces by size and label, and its offcuts by size alone, into
 * counted lines.
 */
#include "reports/statistics_2d.h"

#include "grids/parts_grid_operations.h"
#include "grids/stock_grid_operations.h"
#include "reports/statistics_cells.h"
#include "storage/cut_list_text.h"

namespace {

// Column 1 is the length, 2 the width, 3 the material, 4 the quantity as an int value. Row
// FixedRows()+i keeps index i.
void fill_waste_2d(TProfGrid& grid, const t_statistical_waste_array_2d& wastes)
{
    t_grid_update update(grid);
    set_data_row_count(grid, wastes.count());
    for (int i = 0; i < wastes.count(); ++i) {
        const t_statistical_waste_2d& waste = wastes[i];
        const int row = grid.FixedRows() + i;
        grid.set_text(1, row, size_text(waste.length));
        grid.set_text(2, row, size_text(waste.width));
        grid.set_text(3, row, text_of(waste.material));
        grid.set_value(4, row, QVariant(static_cast<int>(waste.quantity)));
        keep_entry_index(grid, row, i);
    }
    renumber_rows(grid);
}

// The layouts come in list order. A null list gives an empty vector, so the cut-list and summary
// grids get no data rows when there is no sheet list.
template <typename List>
std::vector<const t_solution_fractional_2d*> layouts_of(const List* sheets)
{
    std::vector<const t_solution_fractional_2d*> layouts;
    if (sheets)
        for (const t_list_single_link::t_node* node = sheets->head; node; node = node->next)
            layouts.push_back(List::item(node));
    return layouts;
}

// Exact comparison of length and width only; used for offcuts directly and, for pieces, together
// with the label.
bool same_size(const t_rect_fractional& a, const t_rect_fractional& b)
{
    return a.length == b.length && a.width == b.width;
}

// Lines of "n" "x - " length "x" width [suffix] for the first of each kind,
// n counting it and the later ones of its kind; no line feed after the last.
template <typename Item, typename Same, typename Suffix>
QString kinds_text(const std::vector<Item>& items, Same same, Suffix suffix)
{
    QString text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // A kind is written only at its first occurrence; later items that match an earlier one
        // are skipped.
        bool seen = false;
        for (std::size_t j = 0; j < k && !seen; ++j)
            seen = same(items[j], items[k]);
        if (seen)
            continue;
        // n counts the first item and every later match. Example: door 600x400, 300x200, door
        // 600x400 give "2x - 600x400-door" and then "1x - 300x200".
        int n = 1;
        for (std::size_t later = k + 1; later < items.size(); ++later)
            if (same(items[k], items[later]))
                ++n;
        text += QString::number(n) + "x - " + size_text(items[k].length) + "x" + size_text(items[k].width) +
                suffix(items[k]) + QChar(10);
    }
    // Drops the line feed after the last line; with no items the text is already empty.
    text.chop(1);
    return text;
}

}  // namespace

// Two pieces are one kind only when they have the same size and equal labels. The "-label" suffix
// is added only when the label is not empty.
QString summary_pieces_text(const t_solution_fractional_2d& sheet)
{
    return kinds_text(
        sheet.pieces,
        [](const t_piece_fractional_2d& a, const t_piece_fractional_2d& b) {
            return same_size(a, b) && a.label.equals(b.label);
        },
        [](const t_piece_fractional_2d& piece) {
            return piece.label.is_empty() ? QString() : "-" + text_of(piece.label);
        });
}

// Offcuts are grouped by size alone and get no suffix.
QString summary_wastes_text(const t_solution_fractional_2d& sheet)
{
    return kinds_text(sheet.wastes, same_size, [](const t_waste_fractional_2d&) { return QString(); });
}

// Each grid is filled only when its pointer is set. The cut list uses the export templates and the
// rectangular optimiser kind from the engine's parameters.
void fill_statistics_2d(const t_statistics_controls& c, const t_cutting_engine& engine,
                        const t_app_settings& settings)
{
    const t_columns_settings& columns = settings.ui_settings.columns;
    if (c.pgUtilizedStock2D)
        fill_utilized_stock_2d(*c.pgUtilizedStock2D, engine.used_stock_2d, columns.stock);
    if (c.pgUtilizedParts2D)
        fill_utilized_parts_2d(*c.pgUtilizedParts2D, engine.used_parts_2d, columns.parts);
    if (c.pgReusedWaste2D)
        fill_reused_waste_2d(*c.pgReusedWaste2D, engine.reusable_waste_2d);
    if (c.pgGarbageWaste2D)
        fill_garbage_waste_2d(*c.pgGarbageWaste2D, engine.garbage_waste_2d);
    if (c.pgMaterialStatistics2D)
        fill_material_statistics_2d(*c.pgMaterialStatistics2D, engine.utilization_2d);
    if (c.g_cuts_2d)
        fill_cuts_statistics_2d(*c.g_cuts_2d, engine.sheets_2d.get(), settings.show_results.export_cuts_settings,
                                engine.parameters.rectangular.which_optimization_engine);
    if (c.pgMiscel2D)
        fill_miscellaneous_2d(*c.pgMiscel2D, engine.totals_2d);
    if (c.pg_summary_2d)
        fill_summary_2d(*c.pg_summary_2d, engine.sheets_2d.get());
}

void fill_utilized_stock_2d(TProfGrid& grid, const t_stock_fractional_or_true_shape_array& used,
                            const t_stock_columns& columns)
{
    t_grid_update update(grid);
    stock_array_to_grid(grid, used, columns);
    for (int i = 0; i < used.count(); ++i)
        keep_entry_index_in_cell(grid, columns.index.position, grid.FixedRows() + i, i);
}

void fill_utilized_parts_2d(TProfGrid& grid, const t_parts_fractional_or_true_shape_array& placed,
                            const t_parts_columns& columns)
{
    t_grid_update update(grid);
    parts_array_to_grid(grid, placed, columns);
    for (int i = 0; i < placed.count(); ++i)
        keep_entry_index_in_cell(grid, columns.index.position, grid.FixedRows() + i, i);
}

void fill_reused_waste_2d(TProfGrid& grid, const t_statistical_waste_array_2d& wastes)
{
    fill_waste_2d(grid, wastes);
}

void fill_garbage_waste_2d(TProfGrid& grid, const t_statistical_waste_array_2d& wastes)
{
    fill_waste_2d(grid, wastes);
}

// Like the 1D version, but the percent has 2 decimals and the cut length fills column 7, which
// moves the prices to 8 and 9 and the count to 10.
void fill_material_statistics_2d(TProfGrid& grid, const t_material_utilization_array_2d& utilization)
{
    t_grid_update update(grid);
    set_data_row_count(grid, utilization.count());
    for (int i = 0; i < utilization.count(); ++i) {
        const t_material_utilization_2d& m = utilization[i];
        const int row = grid.FixedRows() + i;
        grid.set_text(1, row, text_of(m.material));
        grid.set_text(2, row, size_text(m.size_of_parts));
        grid.set_text(3, row, fixed_text(m.size_of_parts_percent, 2));
        grid.set_text(4, row, size_text(m.reused_waste));
        grid.set_text(5, row, size_text(m.garbage_waste));
        grid.set_text(6, row, size_text(m.size_of_stock));
        grid.set_text(7, row, size_text(m.length_of_cuts));
        grid.set_text(8, row, fixed_text(m.price_of_parts, 3));
        grid.set_text(9, row, fixed_text(m.price_of_stock, 3));
        grid.set_value(10, row, QVariant(m.count_parts));
        keep_entry_index(grid, row, i);
    }
    renumber_rows(grid);
}

// Per layout: sheet length, width, material, quantity as an unsigned value, label, then its cut
// list in column 6.
void fill_cuts_statistics_2d(TProfGrid& grid, const t_list_of_sheets_2d* sheets,
                             const t_export_cuts_settings& templates, int layout_kind)
{
    t_grid_update update(grid);
    const auto layouts = layouts_of(sheets);
    set_data_row_count(grid, static_cast<int>(layouts.size()));
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const t_solution_fractional_2d& layout = *layouts[i];
        const int row = grid.FixedRows() + static_cast<int>(i);
        grid.set_text(1, row, size_text(layout.sheet.length));
        grid.set_text(2, row, size_text(layout.sheet.width));
        grid.set_text(3, row, text_of(layout.sheet.material));
        grid.set_value(4, row, QVariant(static_cast<unsigned>(layout.quantity)));
        grid.set_text(5, row, text_of(layout.sheet.label));
        my_w_string cuts;
        // The cut list is built into a fresh string for each row, so no text carries over from one
        // layout to the next.
        build_cut_list_text_2d(layout, cuts, templates, layout_kind, 0);
        grid.set_text(6, row, text_of(cuts));
        keep_entry_index(grid, row, static_cast<int>(i));
    }
    renumber_rows(grid);
}

// Values go to rows 1 to 12 in array order. The part count, both prices and the running time are
// stored as numbers; sizes and percents are stored as text.
void fill_miscellaneous_2d(TProfGrid& grid, const t_totals_2d& t)
{
    t_grid_update update(grid);
    const QVariant values[] = {
        size_text(t.size_of_parts),   fixed_text(t.size_of_parts_percent, 2), QVariant(t.count_parts),
        size_text(t.size_of_stock),   size_text(t.reused_waste),               fixed_text(t.reused_waste_percent, 2),
        size_text(t.garbage_waste),   fixed_text(t.garbage_waste_percent, 2),  QVariant(t.price_of_parts),
        QVariant(t.price_of_stock),   size_text(t.length_of_cuts),             QVariant(t.running_time),
    };
    int row = 1;
    for (const QVariant& value : values)
        grid.set_value(1, row++, value);
}

// One row per layout. Cells 6 and 7 hold the multi-line piece and offcut summaries.
void fill_summary_2d(TProfGrid& grid, const t_list_of_sheets_2d* sheets)
{
    t_grid_update update(grid);
    const auto layouts = layouts_of(sheets);
    set_data_row_count(grid, static_cast<int>(layouts.size()));
    for (std::size_t r = 0; r < layouts.size(); ++r) {
        const t_solution_fractional_2d& layout = *layouts[r];
        const int row = grid.FixedRows() + static_cast<int>(r);
        grid.set_text(1, row, size_text(layout.sheet.length));
        grid.set_text(2, row, size_text(layout.sheet.width));
        grid.set_value(3, row, QVariant(static_cast<unsigned>(layout.quantity)));
        grid.set_text(4, row, text_of(layout.sheet.material));
        grid.set_text(5, row, text_of(layout.sheet.label));
        grid.set_text(6, row, summary_pieces_text(layout));
        grid.set_text(7, row, summary_wastes_text(layout));
        keep_entry_index(grid, row, static_cast<int>(r));
    }
    renumber_rows(grid);
}
