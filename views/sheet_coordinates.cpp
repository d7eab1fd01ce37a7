/*
 * Converts between sheet units and canvas pixels and tests which piece, waste or cut a pixel falls
 * on. Every forward conversion goes through trunc_to_int, and the hit tests build a t_sheet_view
 * with zero offsets, so only the margins place the drawing on the canvas.
 */
#include "views/sheet_coordinates.h"

#include <climits>
#include <cmath>

// NaN gives 0, and values at or beyond the int limits give those limits; anything else is cut
// toward zero by the cast, so 3.9 gives 3 and -2.7 gives -2.
int trunc_to_int(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

int sheet_to_screen_x(double value, double scale, int margin, int offset)
{
    return trunc_to_int(value * scale) + margin + offset;
}

int sheet_to_screen_y(double value, double scale, int margin, int offset, int height, bool mirror)
{
    // Mirrored, y is counted up from the canvas bottom: with height 600, value 100, scale 2,
    // margin 5 and offset 0 this gives 600 - 200 - 5 = 395, and 205 unmirrored.
    if (mirror)
        return offset + height - trunc_to_int(value * scale) - margin;
    return trunc_to_int(value * scale) + margin + offset;
}

double screen_to_sheet_x(int pixel, double scale, int margin)
{
    return (static_cast<double>(pixel) - margin) / scale;
}

double screen_to_sheet_y(int pixel, double scale, int margin, int height, bool mirror)
{
    // This inverts sheet_to_screen_y for a zero offset: pixel 395 with height 600, margin 5 and
    // scale 2 gives (600 - 395 - 5) / 2 = 100.
    if (mirror)
        return (static_cast<double>(height) - pixel - margin) / scale;
    return (static_cast<double>(pixel) - margin) / scale;
}

int t_sheet_view::X(const fractional_double& value) const
{
    return X(value.to_double());
}

int t_sheet_view::Y(const fractional_double& value) const
{
    return Y(value.to_double());
}

fractional_double middle_of(const fractional_double& a, const fractional_double& b)
{
    return (a + b) / 2;
}

namespace {

bool hit_test_rect(int px, int py, const t_rect_fractional& r, double scale, int margin_x, int margin_y, int height,
                   bool mirror)
{
    const t_sheet_view view{scale, margin_x, margin_y, 0, 0, height, mirror};
    const int x1 = view.X(r.top_x);
    const int x2 = view.X(r.bottom_x);
    const int y1 = view.Y(r.top_y);
    const int y2 = view.Y(r.bottom_y);
    // The comparisons are strict, so a pixel on the converted outline is not a hit.
    if (!(x1 < px && px < x2))
        return false;
    // Mirroring reverses the screen order of the two y values, so y2 becomes the lower bound.
    return mirror ? (y2 < py && py < y1) : (y1 < py && py < y2);
}

bool strictly_between(int v, int a, int b)
{
    // The order of the ends does not matter: 3 lies between 7 and 1. Equal ends never contain
    // anything.
    return a < b ? (a < v && v < b) : (b < v && v < a);
}

}  // namespace

bool hit_test_piece(int px, int py, const t_piece_fractional_2d& piece, double scale, int margin_x, int margin_y,
                    int height, bool mirror)
{
    return hit_test_rect(px, py, piece, scale, margin_x, margin_y, height, mirror);
}

bool hit_test_waste(int px, int py, const t_waste_fractional_2d& waste, double scale, int margin_x, int margin_y,
                    int height, bool mirror)
{
    return hit_test_rect(px, py, waste, scale, margin_x, margin_y, height, mirror);
}

bool hit_test_cut(int px, int py, const t_cut_fractional& cut, double scale, int margin_x, int margin_y, int height,
                  bool mirror)
{
    const t_sheet_view view{scale, margin_x, margin_y, 0, 0, height, mirror};
    const int xa = view.X(cut.top_x);
    const int ya = view.Y(cut.top_y);
    // A horizontal cut's thickness runs along y, and a vertical cut's along x. The band's ends
    // come from bottom plus thickness on that axis.
    if (cut.is_horizontal(cut_direction_tolerance)) {
        const int xb = view.X(cut.bottom_x);
        const int yb = view.Y(cut.bottom_y + cut.thickness);
        if (!strictly_between(px, xa, xb))
            return false;
        // With ya 100 and yb 104, any py from 95 to 109 hits, provided px lies strictly between
        // the cut's ends.
        return mirror ? (yb - 5 <= py && py <= ya + 5) : (ya - 5 <= py && py <= yb + 5);
    }
    const int xb = view.X(cut.bottom_x + cut.thickness);
    const int yb = view.Y(cut.bottom_y);
    return xa - 5 <= px && px <= xb + 5 && strictly_between(py, ya, yb);
}
