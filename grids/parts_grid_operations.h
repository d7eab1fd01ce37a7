#pragma once
// The operations of the parts grids (the data page's sgParts, the products
// and statistics grids) that the main window calls: setting the grid up
// from its column set, moving parts between the grid and a parts list,
// cleaning and emptying rows.
//
// The grid: two header rows, absolute columns at the positions of the
// column set; column 0 holds each data row's number and its enabled box
// (the row's data is the enabled flag too). Numbers are shown and read
// through the number texts; the rotation column is a check box; a grain
// cell keeps its picture code as custom data (1 along the length, 2 along
// the width, 3 no direction). A part's identifier is its index in the list.
//
// These are the working versions of the operations; the parts grid itself
// (editors, validation messages, grain pictures) replaces them in place.

#include "core/job/parts_fractional_or_true_shape_array.h"
#include "platform/ui/prof_grid.h"
#include "storage/column_sets.h"

class t_edge_bands_fractional_array;

// Column count, number and check-box formats, sort switches and minimum
// widths; two header rows and one fixed column; numbers sort by value.
void setup_parts_grid_columns(TProfGrid& grid, const t_parts_columns& column_table);

// Splits the header rows and shows every column; merges each single
// column's header over both rows and the edge-band and grinding groups in
// the first row; shows the index column by index_flag and the width, edge
// band, grinding, customer, rotation and grain columns by their entries'
// visible flags; one fixed column when index_flag is set, none otherwise.
// The four further flags are not used.
void setup_parts_grid_header(TProfGrid& grid, bool index_flag, bool flag_2, bool flag_3, bool flag_4, bool flag_5,
                             const t_parts_columns& column_table);

// Refills the grid, one row per part, with the change handlers held back;
// an empty list leaves one blank enabled row.
void parts_array_to_grid(TProfGrid& grid, const t_parts_fractional_or_true_shape_array& parts,
                         const t_parts_columns& column_table);

// Replaces the list by one part per data row whose length reads as a
// non-zero number. With grain_option, grain comes from the grain cell and
// rotation is left unset; without, grain is none and the rotation box
// decides. With catalogue_thickness the band thicknesses come from the
// engine's edge-band catalogue (or the one given).
void parts_grid_to_array(t_parts_fractional_or_true_shape_array& parts, const TProfGrid& grid,
                         const t_parts_columns& column_table, bool grain_option, bool catalogue_thickness,
                         const t_edge_bands_fractional_array* catalogue = nullptr);

// Normalises the rows first..last with the change handlers held back (an
// empty length becomes 0, an empty width stays empty and counts as 0; a
// quantity empty or not whole becomes 1, below 1 becomes 0; grinding cells
// that do not read become empty; grain cells get a picture; texts are
// trimmed), then deletes the rows whose sizes do not read, whose length is
// 0 or less, width below 0 or quantity below 1, and renumbers. Returns 0
// when nothing was deleted, 1 when a row went for its sizes, else 6 (rows
// went for their quantity only). A grid left without data rows keeps one
// blank row.
int clean_parts_grid_rows(int first_row, int last_row, TProfGrid& grid, const t_parts_columns& column_table);

// Every data row holds no text outside the index column.
bool parts_grid_is_empty(const TProfGrid& grid, const t_parts_columns& column_table);

// One blank, enabled data row numbered 1, with the change handlers held
// back.
void reset_parts_grid(TProfGrid& grid);

// Shows or hides each column by its entry and gives it the saved width.
void apply_parts_column_layout(TProfGrid& grid, const t_parts_columns& column_table);

// Deletes the empty rows with the change handlers held back and renumbers
// when one went; a grid left without data rows keeps one blank row.
void delete_empty_parts_rows(TProfGrid& grid, const t_parts_columns& column_table);
