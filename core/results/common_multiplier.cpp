/*
 * Collects the user-unit values of a run, of a layout, or of a layout plus a part to insert into
 * one vector, and finds one power-of-ten multiplier for them all. Each entry point fills its
 * vector through the add_ helpers and passes it to scale_all. scale_all first raises the
 * multiplier value by value until each value is whole, then checks every value against the limit
 * with the final multiplier. The multiplier only grows during the first pass, so a value that was
 * whole at a smaller multiplier stays whole. The second pass catches earlier values that this
 * later growth pushed past the limit.
 */
#include "core/results/common_multiplier.h"

#include <cmath>
#include <vector>

#include "core/base/tolerance.h"

namespace {

using t_values = std::vector<fractional_double>;

void add_four(t_values& values, const fractional_double& top, const fractional_double& left,
              const fractional_double& bottom, const fractional_double& right)
{
    values.insert(values.end(), {top, left, bottom, right});
}

void add_rectangular_parameters(t_values& values, const t_parameters_2d_fractional& p)
{
    values.insert(values.end(), {p.cutter_thickness, p.minimal_break_width, p.minimal_break_length_2d,
                                 p.size_tolerance, p.maximal_cut_length, p.minimal_useful_size});
}

// A part's values; the band and grinding thicknesses as the switches say.
void add_part(t_values& values, const t_part_fractional_or_true_shape& part, bool with_bands, bool with_grinding)
{
    values.insert(values.end(), {part.length, part.width});
    const t_edge_bands_4_edges_type& bands = part.edge_band;
    if (with_bands)
        add_four(values, bands.top_thick, bands.left_thick, bands.bottom_thick, bands.right_thick);
    const t_grinding_4_edges& grinding = part.grinding;
    if (with_grinding)
        add_four(values, grinding.top_thick, grinding.left_thick, grinding.bottom_thick, grinding.right_thick);
}

// The layout's values, without the parameters.
void add_layout(t_values& values, const t_solution_fractional_2d& sheet)
{
    const t_sheet_fractional_2d& board = sheet.sheet;
    values.insert(values.end(), {board.length, board.width});
    add_four(values, board.trim.top_thick, board.trim.left_thick, board.trim.bottom_thick, board.trim.right_thick);
    for (const t_piece_fractional_2d& piece : sheet.pieces) {
        // Pieces give width before length. The order of values decides only which one is reported
        // when several would fail.
        values.insert(values.end(), {piece.width, piece.length});
        add_four(values, piece.edge_band.top_thick, piece.edge_band.left_thick, piece.edge_band.bottom_thick,
                 piece.edge_band.right_thick);
        add_four(values, piece.grinding.top_thick, piece.grinding.left_thick, piece.grinding.bottom_thick,
                 piece.grinding.right_thick);
    }
}

// Both passes over the values, from multiplier 1: the first that fails is
// the one reported.
bool scale_all(const t_values& values, double& multiplier, int& power, fractional_double& offending)
{
    // Reset here, so the result depends only on these values and not on what the caller passed in.
    multiplier = 1.0;
    power = 0;
    // Example: values 1.5 and 0.25. 1.5 raises the multiplier to 10 (power 1). 0.25 then gives
    // 2.5, which raises it to 100 (power 2). The second pass checks 150 and 25, and both fit.
    for (const fractional_double& value : values)
        if (!multiply_to_whole(value, multiplier, power, offending))
            return false;
    for (const fractional_double& value : values)
        if (!multiplier_fits(value, multiplier, offending))
            return false;
    return true;
}

} // namespace

bool multiply_to_whole(const fractional_double& value, double& multiplier, int& power, fractional_double& offending)
{
    // p is kept alongside the multiplier and multiplied by 10 at each step rather than recomputed.
    // A value is whole when p lies within 1e-6 of p rounded to 0 decimals.
    double p = multiplier * value.to_double();
    while (std::fabs(p - round_to_decimals(p, 0)) > 1e-6) {
        multiplier *= 10.0;
        power += 1;
        p *= 10.0;
        // Both the multiplier and the scaled value are capped. A value that no power of ten makes
        // whole ends here once either one passes the limit.
        if (multiplier > common_multiplier_limit || p > common_multiplier_limit) {
            offending = value;
            return false;
        }
    }
    return true;
}

bool multiplier_fits(const fractional_double& value, double multiplier, fractional_double& offending)
{
    // Every scaled value becomes a 32-bit integer, so a large negative
    // value overflows as surely as a large positive one.
    const double scaled = multiplier * value.to_double();
    // isfinite is needed because the first pass lets NaN and infinity through. Their difference
    // from the rounded value is NaN, and NaN > 1e-6 is false, so that loop exits with true.
    if (!std::isfinite(scaled) || std::fabs(scaled) > common_multiplier_limit) {
        offending = value;
        return false;
    }
    return true;
}

bool compute_common_multiplier(const t_parts_fractional_or_true_shape_array& parts,
                               const t_stock_fractional_or_true_shape_array& stock,
                               const t_technical_parameters_fractional& parameters, const fractional_double* extra_values,
                               int extra_count, int mode, double& multiplier, int& power, fractional_double& offending,
                               int& index)
{
    index = 0;
    const t_parameters_2d_fractional& rectangular = parameters.rectangular;
    const t_parameters_1d_fractional& linear = parameters.linear;
    t_values values;
    // A part with quantity or use_it 0 adds no values, so a disabled part cannot block the run.
    for (const t_part_fractional_or_true_shape& part : parts.items)
        if (part.quantity != 0 && part.use_it != 0)
            add_part(values, part, mode == 2 && rectangular.subtract_band_thickness_from_part_size,
                     mode == 2 && rectangular.add_grinding_thickness_to_part_size);
    for (const t_stock_fractional_or_true_shape& item : stock.items) {
        if (item.quantity == 0 || item.use_it == 0)
            continue;
        // This order (right before bottom) is the one runs have always used.
        values.insert(values.end(), {item.length, item.width, item.trim.top_thick, item.trim.left_thick,
                                     item.trim.right_thick, item.trim.bottom_thick});
    }
    // A mode other than 1 or 2 adds no parameters at all, only the part, stock and extra values.
    if (mode == 2)
        add_rectangular_parameters(values, rectangular);
    if (mode == 1)
        values.insert(values.end(), {linear.cutter_thickness, linear.waste_less_equal_to,
                                     linear.waste_greater_equal_to, linear.minimal_useful_size});
    // A null extra_values adds nothing, whatever extra_count says.
    for (int i = 0; extra_values && i < extra_count; ++i)
        values.push_back(extra_values[i]);
    return scale_all(values, multiplier, power, offending);
}

bool compute_common_multiplier_for_sheet_2d(const t_solution_fractional_2d& sheet,
                                            const t_parameters_2d_fractional& parameters, double& multiplier,
                                            int& power, fractional_double& offending)
{
    t_values values;
    add_layout(values, sheet);
    add_rectangular_parameters(values, parameters);
    return scale_all(values, multiplier, power, offending);
}

bool compute_common_multiplier_for_inserted_part(const t_solution_fractional_2d& sheet,
                                                 const t_part_fractional_or_true_shape& part,
                                                 const t_parameters_2d_fractional& parameters, double& multiplier,
                                                 int& power, fractional_double& offending, int& index)
{
    index = 0;
    t_values values;
    add_layout(values, sheet);
    add_rectangular_parameters(values, parameters);
    // Here the band and grinding switches apply to the part directly, with no mode to gate them.
    add_part(values, part, parameters.subtract_band_thickness_from_part_size,
             parameters.add_grinding_thickness_to_part_size);
    return scale_all(values, multiplier, power, offending);
}
