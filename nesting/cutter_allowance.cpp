/*
 * Derives the cutter allowance from the parameters: negative diameters count as none, and any
 * non-zero cutter_type rounds up to whole grid rows.
 */
#include "nesting/cutter_allowance.h"

#include <cmath>

#include "core/base/tolerance.h"
#include "core/job/parameters_any.h"

double effective_cutter_diameter(const t_parameters_any& parameters)
{
    return parameters.cutter_diameter > 0 ? parameters.cutter_diameter : 0.0;
}

double cutter_growth(const t_parameters_any& parameters)
{
    const double diameter = effective_cutter_diameter(parameters);
    const double row = parameters.resolution;
    if (parameters.cutter_type == 0 || !(row > 0))
        return diameter;
    // Example: diameter 2.5 with rows of 1: trunc gives 2, which differs from 2.5, so 3 is
    // returned.
    const double rows = std::trunc(diameter / row);
    if (equal_within(rows * row, diameter, parameters.precision))
        return rows * row;
    return (rows + 1) * row;
}
