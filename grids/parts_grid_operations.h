#pragma once
// A parts grid row and a part record, both ways: reading every data row into
// a parts list, writing a list or one part into the grid, the enabled state
// of all rows, emptiness, emptying and deleting the selection. The same rows
// serve the data page, the product editors and choosers, the statistics
// grids and, for importing, the import window's grid.
//
// The grid has its header rows, then data rows. Each column is found by its
// entry in the column set: length, width, quantity, material, label, the
// four edge-band names, the four grinding values, customer, grain (a picture
// with the code in its custom data: 0 none, 1 and 2 the two directions),
// allow_rotation (a check box) and index (the row number and the enabled
// box). Sizes are fraction texts; zeros are written as empty cells.
//
// Operations that change the grid hold the change handlers back for their
// whole run and make bulk changes inside one update bracket: what the
// program writes is never taken for a user's edit.

#include "core/job/part_as_string.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "ui/prof_grid.h"
#include "storage/column_sets.h"

class t_edge_bands_fractional_array;

// Replaces the list by one part per data row whose length reads as non-zero;
// each part's id is its index. With use_grain_column the grain comes from
// the grain cell and the rotation is 255; without, the grain is 255 and the
// rotation box decides. With fill_band_thicknesses the band thicknesses come
// from the catalogue by name (the engine's when none is given). A quantity
// that does not read as a whole number reads as 1.
void parts_grid_to_array(t_parts_fractional_or_true_shape_array& parts, const TProfGrid& grid,
                         const t_parts_columns& column_table, bool use_grain_column, bool fill_band_thicknesses,
                         const t_edge_bands_fractional_array* catalogue = nullptr);
// The formula parts of a parameterized product: a row counts when its length
// text is not empty; the length formula is the length cell's text as typed,
// the width formula the trimmed width text; the sizes stay 0.
void formula_parts_grid_to_array(t_parts_as_string_array& parts, const TProfGrid& grid,
                                 const t_parts_columns& column_table, bool use_grain_column,
                                 bool fill_band_thicknesses, const t_edge_bands_fractional_array* catalogue = nullptr);

// Replace every data row by one row per part; an empty list leaves one
// blank, enabled row numbered 1.
void parts_array_to_grid(TProfGrid& grid, const t_parts_fractional_or_true_shape_array& parts,
                         const t_parts_columns& column_table);
void formula_parts_array_to_grid(TProfGrid& grid, const t_parts_as_string_array& parts,
                                 const t_parts_columns& column_table);

// Writes the part as the last row: a new row when the grid has content,
// else its last (blank) row.
void append_part_row(TProfGrid& grid, const t_part_fractional_or_true_shape& part,
                     const t_parts_columns& column_table);

// The enabled box and look of every data row.
void set_all_parts_rows_enabled(TProfGrid& grid, const t_parts_columns& column_table, bool enabled);

// A row is empty when its length, width and quantity texts are empty or
// exactly "0", its material, label, customer and band texts are empty and
// its grinding texts are empty or exactly "0" ("0.0" counts as content). The
// grain, rotation and index cells are not looked at.
bool parts_grid_row_is_empty(const TProfGrid& grid, int row, const t_parts_columns& column_table);
// No data row, or every data row empty.
bool parts_grid_is_empty(const TProfGrid& grid, const t_parts_columns& column_table);

// One blank data row numbered 1; its cells take the column defaults.
void reset_parts_grid(TProfGrid& grid);

// Deletes the rows of the selection; the selection becomes the cell at its
// old left column and top row; the rows are renumbered from there; a grid
// left without data rows gets one blank row numbered 1. The caller makes
// sure the selection starts on a data row.
void delete_selected_grid_rows(TProfGrid& grid);
