#pragma once
// Laying a new part into a waste of the shown sheet: the part gets the
// sheet's material and repeat count, the sheet and the part are scaled by
// one new multiplier, and when the piece fits at the waste's corner the part
// joins the parts grid and the job's parts list and the piece is placed.

#include <functional>

#include "arrange/manual_arrange_2d.h"
#include "core/job/parameters_2d_fractional.h"
#include "core/job/part_fractional_or_true_shape.h"
#include "core/results/solution_fractional_2d.h"
#include "storage/column_sets.h"

class TProfGrid;
class t_edge_bands_fractional_array;
class t_parts_fractional_or_true_shape_array;

enum class t_insert_outcome { multiplier_failed, does_not_fit, inserted };

struct t_insert_job {
    t_solution_fractional_2d* sheet = nullptr;
    int waste = -1;
    const t_parameters_2d_fractional* parameters = nullptr;
    TProfGrid* grid = nullptr;
    const t_parts_columns* columns = nullptr;
    bool use_grain_column = false;
    t_parts_fractional_or_true_shape_array* parts = nullptr;
    const t_edge_bands_fractional_array* catalogue = nullptr;
    t_manual_arrange_2d* model = nullptr;
    // The layout multiplier of the shown sheet; the insertion replaces it.
    double* multiplier = nullptr;
    // Loads the shown sheet into the model again with the new multiplier.
    std::function<void()> reload;
    // Runs between the part's arrival in the grid and the placement.
    std::function<void()> before_placing;
};

// Completes the part the dialog gave (band thicknesses, quantity, material,
// grain or rotation by the Grain box) and inserts it.
t_insert_outcome insert_part_into_waste(t_part_fractional_or_true_shape part, const t_insert_job& job);

// Deletes the empty data rows of the parts grid, so that a row appended
// next is the row of the part appended to the parts list.
void drop_empty_parts_rows(TProfGrid& grid, const t_parts_columns& columns);
