// A grid's picture of itself: every row in the shown columns at their
// screen widths, with cell pictures and rows as tall as them.

#include <gtest/gtest.h>

#include <QImage>

#include "ui/prof_grid.h"
#include "ui/prof_grid_picture.h"

namespace {

bool has_pixel_of(const QImage& image, const QRect& area, QRgb color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

}  // namespace

TEST(GridPicture, AllRowsInTheShownColumnsWithTheirPictures)
{
    TProfGrid grid(4, 1, 1, 1);
    grid.set_column_width(0, 30);
    grid.set_column_width(1, 50);
    grid.set_column_width(2, 70);
    grid.set_column_width(3, 120);
    grid.set_column_visible(2, false);
    grid.set_text(1, 0, "Length");
    // More rows than any window shows.
    for (int i = 0; i < 60; ++i) {
        const int row = grid.append_row();
        grid.set_value(0, row, i + 1);
        grid.set_text(1, row, QString::number(1000 + i));
    }
    QImage bar(100, 40, QImage::Format_RGB32);
    bar.fill(qRgb(200, 0, 0));
    grid.set_picture(3, 5, bar);
    ASSERT_EQ(grid.RowHeight(5), 42);

    const QImage picture = prof_grid_picture(grid);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 30 + 50 + 120 + 1) << "the hidden column is left out";
    // The picture's row grows to the picture and a padding of 2 each side.
    EXPECT_EQ(picture.height(), 61 * 22 + (44 - 22) + 1);
    // The red bar stands in the last column of its row.
    const int top_of_row_5 = 5 * 22;
    EXPECT_TRUE(has_pixel_of(picture, QRect(80, top_of_row_5, 120, 44), qRgb(200, 0, 0)));
    EXPECT_FALSE(has_pixel_of(picture, QRect(0, 0, 80, picture.height()), qRgb(200, 0, 0)));
    // The last row has its text (something dark in its length cell).
    bool dark = false;
    const QRect last_cell(31, picture.height() - 22, 48, 20);
    for (int y = last_cell.top(); y <= last_cell.bottom() && !dark; ++y)
        for (int x = last_cell.left(); x <= last_cell.right() && !dark; ++x)
            dark = qGray(picture.pixel(x, y)) < 100;
    EXPECT_TRUE(dark);
}

TEST(GridPicture, AGridWithoutShownColumnsIsAFramePixel)
{
    TProfGrid grid(2, 2, 1, 1);
    grid.set_column_visible(0, false);
    grid.set_column_visible(1, false);
    const QImage picture = prof_grid_picture(grid);
    EXPECT_EQ(picture.width(), 1);
}
