/*
 * Sets up the column structure of the parts and stock grids in three stages. The one-time setup
 * fixes the column count, the two header rows, the cell formats, sorting and minimum widths. The
 * header rebuild splits every header cell and shows every column, then merges the single columns
 * down and the side groups across, and finally reapplies visibility. The layout transfer copies
 * each entry's visibility and width into the grid. All stages find a column through its entry's
 * position and skip entries placed at -1.
 */
#include "grids/grid_column_setup.h"

#include <algorithm>
#include <initializer_list>

#include "storage/column_entry.h"

namespace {

// Rows 0 and 1 are header rows, so data starts at row 2.
constexpr int header_rows = 2;

// The grid's design: two header rows above at least one data row.
void make_header_rows(TProfGrid& grid)
{
    // Raised before the fixed rows are set, so a grid of 1 row becomes 3; a grid that already has
    // more rows keeps them.
    if (grid.RowCount() < header_rows + 1)
        grid.setRowCount(header_rows + 1);
    grid.setFixedRows(header_rows);
}

// Header row 1 gets a checked box; new rows start checked; the box sits left and centred
// vertically.
void make_enabled_column(TProfGrid& grid, int col)
{
    grid.set_column_sortable(col, false);
    grid.set_column_check_box_default(col, true);
    grid.set_column_format(col, TColumnFormat::check_box);
    grid.set_column_check_box_alignment(col, taLeftJustify);
    grid.set_column_center_vertically(col, true);
    grid.set_checked(col, 1, true);
}

void set_minimum_widths(TProfGrid& grid)
{
    // Runs over the current ColCount, so callers set the count first.
    for (int col = 0; col < grid.ColCount(); ++col)
        grid.set_column_min_width(col, col == 0 ? 20 : 50);
}

void set_all_sortable(TProfGrid& grid)
{
    for (int col = 0; col < grid.ColCount(); ++col)
        grid.set_column_sortable(col, true);
}

// Undoes the merges of an earlier rebuild so each merge starts from single cells; the visibility
// is reapplied afterwards.
void split_and_show_all(TProfGrid& grid)
{
    for (int col = 0; col < grid.ColCount(); ++col) {
        grid.split_cells(col, 0, col, 1);
        grid.set_column_visible(col, true);
    }
}

// Joins rows 0 and 1 of each placed column into one caption cell.
void merge_down(TProfGrid& grid, std::initializer_list<const column_entry*> entries)
{
    for (const column_entry* entry : entries)
        if (entry->position >= 0)
            grid.merge_cells(entry->position, 0, entry->position, 1);
}

// Joins row 0 from the first group column to the last, e.g. positions 5 to 8, so the columns in
// between come under one group caption; both ends must be placed.
void merge_across(TProfGrid& grid, const column_entry& first, const column_entry& last)
{
    if (first.position >= 0 && last.position >= 0)
        grid.merge_cells(first.position, 0, last.position, 0);
}

void show_by_entry(TProfGrid& grid, const column_entry& entry)
{
    if (entry.position >= 0)
        grid.set_column_visible(entry.position, entry.visible != 0);
}

// The width reaches the grid as the component's 16-bit width.
void give_width(TProfGrid& grid, const column_entry& entry)
{
    // Clamped: a width of 70000 is given as 65535.
    if (entry.position >= 0)
        grid.set_column_width(entry.position, std::min(column_width_or_default(entry), 65535));
}

// shown decides the visibility; the entry's own width is applied either way.
void show_and_size(TProfGrid& grid, const column_entry& entry, bool shown)
{
    if (entry.position < 0)
        return;
    grid.set_column_visible(entry.position, shown);
    give_width(grid, entry);
}

// Four side columns shown or hidden together by the first one's flag; each
// given its own width when the first one has a place.
void show_side_group(TProfGrid& grid, const column_entry& top, std::initializer_list<const column_entry*> sides)
{
    // Callers pass the top entry in the list too, so it follows its own flag like the other sides.
    for (const column_entry* side : sides) {
        if (side->position >= 0)
            grid.set_column_visible(side->position, top.visible != 0);
        if (top.position >= 0)
            give_width(grid, *side);
    }
}

}  // namespace

void setup_parts_grid_columns(TProfGrid& grid, const t_parts_columns& c)
{
    // index and use_it share column 0, so e.g. 20 placed entries give 19 columns; an empty set
    // gives 0, not -1.
    grid.setColCount(std::max(c.count_placed() - 1, 0));
    make_header_rows(grid);
    // Everything sorts except the index, the check-box columns and the grain column, which are
    // switched off below.
    set_all_sortable(grid);
    if (c.index.position >= 0)
        grid.set_column_sortable(c.index.position, false);
    for (const column_entry* text : {&c.label, &c.material, &c.customer})
        if (text->position >= 0)
            grid.set_column_format(text->position, TColumnFormat::text);
    if (c.use_it.position >= 0)
        make_enabled_column(grid, c.use_it.position);
    // Built by hand rather than by make_enabled_column: new rows checked, header row 1 unchecked,
    // no alignment or vertical centring.
    if (c.allow_rotation.position >= 0) {
        const int col = c.allow_rotation.position;
        grid.set_column_sortable(col, false);
        grid.set_column_check_box_default(col, true);
        grid.set_column_format(col, TColumnFormat::check_box);
        grid.set_checked(col, 1, false);
    }
    if (c.grain.position >= 0)
        grid.set_column_sortable(c.grain.position, false);
    set_minimum_widths(grid);
}

void setup_stock_grid_columns(TProfGrid& grid, const t_stock_columns& c)
{
    grid.setColCount(std::max(c.count_placed() - 1, 0));
    make_header_rows(grid);
    set_all_sortable(grid);
    // Column 0 holds the enabled box here whatever the index entry's position is.
    grid.set_column_sortable(0, false);
    for (const column_entry* text : {&c.label, &c.material})
        if (text->position >= 0)
            grid.set_column_format(text->position, TColumnFormat::text);
    // Unconditional, unlike the parts grid, which needs a placed use_it entry.
    make_enabled_column(grid, 0);
    if (c.grain.position >= 0)
        grid.set_column_sortable(c.grain.position, false);
    set_minimum_widths(grid);
}

void setup_parts_grid_header(TProfGrid& grid, bool show_index, const t_parts_columns& c)
{
    t_grid_update update(grid);
    // Must come before the merges; a merge over cells still merged from before would not start
    // clean.
    split_and_show_all(grid);
    merge_down(grid, {&c.length, &c.width, &c.quantity, &c.material, &c.grain, &c.label, &c.customer});
    merge_across(grid, c.edge_band_top, c.edge_band_right);
    merge_across(grid, c.grinding_top, c.grinding_right);
    // Has to follow split_and_show_all, which left every column shown.
    set_parts_columns_visibility(grid, show_index, c);
    grid.setFixedCols(show_index ? 1 : 0);
}

void setup_stock_grid_header(TProfGrid& grid, bool show_index, const t_stock_columns& c)
{
    t_grid_update update(grid);
    split_and_show_all(grid);
    merge_down(grid, {&c.length, &c.width, &c.quantity, &c.material, &c.grain, &c.label, &c.price, &c.priority});
    merge_across(grid, c.trim_top, c.trim_right);
    set_stock_columns_visibility(grid, show_index, c);
    grid.setFixedCols(show_index ? 1 : 0);
}

void set_parts_columns_visibility(TProfGrid& grid, bool show_index, const t_parts_columns& c)
{
    t_grid_update update(grid);
    // Column 0 follows show_index alone, not the index entry's flag.
    grid.set_column_visible(0, show_index);
    // Only the optional columns; length, quantity, material and label keep whatever visibility
    // they have.
    for (const column_entry* entry :
         {&c.width, &c.edge_band_top, &c.edge_band_left, &c.edge_band_bottom, &c.edge_band_right, &c.grinding_top,
          &c.grinding_left, &c.grinding_bottom, &c.grinding_right, &c.customer, &c.allow_rotation, &c.grain})
        show_by_entry(grid, *entry);
}

void set_stock_columns_visibility(TProfGrid& grid, bool show_index, const t_stock_columns& c)
{
    t_grid_update update(grid);
    grid.set_column_visible(0, show_index);
    for (const column_entry* entry :
         {&c.width, &c.priority, &c.trim_top, &c.trim_left, &c.trim_bottom, &c.trim_right, &c.grain})
        show_by_entry(grid, *entry);
}

void apply_parts_column_layout(TProfGrid& grid, const t_parts_columns& c)
{
    t_grid_update update(grid);
    // Length and quantity are always shown; the others follow their flags.
    show_and_size(grid, c.index, c.index.visible != 0);
    show_and_size(grid, c.length, true);
    show_and_size(grid, c.width, c.width.visible != 0);
    show_and_size(grid, c.quantity, true);
    show_and_size(grid, c.material, c.material.visible != 0);
    show_and_size(grid, c.label, c.label.visible != 0);
    // Each side takes the top entry's flag but keeps its own width.
    show_side_group(grid, c.edge_band_top, {&c.edge_band_top, &c.edge_band_left, &c.edge_band_bottom, &c.edge_band_right});
    show_side_group(grid, c.grinding_top, {&c.grinding_top, &c.grinding_left, &c.grinding_bottom, &c.grinding_right});
    show_and_size(grid, c.grain, c.grain.visible != 0);
    show_and_size(grid, c.allow_rotation, c.allow_rotation.visible != 0);
    show_and_size(grid, c.customer, c.customer.visible != 0);
}

void apply_stock_column_layout(TProfGrid& grid, const t_stock_columns& c)
{
    t_grid_update update(grid);
    show_and_size(grid, c.index, c.index.visible != 0);
    show_and_size(grid, c.length, true);
    show_and_size(grid, c.width, c.width.visible != 0);
    show_and_size(grid, c.quantity, true);
    show_and_size(grid, c.grain, c.grain.visible != 0);
    show_and_size(grid, c.priority, c.priority.visible != 0);
    show_and_size(grid, c.price, c.price.visible != 0);
    // The four trims follow the top trim's flag.
    show_side_group(grid, c.trim_top, {&c.trim_top, &c.trim_left, &c.trim_bottom, &c.trim_right});
    show_and_size(grid, c.label, c.label.visible != 0);
    show_and_size(grid, c.material, c.material.visible != 0);
}
