/*
 * Sizes the statistics grids and writes their tab captions, header rows and row names in the
 * current language. setup_statistics_grid_columns fixes each grid's column, row and fixed-row
 * counts through shape_grid. apply_statistics_texts then fills row 0 with "#" or a first heading
 * followed by the headings, and, for the parameter and price grids, column 0 with the row names.
 * Each column count set here is one more than the number of headings written there, so every
 * heading lands in a column that was set up. Any grid or tab pointer may be null, and each step
 * skips the null ones.
 */
#include "reports/statistics_texts.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "ui/ui_text.h"
#include "grids/grid_headers.h"
#include "storage/columns_settings.h"

namespace {

// One past the highest position in the set, so unplaced entries (-1) count as nothing. For
// example, positions 0, 3 and -1 give 4. A set with nothing placed gives 0, which shape_grid
// raises to one column.
template <typename Columns>
int placed_column_count(const Columns& set)
{
    int count = 0;
    for (const auto& member : Columns::columns())
        count = std::max(count, (set.*(member.entry)).position + 1);
    return count;
}

void set_caption(TTabSheet* page, const QString& caption)
{
    if (page)
        page->setCaption(caption);
}

// Row 0 of a grid with a fixed row-number column: "#", then the headings.
void write_header_row(TProfGrid* grid, const QStringList& headings)
{
    if (!grid)
        return;
    // set_text takes the column first and then the row, so "#" goes to column 0 of row 0.
    grid->set_text(0, 0, "#");
    // Heading i goes to column i + 1 because column 0 holds the row numbers; three headings fill
    // columns 1 to 3.
    for (int i = 0; i < headings.size(); ++i)
        grid->set_text(i + 1, 0, headings.at(i));
}

// Column 0 from row 1 on.
void write_row_names(TProfGrid* grid, const QStringList& names)
{
    if (!grid)
        return;
    // Name i goes to row i + 1, below the single header row.
    for (int i = 0; i < names.size(); ++i)
        grid->set_text(0, i + 1, names.at(i));
}

void shape_grid(TProfGrid* grid, int col_count, int fixed_rows, int row_count)
{
    if (!grid)
        return;
    // At least one column, for the fixed row-number column set below.
    grid->setColCount(std::max(col_count, 1));
    // Keeps at least one row below the fixed rows; for example, fixed_rows 1 with row_count 0
    // still gives 2 rows.
    grid->setRowCount(std::max(row_count, fixed_rows + 1));
    grid->setFixedRows(fixed_rows);
    grid->setFixedCols(1);
    // Read-only tables whose rows grow to their multi-line cells.
    grid->setEditable(false);
    grid->setMultiLineCells(true);
}

QString in_parentheses(const QString& text, const QString& inner)
{
    return text + " (" + inner + ")";
}

}  // namespace

// The utilized grids take two fixed rows and their width from their column sets. The 2D parts and
// stock grids use the data page's parts and stock sets, and the 1D grids use their own sets.
void setup_statistics_grid_columns(const t_statistics_controls& c, const t_columns_settings& columns)
{
    // The 2D utilized grids are laid out like the data page's grids.
    shape_grid(c.pgUtilizedParts2D, placed_column_count(columns.parts), 2, 3);
    shape_grid(c.pgUtilizedParts1D, placed_column_count(columns.utilized_parts_1d), 2, 3);
    shape_grid(c.pgUtilizedStock2D, placed_column_count(columns.stock), 2, 3);
    shape_grid(c.pgUtilizedStock1D, placed_column_count(columns.utilized_stock_1d), 2, 3);
    // Each fixed column count is the number of headings apply_statistics_texts writes, plus the
    // "#" column; the 10 headings of the 2D material grid give 11 columns.
    shape_grid(c.pgMaterialStatistics2D, 11, 1, 2);
    shape_grid(c.pgMaterialStatistics1D, 10, 1, 2);
    shape_grid(c.pgReusedWaste2D, 5, 1, 2);
    shape_grid(c.pgGarbageWaste2D, 5, 1, 2);
    shape_grid(c.pgReusedWaste1D, 4, 1, 2);
    shape_grid(c.pgGarbageWaste1D, 4, 1, 2);
    shape_grid(c.g_cuts_2d, 7, 1, 2);
    shape_grid(c.pg_summary_2d, 8, 1, 2);
    shape_grid(c.pg_extra_components, 5, 1, 2);
    shape_grid(c.pg_edge_bands, 4, 1, 2);
    // The parameter and price grids get one row per name apply_statistics_texts writes, plus the
    // header: twelve 2D parameters give 13 rows, ten 1D ones give 11, and five price lines give 6.
    shape_grid(c.pgMiscel2D, 2, 1, 13);
    shape_grid(c.pgMiscel1D, 2, 1, 11);
    shape_grid(c.pg_price, 2, 1, 6);
}

// Every caption and heading is fetched through ui_text from ui_texts, so calling this again
// rewrites them all in place.
void apply_statistics_texts(const t_statistics_controls& c, const t_columns_settings& columns)
{
    const t_ui_texts& t = ui_texts;
    set_caption(c.tsResults, ui_text(t.results) + " + " + ui_text(t.statistics));
    set_caption(c.tsUtilizedParts2D, ui_text(t.utilized_parts));
    set_caption(c.tsUtilizedParts1D, ui_text(t.utilized_parts));
    set_caption(c.tsUtilizedStock2D, ui_text(t.utilized_sheets));
    set_caption(c.tsUtilizedStock1D, ui_text(t.utilized_bars));
    set_caption(c.tsTaieturi2D, ui_text(t.cuts));
    set_caption(c.tsReusedWaste2D, ui_text(t.reused_waste));
    set_caption(c.tsReusedWaste1D, ui_text(t.reused_waste));
    set_caption(c.tsGarbageWaste2D, ui_text(t.disposed_waste));
    set_caption(c.tsGarbageWaste1D, ui_text(t.disposed_waste));
    set_caption(c.tsMaterialStatistics2D, ui_text(t.materials));
    set_caption(c.tsMaterialStatistics1D, ui_text(t.materials));
    set_caption(c.ts_summary, ui_text(t.summary));
    set_caption(c.tsMiscel2D, ui_text(t.other_statistics));
    set_caption(c.tsMiscel1D, ui_text(t.other_statistics));
    set_caption(c.ts_extra_components, ui_text(t.extra_components));
    set_caption(c.ts_edge_bands, ui_text(t.edge_bands));
    set_caption(c.ts_price, ui_text(t.price));

    // Texts shared by several grids are fetched once. in_parentheses turns text A and inner text B
    // into "A (B)".
    const QString material = ui_text(t.material);
    const QString length = ui_text(t.length);
    const QString width = ui_text(t.width);
    const QString quantity = ui_text(t.quantity);
    const QString label = ui_text(t.label);
    const QString price = ui_text(t.price);
    const QString reused = ui_text(t.reused_waste);
    const QString disposed = ui_text(t.disposed_waste);
    const QString price_pieces = in_parentheses(price, ui_text(t.pieces_upper));
    const QString price_stock = in_parentheses(price, ui_text(t.stock));
    // Each "%" heading repeats the total's text with " %" appended, so the two columns differ only
    // by the sign.
    write_header_row(c.pgMaterialStatistics2D,
                     {material, ui_text(t.total_used_area), ui_text(t.total_used_area) + " %", reused, disposed,
                      ui_text(t.area_of_utilized_sheets), ui_text(t.length_of_cuts), price_pieces, price_stock,
                      ui_text(t.number_of_utilized_parts)});
    write_header_row(c.pgMaterialStatistics1D,
                     {material, ui_text(t.total_used_length), ui_text(t.total_used_length) + " %", reused, disposed,
                      ui_text(t.size_of_used_bars), price_pieces, price_stock, ui_text(t.number_of_utilized_parts)});
    // The reused and disposed waste grids of one page share the same headings; the 2D pair has a
    // width column and the 1D pair does not.
    for (TProfGrid* grid : {c.pgReusedWaste2D, c.pgGarbageWaste2D})
        write_header_row(grid, {length, width, material, quantity});
    for (TProfGrid* grid : {c.pgReusedWaste1D, c.pgGarbageWaste1D})
        write_header_row(grid, {length, material, quantity});
    write_header_row(c.g_cuts_2d, {length, width, material, quantity, label, ui_text(t.cuts)});
    write_header_row(c.pg_summary_2d,
                     {length, width, quantity, material, label, ui_text(t.pieces_upper), ui_text(t.waste)});
    write_header_row(c.pg_extra_components, {ui_text(t.name), ui_text(t.measurement_unit), quantity, price});
    write_header_row(c.pg_edge_bands, {material, length, price});

    // The parameter grids have no row-number heading: row 0 reads the parameter heading in column
    // 0 and the value heading in column 1.
    for (TProfGrid* grid : {c.pgMiscel2D, c.pgMiscel1D}) {
        if (grid) {
            grid->set_text(0, 0, ui_text(t.parameter));
            grid->set_text(1, 0, ui_text(t.value));
        }
    }
    write_row_names(c.pgMiscel2D,
                    {ui_text(t.total_used_area), ui_text(t.total_used_area) + " %", ui_text(t.number_of_utilized_parts),
                     ui_text(t.area_of_utilized_sheets), ui_text(t.all_reused_waste),
                     ui_text(t.all_reused_waste) + " %", ui_text(t.all_discarded_scrap),
                     ui_text(t.all_discarded_scrap) + " %", price, in_parentheses(price, ui_text(t.sheet)),
                     ui_text(t.length_of_cuts), ui_text(t.running_time) + " (s)"});
    write_row_names(c.pgMiscel1D,
                    {ui_text(t.total_used_length), ui_text(t.number_of_pieces), ui_text(t.size_of_used_bars), reused,
                     reused + " %", disposed, disposed + " %", in_parentheses(ui_text(t.utilized_parts), price),
                     in_parentheses(ui_text(t.bars), price), ui_text(t.running_time)});
    // The price grid keeps "#" above its row names and has a single price column.
    if (c.pg_price) {
        c.pg_price->set_text(0, 0, "#");
        c.pg_price->set_text(1, 0, price);
    }
    write_row_names(c.pg_price, {ui_text(t.rectangular) + " (2D)", ui_text(t.linear) + " (1D)",
                                 ui_text(t.edge_bands), ui_text(t.extra_components), ui_text(t.total)});

    // The utilized grids take their headers from the same column sets that set their column counts
    // in setup_statistics_grid_columns.
    if (c.pgUtilizedParts2D)
        set_utilized_parts_grid_headers(*c.pgUtilizedParts2D, columns.parts, true);
    if (c.pgUtilizedParts1D)
        set_utilized_parts_grid_headers(*c.pgUtilizedParts1D, columns.utilized_parts_1d, false);
    if (c.pgUtilizedStock2D)
        set_stock_grid_headers(*c.pgUtilizedStock2D, columns.stock);
    if (c.pgUtilizedStock1D)
        set_stock_grid_headers(*c.pgUtilizedStock1D, columns.utilized_stock_1d);
}
