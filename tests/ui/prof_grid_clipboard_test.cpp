/*
 * Tests the grid's clipboard, paste and double-click paths. paste_text splits text into lines and
 * tab-separated cells, reports each cell and then its row, holds the row event back while change
 * handlers are off, and refuses a paste over the table import's row limit as a whole.
 * selection_text and the Ctrl shortcuts copy, cut and paste shown columns through the clipboard. A
 * double click, whether from a mouse event or from double_click_by_user, reaches OnDblClick as its
 * cell. Every test builds its grid with fill_grid.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <utility>
#include <vector>

#include "grid_state.h"
#include "scripted_responder.h"
#include "storage/delimited_text_table.h"
#include "translations/ui_language.h"
#include "ui/clipboard.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"
#include "qt_printers.h"

namespace {

// One header row, no fixed column: 0 a check-box column, 1 name, 2 (hidden)
// notes, 3 label.
void fill_grid(TProfGrid& grid, int data_rows)
{
    grid.setColCount(4);
    grid.setRowCount(1 + data_rows);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.set_column_format(0, TColumnFormat::check_box);
    grid.set_column_visible(2, false);
    for (int row = 1; row <= data_rows; ++row) {
        // Odd rows start checked, so rows 1 and 2 copy as 1 and 0.
        grid.set_checked(0, row, row % 2 == 1);
        grid.set_text(1, row, QString("name %1").arg(row));
        grid.set_text(2, row, QString("note %1").arg(row));
        grid.set_text(3, row, QString("label %1").arg(row));
    }
}

// Only the middle flag is set: Ctrl alone, for the X, C and V shortcuts.
const TShiftState ctrl{false, true, false};

}  // namespace

TEST(prof_grid_paste, raises_one_row_event_per_row_after_its_cells)
{
    TProfGrid grid;
    fill_grid(grid, 1);
    grid.set_current_cell(1, 1);
    std::vector<std::pair<char, int>> events;  // 'c' cell, 'r' row
    grid.OnPastePlainText = [&](TProfGrid&, int, int row, const QString&) { events.push_back({'c', row}); };
    grid.OnPasteRow = [&](TProfGrid&, int row) { events.push_back({'r', row}); };

    // From (1,1) the lines hold two cells, two cells and one cell. Row 1 is overwritten and rows 2
    // and 3 are appended, and the final line end opens no fourth line, so RowCount is 4.
    grid.paste_text("a\tA\r\nb\tB\r\nc\r\n");

    const std::vector<std::pair<char, int>> expected = {{'c', 1}, {'c', 1}, {'r', 1}, {'c', 2},
                                                        {'c', 2}, {'r', 2}, {'c', 3}, {'r', 3}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(grid.RowCount(), 4);
}

TEST(prof_grid_paste, row_event_is_held_back_with_the_change_handlers)
{
    TProfGrid grid;
    fill_grid(grid, 1);
    grid.set_current_cell(1, 1);
    int rows = 0;
    grid.OnPasteRow = [&](TProfGrid&, int) { ++rows; };
    {
        // While this guard lives the paste raises no OnPasteRow; after its scope ends, the next
        // paste raises it again.
        t_grid_change_handlers_off quiet(grid);
        grid.paste_text("x");
    }
    EXPECT_EQ(rows, 0);
    grid.paste_text("y");
    EXPECT_EQ(rows, 1);
}

// A paste writes one row a line, and a grid of a million rows would hold the
// window for many minutes: a paste takes no more rows than the table import.
TEST(prof_grid_paste, a_paste_of_more_lines_than_the_import_takes_rows_is_refused_whole)
{
    load_ui_language("English");
    // The limit counts lines. Exactly limit lines are taken, whether or not the last one is ended;
    // one more line, or an ended empty line after the limit, is refused.
    const int limit = static_cast<int>(import_table_max_rows);
    const QString refusal = QString("A paste takes at most %1 rows.").arg(limit);
    const struct {
        const char* name;
        QString text;
        bool refused;
    } cases[] = {
        {"the limit, each line ended", QString("x\r\n").repeated(limit), false},
        {"the limit, the last line not ended", QString("x\n").repeated(limit - 1) + "x", false},
        {"one line more", QString("x\r\n").repeated(limit + 1), true},
        {"the limit and an empty line", QString("x\r\n").repeated(limit) + "\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_scripted_responder dialogs;
        TProfGrid grid;
        fill_grid(grid, 2);
        // Starting at row 2, the last of three rows, limit lines overwrite row 2 and append limit
        // - 1 rows. That gives RowCount 2 + limit, with the last line at row 1 + limit.
        grid.set_current_cell(1, 2);
        int events = 0;
        grid.OnPastePlainText = [&](TProfGrid&, int, int, const QString&) { ++events; };
        grid.OnRowsAdded = [&](TProfGrid&, int, int) { ++events; };
        // A refusal must leave this snapshot unchanged and raise no cell or row event.
        const QStringList before = grid_state(grid);
        if (c.refused)
            dialogs.expect_message(mrOk);

        grid.paste_text(c.text);

        if (c.refused) {
            EXPECT_EQ(dialogs.texts(), QStringList{refusal});
            // Indexing only a non-empty list keeps a missing dialog as a failed expectation rather
            // than an out-of-range read.
            if (!dialogs.records().empty()) {
                EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
            }
            EXPECT_EQ(grid_state(grid), before);
            EXPECT_EQ(events, 0);
        } else {
            EXPECT_TRUE(dialogs.records().empty());
            EXPECT_EQ(grid.RowCount(), 2 + limit);
            EXPECT_EQ(grid.text(1, 1 + limit), "x");
        }
    }
}

TEST(prof_grid_clipboard, selection_text_leaves_hidden_columns_out_and_gives_boxes_as_digits)
{
    TProfGrid grid;
    fill_grid(grid, 3);
    // The selection covers rows 0 to 2 and columns 0 to 3. The text holds rows 1 and 2 only, skips
    // hidden column 2, gives check boxes as digits, and joins cells by tabs and lines by CR LF
    // with no final line end.
    grid.setSelection(QRect(QPoint(0, 0), QPoint(3, 2)));  // from the header row down

    EXPECT_EQ(grid.selection_text(), "1\tname 1\tlabel 1\r\n0\tname 2\tlabel 2");
    grid.setSelection(QRect());
    EXPECT_EQ(grid.selection_text(), "");
}

TEST(prof_grid_clipboard, cut_and_paste_keys_move_a_block_through_the_clipboard)
{
    TProfGrid grid;
    fill_grid(grid, 3);
    grid.setClipboardKeys(true);
    int cleared = 0;
    grid.OnCellCleared = [&](TProfGrid&, int, int) { ++cleared; };
    grid.set_current_cell(1, 1);
    grid.setSelection(QRect(QPoint(1, 1), QPoint(3, 2)));

    ASSERT_TRUE(grid.key_down('X', ctrl));
    EXPECT_EQ(clipboard_text(), "name 1\tlabel 1\r\nname 2\tlabel 2");
    EXPECT_EQ(grid.text(1, 1), "");
    EXPECT_EQ(grid.text(3, 2), "");
    EXPECT_EQ(grid.text(2, 1), "note 1") << "a hidden column is not cut";
    // Two shown columns by two rows give four OnCellCleared calls, none for the hidden column.
    EXPECT_EQ(cleared, 4);

    grid.set_current_cell(1, 3);
    ASSERT_TRUE(grid.key_down('V', ctrl));
    // Two lines pasted at row 3, the last of four rows, overwrite row 3 and append row 4; each
    // line's two cells land in shown columns 1 and 3.
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.text(1, 4), "name 2");
    EXPECT_EQ(grid.text(3, 3), "label 1");

    grid.setSelection(QRect(QPoint(1, 4), QPoint(1, 4)));
    ASSERT_TRUE(grid.key_down('C', ctrl));
    EXPECT_EQ(clipboard_text(), "name 2");
    EXPECT_EQ(grid.text(1, 4), "name 2");
}

TEST(prof_grid_clipboard, keys_do_nothing_unless_switched_on_or_while_editing)
{
    TProfGrid grid;
    fill_grid(grid, 1);
    set_clipboard_text("before");
    grid.set_current_cell(1, 1);
    // With clipboard keys off, key_down returns false and the clipboard keeps its text; once they
    // are on, an open editor still stops the grid's shortcut and stays open.
    EXPECT_FALSE(grid.key_down('C', ctrl));
    EXPECT_EQ(clipboard_text(), "before");

    grid.setClipboardKeys(true);
    ASSERT_TRUE(grid.begin_edit(1, 1));
    EXPECT_FALSE(grid.key_down('X', ctrl));
    EXPECT_EQ(clipboard_text(), "before");
    EXPECT_TRUE(grid.EditorMode());
}

TEST(prof_grid_view, double_click_reaches_the_grid_as_its_cell)
{
    TProfGrid grid;
    fill_grid(grid, 3);
    grid.set_column_read_only(3, true);
    TProfGridView view(grid);
    view.resize(400, 300);
    view.show();
    std::vector<std::pair<int, int>> clicks;
    grid.OnDblClick = [&](TProfGrid&, int col, int row) { clicks.push_back({col, row}); };

    // Column 3 is read-only, which must not stop the double click from reaching the grid as (3,2).
    const QPoint centre = view.visualRect(view.index_of(3, 2)).center();
    QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(centre), QPointF(view.viewport()->mapToGlobal(centre)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);

    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_pair(3, 2));
}

TEST(prof_grid_view, double_click_by_user_ignores_cells_outside)
{
    TProfGrid grid;
    fill_grid(grid, 1);
    int clicks = 0;
    grid.OnDblClick = [&](TProfGrid&, int, int) { ++clicks; };
    // Column 4 lies past columns 0 to 3 and row 2 past rows 0 and 1, so neither reaches the
    // handler, while the header cell (0,0) does.
    grid.double_click_by_user(4, 1);
    grid.double_click_by_user(0, 2);
    EXPECT_EQ(clicks, 0);
    grid.double_click_by_user(0, 0);
    EXPECT_EQ(clicks, 1);
}
