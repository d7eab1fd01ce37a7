/*
 * Tests a scroll bar wrapper and a hint window. set_params stores min, max, page size and large
 * change as given and derives the last reachable position. OnChange fires on position changes
 * unless a t_detached_event holds it off. The hint is sized to fit its text within a width and
 * shown at a given rectangle.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "ui/hint_window.h"
#include "ui/prof_grid.h"
#include "ui/scroll_bar.h"

TEST(ScrollBar, ReachesPositionsUpToMaxLessPageSizePlusOne)
{
    TScrollBar bar(Qt::Horizontal);
    const struct {
        int max, page, large, last;
    } cases[] = {{925, 10, 92, 916}, {10, 10, 1, 1}, {5, 10, 0, 0}, {100, 0, 10, 100}};
    for (const auto& c : cases) {
        bar.set_params(0, c.max, c.page, c.large);
        EXPECT_EQ(bar.Max(), c.max);
        EXPECT_EQ(bar.PageSize(), c.page);
        EXPECT_EQ(bar.LargeChange(), c.large);
        EXPECT_EQ(bar.last_position(), c.last) << c.max;
        // A position beyond the range is clamped to the last position.
        bar.set_position(100000);
        EXPECT_EQ(bar.Position(), c.last);
    }
}

TEST(ScrollBar, OnChangeFollowsPositionsUnlessDetached)
{
    TScrollBar bar(Qt::Vertical);
    bar.set_params(0, 100, 10, 10);
    int changes = 0;
    bar.OnChange = [&] { ++changes; };
    bar.set_position(5);
    EXPECT_EQ(changes, 1);
    {
        // While quiet lives, OnChange is detached, so neither new parameters nor a new position
        // count; leaving the scope restores it.
        t_detached_event<std::function<void()>> quiet(bar.OnChange);
        bar.set_params(0, 200, 10, 20);
        bar.set_position(7);
    }
    EXPECT_EQ(changes, 1);
    bar.set_position(8);
    EXPECT_EQ(changes, 2);
}

TEST(HintWindow, IsNeverWiderThanAskedAndWrapsLongTexts)
{
    QLabel hint(nullptr, Qt::ToolTip);
    const QRect small = calc_hint_rect(hint, "Quantity=4", 200);
    EXPECT_LE(small.width(), 200);
    EXPECT_GT(small.width(), 0);
    const QRect wide = calc_hint_rect(hint, QString("word ").repeated(80), 200);
    EXPECT_LE(wide.width(), 200);
    // Eighty words cannot fit on one line of 200 pixels, so the text wraps onto more lines instead
    // of widening.
    EXPECT_GT(wide.height(), 2 * small.height());

    activate_hint(hint, QRect(50, 60, small.width(), small.height()), "Quantity=4");
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.geometry(), QRect(50, 60, small.width(), small.height()));
}
