/*
 * Completes the dialog's part, computes one multiplier for the sheet and the part, reloads the
 * model, and converts the part's rectangle at the chosen waste into layout units. Only when the
 * model reports a fit does the part get a grid row, an entry in the parts list and a placement. A
 * failed multiplier, a bad waste index or a failed conversion answers multiplier_failed; no fit
 * answers does_not_fit.
 */
#include "arrange/insert_piece_command.h"

#include "arrange/layout_units.h"
#include "core/job/edge_bands_fractional_array.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/results/common_multiplier.h"
#include "grids/parts_grid_operations.h"
#include "ui/prof_grid.h"

void drop_empty_parts_rows(TProfGrid& grid, const t_parts_columns& columns)
{
    // Both guards stay alive until the loop has finished.
    t_grid_change_handlers_off handlers(grid);
    t_grid_update update(grid);
    // The loop runs from the last row down, so a deletion never shifts a row not yet visited; the
    // fixed header rows are never touched.
    for (int row = grid.RowCount() - 1; row >= grid.FixedRows(); --row)
        if (parts_grid_row_is_empty(grid, row, columns))
            grid.delete_row(row);
}

// The part is taken by value, so the caller's copy is not changed.
t_insert_outcome insert_part_into_waste(t_part_fractional_or_true_shape part, const t_insert_job& job)
{
    t_solution_fractional_2d& sheet = *job.sheet;
    const t_parameters_2d_fractional& p = *job.parameters;

    if (job.catalogue)
        part.edge_band.set_thicknesses_from_catalogue(*job.catalogue);
    else
        part.edge_band.reset_thicknesses();
    // The part repeats as often as the shown sheet does and takes its material.
    part.quantity = sheet.quantity;
    part.material = sheet.sheet.material;
    if (job.use_grain_column) {
        part.grain = 0;
        part.allow_rotation = static_cast<int8_t>(-1);  // 255: not set
    } else {
        part.allow_rotation = 1;
        part.grain = static_cast<int8_t>(-1);  // 255: none
    }

    double multiplier = 1.0;
    int power = 0, index = 0;
    fractional_double offending;
    // The waste index is checked after the multiplier, and both failures give the same outcome;
    // nothing outside the local part has changed yet.
    if (!compute_common_multiplier_for_inserted_part(sheet, part, p, multiplier, power, offending, index) ||
        job.waste < 0 || job.waste >= sheet.num_wastes())
        return t_insert_outcome::multiplier_failed;
    *job.multiplier = multiplier;
    if (job.reload)
        job.reload();

    const t_waste_fractional_2d& waste = sheet.wastes[static_cast<size_t>(job.waste)];
    fractional_double x1 = waste.top_x;
    fractional_double y1 = waste.top_y;
    if (p.trim_everything_from_beginning) {
        x1 -= sheet.sheet.trim.left_thick;
        y1 -= sheet.sheet.trim.top_thick;
    }
    // Example: length 500 with left and right bands of 1 gives x1 + 498 when bands are subtracted.
    // A left grinding of 2 then brings it back to x1 + 500, and with multiplier 10 that becomes
    // 5000 layout units from x1.
    fractional_double x2 = x1 + part.length;
    fractional_double y2 = y1 + part.width;
    if (p.subtract_band_thickness_from_part_size) {
        x2 -= part.edge_band.left_thick + part.edge_band.right_thick;
        y2 -= part.edge_band.top_thick + part.edge_band.bottom_thick;
    }
    if (p.add_grinding_thickness_to_part_size) {
        x2 += part.grinding.left_thick + part.grinding.right_thick;
        y2 += part.grinding.top_thick + part.grinding.bottom_thick;
    }
    int ix1, iy1, ix2, iy2;
    if (!to_layout_units(x1, multiplier, ix1) || !to_layout_units(y1, multiplier, iy1) ||
        !to_layout_units(x2, multiplier, ix2) || !to_layout_units(y2, multiplier, iy2))
        return t_insert_outcome::multiplier_failed;

    t_manual_arrange_2d& model = *job.model;
    uint8_t fits = 0;
    // cut_choose lets the model pick the cut direction.
    model.piece_fits_at(ix1, iy1, ix2, iy2, t_manual_arrange_2d::cut_choose, fits);
    if (!fits)
        return t_insert_outcome::does_not_fit;

    // After a run the grid's empty rows can only follow the rows the run
    // read; without them the new row and the new part share one index.
    drop_empty_parts_rows(*job.grid, *job.columns);
    // Taken before the append, the id equals the new part's index in the list.
    part.id = job.parts->count();
    append_part_row(*job.grid, part, *job.columns);
    job.parts->append_part(part, part.quantity);
    if (job.before_placing)
        job.before_placing();

    int used_waste, first_waste, second_waste, first_cut, second_cut;
    uint8_t placed = 0;
    // The same rectangle the fit test accepted, unrotated.
    model.place_piece(ix1, iy1, ix2, iy2, 0, t_manual_arrange_2d::cut_choose, part.id, used_waste, first_waste,
                      second_waste, first_cut, second_cut, placed);
    return t_insert_outcome::inserted;
}
