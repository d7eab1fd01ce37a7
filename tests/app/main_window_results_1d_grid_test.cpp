// The 1D results grid of the real main window after a run of bars: Ctrl+P
// and Ctrl+S on its view reach the print and save commands, and a column
// edge dragged in its heading strip runs the grid's resize handler with the
// width the column had.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "../engine/engine_jobs.h"
#include "app/main_window_controls.h"
#include "main_window_fixture.h"
#include "ui/page_control.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

namespace {

class results_1d_grid_test : public main_window_fixture {
protected:
    // A Pine-only run gives 1D results. Fixing the window size gives the grid a known width before
    // it fills. Unchecking "pieces as text" and then calling the click handler refills the grid
    // with piece pictures rather than text.
    Tf_main_window& window_with_bars()
    {
        make_quick(engine_);
        add_part(engine_, "Pine", "1700", "0", 2, "rail");
        add_part(engine_, "Pine", "450", "0", 5, "post");
        add_stock(engine_, "Pine", "3000", "0", 5);
        engine_.run_all_materials(nullptr, 0, 0);
        EXPECT_TRUE(engine_.bars_1d && engine_.bars_1d->count >= 1);
        Tf_main_window& w = window();
        w.resize(1100, 760);
        w.show_results();
        w.pc_results->setActivePage(w.ts_results_1d);
        w.results_1D_pieces_as_text_cb->setChecked(false);
        w.results_1D_show_piece_sizes_cbClick();
        QApplication::processEvents();
        return w;
    }

    // Sends only a key press with Ctrl and the given text straight to the view, with no release,
    // which is enough for the view's shortcut handling here.
    static void press_ctrl(QWidget* view, Qt::Key key, const char* text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
        QApplication::sendEvent(view, &press);
    }

    // The left button is held on press and on move and is gone after release; a move itself
    // reports NoButton as its trigger. The position is local to target, and the global position is
    // mapped from it.
    static void mouse(QWidget* target, QEvent::Type type, int x, int y)
    {
        const QPointF at(x, y);
        QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    QTemporaryDir files;
};

TEST_F(results_1d_grid_test, CtrlPAndCtrlSOnTheGridPrintAndSaveIt)
{
    Tf_main_window& w = window_with_bars();
    TProfGridView* view = grid_widget(w.g_results_1d);
    ASSERT_NE(view, nullptr);

    const QString pdf = files.filePath("bars.pdf");
    // The print answer is queued before the key, because pressing Ctrl+P opens the print dialog at
    // once.
    dialogs_.expect_print(pdf);
    press_ctrl(view, Qt::Key_P, "p");
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5) == "%PDF-");
    // A print started from the grid's keys is set to print only the selection.
    EXPECT_TRUE(w.PrintDialog1->dialog_setup.selection);

    const QString csv = files.filePath("bars.csv");
    dialogs_.expect_save(csv);
    press_ctrl(view, Qt::Key_S, "s");
    QFile saved(csv);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Pine"));
    // The save offered through the grid names its file with the "Results_KWF5_" prefix.
    EXPECT_TRUE(dialogs_.records().back().file_name.startsWith("Results_KWF5_"));

    const QString png = files.filePath("bars.png");
    dialogs_.expect_save(png);
    // The same save command given a .png name writes a picture, checked by the PNG signature,
    // instead of a table.
    w.save_results_1d_grid();
    QFile picture(png);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(picture.read(4) == "\x89PNG");
    EXPECT_TRUE(dialogs_.all_answered());
}

TEST_F(results_1d_grid_test, AColumnEdgeDraggedInTheHeadingStripRunsTheResizeHandler)
{
    Tf_main_window& w = window_with_bars();
    TProfGridView* view = grid_widget(w.g_results_1d);
    QWidget* strip = view->fixed_rows_view()->viewport();
    ASSERT_TRUE(view->fixed_rows_view()->isVisible());
    const int pieces = app_settings.ui_settings.columns.results_1d.pieces.position;
    TProfGrid& grid = *w.g_results_1d;

    std::vector<std::pair<int, int>> seen;
    // The original resize handler is kept and called from the wrapper, so the grid still reacts to
    // the drag while each column and its old width are recorded.
    auto handler = grid.OnColumnResized;
    grid.OnColumnResized = [&](TProfGrid& g, int col, int old_width) {
        seen.emplace_back(col, old_width);
        handler(g, col, old_width);
    };

    // The pieces column made wider: the pictures are drawn again to it.
    const int old_width = grid.column(pieces).width;
    const QTableView* heading = view->fixed_rows_view();
    // The drag starts on the right edge of the pieces column, 4 pixels down the heading strip, and
    // moves 60 pixels right. For example, an old width of 200 must become 260, with the piece
    // picture redrawn at 259.
    int edge = heading->columnViewportPosition(pieces) + heading->columnWidth(pieces);
    mouse(strip, QEvent::MouseButtonPress, edge, 4);
    mouse(strip, QEvent::MouseMove, edge + 60, 4);
    mouse(strip, QEvent::MouseButtonRelease, edge + 60, 4);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(pieces, old_width));
    EXPECT_EQ(grid.column(pieces).width, old_width + 60);
    EXPECT_EQ(grid.cell(pieces, 1).picture.width(), old_width + 60 - 1);

    // The length column dragged to almost nothing keeps at least 10 pixels.
    const int length = app_settings.ui_settings.columns.results_1d.length.position;
    const int length_width = grid.column(length).width;
    edge = heading->columnViewportPosition(length) + heading->columnWidth(length);
    mouse(strip, QEvent::MouseButtonPress, edge, 4);
    // The edge is pulled back to 3 pixels from the column's left side. The grid must still keep at
    // least 10 pixels, and the view must show the same width the grid records.
    mouse(strip, QEvent::MouseMove, edge - length_width + 3, 4);
    mouse(strip, QEvent::MouseButtonRelease, edge - length_width + 3, 4);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::make_pair(length, length_width));
    EXPECT_GE(grid.column(length).width, 10);
    EXPECT_EQ(view->columnWidth(length), grid.column(length).width);
}

}  // namespace
