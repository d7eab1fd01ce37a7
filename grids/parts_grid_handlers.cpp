/*
 * Binds the parts grid's events to the parts list. Each handler reads the column layout from the
 * list context and writes the grid with its change handlers off. When a change is accepted, it
 * runs the change steps or the same updates to parts_modified, the toolbar and the results.
 * Edge-band and grinding cells can open side dialogs, whose values go through the same checks and
 * choosers as a typed cell. Key handling only reports commands, which the window runs. A paste is
 * tracked by a row range that starts inverted and widens with each written cell.
 */
#include "grids/parts_grid_handlers.h"

#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "grids/parts_neighbour_windows.h"
#include "grids/catalogue_combos.h"
#include "ui/application.h"
#include "storage/number_texts.h"

namespace {

void change_steps(t_parts_handler_context& h)
{
    // Results are cleared first. parts_modified is set before update_toolbar so that the toolbar
    // reads the new state. The results-toolbar hook is optional and is skipped when unbound.
    h.list.clear_all_results();
    if (h.update_results_toolbar)
        h.update_results_toolbar();
    h.list.parts_modified = true;
    h.list.update_toolbar();
}

bool in_group(int col, const column_entry& first, const column_entry& last)
{
    // A negative first position marks an absent group, which then holds no column. A present group
    // is taken as the contiguous span from its first to its last column.
    return first.position >= 0 && col >= first.position && col <= last.position;
}

bool is_edge_band_column(const t_parts_columns& c, int col)
{
    return in_group(col, c.edge_band_top, c.edge_band_right);
}

bool is_grinding_column(const t_parts_columns& c, int col)
{
    return in_group(col, c.grinding_top, c.grinding_right);
}

void add_name_to_combo(TComboBox& combo, const QString& name)
{
    // Empty names and names already listed are not added, so the chooser keeps one entry per name.
    if (!name.isEmpty() && combo.index_of(name) < 0)
        combo.add_item(name);
}

void write_four(TProfGrid& grid, int row, const column_entry& top, const column_entry& left,
                const column_entry& bottom, const column_entry& right, const t_four_sides& sides)
{
    grid.set_text(top.position, row, sides.top);
    grid.set_text(left.position, row, sides.left);
    grid.set_text(bottom.position, row, sides.bottom);
    grid.set_text(right.position, row, sides.right);
}

t_four_sides read_four(const TProfGrid& grid, int row, const column_entry& top, const column_entry& left,
                       const column_entry& bottom, const column_entry& right)
{
    return {cell_text(grid, top.position, row), cell_text(grid, left.position, row),
            cell_text(grid, bottom.position, row), cell_text(grid, right.position, row)};
}

t_four_sides all_four(const QString& text)
{
    return {text, text, text, text};
}

int first_editable_column(const TProfGrid& grid)
{
    // Returns the first visible column after the fixed ones. When none is visible, it falls back
    // to the first non-fixed column.
    for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
        if (grid.column_visible(col))
            return col;
    return grid.FixedCols();
}

int last_shown_column(const TProfGrid& grid)
{
    // Unlike the first-column search, this scan includes the fixed columns. With nothing visible,
    // it returns the last column.
    for (int col = grid.ColCount() - 1; col >= 0; --col)
        if (grid.column_visible(col))
            return col;
    return grid.ColCount() - 1;
}

void select_cell(TProfGrid& grid, int col, int row)
{
    grid.set_current_cell(col, row);
}

int compare_as_numbers(const TProfGrid& grid, int col, int row1, int row2)
{
    const QString a = grid.text(col, row1);
    const QString b = grid.text(col, row2);
    // Both cell texts go as UTF-16 to the shared number-text comparison. The sign of its result is
    // the order of the two rows.
    return compare_number_texts(reinterpret_cast<const char16_t*>(a.utf16()),
                                reinterpret_cast<const char16_t*>(b.utf16()));
}

void edge_band_dialog(t_parts_handler_context& h, int row)
{
    t_parts_list_context& c = h.list;
    const t_parts_columns& p = c.columns;
    {
        // Under a busy cursor, the engine's band list is brought up to the chooser's names before
        // the dialog opens.
        t_busy_cursor busy;
        add_edge_bands_from_combo(c.engine.edge_bands, c.edge_bands_combo);
    }
    t_sides_dialog_values values;
    values.length = cell_text(c.grid, p.length.position, row);
    values.width = cell_text(c.grid, p.width.position, row);
    values.sides = read_four(c.grid, row, p.edge_band_top, p.edge_band_left, p.edge_band_bottom, p.edge_band_right);
    values.same_for_all = h.ui_settings.same_edge_bands_for_all_edges != 0;
    // A cancelled dialog returns before anything is written. The row, the chooser and the
    // same-for-all setting stay as they were.
    if (!parts_neighbour_windows().edit_edge_bands(values))
        return;
    t_four_sides& s = values.sides;
    for (QString* name : {&s.top, &s.left, &s.bottom, &s.right})
        *name = trim_blanks(*name);
    {
        t_busy_cursor busy;
        // Trimmed names join the chooser before the row is written; an empty side adds nothing.
        for (const QString* name : {&s.top, &s.left, &s.bottom, &s.right})
            add_name_to_combo(c.edge_bands_combo, *name);
    }
    t_grid_change_handlers_off quiet(c.grid);
    write_four(c.grid, row, p.edge_band_top, p.edge_band_left, p.edge_band_bottom, p.edge_band_right, s);
    // The same-for-all choice is remembered only when the dialog was accepted.
    h.ui_settings.same_edge_bands_for_all_edges = values.same_for_all ? 1 : 0;
    change_steps(h);
}

void grinding_dialog(t_parts_handler_context& h, int row)
{
    t_parts_list_context& c = h.list;
    const t_parts_columns& p = c.columns;
    t_sides_dialog_values values;
    values.length = cell_text(c.grid, p.length.position, row);
    values.width = cell_text(c.grid, p.width.position, row);
    values.sides = read_four(c.grid, row, p.grinding_top, p.grinding_left, p.grinding_bottom, p.grinding_right);
    values.same_for_all = h.ui_settings.same_grinding_for_all_edges != 0;
    if (!parts_neighbour_windows().edit_grinding(values))
        return;
    t_four_sides& s = values.sides;
    const std::pair<QString*, const column_entry*> sides[] = {
        {&s.top, &p.grinding_top}, {&s.left, &p.grinding_left}, {&s.bottom, &p.grinding_bottom},
        {&s.right, &p.grinding_right}};
    // A grinding typed in the dialog obeys the rule of a typed cell, so that
    // no unreadable or negative value reaches a parts file.
    for (const auto& [text, entry] : sides) {
        *text = trim_blanks(*text);
        // The first refused side stops the loop before any write. None of the four sides change,
        // even those that passed, and the same-for-all choice is not stored.
        if (!check_parts_cell_value(*text, entry->position, p))
            return;
    }
    t_grid_change_handlers_off quiet(c.grid);
    write_four(c.grid, row, p.grinding_top, p.grinding_left, p.grinding_bottom, p.grinding_right, s);
    h.ui_settings.same_grinding_for_all_edges = values.same_for_all ? 1 : 0;
    change_steps(h);
}

}  // namespace

bool sgPartsCellChanged(t_parts_handler_context& h, int col, int row, const QString& old_text, QString& new_text)
{
    // Trimming comes first, so an edit that only adds blanks counts as unchanged. It then returns
    // true without running the change steps.
    new_text = trim_blanks(new_text);
    if (new_text == old_text)
        return true;
    t_parts_list_context& c = h.list;
    const t_parts_columns& p = c.columns;
    // A refused text returns false before any write; the check has already shown its message.
    if (!check_parts_cell_value(new_text, col, p))
        return false;
    // The grid stores the text only once the handler returns; the toolbar
    // refreshed by the change steps must already see it.
    {
        t_grid_change_handlers_off quiet(c.grid);
        c.grid.set_text(col, row, new_text);
    }
    change_steps(h);
    // Names join their chooser after the change steps. The same-for-all copy writes the edited
    // text to all four sides, the edited one included. For example, a band typed on the left also
    // fills top, bottom and right.
    if (col == p.material.position) {
        add_name_to_combo(c.materials_combo, new_text);
    } else if (is_edge_band_column(p, col)) {
        add_name_to_combo(c.edge_bands_combo, new_text);
        if (h.ui_settings.same_edge_bands_for_all_edges) {
            t_grid_change_handlers_off quiet(c.grid);
            write_four(c.grid, row, p.edge_band_top, p.edge_band_left, p.edge_band_bottom, p.edge_band_right,
                       all_four(new_text));
        }
    } else if (is_grinding_column(p, col) && h.ui_settings.same_grinding_for_all_edges) {
        t_grid_change_handlers_off quiet(c.grid);
        write_four(c.grid, row, p.grinding_top, p.grinding_left, p.grinding_bottom, p.grinding_right,
                   all_four(new_text));
    }
    return true;
}

void sgPartsCheckBoxChanged(t_parts_handler_context& h, int col, int row, bool checked)
{
    t_parts_list_context& c = h.list;
    const t_parts_columns& p = c.columns;
    // Only header row 1, and only when it is a fixed row, holds the column-wide boxes. Any box
    // there other than the enabled one sets the rotation column, whichever column was clicked.
    if (row == 1 && row < c.grid.FixedRows()) {
        if (col == p.use_it.position) {
            c.grid.set_column_checked(col, checked);
            // The column's header box, every data row's box and every row's enabled look follow
            // the click.
            set_all_parts_rows_enabled(c.grid, p, checked);
        } else {
            t_grid_change_handlers_off quiet(c.grid);
            c.grid.set_column_checked(p.allow_rotation.position, checked);
        }
    } else if (col == p.use_it.position) {
        // A data row's enabled box changes only that row's look.
        set_grid_row_enabled_look(c.grid, row, checked);
    }
    // A box clicked on an empty data row leaves the list unmarked and the results kept. Header
    // clicks always mark the list.
    if (c.grid.is_data_row(row) && parts_grid_row_is_empty(c.grid, row, p))
        return;
    c.parts_modified = true;
    c.update_toolbar();
    c.clear_all_results();
}

t_parts_editor sgPartsGetEditControl(const t_parts_columns& columns, int col)
{
    if (col == columns.material.position)
        return t_parts_editor::materials;
    if (col == columns.grain.position)
        return t_parts_editor::grain;
    if (is_edge_band_column(columns, col))
        return t_parts_editor::edge_bands;
    return t_parts_editor::text;
}

void sgPartsGetEditControlResult(t_parts_handler_context& h, int col, int row, int grain_index)
{
    t_parts_list_context& c = h.list;
    // Only a grain chooser result on a data row is taken; other columns and header rows are
    // ignored.
    if (col != c.columns.grain.position || !c.grid.is_data_row(row))
        return;
    const t_grain_pictures pictures;
    {
        t_grid_change_handlers_off quiet(c.grid);
        // The text is cleared so only the picture shows. The chosen index is kept as the cell's
        // custom data beside it.
        c.grid.set_text(col, row, QString());
        // The chooser's own item shows, "no direction" included.
        c.grid.set_picture(col, row, pictures.picture(grain_index));
        c.grid.set_picture_alignment(col, row, taCenter);
        c.grid.set_custom_data(col, row, grain_index);
    }
    c.clear_all_results();
    c.parts_modified = true;
    c.update_toolbar();
}

t_parts_key_result sgPartsKeyDown(TProfGrid& grid, const t_parts_columns& columns, TKey key, TShiftState shift,
                                  bool editor_open)
{
    const QRect sel = grid.Selection();
    const int last_row = grid.RowCount() - 1;
    const int last_col = last_shown_column(grid);
    const int first_col = first_editable_column(grid);
    t_parts_key_result result;
    // Tab or Right on the last shown column is consumed. It moves to the next row's first editable
    // column or, on the last row, asks for a new row. On any other column the key is left
    // unconsumed.
    if (key == VK_TAB || key == VK_RIGHT) {
        if (sel.left() == last_col) {
            result.consumed = true;
            if (sel.top() != last_row)
                select_cell(grid, first_col, sel.top() + 1);
            else
                result.command = t_parts_key_command::append_row;
        }
    } else if (key == VK_LEFT) {
        // Left wraps to the previous row's last shown column only when all three hold: no editor
        // is open, the selection is below the first data row, and it is on the first editable
        // column.
        if (!editor_open && sel.top() > grid.FixedRows() && sel.left() == first_col) {
            select_cell(grid, last_col, sel.top() - 1);
            result.consumed = true;
        }
    } else if (key == VK_DOWN) {
        // Down on the last row asks for a new row instead of moving.
        if (sel.top() == last_row) {
            result.command = t_parts_key_command::append_row;
            result.consumed = true;
        }
    } else if (key == VK_INSERT || key == VK_ADD) {
        // Insert and the keypad plus ask for a new row but leave consumed false.
        result.command = t_parts_key_command::append_row;
    } else if (key == VK_F9) {
        result.command = t_parts_key_command::start_run;
    }
    // With Ctrl held, a listed letter or Delete replaces any command set above, so Ctrl+Delete
    // deletes rows. An unlisted Ctrl key keeps the earlier command, so Ctrl+Insert still appends.
    if (shift.ctrl) {
        switch (key) {
        case VK_DELETE: result.command = t_parts_key_command::delete_rows; break;
        case 'C': result.command = t_parts_key_command::copy; break;
        case 'N': result.command = t_parts_key_command::new_list; break;
        case 'O': result.command = t_parts_key_command::open; break;
        case 'P': result.command = t_parts_key_command::print; break;
        case 'S': result.command = t_parts_key_command::save; break;
        case 'V': result.command = t_parts_key_command::paste; break;
        default: break;
        }
    } else if (key == VK_DELETE) {
        // Plain Delete clears the grain only when the selection covers the texture column. It sets
        // grain 0 on each selected data row and does not mark the key consumed.
        const int grain = columns.grain.position;
        if (grain >= 0 && sel.left() <= grain && sel.right() >= grain) {
            const t_grain_pictures pictures;
            t_grid_change_handlers_off quiet(grid);
            for (int row = std::max(sel.top(), grid.FixedRows()); row <= sel.bottom() && row <= last_row; ++row)
                set_grain_cell(grid, grain, row, 0, pictures);
        }
    }
    return result;
}

void sgPartsSelectCell(t_parts_handler_context& h, int col, int row)
{
    const t_parts_columns& p = h.list.columns;
    // Header rows never open a dialog. A data cell opens its dialog only when its group's
    // show-in-new-window setting is on.
    if (!h.list.grid.is_data_row(row))
        return;
    if (is_edge_band_column(p, col) && h.ui_settings.show_edge_band_setting_in_new_window)
        edge_band_dialog(h, row);
    else if (is_grinding_column(p, col) && h.ui_settings.show_grinding_setting_in_new_window)
        grinding_dialog(h, row);
}

int sgPartsCompareCells(const TProfGrid& grid, const t_parts_columns& p, int col, int row1, int row2,
                        const t_default_compare& default_compare)
{
    // The first column decides, and the second breaks a tie unless it is absent (negative). For
    // example, two rows of length 600 with widths 400 and 300 are ordered by their widths.
    const auto numbers_then = [&](int first, int second) {
        const int result = compare_as_numbers(grid, first, row1, row2);
        return result != 0 || second < 0 ? result : compare_as_numbers(grid, second, row1, row2);
    };
    if (col == p.length.position)
        return numbers_then(p.length.position, p.width.position);
    if (col == p.width.position)
        return numbers_then(p.width.position, p.length.position);
    if (is_grinding_column(p, col))
        return compare_as_numbers(grid, col, row1, row2);
    // Material uses the default order. Equal names fall back to the length when the length column
    // exists.
    const int result = default_compare(col, row1, row2);
    if (col == p.material.position && result == 0 && p.length.position >= 0)
        return compare_as_numbers(grid, p.length.position, row1, row2);
    return result;
}

void sgPartsEndSort(t_parts_handler_context& h)
{
    t_parts_list_context& c = h.list;
    c.parts_modified = true;
    // Sorting moves rows, so the index column is renumbered from the first data row.
    renumber_grid_index_column(c.grid, c.grid.FixedRows());
    c.update_toolbar();
    c.clear_all_results();
}

void sgPartsCellCleared(t_parts_handler_context& h)
{
    // Unlike the change steps, this does not refresh the results toolbar.
    h.list.parts_modified = true;
    h.list.update_toolbar();
    h.list.clear_all_results();
}

t_paste_range begin_parts_paste(TProfGrid& grid)
{
    // A grid with no data row gets one, so the paste has a row to write into.
    if (grid.RowCount() <= grid.FixedRows())
        grid.append_row();
    // The range starts inverted. With 1 fixed row and 5 rows it is {4, 1}; a paste writing rows 2
    // and 3 leaves {2, 3}. A paste that writes nothing stays inverted, which the row cleaning
    // treats as an empty range.
    return {grid.RowCount() - 1, grid.FixedRows()};
}

void sgPartsPastePlainText(t_paste_range& range, int row)
{
    // Each written row widens the range to include itself.
    range.first_row = std::min(range.first_row, row);
    range.last_row = std::max(range.last_row, row);
}
