#pragma once
// The picture of one linear result bar in the pieces column of the 1D
// results grid. Two layouts: the bar drawn to scale with its pieces, their
// straight or angled ends and the kerfs between them, the waste at the
// right end in silver and the texts centred over the pieces; or, grouped,
// the runs of equal pieces as columns of text (count, size, label,
// customer) cut short with "..." when the picture is too narrow.
//
// Drawing goes through any canvas; the size of the picture is decided
// before drawing and handed to the surface (a bitmap takes it, a recording
// canvas in a test does not need it).

#include <functional>

#include "core/results/solution_fractional_1d.h"
#include "ui/canvas.h"
#include "storage/cad_font.h"

struct t_bar_picture_options {
    // The job's blade thickness, in the bar's units.
    fractional_double kerf;
    // Pixels per unit; one scale for all bars of a grid.
    double scale = 1.0;
    // The picture's width (the pieces column's width less 1).
    int width = 0;
    int margin = 4;
    // The job's 1D precision: the tolerance of the angle tests.
    double precision = 1e-6;
    t_cad_font font;
    bool show_sizes = true;
    bool show_labels = false;
    bool show_waste_size = false;
    bool show_customers = false;
    bool grouped = false;
    // Decimals of the waste text.
    int waste_digits = 3;
};

// Draws the bar on the canvas; set_size gets the picture's width and height
// once, after the font is set and before anything is drawn.
void draw_bar_1d(TCanvas& canvas, const std::function<void(int width, int height)>& set_size,
                 const t_solution_fractional_1d& bar, const t_bar_picture_options& options);

// An end angle as the bar layout draws it: within the precision of 0 or 180
// degrees an angled cut would run along the bar, so such an end is drawn
// square (90).
double drawn_end_angle(double angle, double precision);
