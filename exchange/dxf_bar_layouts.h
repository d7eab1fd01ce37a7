#pragma once
// The bars of a linear (1D) result drawn into one DXF file through the
// writer: each bar layout as a rectangle, its pieces as rectangles or, with
// angled ends, as four-cornered polygons, its waste, and texts for the bar,
// the pieces and the waste, all texts on the text layer with height fh.
//
// x runs along the bar from 0 to its length; a bar occupies y to y + W, W
// being its width, or fh for a bar without width. The last bar of the list
// lies at y = 0 and every earlier one above it, so the first bar of the list
// is on top. The step from one bar to the next is W + 1.4 fh, plus 1.2 fh
// for every text line that the piece with the most texts puts above the bar
// (label, customer), so that no such text reaches the caption of the next
// bar.
//
// Qt-free.

#include "core/base/my_w_string.h"
#include "core/results/solution_fractional_1d.h"
#include "exchange/dxf_shape_writer.h"
#include "storage/dxf_export_options.h"

void add_bar_layouts_to_dxf(TDXFShapeWriter& writer, const t_list_of_bars& bars,
                            const t_dxf_export_options_1d& options);

// False when the file could not be written.
bool export_bar_layouts_dxf(const my_w_string& path, const t_list_of_bars& bars,
                            const t_dxf_export_options_1d& options);
