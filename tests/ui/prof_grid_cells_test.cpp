/*
 * Checks per-cell state: check-box defaults for existing, added and inserted rows, what makes a
 * cell empty, pictures moving with sorted rows, and header check boxes that a view lets the user
 * click.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

namespace {

TEST(prof_grid_cells, a_check_box_column_gives_new_rows_its_default_state)
{
    TProfGrid grid(3, 2, 0, 1);
    // The default is set before the format, yet rows already there are expected to take it once
    // the column becomes a check-box column.
    grid.set_column_check_box_default(1, true);
    grid.set_column_format(1, TColumnFormat::check_box);
    EXPECT_TRUE(grid.checked(1, 1)) << "rows there before";
    grid.setRowCount(4);
    EXPECT_TRUE(grid.checked(1, 3)) << "rows added";
    EXPECT_FALSE(grid.has_check_box(1, 0)) << "the header row gets none";
    // Clearing every row leaves the column's default at true, so the row inserted below still
    // starts checked.
    grid.set_column_checked(1, false);
    for (int row = 1; row < 4; ++row)
        EXPECT_FALSE(grid.checked(1, row));
    grid.insert_row(2);
    EXPECT_TRUE(grid.checked(1, 2));
}

TEST(prof_grid_cells, the_grids_own_emptiness_looks_at_the_value_only)
{
    TProfGrid grid(2, 2, 0, 1);
    EXPECT_TRUE(grid.cell_is_empty(0, 1));
    // Only the value counts: an empty string, a null-pointer variant, or a checked box with custom
    // data all leave the cell empty, while zero or a lone space do not.
    grid.set_value(0, 1, QVariant(QString()));
    EXPECT_TRUE(grid.cell_is_empty(0, 1));
    grid.set_value(0, 1, QVariant::fromValue(nullptr));
    EXPECT_TRUE(grid.cell_is_empty(0, 1));
    grid.set_checked(0, 1, true);
    grid.set_custom_data(0, 1, 2);
    EXPECT_TRUE(grid.cell_is_empty(0, 1));
    grid.set_value(0, 1, 0);
    EXPECT_FALSE(grid.cell_is_empty(0, 1));
    grid.set_text(0, 1, " ");
    EXPECT_FALSE(grid.cell_is_empty(0, 1));
}

TEST(prof_grid_cells, pictures_and_column_data_move_with_their_rows)
{
    TProfGrid grid(2, 3, 0, 1);
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    grid.set_picture(1, 1, picture);
    grid.set_picture_alignment(1, 1, taCenter);
    grid.set_text(0, 1, "b");
    grid.set_text(0, 2, "a");
    grid.set_column_sortable(0, true);
    // Sorting ascending on column 0 swaps "b" and "a", so the picture and its alignment must move
    // from row 1 to row 2.
    grid.sort_by_column(0, true);
    EXPECT_TRUE(grid.cell(1, 1).picture.isNull());
    EXPECT_EQ(grid.cell(1, 2).picture, picture);
    EXPECT_EQ(grid.cell(1, 2).picture_alignment, taCenter);
    grid.set_column_custom_data(1, 1);
    EXPECT_EQ(grid.column_custom_data(1).toInt(), 1);
}

TEST(prof_grid_cells, header_check_boxes_take_clicks_in_the_view)
{
    TProfGrid grid(2, 3, 0, 2);
    grid.set_checked(0, 1, true);
    TProfGridView view(grid);
    const QModelIndex header = view.index_of(0, 1);
    EXPECT_TRUE(view.model()->flags(header) & Qt::ItemIsUserCheckable);
    int clicks = 0;
    grid.OnCheckBoxClick = [&](TProfGrid&, int, int) { ++clicks; };
    // Writing Unchecked through the check-state role stands for a user's click: it must raise one
    // OnCheckBoxClick and clear the grid's own state.
    view.model()->setData(header, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(grid.checked(0, 1));
    EXPECT_FALSE(view.model()->flags(view.index_of(1, 1)) & Qt::ItemIsUserCheckable);
}

}  // namespace
