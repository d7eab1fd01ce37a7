/*
 * Drives the grid's editing, key, sorting and paste calls directly, without a view. A commit runs
 * from begin_edit through set_editor_text to end_edit, or is dropped by cancel_edit, and
 * OnCellChanged may rewrite the text or refuse it, keeping the editor open. A combo editor comes
 * from OnGetEditControl and passes its result through OnGetEditControlResult before the change
 * handler sees it. Sorting moves whole rows below the fixed rows and keeps ties in order, and
 * paste writes shown columns from the selection's top-left cell below the header. fill_grid gives
 * most tests two header rows, so their data starts at row 2.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "../case_names.h"
#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/prof_grid.h"
#include "prof_grid_checks.h"
#include "qt_printers.h"

namespace {

// Two header rows, no fixed column: 0 row numbers, 1 a check-box column,
// 2 length, 3 (hidden) notes, 4 material, 5 grain (picture, value empty).
// Data rows get lengths from the list.
void fill_grid(TProfGrid& grid, const QStringList& lengths)
{
    grid.setColCount(6);
    // Data row i is grid row 2 + i, under the two fixed header rows.
    grid.setRowCount(2 + static_cast<int>(lengths.size()));
    grid.setFixedRows(2);
    grid.setFixedCols(0);
    grid.set_column_format(1, TColumnFormat::check_box);
    grid.set_column_visible(3, false);
    grid.set_text(2, 0, "Length");
    grid.set_text(2, 1, "mm");
    for (int i = 0; i < lengths.size(); ++i) {
        const int row = 2 + i;
        // Column 0 numbers the rows from 1 in fill order; the sorting tests read it to see where
        // each row went.
        grid.set_value(0, row, i + 1);
        grid.set_text(2, row, lengths[i]);
        grid.set_text(3, row, "note " + lengths[i]);
        grid.set_text(4, row, "M" + lengths[i]);
        // Entries at even indexes (the first, third and so on) start checked.
        grid.set_checked(1, row, i % 2 == 0);
    }
}

// One OnCellChanged call as received, with new_text taken before the handler's own rewrite.
struct changed_call {
    int col;
    int row;
    QString old_text;
    QString new_text;
};

TEST(ProfGridEditing, ARefusedValueKeepsTheEditorOpenAndTheCellAsItWas)
{
    TProfGrid grid;
    fill_grid(grid, {"600", "400"});
    std::vector<changed_call> calls;
    grid.OnCellChanged = [&](TProfGrid&, int col, int row, const QString& old_text, QString& new_text,
                             bool& can_exit) {
        calls.push_back({col, row, old_text, new_text});
        new_text = new_text.trimmed();
        can_exit = new_text != "-1";
    };

    ASSERT_TRUE(grid.begin_edit(2, 3));
    EXPECT_EQ(grid.editor_text(), "400");
    grid.set_editor_text("-1");
    // The handler refuses "-1": end_edit returns false, the editor stays open on row 3 with the
    // typed text, and the cell keeps "400".
    EXPECT_FALSE(grid.end_edit());
    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.edit_row(), 3);
    EXPECT_EQ(grid.editor_text(), "-1") << "the person corrects what was typed";
    EXPECT_EQ(grid.text(2, 3), "400");
    // Leaving the cell commits again, and the handler's second refusal keeps the current cell on
    // row 3.
    EXPECT_FALSE(grid.set_current_cell(2, 2)) << "a refused value keeps the person in the cell";

    grid.set_editor_text("  450 ");
    EXPECT_TRUE(grid.end_edit());
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.text(2, 3), "450") << "the handler's rewrite is what the cell keeps";
    // There are three calls: the refused commit, the refused move and this one. calls[2] holds the
    // old "400" and the untrimmed "  450 ", while the cell keeps the handler's trimmed "450".
    ASSERT_EQ(calls.size(), 3u) << "leaving the cell asked again";
    EXPECT_EQ(calls[2].old_text, "400");
    EXPECT_EQ(calls[2].new_text, "  450 ");

    // Closing without a commit stores nothing and asks nobody.
    ASSERT_TRUE(grid.begin_edit(2, 2));
    grid.set_editor_text("999");
    // cancel_edit drops "999" without calling the handler, so the count stays at three.
    grid.cancel_edit();
    EXPECT_EQ(grid.text(2, 2), "600");
    EXPECT_EQ(calls.size(), 3u);
}

TEST(ProfGridEditing, ProgramWritesRaiseNoUserEvents)
{
    TProfGrid grid;
    fill_grid(grid, {"1"});
    int events = 0;
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString&, bool&) { ++events; };
    grid.OnCheckBoxClick = [&](TProfGrid&, int, int) { ++events; };
    grid.OnCellCleared = [&](TProfGrid&, int, int) { ++events; };
    // Program writes through set_text, set_checked and clear_rows raise none of the user events
    // that editing, clicks and Delete raise.
    grid.set_text(2, 2, "7");
    grid.set_checked(1, 2, false);
    grid.clear_rows(2, 2);
    EXPECT_EQ(events, 0);
}

TEST(ProfGridEditing, CellsWithoutAnEditorRefuseToOpenOne)
{
    TProfGrid grid;
    fill_grid(grid, {"1"});
    grid.set_column_read_only(4, true);
    // begin_edit refuses a header row, a check-box column and a read-only column. Once the grid is
    // not editable, it also refuses the length column that opened in the test above.
    EXPECT_FALSE(grid.begin_edit(2, 1)) << "header row";
    EXPECT_FALSE(grid.begin_edit(1, 2)) << "check-box column";
    EXPECT_FALSE(grid.begin_edit(4, 2)) << "read-only column";
    grid.setEditable(false);
    EXPECT_FALSE(grid.begin_edit(2, 2));
    EXPECT_FALSE(grid.EditorMode());
}

TEST(ProfGridEditing, ASortedComboEditsTheTextAndAPictureComboGivesItsIndex)
{
    TProfGrid grid;
    fill_grid(grid, {"1"});
    TComboBox materials;
    materials.setSorted(true);
    materials.add_item("Oak");
    materials.add_item("Birch");
    TComboBoxEx grain;
    for (const char* name : {"none", "along", "across"})
        grain.add_item(name, -1);
    grid.OnGetEditControl = [&](TProfGrid&, int col, int, QComboBox*& control) {
        if (col == 4)
            control = &materials;
        else if (col == 5)
            control = &grain;
    };
    int results = 0;
    // Runs for both commits, which is why results ends at 2. For the grain combo, the text handed
    // in reads as the chosen index; it becomes custom data and the text is blanked.
    grid.OnGetEditControlResult = [&](TProfGrid& g, int col, int row, QComboBox* control, QString& text) {
        ++results;
        if (control != &grain)
            return;
        g.set_custom_data(col, row, text.toInt());
        text.clear();
    };
    QString seen_new_text = "unset";
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString& new_text, bool&) {
        seen_new_text = new_text;
    };

    ASSERT_TRUE(grid.begin_edit(4, 2));
    EXPECT_EQ(grid.edit_control(), &materials);
    grid.set_editor_text("birch");
    // A sorted combo is matched by text without regard to case, so "birch" selects the item
    // "Birch".
    EXPECT_EQ(materials.currentText(), "Birch") << "the combo's item of that text, any case";
    grid.set_editor_text("Birch");
    EXPECT_TRUE(grid.end_edit());
    EXPECT_EQ(grid.text(4, 2), "Birch");

    grid.set_custom_data(5, 2, 1);
    ASSERT_TRUE(grid.begin_edit(5, 2));
    // The cell's custom data 1 selects the combo's index when the editor opens.
    EXPECT_EQ(grain.currentIndex(), 1) << "the editor opens on the cell's code";
    grain.setCurrentIndex(2);
    EXPECT_TRUE(grid.end_edit());
    EXPECT_EQ(grid.custom_data(5, 2).toInt(), 2);
    EXPECT_EQ(grid.text(5, 2), "");
    // The change handler runs after the result handler and sees its blank text.
    EXPECT_EQ(seen_new_text, "") << "the result handler's blank text reaches the change handler";
    EXPECT_EQ(results, 2);
}

TEST(ProfGridEditing, DeleteClearsTheShownWritableSelectedCellsOneEventEach)
{
    TProfGrid grid;
    fill_grid(grid, {"1", "2", "3"});
    grid.set_custom_data(5, 3, 2);
    grid.set_column_read_only(4, true);
    std::vector<QPoint> cleared;
    grid.OnCellCleared = [&](TProfGrid&, int col, int row) { cleared.emplace_back(col, row); };

    // Columns 1 to 5 of rows 1 to 3 are selected. Header row 1 is skipped, row 4 lies outside, and
    // hidden column 3 and read-only column 4 are passed over.
    grid.setSelection(QRect(QPoint(1, 1), QPoint(5, 3)));  // from a header row
    EXPECT_TRUE(grid.key_down(VK_DELETE, {}));

    EXPECT_EQ(column_texts(grid, 2), (QStringList{"", "", "3"}));
    EXPECT_EQ(grid.text(2, 1), "mm") << "header rows stay";
    EXPECT_EQ(column_texts(grid, 3), (QStringList{"note 1", "note 2", "note 3"})) << "hidden";
    EXPECT_EQ(column_texts(grid, 4), (QStringList{"M1", "M2", "M3"})) << "read-only";
    EXPECT_TRUE(grid.checked(1, 2)) << "check boxes keep their state";
    EXPECT_EQ(grid.custom_data(5, 3).toInt(), 2) << "custom data stays";
    // One event per cleared cell, row by row and left to right: columns 1, 2 and 5 of rows 2 and
    // 3. The check-box column reports a clear yet keeps its state.
    const std::vector<QPoint> expected{{1, 2}, {2, 2}, {5, 2}, {1, 3}, {2, 3}, {5, 3}};
    EXPECT_EQ(cleared, expected);
}

TEST(ProfGridEditing, AConsumedKeyIsNotTheGridsAnyMore)
{
    TProfGrid grid;
    fill_grid(grid, {"1", "2"});
    std::vector<TKey> keys;
    grid.OnKeyDown = [&](TProfGrid&, TKey key, TShiftState shift, bool& consumed) {
        keys.push_back(key);
        // Only plain Delete is consumed: key_down reports it handled, yet the grid leaves the
        // text. Ctrl+Delete is not consumed and the grid has no action for it, so key_down returns
        // false.
        consumed = key == VK_DELETE && !shift.ctrl;
    };
    grid.setSelection(QRect(2, 2, 1, 1));
    EXPECT_TRUE(grid.key_down(VK_DELETE, {}));
    EXPECT_EQ(grid.text(2, 2), "1");
    EXPECT_FALSE(grid.key_down(VK_DELETE, TShiftState{false, true, false})) << "Ctrl+Delete is not the grid's";
    EXPECT_EQ(grid.text(2, 2), "1");
    EXPECT_EQ(keys, (std::vector<TKey>{VK_DELETE, VK_DELETE}));
}

TEST(ProfGridEditing, TabRunsThroughShownDataColumnsAndOnToTheNextRow)
{
    TProfGrid grid;
    fill_grid(grid, {"1", "2"});
    // Column 0 is now fixed, so the data columns run from 1 to 5, with 3 hidden.
    grid.setFixedCols(1);
    ASSERT_TRUE(grid.set_current_cell(2, 2));
    grid.key_down(VK_TAB, {});
    EXPECT_EQ(grid.Col(), 4) << "the hidden column is passed over";
    grid.key_down(VK_TAB, {});
    grid.key_down(VK_TAB, {});
    // Tab from the last shown column, 5, wraps to the first data column of the next row.
    EXPECT_EQ(grid.Col(), 1) << "the first data column of the next row";
    EXPECT_EQ(grid.Row(), 3);
    // The first flag is Shift: Shift+Tab from (1,3) goes back to the last shown column of row 2.
    grid.key_down(VK_TAB, TShiftState{true, false, false});
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.Row(), 2);

    // Tab closes an open editor first, and a refusal keeps the person there.
    grid.OnCellChanged = [](TProfGrid&, int, int, const QString&, QString& text, bool& can_exit) {
        can_exit = text != "bad";
    };
    ASSERT_TRUE(grid.set_current_cell(2, 3));
    ASSERT_TRUE(grid.begin_edit(2, 3));
    grid.set_editor_text("bad");
    // The refused commit still makes key_down return true, but the column and the open editor stay
    // as they were.
    EXPECT_TRUE(grid.key_down(VK_TAB, {}));
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_TRUE(grid.EditorMode());
    grid.set_editor_text("good");
    grid.key_down(VK_TAB, {});
    // Once the commit is taken, Tab stores "good" and moves past hidden column 3 to column 4.
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_EQ(grid.text(2, 3), "good");
}

TEST(ProfGridEditing, EdgeColumnsCountOnlyShownOnes)
{
    TProfGrid grid;
    fill_grid(grid, {"1"});
    grid.setFixedCols(1);
    grid.set_column_visible(1, false);
    grid.set_column_visible(5, false);
    // With column 0 fixed and columns 1, 3 and 5 hidden, only 2 and 4 are shown data columns;
    // stepping past either end gives -1.
    EXPECT_EQ(grid.first_visible_data_col(), 2);
    EXPECT_EQ(grid.last_visible_col(), 4);
    EXPECT_EQ(grid.next_visible_data_col(4), -1);
    EXPECT_EQ(grid.previous_visible_data_col(2), -1);
}

// --- sorting -----------------------------------------------------------------

TEST(ProfGridSorting, WholeRowsMoveAndHeaderRowsStay)
{
    TProfGrid grid;
    fill_grid(grid, {"30", "10", "20"});
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    grid.set_picture(5, 2, picture);    // row of 30
    grid.set_custom_data(5, 2, 2);
    // A row colour reads back through each cell's color, checked here on column 0 of the row after
    // its move.
    grid.set_row_color(3, clYellow);    // row of 10
    grid.set_cell_font_color(4, 3, clRed);
    // Row data belongs to the row, not to a cell, and must follow row 4 ("20") to row 3.
    grid.setRowData(4, 7);              // row of 20
    grid.set_cell_font_style(2, 4, true, false);
    std::vector<QString> order;
    // Each handler records row 2's length: "30" before the sort and "10" after, so start runs
    // before any row moves and end runs after the last.
    grid.OnStartSort = [&](TProfGrid& g, int col) { order.push_back("start " + g.text(col, 2)); };
    grid.OnEndSort = [&](TProfGrid& g, int col) { order.push_back("end " + g.text(col, 2)); };

    grid.sort_by_column(2, true);

    EXPECT_EQ(column_texts(grid, 2), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(column_texts(grid, 3), (QStringList{"note 10", "note 20", "note 30"}));
    EXPECT_EQ(column_texts(grid, 4), (QStringList{"M10", "M20", "M30"}));
    EXPECT_EQ(grid.cell(0, 2).color, clYellow);
    EXPECT_EQ(grid.cell(4, 2).font_color, clRed);
    EXPECT_FALSE(grid.checked(1, 2)) << "10 was the unchecked row";
    EXPECT_TRUE(grid.checked(1, 4));
    EXPECT_EQ(grid.RowData(3).toInt(), 7);
    EXPECT_TRUE(grid.cell(2, 3).bold);
    EXPECT_FALSE(grid.cell(5, 4).picture.isNull());
    EXPECT_EQ(grid.custom_data(5, 4).toInt(), 2);
    EXPECT_EQ(grid.text(2, 0), "Length");
    EXPECT_EQ(grid.text(2, 1), "mm");
    EXPECT_EQ(order, (std::vector<QString>{"start 30", "end 10"}));
    EXPECT_EQ(grid.sorted_column(), 2);
}

TEST(ProfGridSorting, EqualRowsKeepTheirOrderBothWays)
{
    TProfGrid grid;
    fill_grid(grid, {"5", "1", "5", "1", "5"});
    // Ties keep their original order in both directions: ascending gives 2, 4, 1, 3, 5 and
    // descending gives 1, 3, 5, 2, 4, not the reverse of ascending.
    grid.sort_by_column(2, true);
    EXPECT_EQ(column_texts(grid, 0), (QStringList{"2", "4", "1", "3", "5"}));
    grid.sort_by_column(2, false);
    EXPECT_EQ(column_texts(grid, 0), (QStringList{"1", "3", "5", "2", "4"}));
}

TEST(ProfGridSorting, HeaderClicksAlternateAndAHandlerMayUseTheDefaultComparison)
{
    TProfGrid grid;
    fill_grid(grid, {"2", "1", "2"});
    grid.set_text(4, 2, "b");
    grid.set_text(4, 3, "z");
    grid.set_text(4, 4, "a");
    grid.set_column_sortable(2, true);
    // Ties by length broken by material, through the grid's own comparison.
    grid.OnCompareCells = [](TProfGrid& g, int col, int r1, int r2) {
        // The grid's own comparison on length decides first, and material breaks only a tie.
        const int by_length = g.default_compare(col, r1, r2);
        return by_length != 0 ? by_length : g.default_compare(4, r1, r2);
    };
    // The first click sorts ascending: length 1 ("z") first, then the lengths of 2 by material,
    // "a" before "b".
    grid.sort_by_header_click(2);
    EXPECT_EQ(column_texts(grid, 4), (QStringList{"z", "a", "b"}));
    EXPECT_TRUE(grid.sorted_ascending());
    // The second click on the same column reverses the whole comparison, tie-break included.
    grid.sort_by_header_click(2);
    EXPECT_EQ(column_texts(grid, 4), (QStringList{"b", "a", "z"}));
    EXPECT_FALSE(grid.sorted_ascending());
}

struct compare_case {
    const char* what;
    QVariant a;
    QVariant b;
    // Only the sign of default_compare(a, b) is checked: -1, 0 or 1.
    int expected;  // sign
};

// gtest prints a case by its description when it shows a parameter.
void PrintTo(const compare_case& c, std::ostream* out)
{
    *out << c.what;
}

class DefaultComparison : public ::testing::TestWithParam<compare_case> {};

TEST_P(DefaultComparison, ComparesNumbersByValueAndAllElseAsText)
{
    const compare_case& c = GetParam();
    TProfGrid grid(2, 3, 0, 1);
    grid.set_value(1, 1, c.a);
    grid.set_value(1, 2, c.b);
    const int result = grid.default_compare(1, 1, 2);
    EXPECT_EQ((result > 0) - (result < 0), c.expected);
}

// Texts that read as numbers compare by value ("9" before "10", " 2.50" equal to "2.5"), and so do
// a number and a number text. Anything else compares as text without regard to case, so "9"
// follows "10a", an empty text precedes "0", and "1 1/2" follows "1".
INSTANTIATE_TEST_SUITE_P(
    table, DefaultComparison,
    ::testing::Values(compare_case{"number_texts_by_value", QString("9"), QString("10"), -1},
                      compare_case{"decimal_texts_by_value", QString(" 2.50"), QString("2.5"), 0},
                      compare_case{"a_number_and_a_number_text", 12, QString("3"), 1},
                      compare_case{"texts_without_regard_to_case", QString("oak"), QString("Pine"), -1},
                      compare_case{"a_number_text_against_a_word_as_text", QString("9"), QString("10a"), 1},
                      compare_case{"empty_before_a_number", QString(""), QString("0"), -1},
                      compare_case{"a_fraction_text_as_text", QString("1 1/2"), QString("1"), 1}),
    [](const ::testing::TestParamInfo<compare_case>& info) { return name_from_description(info.param.what); });

// --- paste -------------------------------------------------------------------

TEST(ProfGridPaste, WritesShownColumnsFromTheSelectionAddsRowsAndTellsEachCell)
{
    TProfGrid grid;
    fill_grid(grid, {"1"});
    std::vector<changed_call> pasted;
    grid.OnPastePlainText = [&](TProfGrid&, int col, int row, const QString& text) {
        pasted.push_back({col, row, QString(), text});
    };
    int added_first = -1;
    grid.OnRowsAdded = [&](TProfGrid&, int first, int) { added_first = first; };
    int edits = 0;
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString&, bool&) { ++edits; };

    grid.setSelection(QRect(QPoint(2, 2), QPoint(4, 2)));
    // The first line's three cells fill shown columns 2, 4 and 5, passing over hidden 3. The
    // second line opens row 3, and its empty first cell still clears column 2 and is reported.
    // That makes five paste calls, the fourth at (2,3).
    grid.paste_text("700\tPine\textra\r\n\tBirch\r\n");

    EXPECT_EQ(grid.RowCount(), 4) << "one row added, none for the last line end";
    EXPECT_EQ(added_first, 3);
    EXPECT_EQ(column_texts(grid, 2), (QStringList{"700", ""}));
    EXPECT_EQ(column_texts(grid, 3), (QStringList{"note 1", ""})) << "hidden columns are passed over";
    EXPECT_EQ(column_texts(grid, 4), (QStringList{"Pine", "Birch"}));
    EXPECT_EQ(column_texts(grid, 5), (QStringList{"extra", ""}));
    ASSERT_EQ(pasted.size(), 5u);
    EXPECT_EQ(pasted[3].row, 3);
    EXPECT_EQ(pasted[3].col, 2);
    EXPECT_EQ(pasted[3].new_text, "");
    EXPECT_EQ(edits, 0) << "a paste is not an edit";
}

TEST(ProfGridPaste, StartsBelowTheHeaderAndNothingPasteableWritesNothing)
{
    TProfGrid grid;
    fill_grid(grid, {"1"});
    int pasted = 0;
    grid.OnPastePlainText = [&](TProfGrid&, int, int, const QString&) { ++pasted; };
    // With the selection in header row 0, the empty paste writes and reports nothing, and "5"
    // lands in row 2, the first data row.
    grid.setSelection(QRect(2, 0, 1, 1));
    grid.paste_text("");
    EXPECT_EQ(pasted, 0);
    grid.paste_text("5");
    EXPECT_EQ(grid.text(2, 2), "5");
    EXPECT_EQ(grid.text(2, 0), "Length");
    EXPECT_EQ(pasted, 1);
}

}  // namespace
