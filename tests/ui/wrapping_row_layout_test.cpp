/*
 * Tests a layout that places controls left to right in creation order and starts a new row when
 * the next control would pass the right margin. heightForWidth gives the height that this wrapping
 * needs. t_bar builds a host of fixed 20-pixel-high boxes with margins of 4 at the sides, 2 at top
 * and bottom, and spacing 6.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

#include "ui/wrapping_row_layout.h"

namespace {

struct t_bar {
    QWidget host;
    std::vector<QWidget*> boxes;

    explicit t_bar(const std::vector<int>& widths)
    {
        auto* layout = new t_wrapping_row_layout(&host);
        layout->setContentsMargins(4, 2, 4, 2);
        layout->setSpacing(6);
        for (int width : widths) {
            auto* box = new QWidget(&host);
            box->setFixedSize(width, 20);
            layout->addWidget(box);
            boxes.push_back(box);
        }
    }

    void lay_out(int width)
    {
        // The host gets the height the layout asks for at this width before the geometry is
        // applied.
        host.resize(width, host.layout()->heightForWidth(width));
        host.layout()->activate();
        host.layout()->setGeometry(host.rect());
    }
};

TEST(wrapping_row_layout, controls_never_overlap_and_stay_inside_the_bar)
{
    struct t_case {
        int bar_width;
        int rows;
    };
    // Five boxes of 100 pixels with 6 between them and 4 at each side.
    const t_case cases[] = {{600, 1}, {532, 1}, {531, 2}, {320, 2}, {319, 3}, {214, 3}, {213, 5}, {60, 5}};
    // Widths come from 4 + n·100 + (n - 1)·6 + 4: five in a row need 532, three need 320 and two
    // need 214, so one pixel less wraps the row.
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.bar_width);
        t_bar bar({100, 100, 100, 100, 100});
        bar.lay_out(c.bar_width);
        for (std::size_t i = 0; i < bar.boxes.size(); ++i) {
            const QRect r = bar.boxes[i]->geometry();
            EXPECT_EQ(r.size(), QSize(100, 20));
            // Under 108 pixels not even one box fits between the margins, so only overlap is
            // checked.
            if (c.bar_width >= 108) {
                EXPECT_LE(r.right(), c.bar_width - 1 - 4);
            }
            for (std::size_t j = i + 1; j < bar.boxes.size(); ++j)
                EXPECT_FALSE(r.intersects(bar.boxes[j]->geometry())) << i << " and " << j;
        }
        // Height is both margins of 2 plus 20 per row and 6 between rows: three rows give 2 + 60 +
        // 12 + 2 = 76.
        EXPECT_EQ(bar.host.layout()->heightForWidth(c.bar_width), 2 + c.rows * 20 + (c.rows - 1) * 6 + 2);
    }
}

TEST(wrapping_row_layout, keeps_creation_order_and_skips_hidden_controls)
{
    t_bar bar({50, 80, 50});
    bar.boxes[1]->hide();
    bar.lay_out(400);
    EXPECT_EQ(bar.boxes[0]->geometry().topLeft(), QPoint(4, 2));
    // The hidden box takes no room: 4 + 50 + 6 = 60.
    EXPECT_EQ(bar.boxes[2]->geometry().topLeft(), QPoint(60, 2));
}

TEST(wrapping_row_layout, asks_only_for_its_widest_control_as_minimum)
{
    t_bar bar({50, 120, 70});
    // The minimum fits the widest box between the side margins; the size hint is everything in one
    // row.
    EXPECT_EQ(bar.host.layout()->minimumSize().width(), 120 + 8);
    EXPECT_EQ(bar.host.layout()->sizeHint().width(), 50 + 120 + 70 + 2 * 6 + 8);
}

}  // namespace
