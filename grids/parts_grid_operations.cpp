/*
 * Moves parts between the parts grid and the engine's part arrays, and answers grid questions that
 * the commands and handlers share. Reading walks the data rows, skips rows without a length, and
 * fills each part from its cells, using defaults for blank or unreadable numbers. Writing empties
 * the grid to its fixed rows, then writes one row per part, or one blank row when there are none.
 * Plain and formula parts share the field reading and writing and differ only in how their sizes
 * are held. Each grid-changing function works with the change handlers off and its updates
 * batched, and renumbers the index column after rows move.
 */
#include "grids/parts_grid_operations.h"

#include <algorithm>
#include <cstdint>

#include "core/base/text_to_fractional.h"
#include "core/job/edge_bands_fractional_array.h"
#include "engine/cutting_engine.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "ui/text_conversion.h"

namespace {

using P = t_parts_columns;

fractional_double fraction_of(const TProfGrid& grid, int col, int row)
{
    return text_to_fractional(cell_w_text(grid, col, row).c_str());
}

// The grain of a row in grain mode: the cell's custom data, else 0 for an
// empty value, else the value read as a whole number (0 when it does not
// read).
int8_t read_grain(const TProfGrid& grid, int col, int row)
{
    // Custom data, as set by the grain chooser, wins over any text; a negative value means the
    // cell has none.
    const int from_picture = grain_of_custom_data(grid, col, row);
    if (from_picture >= 0)
        return static_cast<int8_t>(from_picture);
    if (cell_is_blank(grid, col, row))
        return 0;
    std::int32_t n = 0;
    return cell_whole_number(grid, col, row, n) ? static_cast<int8_t>(n) : 0;
}

// The rotation outside grain mode: the cell's check box, else 1 for an empty
// value, else the value read as a whole number (low byte kept; 1 when it
// does not read).
int8_t read_rotation(const TProfGrid& grid, int col, int row)
{
    // A check box wins over any text. Without one, the text "257" reads as 1 after keeping the low
    // byte, and "0" reads as 0.
    if (grid.has_check_box(col, row))
        return grid.checked(col, row) ? 1 : 0;
    if (cell_is_blank(grid, col, row))
        return 1;
    std::int32_t n = 0;
    return cell_whole_number(grid, col, row, n) ? static_cast<int8_t>(n & 0xFF) : 1;
}

// Everything of a row but the sizes, the id and the formulas.
void read_part_fields(t_part_fractional_or_true_shape& part, const TProfGrid& grid, int row, const P& c,
                      bool use_grain_column, const t_edge_bands_fractional_array* catalogue)
{
    std::int32_t quantity = 1;
    // A blank or unreadable quantity becomes 1. A readable one is kept as read, zero or negative
    // included.
    if (!cell_is_blank(grid, c.quantity.position, row) && !cell_whole_number(grid, c.quantity.position, row, quantity))
        quantity = 1;
    part.quantity = quantity;
    part.material = cell_w_text(grid, c.material.position, row);
    part.label = cell_w_text(grid, c.label.position, row);
    part.edge_band.top_name = cell_w_text(grid, c.edge_band_top.position, row);
    part.edge_band.left_name = cell_w_text(grid, c.edge_band_left.position, row);
    part.edge_band.bottom_name = cell_w_text(grid, c.edge_band_bottom.position, row);
    part.edge_band.right_name = cell_w_text(grid, c.edge_band_right.position, row);
    if (catalogue)
        part.edge_band.set_thicknesses_from_catalogue(*catalogue);
    part.grinding.top_thick = fraction_of(grid, c.grinding_top.position, row);
    part.grinding.left_thick = fraction_of(grid, c.grinding_left.position, row);
    part.grinding.bottom_thick = fraction_of(grid, c.grinding_bottom.position, row);
    part.grinding.right_thick = fraction_of(grid, c.grinding_right.position, row);
    part.customer = cell_w_text(grid, c.customer.position, row);
    // The two modes exclude each other, and the unused field gets -1. A grain-mode part has
    // allow_rotation -1; a rotation-mode part has grain -1.
    if (use_grain_column) {
        part.allow_rotation = -1;
        part.grain = read_grain(grid, c.grain.position, row);
    } else {
        part.grain = -1;
        part.allow_rotation = read_rotation(grid, c.allow_rotation.position, row);
    }
    // The enabled flag comes from the index column's check box.
    part.use_it = grid.checked(c.index.position, row) ? 1 : 0;
}

const t_edge_bands_fractional_array* band_catalogue(bool fill_band_thicknesses,
                                                    const t_edge_bands_fractional_array* catalogue)
{
    // Thicknesses are looked up only when asked for. A passed catalogue wins over the engine's
    // band list, and with neither, nothing is filled.
    if (!fill_band_thicknesses)
        return nullptr;
    if (catalogue)
        return catalogue;
    return cutting_engine ? &cutting_engine->edge_bands : nullptr;
}

// Everything of a part but its sizes into the row.
void write_part_fields(TProfGrid& grid, int row, const t_part_fractional_or_true_shape& part, const P& c,
                       const t_grain_pictures& pictures)
{
    set_cell_int(grid, c.quantity.position, row, part.quantity);
    set_cell_w_text(grid, c.material.position, row, part.material);
    // Any non-zero allow_rotation checks the box, so a grain-mode part (-1) shows as rotatable.
    grid.set_checked(c.allow_rotation.position, row, part.allow_rotation != 0);
    set_cell_w_text(grid, c.label.position, row, part.label);
    set_cell_w_text(grid, c.edge_band_top.position, row, part.edge_band.top_name);
    set_cell_w_text(grid, c.edge_band_left.position, row, part.edge_band.left_name);
    set_cell_w_text(grid, c.edge_band_bottom.position, row, part.edge_band.bottom_name);
    set_cell_w_text(grid, c.edge_band_right.position, row, part.edge_band.right_name);
    set_fraction_cell(grid, c.grinding_top.position, row, part.grinding.top_thick);
    set_fraction_cell(grid, c.grinding_left.position, row, part.grinding.left_thick);
    set_fraction_cell(grid, c.grinding_bottom.position, row, part.grinding.bottom_thick);
    set_fraction_cell(grid, c.grinding_right.position, row, part.grinding.right_thick);
    set_cell_w_text(grid, c.customer.position, row, part.customer);
    set_grain_cell(grid, c.grain.position, row, static_cast<uint8_t>(part.grain), pictures);
    grid.set_checked(c.index.position, row, part.use_it != 0);
    // The row's look follows the enabled flag written into the index column.
    set_grid_row_enabled_look(grid, row, part.use_it != 0);
}

void write_part_row(TProfGrid& grid, int row, const t_part_fractional_or_true_shape& part, const P& c,
                    const t_grain_pictures& pictures)
{
    set_fraction_cell(grid, c.length.position, row, part.length);
    set_fraction_cell(grid, c.width.position, row, part.width);
    write_part_fields(grid, row, part, c, pictures);
}

void write_formula_text(TProfGrid& grid, int col, int row, const my_w_string& formula)
{
    // An empty formula clears the cell's value instead of writing an empty text.
    if (formula.is_empty())
        grid.set_value(col, row, QVariant());
    else
        set_cell_w_text(grid, col, row, formula);
}

void write_formula_part_row(TProfGrid& grid, int row, const t_part_as_string& part, const P& c,
                            const t_grain_pictures& pictures)
{
    write_formula_text(grid, c.length.position, row, part.length_as_string);
    write_formula_text(grid, c.width.position, row, part.width_as_string);
    write_part_fields(grid, row, part, c, pictures);
}

// One blank data row, checked and numbered 1.
void leave_one_blank_row(TProfGrid& grid, const P& c)
{
    // Any rows past the first data row go; the remaining row is enabled and numbered 1.
    grid.setRowCount(grid.FixedRows() + 1);
    grid.set_checked(c.index.position, grid.FixedRows(), true);
    renumber_grid_index_column(grid, grid.FixedRows());
}

template <typename Parts, typename WriteRow>
void fill_grid(TProfGrid& grid, const Parts& parts, const P& c, WriteRow write_row)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // The grid is emptied to its fixed rows first, so no row of the previous list survives. It is
    // then sized to the part count in one step.
    grid.setRowCount(grid.FixedRows());
    // Copies of the grid made for printing draw this column's pictures.
    grid.set_column_custom_data(c.grain.position, QVariant(1));
    // An empty array still leaves one blank data row to type into.
    if (parts.count() == 0) {
        leave_one_blank_row(grid, c);
        return;
    }
    const t_grain_pictures pictures;
    grid.setRowCount(grid.FixedRows() + parts.count());
    for (int i = 0; i < parts.count(); ++i)
        write_row(grid, grid.FixedRows() + i, parts[i], c, pictures);
    renumber_grid_index_column(grid, grid.FixedRows());
}

bool is_zero_text(const QString& text)
{
    // Only an empty text or exactly "0" counts as zero, so "0.0" makes a row not empty.
    return text.isEmpty() || text == QStringLiteral("0");
}

}  // namespace

void parts_grid_to_array(t_parts_fractional_or_true_shape_array& parts, const TProfGrid& grid, const P& c,
                         bool use_grain_column, bool fill_band_thicknesses,
                         const t_edge_bands_fractional_array* catalogue)
{
    parts.clear();
    const int data_rows = grid.RowCount() - grid.FixedRows();
    // With no data rows, the array is left cleared.
    if (data_rows <= 0)
        return;
    const t_edge_bands_fractional_array* bands = band_catalogue(fill_band_thicknesses, catalogue);
    parts.items.reserve(static_cast<std::size_t>(data_rows));
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const my_w_string length = cell_w_text(grid, c.length.position, row);
        // A row with no length text, or a length that reads as zero, is skipped. Ids are positions
        // in the array, so grid rows of lengths 600, blank, 0 and 400 give two parts, with ids 0
        // and 1.
        if (length.is_empty())
            continue;
        t_part_fractional_or_true_shape part;
        part.length = text_to_fractional(length.c_str());
        if (part.length.is_zero())
            continue;
        part.width = fraction_of(grid, c.width.position, row);
        read_part_fields(part, grid, row, c, use_grain_column, bands);
        part.id = parts.count();
        parts.items.push_back(std::move(part));
    }
}

void formula_parts_grid_to_array(t_parts_as_string_array& parts, const TProfGrid& grid, const P& c,
                                 bool use_grain_column, bool fill_band_thicknesses,
                                 const t_edge_bands_fractional_array* catalogue)
{
    parts.clear();
    const t_edge_bands_fractional_array* bands = band_catalogue(fill_band_thicknesses, catalogue);
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        // Only an empty length skips a row here. A formula length is kept as text without being
        // read, so "0" stays.
        if (cell_text(grid, c.length.position, row).isEmpty())
            continue;
        t_part_as_string part;
        part.length_as_string = to_w_string(grid.text(c.length.position, row));
        part.width_as_string = cell_w_text(grid, c.width.position, row);
        read_part_fields(part, grid, row, c, use_grain_column, bands);
        part.id = parts.count();
        parts.items.push_back(std::move(part));
    }
}

void parts_array_to_grid(TProfGrid& grid, const t_parts_fractional_or_true_shape_array& parts, const P& c)
{
    fill_grid(grid, parts, c, write_part_row);
}

void formula_parts_array_to_grid(TProfGrid& grid, const t_parts_as_string_array& parts, const P& c)
{
    fill_grid(grid, parts, c, write_formula_part_row);
}

void append_part_row(TProfGrid& grid, const t_part_fractional_or_true_shape& part, const P& c)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // A grid without any data row (no caller leaves one) gets its row here.
    if (!parts_grid_is_empty(grid, c) || grid.RowCount() == grid.FixedRows())
        grid.append_row();
    const int row = grid.RowCount() - 1;
    const t_grain_pictures pictures;
    write_part_row(grid, row, part, c, pictures);
    // The grain picture of the written row is centred.
    grid.set_picture_alignment(c.grain.position, row, taCenter);
    // Renumbering starts at the written row, leaving earlier numbers as they were.
    renumber_grid_index_column(grid, row);
}

void set_all_parts_rows_enabled(TProfGrid& grid, const P& c, bool enabled)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        grid.set_checked(c.index.position, row, enabled);
        set_grid_row_enabled_look(grid, row, enabled);
    }
}

bool parts_grid_row_is_empty(const TProfGrid& grid, int row, const P& c)
{
    // Sizes and quantity count as empty when blank or "0", texts only when blank, and grinding
    // like the sizes. Check boxes and the grain cell are never looked at, so a row with only a
    // grain set is empty.
    for (const column_entry* number : {&c.length, &c.width, &c.quantity})
        if (!is_zero_text(cell_text(grid, number->position, row)))
            return false;
    for (const column_entry* text : {&c.material, &c.label, &c.customer, &c.edge_band_top, &c.edge_band_left,
                                     &c.edge_band_bottom, &c.edge_band_right})
        if (!cell_text(grid, text->position, row).isEmpty())
            return false;
    for (const column_entry* number : {&c.grinding_top, &c.grinding_left, &c.grinding_bottom, &c.grinding_right})
        if (!is_zero_text(cell_text(grid, number->position, row)))
            return false;
    return true;
}

bool parts_grid_is_empty(const TProfGrid& grid, const P& c)
{
    // A grid with no data rows counts as empty.
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        if (!parts_grid_row_is_empty(grid, row, c))
            return false;
    return true;
}

void reset_parts_grid(TProfGrid& grid)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // Unlike leave_one_blank_row, this does not check the remaining data row's enabled box.
    grid.setRowCount(grid.FixedRows());
    grid.setRowCount(grid.FixedRows() + 1);
    renumber_grid_index_column(grid, grid.FixedRows());
}

void delete_selected_grid_rows(TProfGrid& grid)
{
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    const QRect selected = grid.Selection();
    // Each pass deletes at the selection's top, since later rows move up, and the loop runs once
    // per selected row. With rows 3..5 selected, row 3 is deleted three times.
    for (int i = selected.top(); i <= selected.bottom(); ++i)
        grid.delete_row(selected.top());
    QRect after = grid.Selection();
    // When the grid is left with no selection, the old top-left cell is used instead.
    if (after.isEmpty())
        after = QRect(selected.left(), selected.top(), 1, 1);
    // An emptied grid gets one fresh row numbered 1. Otherwise rows are renumbered from the new
    // selection's top.
    if (grid.RowCount() == grid.FixedRows()) {
        grid.append_row();
        renumber_grid_index_column(grid, grid.FixedRows());
    } else if (after.top() >= 0) {
        renumber_grid_index_column(grid, after.top());
    }
    // The selection ends as a single cell.
    grid.setSelection(QRect(after.left(), after.top(), 1, 1));
}
