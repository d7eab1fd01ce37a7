#pragma once
// Sheet units to canvas pixels and back, and which piece, waste or cut lies
// under a pixel. The view transform travels with every call: the scale
// (pixels per sheet unit), margins (the drawing margin less the scroll
// position on screen; negative on printed pages and in images), offsets
// (the cell of a printed page), the canvas height and the mirror flag
// (sheet y grows upward from the bottom of the canvas when set).
//
// Sheet values become pixels by truncation toward zero, never by rounding;
// sums and halves of sheet values are formed as fractions first. Pixels
// become sheet values without rounding or clamping.

#include "core/base/fractional_double.h"
#include "core/results/solution_fractional_2d.h"

// Cuts whose two y are this close are horizontal, everywhere a cut is
// drawn or tested.
constexpr double cut_direction_tolerance = 1e-6;

int sheet_to_screen_x(double value, double scale, int margin, int offset);
int sheet_to_screen_y(double value, double scale, int margin, int offset, int height, bool mirror);
// A caller with a non-zero offset adds it to the margin.
double screen_to_sheet_x(int pixel, double scale, int margin);
double screen_to_sheet_y(int pixel, double scale, int margin, int height, bool mirror);

// Strictly inside the converted rectangle: a pixel on the outline is out.
bool hit_test_piece(int px, int py, const t_piece_fractional_2d& piece, double scale, int margin_x, int margin_y,
                    int height, bool mirror);
bool hit_test_waste(int px, int py, const t_waste_fractional_2d& waste, double scale, int margin_x, int margin_y,
                    int height, bool mirror);
// On the cut's band widened by 5 pixels on both long sides (inclusive),
// strictly between its ends along its length.
bool hit_test_cut(int px, int py, const t_cut_fractional& cut, double scale, int margin_x, int margin_y, int height,
                  bool mirror);

// One drawing's transform, for code that converts many values: X(v) and
// Y(v) are sheet_to_screen_x and sheet_to_screen_y of a sheet value.
struct t_sheet_view {
    double scale = 1.0;
    int margin_x = 0;
    int margin_y = 0;
    int offset_x = 0;
    int offset_y = 0;
    int height = 0;
    bool mirror = false;

    int X(const fractional_double& value) const;
    int Y(const fractional_double& value) const;
    int X(double value) const { return sheet_to_screen_x(value, scale, margin_x, offset_x); }
    int Y(double value) const { return sheet_to_screen_y(value, scale, margin_y, offset_y, height, mirror); }
};

// (a + b) / 2 as a fraction: the middle of a record's two corners.
fractional_double middle_of(const fractional_double& a, const fractional_double& b);
// trunc(x) as an int, saturating outside the int range.
int trunc_to_int(double x);
