/*
 * Tests stretched_picture, which scales a picture into an image of the given size but leaves the
 * last column and row white, and set_cell_picture_stretched, which puts such a picture into a grid
 * cell and clears it for a null image.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "ui/cell_thumbnail.h"

TEST(CellThumbnail, ThePictureFillsTheRectangleUpToTheLastColumnAndRow)
{
    QImage red(10, 20, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    // Even for the narrow 5 × 40 size, red covers x from 0 to w - 2 and y from 0 to h - 2.
    for (const QSize size : {QSize(32, 32), QSize(80, 80), QSize(5, 40)}) {
        const QImage thumbnail = stretched_picture(red, size.width(), size.height());
        ASSERT_EQ(thumbnail.size(), size);
        const int w = size.width();
        const int h = size.height();
        EXPECT_EQ(thumbnail.pixelColor(0, 0), QColor(255, 0, 0));
        EXPECT_EQ(thumbnail.pixelColor(w - 2, h - 2), QColor(255, 0, 0));
        // The rectangle's right and bottom edges are not covered.
        EXPECT_EQ(thumbnail.pixelColor(w - 1, 0), QColor(Qt::white));
        EXPECT_EQ(thumbnail.pixelColor(0, h - 1), QColor(Qt::white));
    }
    // A null source or a zero width gives a null image instead of a picture.
    EXPECT_TRUE(stretched_picture(QImage(), 32, 32).isNull());
    EXPECT_TRUE(stretched_picture(red, 0, 32).isNull());
}

TEST(CellThumbnail, TheCellTakesTheStretchedPictureAndLosesItForNone)
{
    TProfGrid grid(4, 3, 1, 1);
    QImage blue(7, 7, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    set_cell_picture_stretched(grid, 3, 1, blue, 40, 40);
    EXPECT_EQ(grid.cell(3, 1).picture.size(), QSize(40, 40));
    EXPECT_EQ(grid.cell(3, 1).picture_alignment, taLeftJustify);
    // Row 1 grows to 42, two pixels more than the 40-pixel picture.
    EXPECT_EQ(grid.RowHeight(1), 42);
    set_cell_picture_stretched(grid, 3, 1, QImage(), 40, 40);
    EXPECT_TRUE(grid.cell(3, 1).picture.isNull());
}
