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

// Links to no cut on any side.
void clear_cut_links(t_waste_2d_int& rectangle);

// Room kept at the sheet border on each side of a free rectangle before
// pieces go in. A top or left trim thinner than the kerf still costs a whole
// kerf there, since the saw must take the trim off; bottom and right trims
// only count as they are.
struct t_trim_allowances {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
};

t_trim_allowances trim_allowances(const t_waste_2d_int& rectangle, const t_stock_2d_int& sheet, int32_t kerf);

// A cut normally removes a kerf; when the material beyond it is thinner
// than a kerf (size_beyond negative), only what is left.
int32_t cut_thickness(int32_t kerf, int32_t size_beyond);

// 1 when a rectangle lies wholly in the sheet trim of its far side: the
// sheet trim there covers its size across and the rectangle touches it.
uint8_t lies_in_trim(int32_t sheet_trim, int32_t size_across, int32_t own_trim);
