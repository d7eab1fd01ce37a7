/*
 * Builds cut and free-rectangle records and works out how sheet trims and the kerf bear on a
 * rectangle. Each side is judged by whether that edge lies on the sheet border: x1 or y1 at 0, x2
 * at the sheet length, y2 at the sheet width.
 */
#include "optim2d/layout_record_helpers.h"

t_cutline_2d_int make_cutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, int32_t level,
                              int32_t flag)
{
    t_cutline_2d_int cut;
    cut.x1 = x1;
    cut.y1 = y1;
    cut.x2 = x2;
    cut.y2 = y2;
    cut.thickness = thickness;
    cut.level = level;
    cut.flag = flag;
    return cut;
}

t_waste_2d_int make_waste_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    t_waste_2d_int r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    // Only the corners and the size are set; links, trims, stage and parent keep their defaults.
    set_rectangle_size(r);
    return r;
}

void set_rectangle_size(t_waste_2d_int& rectangle)
{
    rectangle.length = rectangle.x2 - rectangle.x1;
    rectangle.width = rectangle.y2 - rectangle.y1;
}

void set_border_trims(t_waste_2d_int& rectangle, const t_stock_2d_int& sheet)
{
    // A rectangle at y1 0 and y2 equal to the sheet width takes both the top and the bottom sheet
    // trims; one inside the sheet takes none.
    rectangle.trims.top = rectangle.y1 == 0 ? sheet.trims.top : 0;
    rectangle.trims.left = rectangle.x1 == 0 ? sheet.trims.left : 0;
    rectangle.trims.bottom = rectangle.y2 == sheet.width ? sheet.trims.bottom : 0;
    rectangle.trims.right = rectangle.x2 == sheet.length ? sheet.trims.right : 0;
}

void clear_cut_links(t_waste_2d_int& rectangle)
{
    rectangle.top_cut = -1;
    rectangle.left_cut = -1;
    rectangle.bottom_cut = -1;
    rectangle.right_cut = -1;
}

// With kerf 4, a top trim of 2 becomes 4, a trim of 6 stays 6 and no trim stays 0; bottom and
// right are never raised.
t_trim_allowances trim_allowances(const t_waste_2d_int& rectangle, const t_stock_2d_int& sheet, int32_t kerf)
{
    t_trim_allowances a;
    a.top = rectangle.y1 == 0 ? sheet.trims.top : 0;
    a.left = rectangle.x1 == 0 ? sheet.trims.left : 0;
    if (a.top > 0 && a.top < kerf)
        a.top = kerf;
    if (a.left > 0 && a.left < kerf)
        a.left = kerf;
    a.bottom = rectangle.y2 == sheet.width ? sheet.trims.bottom : 0;
    a.right = rectangle.x2 == sheet.length ? sheet.trims.right : 0;
    return a;
}

int32_t cut_thickness(int32_t kerf, int32_t size_beyond)
{
    // With kerf 4, size_beyond -1 gives a thickness of 3, and 0 or more gives 4.
    return size_beyond < 0 ? size_beyond + kerf : kerf;
}

uint8_t lies_in_trim(int32_t sheet_trim, int32_t size_across, int32_t own_trim)
{
    // With a sheet trim of 10, a rectangle 8 across that touches the trimmed side gives 1; one 12
    // across gives 0.
    return sheet_trim >= size_across && own_trim >= 1 ? 1 : 0;
}
