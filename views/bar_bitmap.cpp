#include "views/bar_bitmap.h"

void draw_bar_1d(TBitmap& bitmap, const t_solution_fractional_1d& bar, const t_bar_picture_options& options)
{
    // The text is measured before the picture has its size, and a picture
    // of no size has no painter to measure with.
    if (bitmap.Width() == 0 || bitmap.Height() == 0)
        bitmap.set_size(1, 1);
    draw_bar_1d(
        bitmap.Canvas(), [&bitmap](int width, int height) { bitmap.set_size(width, height); }, bar, options);
}
