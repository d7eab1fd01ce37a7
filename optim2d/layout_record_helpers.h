#pragma once

#include <cstdint>

#include "optim2d/layout_records_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Small builders of layout records shared by the layout operations and the
// decoders.

t_cutline_2d_int make_cutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, int32_t level = 0,
                              int32_t flag = 0);

// A rectangle x1..x2 by y1..y2 with its length and width set.
t_waste_2d_int make_waste_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Length and width from the corners.
void set_rectangle_size(t_waste_2d_int& rectangle);

// The sheet's trim on each side where the rectangle touches the sheet
// border, 0 on the other sides.
void set_border_trims(t_waste_2d_int& rectangle, const t_stock_2d_int& sheet);
