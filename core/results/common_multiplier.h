#pragma once
// The optimisers work on 32-bit integers: before a run, every user-unit
// value of one material is multiplied by one common power of ten, the
// smallest that makes them all whole (within 1e-6) while every scaled value
// stays at or below common_multiplier_limit. Each value then becomes
// floor(value * multiplier + 0.5). When no such power exists, the value that
// stands in the way is reported.

#include "core/base/fractional_double.h"
#include "core/job/parameters_2d_fractional.h"
#include "core/job/part_fractional_or_true_shape.h"
#include "core/job/parts_fractional_or_true_shape_array.h"
#include "core/results/solution_fractional_2d.h"
#include "core/job/stock_fractional_or_true_shape_array.h"
#include "core/job/technical_parameters_fractional.h"

// A tenth of the largest 32-bit signed integer, so that sums of a few scaled
// values still fit.
constexpr double common_multiplier_limit = 214748364.0;

// First pass over one value: raises the multiplier (and its power of ten)
// until multiplier * value is whole. False, with offending := value, when
// the multiplier or the scaled value passes the limit first.
bool multiply_to_whole(const fractional_double& value, double& multiplier, int& power, fractional_double& offending);
// Second pass over one value: false, with offending := value, when
// multiplier * value passes the limit either way or is no number.
bool multiplier_fits(const fractional_double& value, double multiplier, fractional_double& offending);

// The enabled parts and stock items of one run (quantity and use_it not 0),
// the run's parameters (mode 1 linear, 2 rectangular; in mode 2 the band and
// grinding thicknesses too, as the rectangular switches say) and the extra
// values. index is set to 0.
bool compute_common_multiplier(const t_parts_fractional_or_true_shape_array& parts,
                               const t_stock_fractional_or_true_shape_array& stock,
                               const t_technical_parameters_fractional& parameters, const fractional_double* extra_values,
                               int extra_count, int mode, double& multiplier, int& power, fractional_double& offending,
                               int& index);

// The values of an existing layout: the sheet and its trims, every piece
// with its bands and grinding, and the rectangular parameters.
bool compute_common_multiplier_for_sheet_2d(const t_solution_fractional_2d& sheet,
                                            const t_parameters_2d_fractional& parameters, double& multiplier,
                                            int& power, fractional_double& offending);

// The layout's values and those of a part to be inserted into it.
bool compute_common_multiplier_for_inserted_part(const t_solution_fractional_2d& sheet,
                                                 const t_part_fractional_or_true_shape& part,
                                                 const t_parameters_2d_fractional& parameters, double& multiplier,
                                                 int& power, fractional_double& offending, int& index);
