/*
 * Numeric helpers: comparisons within a tolerance, inverse sine, cosine and square root guarded at
 * the edges of their domain, decimal rounding and truncation through 64-bit integers, and a 32-bit
 * rotation.
 */
#include "core/base/tolerance.h"

#include <cmath>

namespace {

constexpr double clamp_limit = 0.99999999999;

// Largest magnitude that still converts to a 64-bit integer without overflow.
constexpr double int64_safe_limit = 9.2e18;

} // namespace

bool equal_within(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

int compare_within(double a, double b, double tolerance)
{
    if (equal_within(a, b, tolerance))
        return 0;
    return a < b ? -1 : 1;
}

int sign_of(double x)
{
    // With the 1e-6 tolerance, -1e-7 compares equal to zero and so gets +1.
    return compare_within(x, 0.0, 1e-6) < 0 ? -1 : 1;
}

double asin_clamped(double x)
{
    // Arguments at or beyond plus or minus clamp_limit snap to the end value of the domain instead
    // of reaching std::asin outside it.
    if (x >= clamp_limit)
        return std::asin(1.0);
    if (x <= -clamp_limit)
        return std::asin(-1.0);
    return std::asin(x);
}

double acos_clamped(double x)
{
    if (x >= clamp_limit)
        return std::acos(1.0);
    if (x <= -clamp_limit)
        return std::acos(-1.0);
    return std::acos(x);
}

double sqrt_non_negative(double x)
{
    return x <= 0 ? 0.0 : std::sqrt(x);
}

double round_to_decimals(double x, int n)
{
    if (n < 0)
        n = 0;
    // Scales by one extra digit, adds 5 away from zero, drops that digit and truncates: 1.25 with
    // n 1 becomes 125, then 130, then 13, then 1.3, and -1.25 gives -1.3.
    const double scale = std::pow(10.0, n + 1.0);
    double t = x * scale;
    if (!std::isfinite(t) || std::fabs(t) >= int64_safe_limit)
        return x;
    t = x < 0 ? t - 5 : t + 5;
    t = t / 10;
    const double whole = static_cast<double>(static_cast<int64_t>(t));
    return whole / std::pow(10.0, n);
}

double truncate_to_decimals(double x, int n)
{
    static const int64_t powers[10] = {1,      10,      100,      1000,      10000,
                                       100000, 1000000, 10000000, 100000000, 1000000000};
    if (n < 0 || n >= 10)
        return x;
    const double scaled = x * static_cast<double>(powers[n]);
    if (!std::isfinite(scaled) || std::fabs(scaled) >= int64_safe_limit)
        return x;
    return static_cast<double>(static_cast<int64_t>(scaled)) / static_cast<double>(powers[n]);
}

uint32_t rotate_left_32(uint32_t x, int k)
{
    // Masking keeps the shift between 0 and 31, and zero returns early because shifting a 32-bit
    // value by 32 is undefined.
    const unsigned s = static_cast<unsigned>(k) & 31u;
    if (s == 0)
        return x;
    return (x << s) | (x >> (32u - s));
}
