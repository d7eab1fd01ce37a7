#pragma once
// The lines of one adhesive label in its cell: a left column drawn from the
// cell's left inner edge and a right column whose lines end at its right
// inner edge, one line pitch apart. A line is drawn only when its show flag
// is set; hidden lines leave no gap, except on a sheet label, whose lines
// keep fixed slots. Texts are neither clipped nor wrapped. Drawn in the
// canvas's current font, which the print job set.

#include "core/base/my_w_string.h"
#include "core/job/part_fractional_or_true_shape.h"
#include "core/job/stock_fractional_or_true_shape.h"
#include "core/results/solution_fractional_1d.h"
#include "core/results/solution_fractional_2d.h"
#include "reports/label_page_geometry.h"
#include "storage/adhesive_labels_settings.h"
#include "ui/canvas.h"

// What every label of a job shares: its layout, the company name and the
// date text.
struct t_label_context {
    const t_adhesive_labels_settings& layout;
    my_w_string company;
    my_w_string date;
};

// The cell a label takes, zero-based.
struct t_label_cell {
    int col = 0;
    int row = 0;
};

void draw_demand_label_1d(TCanvas& canvas, const t_part_fractional_or_true_shape& part,
                          const t_label_page_geometry& g, t_label_cell cell, const t_label_context& context);
void draw_demand_label_2d(TCanvas& canvas, const t_part_fractional_or_true_shape& part,
                          const t_label_page_geometry& g, t_label_cell cell, const t_label_context& context);
void draw_solution_piece_label_1d(TCanvas& canvas, const t_piece_fractional_1d& piece,
                                  const my_w_string& material, const t_label_page_geometry& g, t_label_cell cell,
                                  const t_label_context& context);
void draw_solution_piece_label_2d(TCanvas& canvas, const t_piece_fractional_2d& piece,
                                  const my_w_string& material, const t_label_page_geometry& g, t_label_cell cell,
                                  const t_label_context& context);
void draw_stock_bar_label(TCanvas& canvas, const t_stock_fractional_or_true_shape& bar,
                          const t_label_page_geometry& g, t_label_cell cell, const t_label_context& context);
void draw_stock_sheet_label(TCanvas& canvas, const t_stock_fractional_or_true_shape& sheet,
                            const t_label_page_geometry& g, t_label_cell cell, const t_label_context& context);
