#pragma once
// A plain view of the results on the results page: the selected sheet drawn
// to fit its drawing area, and one row per cut bar in the 1D results grid
// with the bar's one-line summary. Small on purpose; the full views (zoom,
// scroll, hover marks, bar pictures) take their place.

#include <QLabel>
#include <QSize>

#include "core/job/edge_bands_fractional_array.h"
#include "core/results/solution_fractional_1d.h"
#include "core/results/solution_fractional_2d.h"
#include "platform/ui/prof_grid.h"
#include "storage/cad_font.h"
#include "storage/column_sets.h"
#include "views/sheet_layout.h"

// The scale (pixels per sheet unit) at which the whole sheet, with room
// for its caption, fits an area of that size; 0 when nothing fits.
double fit_sheet_scale(const t_solution_fractional_2d& sheet, QSize area);

// Draws the sheet into the label at the scale that fits area, with the
// switches of drawing (its sizes, margins and scale are set here), and
// returns the scale; 0, the label emptied, when the area is too small.
double draw_sheet_into_label(QLabel& label, QSize area, const t_solution_fractional_2d& sheet,
                             const t_sheet_layout_drawing& drawing, const t_cad_font& font,
                             const t_edge_bands_fractional_array& edge_bands);

// Replaces the data rows of the grid by one row per bar: its number, length,
// material, quantity, label and, in the pieces column, its summary
// (format_bar_summary_1d with the given switches). Columns the set does not
// place are left out; an empty list leaves one blank row.
void fill_results_1d_rows(TProfGrid& grid, const t_list_of_bars& bars, const t_results_1d_columns& column_table,
                          bool group_identical, bool show_label, bool show_customer, bool show_waste, int decimals);
