#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "ui/combo_box.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

namespace {

// The drop-down list the view opened over a heading, if any.
QComboBox* open_list(TProfGridView& view)
{
    return view.fixed_rows_view()->viewport()->findChild<QComboBox*>();
}

// What the event loop does between two clicks, lists that went included.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(HeaderEditorView, AClickOnAHeadingOpensItsListAndAChoiceIsStored)
{
    TProfGrid grid(4, 3, 1, 1);
    grid.setHeaderRowEditing(true);
    TComboBox chooser;
    for (const char* item : {"", "Length", "Width"})
        chooser.addItem(item);
    QString chosen;
    grid.OnGetEditControl = [&](TProfGrid&, int, int row, QComboBox*& control) {
        if (row == 0)
            control = &chooser;
    };
    grid.OnGetEditControlResult = [&](TProfGrid&, int, int, QComboBox*, QString& text) { chosen = text; };
    TProfGridView view(grid);
    view.resize(400, 200);
    view.show();
    QApplication::processEvents();

    QTableView* strip = view.fixed_rows_view();
    emit strip->pressed(strip->model()->index(0, 2));
    QComboBox* list = open_list(view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_TRUE(grid.EditorMode());
    emit list->activated(2);
    EXPECT_EQ(chosen, "Width");
    EXPECT_EQ(grid.text(2, 0), "Width");
    EXPECT_FALSE(grid.EditorMode());
    settle();
    EXPECT_EQ(open_list(view), nullptr);

    // Closed without a choice: the heading stays and the edit ends.
    emit strip->pressed(strip->model()->index(0, 3));
    list = open_list(view);
    ASSERT_NE(list, nullptr);
    list->hidePopup();
    settle();
    EXPECT_EQ(open_list(view), nullptr);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.text(3, 0), "");

    // The row numbers' heading takes no list; without header editing the
    // headings take none either.
    emit strip->pressed(strip->model()->index(0, 0));
    EXPECT_FALSE(grid.EditorMode());
    grid.setHeaderRowEditing(false);
    EXPECT_FALSE(grid.begin_edit(2, 0));
}
