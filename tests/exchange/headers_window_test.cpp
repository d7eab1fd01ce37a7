/*
 * Drives the headers window as a user would: it shows the window, adds rows, and deletes a
 * selected row range only after a scripted Yes/No answer. After each step it checks the grid's row
 * count and whether the delete button is enabled.
 */
#include <gtest/gtest.h>

#include <QToolButton>

#include "exchange/headers_window.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"
#include "ui/prof_grid.h"

namespace {

TEST(HeadersWindow, AppendsAndDeletesRowsAfterAsking)
{
    load_ui_language("English");
    t_scripted_responder dialogs;
    Tf_headers_window w;
    TProfGrid& grid = *w.pg_data;
    // Once shown, the grid holds two rows, with row 0 as the header row.
    w.FormShow();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_TRUE(w.delete_row_tb->isEnabled());

    w.add_row_tbClick();
    w.add_row_tbClick();
    ASSERT_EQ(grid.RowCount(), 4);
    grid.set_value(0, 1, "one");
    grid.set_value(0, 2, "two");
    grid.set_value(0, 3, "three");

    // QRect(1, 1, 1, 2) covers rows 1 and 2, so the accepted delete removes two of the four rows
    // and moves "three" up from row 3 to row 1.
    grid.setSelection(QRect(1, 1, 1, 2));
    dialogs.expect_message(mrNo);
    w.delete_row_tbClick();
    EXPECT_EQ(dialogs.records().at(0).text, "Do you want to delete the piece?");
    EXPECT_EQ(dialogs.records().at(0).buttons, mbYesNo);
    EXPECT_EQ(grid.RowCount(), 4);

    dialogs.expect_message(mrYes);
    w.delete_row_tbClick();
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.text(0, 1), "three");
    EXPECT_EQ(grid.Selection(), QRect(1, 1, 1, 1));
    EXPECT_TRUE(w.delete_row_tb->isEnabled());

    dialogs.expect_message(mrYes);
    w.delete_row_tbClick();
    EXPECT_EQ(grid.RowCount(), 1);
    // Only the header row is left, so delete turns off.
    EXPECT_FALSE(w.delete_row_tb->isEnabled());

    // A selection in the header row asks nothing.
    grid.setSelection(QRect(0, 0, 1, 1));
    w.delete_row_tbClick();
    // The refused delete and the two accepted ones made the only boxes.
    EXPECT_EQ(dialogs.records().size(), 3u);
    w.FormShow();
    EXPECT_FALSE(w.delete_row_tb->isEnabled());
}

}  // namespace
