/*
 * Exercises the main window's parts grid through the shared fixture's window. A helper fills three
 * known data rows and then clears the changed flag, so each test checks only what its own action
 * does. The tests click the append button, toggle the check box in the heading of column 0, or
 * send a real mouse press and release to the heading view. They then check row counts, numbering,
 * check states and whether parts_modified and the save button follow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>

#include "main_window_fixture.h"
#include "app/main_window_controls.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

namespace {

class main_window_parts : public main_window_fixture {
protected:
    // Three typed rows, numbered, with lengths 300, "" and 100.
    TProfGrid& typed_grid()
    {
        Tf_main_window& w = window();
        TProfGrid& grid = *w.sgParts;
        const t_parts_columns& p = app_settings.ui_settings.columns.parts;
        // Data rows start after the fixed heading rows, so three data rows need FixedRows() + 3.
        grid.setRowCount(grid.FixedRows() + 3);
        const char* lengths[] = {"300", "", "100"};
        const char* labels[] = {"a", "b", "c"};
        for (int r = 0; r < 3; ++r) {
            // Column 0 holds the running number 1, 2, 3, which the sort test expects to be
            // rewritten.
            grid.set_text(0, grid.FixedRows() + r, QString::number(r + 1));
            grid.set_text(p.length.position, grid.FixedRows() + r, lengths[r]);
            grid.set_text(p.label.position, grid.FixedRows() + r, labels[r]);
        }
        // Typing into the grid can set the flag, so it is cleared here to give each test a saved
        // starting state.
        w.parts_modified = false;
        return grid;
    }
};

TEST_F(main_window_parts, the_append_button_adds_a_numbered_row_without_marking_a_change)
{
    TProfGrid& grid = typed_grid();
    window().parts_append_row_tb->click();
    ASSERT_EQ(grid.RowCount(), grid.FixedRows() + 4);
    // The appended row is numbered one past the three typed rows.
    EXPECT_EQ(grid.text(0, grid.RowCount() - 1), "4");
    EXPECT_TRUE(grid.checked(0, grid.RowCount() - 1));
    EXPECT_FALSE(window().parts_modified);
}

TEST_F(main_window_parts, the_header_box_of_the_enabled_column_disables_every_row)
{
    TProfGrid& grid = typed_grid();
    // Row 1 is a heading row here, and toggling its box as a user changes the box of every data
    // row below it.
    grid.toggle_check_box_by_user(0, 1);
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        EXPECT_FALSE(grid.checked(0, row));
    EXPECT_TRUE(window().parts_modified);
    EXPECT_TRUE(window().parts_save_tb->isEnabled());
}

TEST_F(main_window_parts, a_header_click_sorts_by_length_and_renumbers)
{
    TProfGrid& grid = typed_grid();
    const t_parts_columns& p = app_settings.ui_settings.columns.parts;
    // A press of the mouse on the Length heading, as a person clicks it.
    QTableView* headings = grid_widget(&grid)->fixed_rows_view();
    // Lets the heading view lay itself out before its cell rectangle is asked for, and the assert
    // below catches an empty one.
    QApplication::processEvents();
    const QRect heading = headings->visualRect(grid_widget(&grid)->index_of(p.length.position, 0));
    ASSERT_TRUE(heading.isValid());
    const QPointF at(heading.center());
    // The buttons argument is the state after the event: held for the press and none for the
    // release.
    QMouseEvent press(QEvent::MouseButtonPress, at, headings->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(headings->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, headings->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(headings->viewport(), &release);
    QApplication::processEvents();
    EXPECT_EQ(grid.sorted_column(), p.length.position);
    const int first = grid.FixedRows();
    // The sort is ascending with the empty length first, so "", 100, 300 gives the order b, c, a.
    EXPECT_EQ(grid.text(p.label.position, first), "b") << "an empty length first";
    EXPECT_EQ(grid.text(p.label.position, first + 1), "c");
    EXPECT_EQ(grid.text(p.label.position, first + 2), "a");
    // Row "a" was typed as number 1, so "3" in the last row shows that the numbers were rewritten
    // after sorting.
    EXPECT_EQ(grid.text(0, first + 2), "3");
    EXPECT_TRUE(window().parts_modified);
}

}  // namespace
