// The ranges layout printing keeps its options in.

#include <gtest/gtest.h>

#include <limits>

#include "reports/print_options_2d_rules.h"

TEST(print_options_2d_rules, sheets_per_page_and_margins_are_taken_into_range)
{
    // Each row gives the stored values and what clamp_print_options_2d must leave: sheets per page
    // across and down end within 1 to 9 and each margin within 0 to 50.
    struct row {
        int across, down, top, left, bottom, right;
        int want_across, want_down, want_top, want_left, want_bottom, want_right;
    };
    const row rows[] = {
        {1, 1, 5, 5, 5, 5, 1, 1, 5, 5, 5, 5},
        {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
        {-3, 10, 51, -1, 50, 99, 1, 9, 50, 0, 50, 50},
        {9, 1, 50, 50, 0, 1, 9, 1, 50, 50, 0, 1},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
         std::numeric_limits<int>::min(), 7, 8, 1, 9, 50, 0, 7, 8},
    };
    for (const row& r : rows) {
        t_print_options o;
        o.sheets_per_page_horizontal = r.across;
        o.sheets_per_page_vertical = r.down;
        o.print_margins.top_percent = r.top;
        o.print_margins.left_percent = r.left;
        o.print_margins.bottom_percent = r.bottom;
        o.print_margins.right_percent = r.right;
        // A magnification of 0 is left untouched, so clamping changes only sheets per page and
        // margins.
        o.print_magnification = 0.0;
        clamp_print_options_2d(o);
        EXPECT_EQ(o.sheets_per_page_horizontal, r.want_across);
        EXPECT_EQ(o.sheets_per_page_vertical, r.want_down);
        EXPECT_EQ(o.print_margins.top_percent, r.want_top);
        EXPECT_EQ(o.print_margins.left_percent, r.want_left);
        EXPECT_EQ(o.print_margins.bottom_percent, r.want_bottom);
        EXPECT_EQ(o.print_margins.right_percent, r.want_right);
        EXPECT_EQ(o.print_magnification, 0.0) << "the magnification has its own rule";
    }
}

TEST(print_options_2d_rules, a_magnification_below_a_hundredth_prints_at_100)
{
    const struct {
        double stored, printed;
    } rows[] = {{150.0, 150.0}, {0.01, 0.01}, {0.0099, 100.0}, {0.0, 100.0}, {-20.0, 100.0},
                {std::numeric_limits<double>::quiet_NaN(), 100.0}, {std::numeric_limits<double>::infinity(), 100.0}};
    for (const auto& r : rows)
        EXPECT_EQ(printable_magnification(r.stored), r.printed) << r.stored;
}
