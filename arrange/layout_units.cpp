/*
 * Converts between user-unit values and whole layout units. Scaling checks the multiplier, the
 * product and the rounded value before the cast, and forces round-to-nearest just for the one
 * rounding call.
 */
#include "arrange/layout_units.h"

#include <cfenv>
#include <climits>
#include <cmath>

bool to_layout_units(double value, double multiplier, int& out)
{
    if (!std::isfinite(multiplier) || multiplier <= 0.0)
        return false;
    // Example with multiplier 2: 12.5 becomes 25, 1.25 gives 2.5 and rounds to 2, and 1.75 gives
    // 3.5 and rounds to 4.
    const double scaled = value * multiplier;
    if (!std::isfinite(scaled))
        return false;
    // nearbyint follows the rounding mode, which the program never changes
    // from its start value: to nearest, halves to even.
    const int saved = std::fegetround();
    // The previous mode is put back right after, so other code sees no change.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(saved);
    // Casting a double outside the int range is undefined, so the range is checked first.
    if (rounded < static_cast<double>(INT_MIN) || rounded > static_cast<double>(INT_MAX))
        return false;
    out = static_cast<int>(rounded);
    return true;
}

bool to_layout_units(const fractional_double& value, double multiplier, int& out)
{
    return to_layout_units(value.to_double(), multiplier, out);
}

fractional_double from_layout_units(int value, double multiplier)
{
    fractional_double result;
    // Example: 2500 with multiplier 10 gives 250, set as a plain decimal.
    result.set_decimal(static_cast<double>(value) / multiplier);
    return result;
}
