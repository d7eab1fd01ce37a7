/*
 * Geometry helpers for mitred bar ends, all in degrees. They fold an angle into [0, 90], track
 * which stored angle leads after a piece is turned, test whether neighbouring cuts are parallel,
 * and turn a bar width or kerf into lengths along the bar. The slant and kerf helpers clamp
 * near-degenerate angles so the trigonometry stays finite.
 */
#include "optim1d/end_angles_1d.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double degrees_to_radians = std::numbers::pi / 180.0;
// Angles closer than this to 0 or 180 are treated as this far away: the
// facade never accepts them, but records built elsewhere might carry them.
constexpr double smallest_fold = 1e-6;

} // namespace

double fold_angle(double a)
{
    return a <= 90.0 ? a : 180.0 - a;
}

// X complements both angles, Y swaps and complements them, Z only swaps, applied in that order.
// Example: 60/120 turned about X alone gives leading 120 and trailing 60; about Z alone also
// 120/60.
static void turn(double a1, double a2, bool x, bool y, bool z, double& leading, double& trailing)
{
    double l = a1;
    double t = a2;
    if (x) {
        l = 180.0 - l;
        t = 180.0 - t;
    }
    if (y) {
        const double old_l = l;
        l = 180.0 - t;
        t = 180.0 - old_l;
    }
    if (z) {
        const double old_l = l;
        l = t;
        t = old_l;
    }
    leading = l;
    trailing = t;
}

double piece_leading_angle(double a1, double a2, bool turned_x, bool turned_y, bool turned_z)
{
    double l, t;
    turn(a1, a2, turned_x, turned_y, turned_z, l, t);
    return l;
}

double piece_trailing_angle(double a1, double a2, bool turned_x, bool turned_y, bool turned_z)
{
    double l, t;
    turn(a1, a2, turned_x, turned_y, turned_z, l, t);
    return t;
}

bool cuts_parallel(double trailing, double leading)
{
    return (trailing > 90.0 && leading < 90.0) || (trailing < 90.0 && leading > 90.0);
}

double sin_degrees(double a)
{
    return std::sin(a * degrees_to_radians);
}

double cos_degrees(double a)
{
    return std::cos(a * degrees_to_radians);
}

double tan_degrees(double a)
{
    return std::tan(a * degrees_to_radians);
}

// Above 90 the tangent is negative, so the result is too: width 50 at 45 gives 50, at 135 gives
// -50.
double slant_length(double width, double angle)
{
    if (angle < smallest_fold)
        angle = smallest_fold;
    else if (angle > 180.0 - smallest_fold)
        angle = 180.0 - smallest_fold;
    return width / tan_degrees(angle);
}

double kerf_along_bar(double kerf, double fold)
{
    if (fold < smallest_fold)
        fold = smallest_fold;
    // cos(90 - fold) equals sin(fold), so a fold of 30 doubles the kerf.
    return kerf / cos_degrees(90.0 - fold);
}

double ends_overlap(double a1, double a2, double width, double tolerance)
{
    double overlap = 0.0;
    for (double a : {a1, a2}) {
        const double f = fold_angle(a);
        // Ends within tolerance of square add nothing; folding keeps every added slant positive.
        if (std::fabs(f - 90.0) > tolerance)
            overlap += slant_length(width, f);
    }
    return overlap;
}

double shorter_face(double a1, double a2, double length, double width)
{
    // Example: length 1000, width 50, ends 45 and 135: top loses 50 to 950, and the negative slant
    // of 135 also takes bottom to 950.
    double top = length;    // shortened by ends below 90
    double bottom = length; // shortened by ends above 90
    for (double a : {a1, a2}) {
        if (a < 90.0)
            top -= slant_length(width, a);
        else if (a > 90.0)
            bottom += slant_length(width, a);
    }
    return top < bottom ? top : bottom;
}
