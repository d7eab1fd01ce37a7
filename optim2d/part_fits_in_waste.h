#pragma once

#include "optim2d/layout_records_2d_int.h"
#include "optim2d/parameters_2d_int.h"
#include "optim2d/part_record_2d_int.h"
#include "optim2d/stock_2d_int.h"

// Whether the part fits into the free rectangle of a layout on the sheet, in
// orientation 0 (length along x) or 1 (turned, width along x). Sheet trims,
// the kerf and the minimal break sizes of the parameters count. A part or
// sheet without a positive size never fits.
bool part_fits_in_waste(const t_part_2d_int& part, const t_waste_2d_int& free_rectangle, int orientation,
                        const t_stock_2d_int& sheet, const t_parameters_2d_int& parameters);
