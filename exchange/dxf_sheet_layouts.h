#pragma once
// Rectangular (2D) result sheets drawn into DXF files through the writer:
// one sheet into one file, every sheet into a file of its own, or every
// sheet stacked into one file. The options record says what is drawn, on
// which layers, in which unit and with which text height (fh); all texts lie
// on the text layer with height fh.
//
// A sheet keeps its own coordinates (x along the length, y along the width),
// moved up by y0. Stacked sheets lie in list order from the bottom, each
// W + 1.4 fh above the previous one, so that its caption (0.2 fh above the
// sheet's upper edge) stays clear of the next sheet.
//
// Qt-free.

#include "core/base/my_w_string.h"
#include "core/results/list_of_sheets_2d.h"
#include "core/results/solution_fractional_2d.h"
#include "exchange/dxf_shape_writer.h"
#include "storage/dxf_export_options.h"

void add_sheet_layout_to_dxf(TDXFShapeWriter& writer, const t_solution_fractional_2d& sheet,
                             const t_dxf_export_options_2d& options, double y0);

// False when the file could not be written.
bool export_sheet_layout_dxf(const my_w_string& path, const t_solution_fractional_2d& sheet,
                             const t_dxf_export_options_2d& options);

void add_stacked_sheet_layouts_to_dxf(TDXFShapeWriter& writer, const t_list_of_sheets_2d& sheets,
                                      const t_dxf_export_options_2d& options);

// With export_all_diagrams_in_one_file every sheet stacked into the file at
// path; otherwise sheet i into path + "_" + i + ".dxf" (plans.dxf gives
// plans.dxf_0.dxf, plans.dxf_1.dxf, ...). The first file that cannot be
// written ends the export with false; the files written before it stay.
bool export_sheet_layouts_dxf(const my_w_string& path, const t_list_of_sheets_2d& sheets,
                              const t_dxf_export_options_2d& options);
