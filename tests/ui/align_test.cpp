/*
 * Checks set_align, which places controls in a host widget by alignment. alTop controls stack from
 * the top in the order set_align was called for them, at full host width and their size-hint
 * height, and the alClient control gets the space left over. The tests change that layout by
 * resizing the host, hiding a control, changing a size hint and moving controls between parents. A
 * filling TPanel consults its OnCanResize rule before taking a new size.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "ui/align.h"
#include "ui/panel.h"

namespace {

TEST(align, top_controls_stack_and_the_client_fills_the_rest)
{
    QWidget host;
    host.resize(300, 200);
    host.show();
    QLabel first("first");
    QLabel second("second");
    TPanel client;
    set_align(&first, &host, TAlign::alTop);
    set_align(&client, &host, TAlign::alClient);
    // second is aligned after the client yet sits above it: top controls stack first, and the
    // client fills below them.
    set_align(&second, &host, TAlign::alTop);

    const int h1 = first.sizeHint().height();
    const int h2 = second.sizeHint().height();
    EXPECT_EQ(first.geometry(), QRect(0, 0, 300, h1));
    EXPECT_EQ(second.geometry(), QRect(0, h1, 300, h2));
    // With heights h1 and h2, the client starts at h1+h2 and gets 200-h1-h2 of the 200-pixel host.
    EXPECT_EQ(client.geometry(), QRect(0, h1 + h2, 300, 200 - h1 - h2));

    // A hidden control takes no room.
    first.hide();
    EXPECT_EQ(second.geometry().top(), 0);
    EXPECT_EQ(client.geometry(), QRect(0, h2, 300, 200 - h2));
    // Resizing the host relays out: the width becomes 400 and the client height 250-h2.
    host.resize(400, 250);
    EXPECT_EQ(client.geometry(), QRect(0, h2, 400, 250 - h2));
}

TEST(align, a_top_control_that_grows_moves_the_others_down)
{
    QWidget host;
    host.resize(300, 200);
    host.show();
    QLabel first("first");
    TPanel client;
    set_align(&first, &host, TAlign::alTop);
    set_align(&client, &host, TAlign::alClient);
    const int one_line = first.sizeHint().height();

    // A new text of another height changes only the label's size hint.
    first.setText("first\nsecond line");
    // Handles any layout request the text change posted before the sizes are read.
    QCoreApplication::sendPostedEvents();
    const int two_lines = first.sizeHint().height();
    ASSERT_GT(two_lines, one_line);
    EXPECT_EQ(first.height(), two_lines);
    EXPECT_EQ(client.geometry(), QRect(0, two_lines, 300, 200 - two_lines));
}

TEST(align, a_filling_panel_asks_its_rule_and_keeps_its_size_when_refused)
{
    QWidget host;
    host.resize(300, 200);
    host.show();
    TPanel client;
    int asked = 0;
    // The rule accepts only widths of 250 or more and counts how often it is asked; the height is
    // ignored.
    client.OnCanResize = [&asked](int& width, int&) {
        ++asked;
        return width >= 250;
    };
    set_align(&client, &host, TAlign::alClient);
    EXPECT_EQ(client.size(), QSize(300, 200));
    host.resize(200, 200);
    EXPECT_GT(asked, 0);
    // Refused at 200 wide, the panel keeps 300x200. At 260 the rule agrees, and the panel takes
    // 260x180.
    EXPECT_EQ(client.size(), QSize(300, 200));
    host.resize(260, 180);
    EXPECT_EQ(client.size(), QSize(260, 180));
}

TEST(align, a_control_moves_between_parents)
{
    QWidget a;
    QWidget b;
    a.resize(100, 100);
    b.resize(50, 60);
    a.show();
    b.show();
    TPanel client;
    set_align(&client, &a, TAlign::alClient);
    // Aligning to a second parent reparents the control and lays it out at b's size.
    set_align(&client, &b, TAlign::alClient);
    EXPECT_EQ(client.parentWidget(), &b);
    EXPECT_EQ(client.size(), QSize(50, 60));
    // The old parent no longer lays it out.
    a.resize(120, 120);
    EXPECT_EQ(client.size(), QSize(50, 60));
}

TEST(align, the_parent_a_top_control_leaves_closes_the_gap)
{
    QWidget a;
    QWidget b;
    a.resize(100, 100);
    a.show();
    QLabel bar("bar");
    TPanel client;
    set_align(&bar, &a, TAlign::alTop);
    set_align(&client, &a, TAlign::alClient);
    ASSERT_GT(client.geometry().top(), 0);
    set_align(&bar, &b, TAlign::alTop);
    // Once bar moves to b, the client in a starts at 0 again and fills all 100x100.
    EXPECT_EQ(client.geometry(), QRect(0, 0, 100, 100));
}

}  // namespace
