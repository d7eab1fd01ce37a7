#pragma once
// Sheet values in whole layout units: the user-unit value times the shown
// sheet's multiplier, rounded to the nearest whole number with halves going
// to the even one. Scaling refuses instead of wrapping when the result
// leaves the 32-bit range, so a sheet that cannot be scaled is never loaded.

#include "core/base/fractional_double.h"

// False, with out untouched, when the multiplier is not a positive finite
// number or the scaled value is not finite or leaves the int range.
bool to_layout_units(double value, double multiplier, int& out);
bool to_layout_units(const fractional_double& value, double multiplier, int& out);
// A layout value back in user units: a plain decimal.
fractional_double from_layout_units(int value, double multiplier);
