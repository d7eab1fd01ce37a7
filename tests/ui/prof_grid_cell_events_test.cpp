/*
 * Tests the order of TProfGrid's cell callbacks around editing. A button click first closes an
 * open editor, OnGetEditText supplies the editor's text, and ending an edit, cancelling it or
 * moving to another cell raises OnCellExit. The tests also check that a mouse click on the view
 * reaches the button handler, and that the scripted color dialog answers from its script.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QMouseEvent>

#include "scripted_responder.h"
#include "ui/color_dialog.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

namespace {

// A press and a release of the left button at the point.
void click(QWidget* widget, QPoint point)
{
    // The same point in widget and screen coordinates. The release holds no buttons.
    const QPointF local(point);
    const QPointF global(widget->mapToGlobal(point));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// One header row, a numbering column, a text column and a button column.
void make_grid(TProfGrid& grid)
{
    // Three by three, with row 0 as the header. Column 2 holds read-only button cells showing
    // "...".
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.set_column_button(2, true);
    grid.set_column_read_only(2, true);
    for (int row = 1; row < 3; ++row) {
        grid.set_text(1, row, QString("name %1").arg(row));
        grid.set_text(2, row, "...");
    }
}

}  // namespace

TEST(ProfGridCellEvents, AButtonClickReachesItsHandlerAfterTheEditorCloses)
{
    TProfGrid grid;
    make_grid(grid);
    QStringList events;
    grid.OnButtonClicked = [&](TProfGrid& g, int col, int row) {
        events << QString("button %1 %2 editing %3").arg(col).arg(row).arg(g.EditorMode());
    };
    ASSERT_TRUE(grid.begin_edit(1, 1));
    grid.set_editor_text("typed");
    // The click ends the edit first and stores "typed" in cell 1,1, so the handler sees EditorMode
    // 0.
    grid.click_button_by_user(2, 2);
    EXPECT_EQ(events, QStringList{"button 2 2 editing 0"});
    EXPECT_EQ(grid.text(1, 1), "typed");
    // A refused value keeps the editor and the click goes nowhere.
    grid.OnCellChanged = [](TProfGrid&, int, int, const QString&, QString&, bool& can_exit) { can_exit = false; };
    ASSERT_TRUE(grid.begin_edit(1, 1));
    grid.click_button_by_user(2, 1);
    EXPECT_EQ(events.size(), 1);
    grid.cancel_edit();
    // Cells without a button and header cells give no click.
    grid.click_button_by_user(1, 1);
    grid.click_button_by_user(2, 0);
    EXPECT_EQ(events.size(), 1);
}

TEST(ProfGridCellEvents, EditTextAndCellExitFrameEveryEdit)
{
    TProfGrid grid;
    make_grid(grid);
    QStringList events;
    grid.OnGetEditText = [&](TProfGrid&, int col, int row, QString& text) {
        events << QString("edit %1 %2 %3").arg(col).arg(row).arg(text);
        text = "offered";
    };
    grid.OnCellExit = [&](TProfGrid&, int col, int row) { events << QString("exit %1 %2").arg(col).arg(row); };
    // begin_edit offers the cell's text "name 1" and the handler replaces it with "offered".
    // end_edit stores it and exits, so the second edit sees "offered", and cancel_edit exits
    // again. Moving to 1,2 exits 1,1 once, and setting the same cell again adds nothing, five
    // events in all.
    ASSERT_TRUE(grid.set_current_cell(1, 1));
    ASSERT_TRUE(grid.begin_edit(1, 1));
    EXPECT_EQ(grid.editor_text(), "offered");
    EXPECT_TRUE(grid.end_edit());
    ASSERT_TRUE(grid.begin_edit(1, 1));
    grid.cancel_edit();
    ASSERT_TRUE(grid.set_current_cell(1, 2));
    ASSERT_TRUE(grid.set_current_cell(1, 2));
    EXPECT_EQ(events, QStringList({"edit 1 1 name 1", "exit 1 1", "edit 1 1 offered", "exit 1 1", "exit 1 1"}));
}

TEST(ProfGridCellEvents, TheViewClicksTheButtonOfACell)
{
    TProfGrid grid;
    make_grid(grid);
    int clicks = 0;
    grid.OnButtonClicked = [&](TProfGrid&, int col, int row) {
        EXPECT_EQ(col, 2);
        EXPECT_EQ(row, 2);
        ++clicks;
    };
    TProfGridView view(grid);
    view.resize(300, 200);
    view.show();
    QApplication::processEvents();
    // Clicks the centre of button cell 2,2 on the viewport. A click on text cell 1,2 adds no call.
    const QRect cell = view.visualRect(view.index_of(2, 2));
    click(view.viewport(), cell.center());
    EXPECT_EQ(clicks, 1);
    click(view.viewport(), view.visualRect(view.index_of(1, 2)).center());
    EXPECT_EQ(clicks, 1);
}

TEST(ScriptedColorDialog, AnswersFromItsScript)
{
    t_scripted_responder dialogs;
    TColorDialog dialog;
    dialog.Color = clWhite;
    // The responder answers 0x123456 and records the color it was offered, white. expect_color
    // with no color cancels, and the dialog keeps its color.
    dialogs.expect_color(0x123456);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color, 0x123456);
    EXPECT_EQ(dialogs.records().back().color, clWhite);
    dialogs.expect_color();
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color, 0x123456);
}
