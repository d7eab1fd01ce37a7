/*
 * Writes the header captions and hints of the parts and stock grids into the header cells of their
 * entries' columns. Single-column captions go in row 0, which the header setup merges down both
 * rows. Each side group gets its group caption in row 0 of its top entry, which is merged across
 * the group, and its four side captions in row 1. Entries placed at -1 get nothing.
 */
#include "grids/grid_headers.h"

#include <string>

#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

namespace {

// The texts are UTF-8; a null hint leaves the cell's existing hint as it is.
void caption(TProfGrid& grid, const column_entry& entry, int row, const std::string& text, const char* hint = nullptr)
{
    if (entry.position < 0)
        return;
    grid.set_text(entry.position, row, qstring_from_utf8(text.c_str()));
    if (hint)
        grid.set_hint(entry.position, row, qstring_from_utf8(hint));
}

// Always row 1, under the group caption merged across row 0.
void side_captions(TProfGrid& grid, const column_entry& top, const column_entry& left, const column_entry& bottom,
                   const column_entry& right)
{
    const t_ui_texts& t = ui_texts;
    caption(grid, top, 1, t.top);
    caption(grid, left, 1, t.left);
    caption(grid, bottom, 1, t.bottom);
    caption(grid, right, 1, t.right);
}

// The captions both kinds of parts grid share; the edge-band group caption
// and the texture hint are the callers'.
void common_parts_headers(TProfGrid& grid, const t_parts_columns& c)
{
    const t_ui_texts& t = ui_texts;
    caption(grid, c.index, 0, "#");
    caption(grid, c.label, 0, t.label);
    caption(grid, c.length, 0, t.length);
    caption(grid, c.width, 0, t.width);
    caption(grid, c.material, 0, t.material);
    caption(grid, c.quantity, 0, t.quantity);
    caption(grid, c.allow_rotation, 0, t.rotation, t.allow_rotation_hint);
    side_captions(grid, c.edge_band_top, c.edge_band_left, c.edge_band_bottom, c.edge_band_right);
    caption(grid, c.customer, 0, t.customer_name, t.customer_name_hint);
    // The grinding text is both the caption and the hint.
    caption(grid, c.grinding_top, 0, t.grinding, t.grinding);
    side_captions(grid, c.grinding_top, c.grinding_left, c.grinding_bottom, c.grinding_right);
}

}  // namespace

void set_parts_grid_headers(TProfGrid& grid, const t_parts_columns& c)
{
    const t_ui_texts& t = ui_texts;
    t_grid_update update(grid);
    common_parts_headers(grid, c);
    // The group caption is the edge-band text followed by the name text in parentheses.
    caption(grid, c.edge_band_top, 0, std::string(t.edge_bands) + " (" + t.name + ")");
    caption(grid, c.grain, 0, t.texture, t.texture_direction);
}

void set_utilized_parts_grid_headers(TProfGrid& grid, const t_parts_columns& c, bool with_edge_band_hint)
{
    const t_ui_texts& t = ui_texts;
    t_grid_update update(grid);
    common_parts_headers(grid, c);
    // Without the hint flag no hint is written, so the cell keeps any hint it already had.
    caption(grid, c.edge_band_top, 0, t.edge_bands, with_edge_band_hint ? t.edge_bands_placed_on_margins : nullptr);
    caption(grid, c.grain, 0, t.texture);
}

void set_stock_grid_headers(TProfGrid& grid, const t_stock_columns& c)
{
    const t_ui_texts& t = ui_texts;
    t_grid_update update(grid);
    caption(grid, c.index, 0, "#");
    // Length and width share one hint.
    caption(grid, c.length, 0, t.length, t.sheet_size_for_cutting);
    caption(grid, c.width, 0, t.width, t.sheet_size_for_cutting);
    caption(grid, c.material, 0, t.material, t.material_to_cut_from);
    caption(grid, c.quantity, 0, t.quantity, t.number_of_sheets_of_type);
    caption(grid, c.grain, 0, t.texture);
    caption(grid, c.label, 0, t.label, t.short_description_of_sheet);
    // The trim group caption sits in row 0 of the top trim's column, over the four side captions.
    caption(grid, c.trim_top, 0, t.trim, t.edges_cut_for_defects);
    side_captions(grid, c.trim_top, c.trim_left, c.trim_bottom, c.trim_right);
    caption(grid, c.price, 0, t.price, t.price_per_square_unit);
    caption(grid, c.priority, 0, t.priority, t.priority_hint);
}
