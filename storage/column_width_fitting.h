#pragma once
// Default column widths made to fit the header captions (the interface
// defaults command). Widths are measured by a function the caller gives: the
// program measures on a grid's canvas with the grid font, a test counts
// characters.

#include <functional>

#include "core/base/my_w_string.h"
#include "storage/columns_settings.h"

// The width in pixels of one line of text.
using t_text_width = std::function<int(const my_w_string& text)>;

// A fitted column gets W(caption) + cell_margins + 1, a row-number column
// k x W("A") + cell_margins + 1 (k 4 in the parts and stock sets, 3 in the
// others), the 1D pieces column 50 x W("A"). Only the columns that a grid
// shows by default are fitted: the side columns (edge bands, grinding,
// trims), the enabled box and the columns without a place keep their widths.
// Captions are those of the current language, in their grid-header form,
// "Customer" for the customer column. Positions and visibility are not
// touched.
void fit_column_widths_to_headers(t_columns_settings& columns, const t_text_width& text_width, int cell_margins);
