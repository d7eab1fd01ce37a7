/*
 * Turns a stored label layout into the pixel measures of one printed page. label_page_values first
 * takes the layout's row, column and margin values into fixed ranges. compute_label_page_geometry
 * then scales those values to a page size and to the height of the label font.
 */
#include "reports/label_page_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A stored value cut to a whole number within the range; what is not a
// number takes the lowest value.
int whole_in_range(double value, int low, int high)
{
    // NaN compares false with 0, so NaN and minus infinity both take low, and plus infinity takes
    // high.
    if (!std::isfinite(value))
        return value > 0 ? high : low;
    // Cuts toward zero before clamping: 7.9 becomes 7, -3.2 becomes -3 and then 0 for a low of 0,
    // and 25.0 becomes 20 for a high of 20.
    return static_cast<int>(std::clamp(std::trunc(value), double(low), double(high)));
}

int share_of(int side, int units)
{
    // One unit is half a percent, so a 2000-pixel side with 10 units gives trunc(2000 * 10 *
    // 0.005) = 100 pixels.
    return static_cast<int>(std::trunc(side * units * 0.005));
}

}  // namespace

t_label_page_values label_page_values(const t_adhesive_labels_settings& layout)
{
    t_label_page_values v;
    v.rows = std::clamp(layout.num_rows, 1, 20);
    v.cols = std::clamp(layout.num_cols, 1, 5);
    v.top = whole_in_range(layout.paper_top_margin_percent, 0, 20);
    v.left = whole_in_range(layout.paper_left_margin_percent, 0, 20);
    v.bottom = whole_in_range(layout.paper_bottom_margin_percent, 0, 20);
    v.right = whole_in_range(layout.paper_right_margin_percent, 0, 20);
    v.label_margin = whole_in_range(layout.label_margin_percent, 0, 10);
    return v;
}

t_label_page_geometry compute_label_page_geometry(int width, int height, const t_label_page_values& v,
                                                  int height_of_a)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    t_label_page_geometry g;
    g.top = share_of(height, v.top);
    g.left = share_of(width, v.left);
    g.bottom = share_of(height, v.bottom);
    g.right = share_of(width, v.right);
    // Cells share what the page margins leave, and the integer division drops the remainder. For
    // example, 2000 - 100 - 100 over 3 columns gives 600. The max guards values that did not come
    // through label_page_values.
    g.cell_width = (width - g.left - g.right) / std::max(v.cols, 1);
    g.cell_height = (height - g.top - g.bottom) / std::max(v.rows, 1);
    g.margin_x = share_of(width, v.label_margin);
    g.margin_y = share_of(height, v.label_margin);
    // The pitch is 10% above the text height: an "A" 40 pixels high gives a pitch of 44.
    g.line_pitch = static_cast<int>(std::trunc(1.1 * height_of_a));
    return g;
}
