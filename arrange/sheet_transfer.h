#pragma once
// The bridge between a result sheet in user units and the editing model in
// whole layout units: loading the shown sheet into the model, and
// rebuilding the sheet from the model after every edit, with each piece
// completed from its part's row of the parts grid.
//
// With trims cut first the model holds the usable area only: its sheet is
// the board less its trims, every coordinate is shifted by the left and top
// trims, and the trim strips at the front of the sheet's waste and cut lists
// (num_trims of them) stay out of it. The write-back puts them back.

#include "arrange/manual_arrange_2d.h"
#include "core/job/edge_bands_4_edges_type.h"
#include "core/job/parameters_2d_fractional.h"
#include "core/results/solution_fractional_2d.h"
#include "storage/column_sets.h"

class TProfGrid;
class t_edge_bands_fractional_array;
class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape_array;

// The editing mode that a choice of optimisation engine gives.
int editing_mode_of_engine(int which_optimization_engine);

// How many of the board's trims are cut as strips first: those above 1e-6
// when the parameters cut trims first, else 0.
int trim_entry_count_of(const t_solution_fractional_2d& sheet, const t_parameters_2d_fractional& parameters);

// Loads the sheet and sets its num_trims. False when some value cannot be
// scaled into an int (or the multiplier is no positive number): the model is
// then emptied, so that every edit of it refuses.
bool load_sheet_into_model(t_manual_arrange_2d& model, t_solution_fractional_2d& sheet,
                           const t_parameters_2d_fractional& parameters, double multiplier);

// The parts grid as the write-back and the insert command read it.
struct t_parts_grid_source {
    const TProfGrid* grid = nullptr;
    const t_parts_columns* columns = nullptr;
    // The Grain box: grain from the grain cell, rotation 255; else the
    // rotation box decides and the grain is 255.
    bool use_grain_column = false;
    const t_edge_bands_fractional_array* catalogue = nullptr;

    // The grid row of a part id; -1 when the grid has no such data row.
    int row_of_part(int part_id) const;
};

// The band names of a part's row (trimmed), their thicknesses from the
// catalogue, turned a quarter (the old right side on top) when rotated. A
// part id without a row gives no bands.
t_edge_bands_4_edges_type part_edge_bands_as_placed(const t_parts_grid_source& parts, int part_id, bool rotated);

// What the write-back needs besides the model, the sheet and the grid.
struct t_write_back_job {
    const t_parameters_2d_fractional* parameters = nullptr;
    double multiplier = 1.0;
    // The stock list, for the trims of the board's stock item.
    const t_stock_fractional_or_true_shape_array* stock = nullptr;
    // The run's fraction precision; -100 when none was chosen.
    int fraction_index = -100;
};

// Rebuilds the sheet from the model: board size, cuts and cut length,
// pieces completed from the parts grid, wastes with the labels of the
// wastes whose corners did not change, the used area, the trims put back
// when they are cut first, the garbage waste. The relative cuts stay as
// they were while the cuts do; otherwise a multi-stage sheet gets them
// measured again from its cuts in cutting order, and a sheet whose cuts
// cannot be put in that order, or that is not multi-stage, gets none.
void write_back_sheet_from_model(const t_manual_arrange_2d& model, t_solution_fractional_2d& sheet,
                                 const t_parts_grid_source& parts, const t_write_back_job& job);
