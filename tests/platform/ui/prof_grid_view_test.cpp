/*
 * Drives TProfGridView, a Qt table view over a TProfGrid, with a grid built by fill_parts_like.
 * The view is read through its model, with cells found by index_of(column, row), while the grid's
 * own setters and event callbacks are used directly. Each test checks that a change travels
 * between the two: fixed rows in a separate strip above the scrolling rows, edits and check-box
 * clicks reaching the grid's callbacks, the current cell and selection followed both ways, and the
 * view outliving its grid. Tests that lay out or paint show the view and run processEvents first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <vector>

#include "platform/ui/prof_grid.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/combo_box_ex.h"
#include "platform/ui/prof_grid_view.h"

namespace {

// A parts-like grid: two header rows with a merged group caption, a row
// number column, a check-box column and forty data rows.
void fill_parts_like(TProfGrid& grid)
{
    // Six columns and 42 rows, the first two of them fixed, leave forty data rows, 2 to 41.
    grid.setColCount(6);
    grid.setRowCount(42);
    grid.setFixedRows(2);
    grid.set_column_format(1, TColumnFormat::check_box);
    // The grid's arguments run column first: "Length" heads column 2 and is merged down over both
    // header rows.
    grid.set_text(2, 0, "Length");
    grid.merge_cells(2, 0, 2, 1);
    grid.set_text(3, 0, "Trim");
    // "Trim" spans columns 3 to 5 of row 0, above "Top" in column 3 of row 1.
    grid.merge_cells(3, 0, 5, 0);
    grid.set_text(3, 1, "Top");
    // Data rows number themselves from 1 in column 0 and hold ten times their row index as text in
    // column 2. Row 2, for example, holds 1 and "20".
    for (int r = 2; r < 42; ++r) {
        grid.set_value(0, r, r - 1);
        grid.set_text(2, r, QString::number(r * 10));
    }
}

}  // namespace

TEST(ProfGridView, ShowsFixedRowsWithSpansAndCheckBoxes)
{
    TProfGrid grid;
    fill_parts_like(grid);
    grid.set_checked(1, 2, true);
    grid.set_column_visible(4, false);
    TProfGridView view(grid);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();

    // The fixed rows live in a strip view of their own.
    QTableView* strip = view.fixed_rows_view();
    EXPECT_TRUE(strip->isVisible());
    // QTableView takes row and then column, so the strip carries the grid's merges: "Length" spans
    // 2 rows and "Trim" spans 3 columns.
    EXPECT_EQ(strip->rowSpan(0, 2), 2);
    EXPECT_EQ(strip->columnSpan(0, 3), 3);
    // The strip hides the data rows and the main view hides the fixed rows, so each row is shown
    // exactly once.
    EXPECT_TRUE(strip->isRowHidden(2));
    EXPECT_TRUE(view.isRowHidden(0));
    EXPECT_FALSE(view.isRowHidden(2));
    EXPECT_TRUE(view.isColumnHidden(4));
    // Only data cells of the check-box column carry a check state; that column's header in row 0
    // gives an invalid value.
    EXPECT_EQ(view.model()->data(view.index_of(1, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(view.model()->data(view.index_of(1, 0), Qt::CheckStateRole).isValid());

    // The strip sits above the scrolling rows.
    EXPECT_GE(strip->geometry().top(), 0);
    // The strip's bottom edge meets the top of the scrolling viewport, and its height is exactly
    // two default rows.
    EXPECT_EQ(strip->geometry().bottom() + 1, view.viewport()->geometry().top());
    EXPECT_EQ(strip->height(), 2 * grid.DefaultRowHeight());

    // Grabbing paints the whole view, spans and check boxes included, and must give an image.
    const QImage shot = view.grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

TEST(ProfGridView, EditsAndClicksReachTheGridAndItsEvents)
{
    TProfGrid grid;
    fill_parts_like(grid);
    TProfGridView view(grid);
    int changes = 0;
    int clicks = 0;
    // The callbacks only count their calls, so the test can tell which event each model change
    // raised.
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString&, bool&) { ++changes; };
    grid.OnCheckBoxClick = [&](TProfGrid&, int, int) { ++clicks; };

    // An edit through the model's EditRole writes the grid's text and raises OnCellChanged.
    view.model()->setData(view.index_of(2, 3), "125", Qt::EditRole);
    // Setting the check state raises OnCheckBoxClick and not OnCellChanged, so the count of
    // changes stays at one.
    view.model()->setData(view.index_of(1, 3), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(grid.text(2, 3), "125");
    EXPECT_TRUE(grid.checked(1, 3));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    // Cells of the fixed rows are not editable through the view.
    EXPECT_FALSE(view.model()->flags(view.index_of(2, 0)) & Qt::ItemIsEditable);

    // A grid change shows at once.
    grid.set_text(2, 4, "77");
    // A change made on the grid shows through the model with no call on the view.
    EXPECT_EQ(view.model()->data(view.index_of(2, 4), Qt::DisplayRole).toString(), "77");
}

TEST(ProfGridView, FollowsTheCurrentCellBothWaysAndScrollsToIt)
{
    TProfGrid grid;
    fill_parts_like(grid);
    TProfGridView view(grid);
    view.resize(300, 200);
    view.show();
    QApplication::processEvents();

    // Moving the grid to row 40 moves the view's current index and scrolls it down to that row.
    ASSERT_TRUE(grid.set_current_cell(2, 40));
    EXPECT_EQ(view.currentIndex(), view.index_of(2, 40));
    EXPECT_GT(view.verticalScrollBar()->value(), 0);

    // The callback refuses row 5 only.
    grid.OnSelectCell = [](TProfGrid&, int, int row, bool& can_select) { can_select = row != 5; };
    view.setCurrentIndex(view.index_of(3, 6));
    // A move started in the view reaches the grid as its Row and Col.
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(grid.Col(), 3);
    view.setCurrentIndex(view.index_of(3, 5));
    EXPECT_EQ(grid.Row(), 6);
    // The refused move to row 5 leaves the grid on row 6, and the view's current index returns to
    // the cell the grid keeps.
    EXPECT_EQ(view.currentIndex(), view.index_of(3, 6));
}

TEST(ProfGridView, SurvivesTheGridGoingFirst)
{
    auto grid = std::make_unique<TProfGrid>();
    fill_parts_like(*grid);
    TProfGridView view(*grid);
    // The row count changes between DisableControls and EnableControls, and after EnableControls
    // the model reports three rows.
    grid->DisableControls();
    grid->setRowCount(3);
    grid->EnableControls();
    EXPECT_EQ(view.model()->rowCount(), 3);
    grid.reset();
    // Once the grid is destroyed, the view's grid() gives nullptr and its model reports no rows.
    EXPECT_EQ(view.grid(), nullptr);
    EXPECT_EQ(view.model()->rowCount(), 0);
}

TEST(ProfGridView, TheUsersSelectionAndPasteKeyReachTheGrid)
{
    TProfGrid grid;
    fill_parts_like(grid);
    TProfGridView view(grid);
    // The selection runs from column 2, row 3 to column 3, row 5, and reaches the grid as a QRect
    // with the same corners.
    view.selectionModel()->select(QItemSelection(view.index_of(2, 3), view.index_of(3, 5)),
                                  QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.Selection(), QRect(QPoint(2, 3), QPoint(3, 5)));

    QApplication::clipboard()->setText("a\tb\nc\td\n");
    // On a system with no usable clipboard, the text does not come back, and the test is skipped.
    if (QApplication::clipboard()->text() != "a\tb\nc\td\n")
        GTEST_SKIP() << "no clipboard on this platform";
    // The current cell is column 2 of the last row, 41. A two-by-two paste there runs one row past
    // the end.
    ASSERT_TRUE(grid.set_current_cell(2, 41));
    // The grid has no paste key of its own: the program's key handler
    // pastes, as the data grids' handlers do.
    grid.OnKeyDown = [](TProfGrid& g, TKey key, TShiftState shift, bool& consumed) {
        if (shift.ctrl && key == 'V') {
            g.paste_text(clipboard_text());
            consumed = true;
        }
    };
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    // A Ctrl+V key press sent to the view reaches the grid's OnKeyDown.
    QApplication::sendEvent(&view, &paste);
    // The grid grows to 43 rows, with "a" and "b" on row 41 and "c" and "d" on the new row 42.
    EXPECT_EQ(grid.RowCount(), 43);
    EXPECT_EQ(grid.text(3, 41), "b");
    EXPECT_EQ(grid.text(2, 42), "c");
    // The model follows the grid's new row count.
    EXPECT_EQ(view.model()->rowCount(), 43);
}
