/*
 * Keeps 2D print options within ranges that print arithmetic can use, and picks a fallback for an
 * unusable magnification.
 */
#include "reports/print_options_2d_rules.h"

#include <algorithm>
#include <cmath>

void clamp_print_options_2d(t_print_options& options)
{
    options.sheets_per_page_horizontal =
        std::clamp(options.sheets_per_page_horizontal, min_sheets_per_page, max_sheets_per_page);
    options.sheets_per_page_vertical =
        std::clamp(options.sheets_per_page_vertical, min_sheets_per_page, max_sheets_per_page);
    t_print_margins& m = options.print_margins;
    // Pointers to the four margins let one clamp line serve each of them.
    for (std::int32_t* percent : {&m.top_percent, &m.left_percent, &m.bottom_percent, &m.right_percent})
        *percent = std::clamp(*percent, min_print_margin_percent, max_print_margin_percent);
}

double printable_magnification(double magnification)
{
    // NaN and infinities fail isfinite; 0 or 0.005 become 100, while 0.01 and 250 stay as they
    // are.
    if (!std::isfinite(magnification) || magnification < 0.01)
        return 100.0;
    return magnification;
}
