/*
 * Drives the main window's stock grid the way a user does: saving with Ctrl+S, pasting rows from
 * the clipboard, the toolbar following the grid's contents, and the tool that finds an optimal bar
 * length from the parts and appends it as a stock row. The fixture hands out the stock grid, the
 * stock column layout from the settings, and a key press with a modifier held. Every dialog a
 * command raises is answered from an answer queued on dialogs_ before that command runs.
 */
#include <QDir>
#include <QFile>
#include <QToolButton>

#include "dialogs/find_optimal_size_of_stock_window.h"
#include "main_window_fixture.h"
#include "ui/clipboard.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"

namespace {

class main_window_stock : public main_window_fixture {
protected:
    TProfGrid& stock() { return *window().sgStock; }
    const t_stock_columns& c() { return app_settings.ui_settings.columns.stock; }
    // Sends the key with only the middle flag of TShiftState set; the tests send the grid's Ctrl+S
    // and Ctrl+V shortcuts through it.
    void press_ctrl(TKey key) { stock().key_down(key, TShiftState{false, true, false}); }
};

TEST_F(main_window_stock, ctrl_s_writes_the_stock_and_its_backup_into_the_working_folder)
{
    TProfGrid& grid = stock();
    grid.set_text(c().length.position, grid.FixedRows(), "2800");
    grid.set_text(c().width.position, grid.FixedRows(), "2070");
    press_ctrl('S');
    // The file names are appended straight to working_dir, so these paths rely on it ending with a
    // separator.
    const QString folder = to_qstring(project_files.working_dir);
    EXPECT_TRUE(QFile::exists(folder + "stock2d.xml"));
    // One save leaves exactly one backup in backup/stock, and its name starts with stock2d_.
    const QStringList backups = QDir(folder + "backup/stock").entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups[0].startsWith("stock2d_")) << backups[0].toStdString();
    // The saved row also reaches the cutting engine's stock as its single entry.
    EXPECT_EQ(cutting_engine->stock.count(), 1);
}

TEST_F(main_window_stock, a_paste_with_a_bad_row_reports_it_and_keeps_the_good_rows)
{
    TProfGrid& grid = stock();
    // Three rows: the second has the non-numeric length abc and is dropped, and the third has an
    // empty width and is still kept.
    set_clipboard_text("2800\t2070\t1\nabc\t100\t1\n6000\t\t2\n");
    grid.set_current_cell(c().length.position, grid.FixedRows());
    // The message the paste raises is answered with mrOk from this queued answer.
    dialogs_.expect_message(mrOk);
    press_ctrl('V');
    EXPECT_EQ(dialogs_.texts(), QStringList{"Some invalid values have been removed."});
    ASSERT_EQ(grid.RowCount() - grid.FixedRows(), 2);
    // The kept rows close up, so the 6000 row becomes the second data row, and column 0 of that
    // row reads 2.
    EXPECT_EQ(grid.text(c().length.position, grid.FixedRows() + 1), "6000");
    EXPECT_EQ(grid.text(0, grid.FixedRows() + 1), "2");
}

TEST_F(main_window_stock, the_toolbar_follows_the_grid)
{
    window();
    // With no stock rows entered, printing is off while deleting a row is already on.
    EXPECT_FALSE(window().stock_print_tb->isEnabled());
    EXPECT_TRUE(window().stock_delete_row_tb->isEnabled());
    TProfGrid& grid = stock();
    QString text = "2800";
    grid.set_current_cell(c().length.position, grid.FixedRows());
    // The length goes in through set_value_by_user on the current cell, and the test expects that
    // edit to turn printing on.
    ASSERT_TRUE(grid.set_value_by_user(c().length.position, grid.FixedRows(), QVariant(text)));
    EXPECT_TRUE(window().stock_print_tb->isEnabled());
}

// The stock tools' command as a user meets it: the window over the parts
// grid, Start, a row chosen and appended as a new stock row.
TEST_F(main_window_stock, the_optimal_size_of_a_bar_is_appended_to_the_stock)
{
    const t_parts_columns& pc = app_settings.ui_settings.columns.parts;
    TProfGrid& parts = *window().sgParts;
    parts.set_text(pc.length.position, parts.FixedRows(), "400");
    parts.set_text(pc.quantity.position, parts.FixedRows(), "3");
    parts.set_text(pc.material.position, parts.FixedRows(), "Oak");
    // The test owns the tool window through the global pointer: it creates the window before the
    // command, then deletes it and resets the pointer to null, so the window does not outlive the
    // test.
    f_FindOptimalSizeOfStock_window = new Tf_FindOptimalSizeOfStock_window(&window());
    // The callback does the user's part while the window is modal: it sees Oak taken from the
    // parts row, asks for lengths 1000 to 1004, which fill six grid rows, picks row 3 and adds it.
    // mrNone is the result handed back.
    dialogs_.expect_modal(mrNone, [](TForm& form) {
        auto& w = dynamic_cast<Tf_FindOptimalSizeOfStock_window&>(form);
        EXPECT_EQ(w.cbMaterialName->currentText(), "Oak");
        w.eMinLengthRange->setText("1000");
        w.eMaxLengthRange->setText("1004");
        w.bbStartFindOptimalLength->click();
        ASSERT_EQ(w.pgOptimalLength.RowCount(), 6);
        w.pgOptimalLength.set_current_cell(0, 3);
        w.pgOptimalLengthClick();
        w.bb_add_to_stock->click();
    });
    window().stock_find_size_miClick();
    delete f_FindOptimalSizeOfStock_window;
    f_FindOptimalSizeOfStock_window = nullptr;

    TProfGrid& grid = stock();
    const int row = grid.RowCount() - 1;
    // The chosen length 1002 arrives with no width, quantity 2 and the parts' material, and the
    // new row becomes the current one.
    EXPECT_EQ(grid.text(c().length.position, row), "1002");
    EXPECT_TRUE(grid.text(c().width.position, row).isEmpty());
    EXPECT_EQ(grid.text(c().quantity.position, row), "2");
    EXPECT_EQ(grid.text(c().material.position, row), "Oak");
    EXPECT_EQ(grid.Row(), row);
}

}  // namespace
