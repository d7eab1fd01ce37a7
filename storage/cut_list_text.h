#pragma once
// The cut list of one result sheet: one line (or two) per cut, shaped by the
// user's templates (t_export_cuts_settings). The layout kind is the 2D
// optimiser used: 0 guillotine, 1 nested (no cut thickness shown), 2 n-stages
// (the only kind that shows cut levels).

#include "core/base/my_utf8_string.h"
#include "core/base/my_w_string.h"
#include "core/results/solution_fractional_2d.h"
#include "storage/export_cuts_settings.h"

// For a file: lines end with CR LF, framed by before_sheet and after_sheet
// when they are not empty; the relative cuts when relative is 1, else the
// absolute ones. A sheet without those cuts gives an empty text.
void build_cut_list_text_2d(const t_solution_fractional_2d& sheet, my_w_string& out,
                            const t_export_cuts_settings& settings, int layout_kind, int relative);

// For the tabular view: the absolute cuts (the relative ones when relative
// is 1), lines joined by LF, no frame; the end-point prefix is written on
// one-line cuts too.
void build_cut_list_text_2d_utf8(const t_solution_fractional_2d& sheet, my_utf8_string& out,
                                 const t_export_cuts_settings& settings, int layout_kind, int relative = 0);
