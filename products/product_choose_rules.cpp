/*
 * Sets up and fills the grids that both product choosers share, and decides what substitution
 * edits and navigation keys do to them. A column entry with a negative position stands for a
 * column the set does not have, and the helpers that take column entries or column lists skip such
 * columns rather than write there. Substitution names are gathered from the parts grid and shown
 * in the substitution grid; a change in its requested column then rewrites the parts grid
 * directly.
 */
#include "products/product_choose_rules.h"

#include <algorithm>

#include "grids/grid_cells.h"
#include "grids/grid_column_setup.h"
#include "ui/combo_box.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

namespace {

constexpr int first_min_width = 25;
constexpr int min_width = 70;

QString text_of(const char* utf8)
{
    return qstring_from_utf8(utf8);
}

// A caption is written only where the column exists; the default empty hint replaces any hint the
// cell held before.
void caption(TProfGrid& grid, const column_entry& entry, int row, const QString& text, const QString& hint = {})
{
    if (entry.position < 0)
        return;
    grid.set_text(entry.position, row, text);
    grid.set_hint(entry.position, row, hint);
}

// Group captions go in row 0 of the group's first column; these side names fill header row 1 under
// each of the four columns.
void side_captions(TProfGrid& grid, const column_entry& top, const column_entry& left, const column_entry& bottom,
                   const column_entry& right)
{
    const t_ui_texts& t = ui_texts;
    caption(grid, top, 1, text_of(t.top));
    caption(grid, left, 1, text_of(t.left));
    caption(grid, bottom, 1, text_of(t.bottom));
    caption(grid, right, 1, text_of(t.right));
}

void go_to(TProfGrid& grid, int col, int row)
{
    grid.set_current_cell(col, row);
    grid.scroll_into_view(col, row);
}

}  // namespace

void setup_chooser_parts_grid(TProfGrid& grid, const t_parts_columns& columns)
{
    setup_parts_grid_columns(grid, columns);
    grid.setEditable(false);
    for (int col = 0; col < grid.ColCount(); ++col)
        grid.set_column_min_width(col, col == 0 ? first_min_width : min_width);
}

void setup_substitution_grid(TProfGrid& grid)
{
    grid.setColCount(2);
    // At least one row must exist before setFixedRows(1) can make it the header; an existing
    // larger row count is kept.
    grid.setRowCount(std::max(grid.RowCount(), 1));
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setEditable(true);
    grid.set_column_read_only(substitution_current_col, true);
    for (int col = 0; col < grid.ColCount(); ++col)
        grid.set_column_min_width(col, min_width);
}

void set_chooser_parts_headers(TProfGrid& grid, const t_parts_columns& c)
{
    const t_ui_texts& t = ui_texts;
    t_grid_update update(grid);
    caption(grid, c.index, 0, QStringLiteral("#"));
    caption(grid, c.edge_band_top, 0, text_of(t.edge_bands), text_of(t.edge_bands_of_each_piece));
    caption(grid, c.length, 0, text_of(t.length));
    caption(grid, c.width, 0, text_of(t.width));
    caption(grid, c.quantity, 0, text_of(t.quantity));
    caption(grid, c.material, 0, text_of(t.material));
    caption(grid, c.allow_rotation, 0, text_of(t.allow_rotation));
    caption(grid, c.label, 0, text_of(t.label));
    caption(grid, c.customer, 0, text_of(t.customer));
    caption(grid, c.grinding_top, 0, text_of(t.grinding), text_of(t.grinding));
    caption(grid, c.grain, 0, text_of(t.texture));
    side_captions(grid, c.edge_band_top, c.edge_band_left, c.edge_band_bottom, c.edge_band_right);
    side_captions(grid, c.grinding_top, c.grinding_left, c.grinding_bottom, c.grinding_right);
}

void set_substitution_headers(TProfGrid& grid)
{
    const t_ui_texts& t = ui_texts;
    grid.set_text(substitution_current_col, 0, text_of(t.current_material));
    grid.set_text(substitution_requested_col, 0, text_of(t.requested_material));
}

std::vector<int> material_columns(const t_parts_columns& c)
{
    return {c.material.position};
}

std::vector<int> edge_band_columns(const t_parts_columns& c)
{
    return {c.edge_band_top.position, c.edge_band_left.position, c.edge_band_bottom.position,
            c.edge_band_right.position};
}

QStringList substitution_names(const TProfGrid& parts, const std::vector<int>& cols)
{
    QStringList names;
    // Rows are walked first, then the columns within a row, so the first-met spelling is the
    // row-earliest one. Example: the cells Oak, Ash, oak give the list Oak, Ash, which sorts to
    // Ash, Oak.
    for (int row = parts.FixedRows(); row < parts.RowCount(); ++row)
        for (int col : cols) {
            if (col < 0)
                continue;
            const QString name = parts.text(col, row);
            if (name.isEmpty())
                continue;
            const bool known = std::any_of(names.cbegin(), names.cend(), [&name](const QString& other) {
                return compare_item_texts(name, other) == 0;
            });
            if (!known)
                names.append(name);
        }
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return compare_item_texts(a, b) < 0; });
    return names;
}

void fill_substitution_grid(TProfGrid& grid, const QStringList& names)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // Cutting back to the header row first drops every old data row, so the regrown rows start
    // empty before the names are written.
    grid.setRowCount(grid.FixedRows());
    grid.setRowCount(grid.FixedRows() + static_cast<int>(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const int row = grid.FixedRows() + i;
        grid.set_text(substitution_current_col, row, names[i]);
        grid.set_text(substitution_requested_col, row, names[i]);
    }
}

void substitution_cell_changed(const TProfGrid& substitutions, int col, int row, QString& new_text,
                               TProfGrid& parts, const std::vector<int>& cols)
{
    // Only the requested column of a data row is handled; any other cell leaves new_text
    // untouched.
    if (col != substitution_requested_col || !substitutions.is_data_row(row))
        return;
    // The text is trimmed in place, so the text passed back to the caller and the text written
    // into the parts agree.
    new_text = trim_blanks(new_text);
    // The match is against the read-only current type with exact, case-sensitive equality: a parts
    // cell spelled "oak" is left alone when the row reads "Oak".
    const QString current = substitutions.text(substitution_current_col, row);
    t_grid_update update(parts);
    for (int parts_row = parts.FixedRows(); parts_row < parts.RowCount(); ++parts_row)
        for (int parts_col : cols)
            if (parts_col >= 0 && parts.text(parts_col, parts_row) == current)
                parts.set_text(parts_col, parts_row, new_text);
}

// consumed is only ever set to true; when the grid should handle a key itself, the caller's value
// stands.
void chooser_parts_key_down(TProfGrid& grid, TKey key, TShiftState shift, bool& consumed)
{
    if (shift.shift || shift.ctrl || shift.alt)
        return;
    const QRect selection = grid.Selection();
    // Nothing is done without a selection, or when the selection's top row is a header row.
    if (selection.isEmpty() || !grid.is_data_row(selection.top()))
        return;
    const int col = selection.left();
    const int row = selection.top();
    const int last_row = grid.RowCount() - 1;
    switch (key) {
    case VK_TAB:
    case VK_RIGHT:
        if (col != grid.last_visible_col())
            return;
        // On the last row the key is still consumed, so Tab or Right there leaves the selection
        // where it is.
        consumed = true;
        if (row < last_row)
            go_to(grid, grid.first_visible_data_col(), row + 1);
        return;
    case VK_LEFT:
        if (grid.EditorMode() || col != grid.first_visible_data_col() || row <= grid.FixedRows())
            return;
        consumed = true;
        go_to(grid, grid.last_visible_col(), row - 1);
        return;
    case VK_DOWN:
        // Consuming Down on the last row stops the grid's own handling; on any other row the grid
        // moves down as usual.
        if (row == last_row)
            consumed = true;
        return;
    default:
        return;
    }
}
