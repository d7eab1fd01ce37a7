// Grids appended one below the other for printing.

#include <gtest/gtest.h>

#include <QImage>

#include "views/grid_append.h"

TEST(GridAppend, HeaderRowsInBoldItalicThenDataRowsByKind)
{
    TProfGrid destination(2, 1, 0, 1);
    destination.set_text(0, 0, QStringLiteral("Totals"));

    // One header row with a merged caption over columns 1 and 2, two data
    // rows: a check box, a grain picture with its code, plain values. Column
    // 3 is marked: its value cell gets the custom data 3, its picture cell
    // keeps its own.
    TProfGrid source(4, 3, 1, 1);
    source.set_text(0, 0, QStringLiteral("#"));
    source.set_text(1, 0, QStringLiteral("Size"));
    source.set_text(2, 0, QStringLiteral("hidden by the merge"));
    source.set_text(3, 0, QStringLiteral("Grain"));
    source.merge_cells(1, 0, 2, 0);
    source.set_column_custom_data(3, true);
    source.set_column_custom_data(1, false);
    source.set_column_custom_data(2, 1);
    QImage grain(16, 16, QImage::Format_RGB32);
    grain.fill(Qt::blue);
    for (int row = 1; row <= 2; ++row) {
        source.set_value(0, row, row);
        source.set_text(1, row, QStringLiteral("600"));
        source.set_checked(2, row, row == 1);
    }
    source.set_picture(3, 1, grain);
    source.set_picture_alignment(3, 1, taCenter);
    source.set_custom_data(3, 1, 2);
    source.set_text(3, 2, QStringLiteral("none"));

    destination.DisableControls();
    append_grid_rows(destination, source);
    EXPECT_TRUE(destination.ControlsDisabled()) << "updates nest";
    destination.EnableControls();
    EXPECT_FALSE(destination.ControlsDisabled());

    ASSERT_EQ(destination.RowCount(), 4);
    EXPECT_EQ(destination.ColCount(), 4);
    EXPECT_EQ(destination.text(0, 0), "Totals");
    // The header row: copied values in bold italic, the cell inside the
    // merge left empty, no merge copied.
    EXPECT_EQ(destination.text(0, 1), "#");
    EXPECT_EQ(destination.text(1, 1), "Size");
    EXPECT_EQ(destination.text(2, 1), "");
    EXPECT_EQ(destination.text(3, 1), "Grain");
    for (int col : {0, 1, 3}) {
        EXPECT_TRUE(destination.cell(col, 1).bold && destination.cell(col, 1).italic) << col;
    }
    EXPECT_TRUE(destination.merged_ranges().empty());
    // Data rows, not bold.
    for (int row = 2; row <= 3; ++row) {
        EXPECT_EQ(destination.value(0, row).toInt(), row - 1);
        EXPECT_EQ(destination.text(1, row), "600");
        EXPECT_FALSE(destination.cell(1, row).bold);
        EXPECT_TRUE(destination.has_check_box(2, row));
        EXPECT_EQ(destination.checked(2, row), row == 2);
        EXPECT_FALSE(destination.custom_data(1, row).isValid()) << "an unmarked column";
    }
    EXPECT_EQ(destination.cell(3, 2).picture, grain);
    EXPECT_EQ(destination.cell(3, 2).picture_alignment, taCenter);
    EXPECT_EQ(destination.custom_data(3, 2).toInt(), 2);
    EXPECT_TRUE(destination.cell(3, 3).picture.isNull());
    EXPECT_EQ(destination.text(3, 3), "none");
    EXPECT_EQ(destination.custom_data(3, 3).toInt(), 3);
    EXPECT_FALSE(destination.custom_data(2, 2).isValid()) << "check boxes of a marked column take no mark";
}

TEST(GridAppend, AnEmptySourceAddsItsHeaderOnly)
{
    TProfGrid destination(1, 0, 0, 0);
    TProfGrid source(3, 1, 0, 1);
    source.set_text(2, 0, QStringLiteral("Waste"));
    append_grid_rows(destination, source);
    ASSERT_EQ(destination.RowCount(), 1);
    EXPECT_EQ(destination.ColCount(), 3);
    EXPECT_EQ(destination.text(2, 0), "Waste");
}
