/*
 * Writes the header captions and tooltips of the parts and stock grids into their fixed rows, each
 * in the column that the column set gives for its field. Both public functions go through
 * write_header and write_hint, which skip any text whose column is below zero or at or past the
 * grid's column count. The edge-band, grinding and trim groups go through write_group, which puts
 * the group name in row 0 over the top column and the four side names in row 1. The grid's column
 * count and fixed rows must already be set, or texts are dropped.
 */
#include "reports/grid_header_texts.h"

#include "platform/ui/prof_grid.h"
#include "platform/ui/ui_text.h"
#include "storage/column_sets.h"

namespace {

void write_header(TProfGrid& grid, int col, int row, const QString& text)
{
    // The row is checked only against FixedRows, so texts land only in header rows; with a single
    // fixed row the row-1 side names of a group are dropped while the group name in row 0 is kept.
    if (col >= 0 && col < grid.ColCount() && row < grid.FixedRows())
        grid.set_text(col, row, text);
}

void write_hint(TProfGrid& grid, int col, const QString& hint)
{
    // Hints always go on row 0 of the column; a grid with no fixed rows gets none.
    if (col >= 0 && col < grid.ColCount() && grid.FixedRows() > 0)
        grid.set_hint(col, 0, hint);
}

// A group of four side columns: its name over the top column, the sides
// below.
void write_group(TProfGrid& grid, const column_entry& top, const column_entry& left, const column_entry& bottom,
                 const column_entry& right, const QString& caption)
{
    // The group name and the "top" side name share the top column in rows 0 and 1; the other three
    // sides get only row 1, so row 0 above them keeps whatever it held.
    write_header(grid, top.position, 0, caption);
    write_header(grid, top.position, 1, ui_text(ui_texts.top));
    write_header(grid, left.position, 1, ui_text(ui_texts.left));
    write_header(grid, bottom.position, 1, ui_text(ui_texts.bottom));
    write_header(grid, right.position, 1, ui_text(ui_texts.right));
}

}  // namespace

void write_parts_grid_header_texts(TProfGrid& grid, const t_parts_columns& c, bool with_edge_band_hint)
{
    // The use_it and index columns both get "#" as caption and no hint.
    write_header(grid, c.use_it.position, 0, "#");
    write_header(grid, c.index.position, 0, "#");
    write_header(grid, c.length.position, 0, ui_text(ui_texts.length));
    write_header(grid, c.width.position, 0, ui_text(ui_texts.width));
    write_header(grid, c.quantity.position, 0, ui_text(ui_texts.quantity));
    write_header(grid, c.material.position, 0, ui_text(ui_texts.material));
    write_header(grid, c.label.position, 0, ui_text(ui_texts.label));
    write_group(grid, c.edge_band_top, c.edge_band_left, c.edge_band_bottom, c.edge_band_right,
                ui_text(ui_texts.edge_bands));
    // Only the edge-band hint depends on the flag; the grinding hint below is always written.
    if (with_edge_band_hint)
        write_hint(grid, c.edge_band_top.position, ui_text(ui_texts.edge_bands_placed_on_margins));
    write_group(grid, c.grinding_top, c.grinding_left, c.grinding_bottom, c.grinding_right,
                ui_text(ui_texts.grinding));
    // The grinding hint reuses the group caption text.
    write_hint(grid, c.grinding_top.position, ui_text(ui_texts.grinding));
    write_header(grid, c.customer.position, 0, ui_text(ui_texts.customer_name));
    write_hint(grid, c.customer.position, ui_text(ui_texts.customer_name_hint));
    write_header(grid, c.grain.position, 0, ui_text(ui_texts.texture));
    write_header(grid, c.allow_rotation.position, 0, ui_text(ui_texts.rotation));
    write_hint(grid, c.allow_rotation.position, ui_text(ui_texts.allow_rotation_hint));
}

void write_stock_grid_header_texts(TProfGrid& grid, const t_stock_columns& c)
{
    // Every captioned stock column carries a hint except the two "#" columns and grain.
    write_header(grid, c.use_it.position, 0, "#");
    write_header(grid, c.index.position, 0, "#");
    write_header(grid, c.length.position, 0, ui_text(ui_texts.length));
    write_hint(grid, c.length.position, ui_text(ui_texts.sheet_size_for_cutting));
    write_header(grid, c.width.position, 0, ui_text(ui_texts.width));
    write_hint(grid, c.width.position, ui_text(ui_texts.sheet_size_for_cutting));
    write_header(grid, c.quantity.position, 0, ui_text(ui_texts.quantity));
    write_hint(grid, c.quantity.position, ui_text(ui_texts.number_of_sheets_of_type));
    write_header(grid, c.material.position, 0, ui_text(ui_texts.material));
    write_hint(grid, c.material.position, ui_text(ui_texts.material_to_cut_from));
    write_header(grid, c.label.position, 0, ui_text(ui_texts.label));
    write_hint(grid, c.label.position, ui_text(ui_texts.short_description_of_sheet));
    write_group(grid, c.trim_top, c.trim_left, c.trim_bottom, c.trim_right, ui_text(ui_texts.trim));
    write_hint(grid, c.trim_top.position, ui_text(ui_texts.edges_cut_for_defects));
    write_header(grid, c.priority.position, 0, ui_text(ui_texts.priority));
    write_hint(grid, c.priority.position, ui_text(ui_texts.priority_hint));
    write_header(grid, c.price.position, 0, ui_text(ui_texts.price));
    write_hint(grid, c.price.position, ui_text(ui_texts.price_per_square_unit));
    write_header(grid, c.grain.position, 0, ui_text(ui_texts.texture));
}
