#pragma once
// The messages of the two outcomes that stop a run before any pass: a job
// that mixes fractions with decimals, and a fraction finer than the
// rounding step. Each names the offending values by their place in the
// job (see t_cutting_engine's input checks) as the user knows them: the
// row of the parts or stock grid, the extra components, or the setting.
// Every word comes from the UI text table; the texts are UTF-8 and every
// line ends with a line break. Qt-free.

#include <string>

#include "core/base/fractional_double.h"

// The counts that decode a place: entries of the parts, of the extra
// components of parts, and of the stock.
struct t_place_counts {
    int parts = 0;
    int extra_components_of_parts = 0;
    int stock = 0;
};

// The header, the line of the first non-whole decimal (value as "%lg")
// and the line of the first fraction (as a fraction text).
std::string make_mixed_number_error_text(int decimal_place, double decimal_value, int fraction_place,
                                         const fractional_double& fraction_value, const t_place_counts& counts);

// The header naming the step 1/2^step_exponent, then the line of the
// value that does not fit it.
std::string make_fraction_rounding_error_text(int place, const fractional_double& value,
                                              const t_place_counts& counts, int step_exponent);
