/*
 * Tests for TProfGrid covering column visibility and index mapping, cells outside the grid, merged
 * ranges, nested disabling of view refreshes, sorting, pasting, detachable events, user edits,
 * clearing and export rows. Most tests build their own grid, and many fill it through fill_rows so
 * that each data row carries traceable texts, a check state, custom data and row data.
 * recording_observer stands in for a view and counts each notification the grid sends, so tests
 * can check both how many refreshes happen and which cells they cover.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "ui/prof_grid.h"
#include "ui/prof_grid_export_rows.h"
#include "prof_grid_checks.h"

namespace {

// A grid of four columns (0 row numbers, 1 a check-box column, 2 and 3
// texts) with one header row and the given data rows, column 2 holding the
// texts in order.
void fill_rows(TProfGrid& grid, const QStringList& texts)
{
    grid.setColCount(4);
    grid.setRowCount(1 + static_cast<int>(texts.size()));
    grid.set_column_format(1, TColumnFormat::check_box);
    for (int i = 0; i < texts.size(); ++i) {
        const int row = i + 1;
        grid.set_value(0, row, row);
        grid.set_text(2, row, texts[i]);
        grid.set_text(3, row, "d" + texts[i]);
        // Even indices are checked, so with three texts rows 1 and 3 are checked and row 2 is not.
        grid.set_checked(1, row, i % 2 == 0);
        // Custom data i + 10 and row data i + 100 let a sort test tell which original row ended up
        // where.
        grid.set_custom_data(3, row, i + 10);
        grid.setRowData(row, i + 100);
    }
}

// Counts each kind of grid notification and keeps the rectangle of the most recent cell change.
class recording_observer : public t_prof_grid_observer {
public:
    int layouts = 0;
    int cells = 0;
    int currents = 0;
    QRect last_cells;
    void grid_layout_changed() override { ++layouts; }
    void grid_cells_changed(int col1, int row1, int col2, int row2) override
    {
        ++cells;
        // The two points are inclusive corners, so a single cell gives a 1x1 rectangle.
        last_cells = QRect(QPoint(col1, row1), QPoint(col2, row2));
    }
    void grid_current_changed() override { ++currents; }
};

}  // namespace

// With columns 2 and 3 of six hidden, the shown columns are 0, 1, 4 and 5: visible 2 maps to
// absolute 4, hidden absolute 3 maps to -1, and visible 4 is past the four shown columns, so it
// also maps to -1.
TEST(ProfGrid, HiddenColumnsKeepTheirAbsoluteIndices)
{
    TProfGrid grid(6, 3);
    grid.set_text(4, 1, "kept");
    grid.set_column_visible(2, false);
    grid.set_column_visible(3, false);

    EXPECT_EQ(grid.text(4, 1), "kept");
    EXPECT_EQ(grid.visible_col_count(), 4);
    EXPECT_EQ(grid.visible_to_absolute(2), 4);
    EXPECT_EQ(grid.absolute_to_visible(4), 2);
    EXPECT_EQ(grid.absolute_to_visible(3), -1);
    EXPECT_EQ(grid.visible_to_absolute(4), -1);
    // Showing column 2 again makes the shown columns 0, 1, 2, 4 and 5, so absolute 4 becomes
    // visible 3.
    grid.set_column_visible(2, true);
    EXPECT_EQ(grid.visible_to_absolute(2), 2);
    EXPECT_EQ(grid.absolute_to_visible(4), 3);
}

TEST(ProfGrid, CellsOutsideReadEmptyAndIgnoreWrites)
{
    TProfGrid grid(3, 3);
    // Column 7 of three and row -1 both fall outside, so these writes do nothing and the reads
    // below return empty text, false and an invalid value.
    grid.set_text(7, 1, "x");
    grid.set_checked(1, -1, true);
    EXPECT_TRUE(grid.text(7, 1).isEmpty());
    EXPECT_FALSE(grid.checked(1, -1));
    EXPECT_FALSE(grid.value(0, 99).isValid());
}

TEST(ProfGrid, MergesSplitWhatTheyCrossAndFollowDeletedRows)
{
    TProfGrid grid(10, 6, 1, 2);
    grid.merge_cells(1, 0, 1, 1);
    grid.merge_cells(2, 0, 5, 0);
    // Any cell inside a merge reports the whole range, here (1,1) inside column 1 rows 0 to 1.
    EXPECT_EQ(grid.merged_range(1, 1), QRect(QPoint(1, 0), QPoint(1, 1)));
    EXPECT_TRUE(grid.is_merge_start(2, 0));
    EXPECT_FALSE(grid.is_merge_start(3, 0));
    EXPECT_TRUE(grid.merged_range(6, 0).isNull());

    // A new range over part of an old one replaces it.
    grid.merge_cells(4, 0, 6, 0);
    // The old range 2-5 is dropped whole rather than trimmed to 2-3.
    EXPECT_TRUE(grid.merged_range(2, 0).isNull());
    EXPECT_EQ(grid.merged_range(5, 0), QRect(QPoint(4, 0), QPoint(6, 0)));

    grid.merge_cells(3, 3, 3, 4);
    // Row 2 lies above the range on rows 3-4, so the range shifts up to rows 2-3.
    grid.delete_row(2);
    EXPECT_EQ(grid.merged_range(3, 2), QRect(QPoint(3, 2), QPoint(3, 3)));
    grid.delete_row(3);  // inside the range: it is split
    EXPECT_TRUE(grid.merged_range(3, 2).isNull());

    grid.split_all_cells();
    EXPECT_TRUE(grid.merged_ranges().empty());
}

TEST(ProfGrid, DisableControlsNestsAndRefreshesTheViewOnce)
{
    TProfGrid grid(3, 3);
    recording_observer view;
    grid.set_observer(&view);

    // Two disables need two enables; the first enable below leaves the grid disabled and the view
    // untouched.
    grid.DisableControls();
    grid.DisableControls();
    grid.set_text(1, 1, "a");
    grid.setRowCount(8);
    grid.EnableControls();
    EXPECT_TRUE(grid.ControlsDisabled());
    EXPECT_EQ(view.layouts + view.cells, 0);
    grid.EnableControls();
    EXPECT_FALSE(grid.ControlsDisabled());
    // The text change and the row count change reach the view as one layout notification, with no
    // separate cell notification.
    EXPECT_EQ(view.layouts, 1);
    EXPECT_EQ(view.cells, 0);

    grid.EnableControls();  // one too many changes nothing
    EXPECT_FALSE(grid.ControlsDisabled());
    grid.set_text(1, 1, "b");
    EXPECT_EQ(view.cells, 1);
    // view is declared after grid and so is destroyed first; clearing the observer keeps grid from
    // pointing at a destroyed object.
    grid.set_observer(nullptr);
}

// Cell changes alone repaint those cells: a reset of the whole view would
// take a person's open editor with it.
TEST(ProfGrid, CellChangesWhileDisabledRefreshOnlyTheirCells)
{
    TProfGrid grid(5, 6);
    recording_observer view;
    grid.set_observer(&view);

    grid.DisableControls();
    grid.set_cell_color(1, 2, clRed);
    grid.set_text(3, 4, "x");
    grid.set_current_cell(2, 3);
    grid.EnableControls();
    EXPECT_EQ(view.layouts, 0);
    // The colour change at (1,2) and the text change at (3,4) reach the view as one cell
    // notification for the rectangle spanning both.
    EXPECT_EQ(view.cells, 1);
    EXPECT_EQ(view.last_cells, QRect(QPoint(1, 2), QPoint(3, 4)));
    EXPECT_EQ(view.currents, 1) << "the current cell moved while disabled";

    // Assigning a fresh object resets the counters while grid keeps the same observer pointer.
    view = recording_observer();
    grid.DisableControls();
    grid.EnableControls();
    EXPECT_EQ(view.layouts + view.cells + view.currents, 0) << "nothing changed";
    grid.set_observer(nullptr);
}

TEST(ProfGrid, SortMovesWholeRowsWithCheckBoxesAndData)
{
    TProfGrid grid;
    fill_rows(grid, {"pear", "Apple", "fig"});
    // rows: pear (checked, 10, 100), Apple (not, 11, 101), fig (checked, 12, 102)
    int end_sort_col = -1;
    grid.OnEndSort = [&](TProfGrid&, int col) { end_sort_col = col; };

    // Trace: Apple (row 2, unchecked, 11, 101) moves to row 1 and pear (row 1, checked, 100) moves
    // to row 3, with column 3 texts, check boxes and data moving along.
    grid.sort_by_column(2, true);
    EXPECT_EQ(column_texts(grid, 2), (QStringList{"Apple", "fig", "pear"}));
    EXPECT_EQ(column_texts(grid, 3), (QStringList{"dApple", "dfig", "dpear"}));
    EXPECT_FALSE(grid.checked(1, 1));
    EXPECT_TRUE(grid.checked(1, 2));
    EXPECT_TRUE(grid.checked(1, 3));
    EXPECT_EQ(grid.custom_data(3, 1).toInt(), 11);
    EXPECT_EQ(grid.RowData(1).toInt(), 101);
    EXPECT_EQ(grid.RowData(3).toInt(), 100);
    EXPECT_EQ(end_sort_col, 2);
    // Had the header row taken part, a row number from column 0 would show here.
    EXPECT_EQ(grid.text(0, 0), "");  // the header row stays where it is
}

TEST(ProfGrid, SortUsesTheComparatorAndHeaderClicksToggleDirection)
{
    TProfGrid grid;
    fill_rows(grid, {"10", "9", "100"});
    // Compares numerically, so "9" comes before "10"; by text order "10" and "100" would come
    // first.
    grid.OnCompareCells = [](TProfGrid& g, int col, int r1, int r2) {
        return g.text(col, r1).toInt() - g.text(col, r2).toInt();
    };
    grid.sort_by_header_click(2);  // not sortable: nothing happens
    EXPECT_EQ(column_texts(grid, 2), (QStringList{"10", "9", "100"}));

    grid.set_column_sortable(2, true);
    // The first click on a sortable column sorts ascending, the next click sorts descending.
    grid.sort_by_header_click(2);
    EXPECT_EQ(column_texts(grid, 2), (QStringList{"9", "10", "100"}));
    grid.sort_by_header_click(2);
    EXPECT_EQ(column_texts(grid, 2), (QStringList{"100", "10", "9"}));
    EXPECT_FALSE(grid.sorted_ascending());
}

TEST(ProfGrid, PasteWritesShownColumnsAndAddsRows)
{
    TProfGrid grid;
    fill_rows(grid, {"a"});
    // Adds column 4 after the four from fill_rows, and column 3 is then hidden so paste skips it.
    grid.setColCount(5);
    grid.set_column_visible(3, false);
    int added_first = -1;
    int added_count = 0;
    grid.OnRowsAdded = [&](TProfGrid&, int first, int count) {
        added_first = first;
        added_count = count;
    };
    ASSERT_TRUE(grid.set_current_cell(1, 1));

    // Trace from (1,1): "1" checks column 1, "x" goes to column 2, "y" skips hidden 3 into column
    // 4, and "dropped" has no shown column left. The next lines give row 2 unchecked with "z" and
    // row 3 checked. Both "\r\n" and "\n" end a line.
    grid.paste_text("1\tx\ty\tdropped\r\n0\tz\r\nyes\n");

    // One header row plus three data rows; the two added rows are reported as starting at row 2.
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(added_first, 2);
    EXPECT_EQ(added_count, 2);
    EXPECT_TRUE(grid.checked(1, 1));
    EXPECT_FALSE(grid.checked(1, 2));
    EXPECT_TRUE(grid.checked(1, 3));
    EXPECT_EQ(column_texts(grid, 2), (QStringList{"x", "z", ""}));
    EXPECT_EQ(column_texts(grid, 3), (QStringList{"da", "", ""}));  // hidden: skipped
    EXPECT_EQ(column_texts(grid, 4), (QStringList{"y", "", ""}));
    EXPECT_TRUE(grid.has_check_box(1, 3));  // new rows of a check-box column
}

TEST(ProfGrid, EventsDetachAndComeBack)
{
    TProfGrid grid;
    fill_rows(grid, {"a", "b"});
    int changes = 0;
    int selects = 0;
    grid.OnCellChanged = [&](TProfGrid&, int, int, const QString&, QString&, bool&) { ++changes; };
    grid.OnSelectCell = [&](TProfGrid&, int, int row, bool& can_select) {
        ++selects;
        can_select = row != 2;
    };
    {
        // Within this scope both change events are off, so the move to row 2, which OnSelectCell
        // would refuse, succeeds.
        t_grid_change_handlers_off off(grid);
        EXPECT_FALSE(grid.OnCellChanged);
        EXPECT_TRUE(grid.set_value_by_user(2, 1, "quiet"));
        EXPECT_TRUE(grid.set_current_cell(2, 2));
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(selects, 0);

    // Writes by the program never raise OnCellChanged; only set_value_by_user does.
    grid.set_text(2, 1, "the program's own write");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(grid.set_value_by_user(2, 1, "heard"));
    EXPECT_EQ(changes, 1);
    // Now OnSelectCell refuses row 2, so the move fails and the current row stays at 2.
    EXPECT_FALSE(grid.set_current_cell(2, 2));
    EXPECT_EQ(grid.Row(), 2);  // where the quiet move left it
    EXPECT_TRUE(grid.set_current_cell(3, 1));
    EXPECT_EQ(selects, 2);
    {
        // Detaches only this one event for the scope and restores it at the end.
        t_detached_event<decltype(grid.OnCellChanged)> off(grid.OnCellChanged);
        EXPECT_TRUE(grid.set_value_by_user(2, 1, "quiet again"));
    }
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(grid.set_value_by_user(2, 1, "heard again"));
    EXPECT_EQ(changes, 2);
}

TEST(ProfGrid, UserEditsSkipFixedCellsAndReadOnlyColumns)
{
    TProfGrid grid;
    fill_rows(grid, {"a"});
    grid.set_column_read_only(3, true);
    // Row 0 is a header row and column 3 is read only, so both edits return false and leave the
    // text as it was.
    EXPECT_FALSE(grid.set_value_by_user(2, 0, "header"));
    EXPECT_FALSE(grid.set_value_by_user(3, 1, "locked"));
    EXPECT_TRUE(grid.set_value_by_user(2, 1, "typed"));
    EXPECT_EQ(grid.text(2, 0), "");
    EXPECT_EQ(grid.text(3, 1), "da");
    EXPECT_EQ(grid.text(2, 1), "typed");
}

TEST(ProfGrid, ClearEmptiesCellsAndKeepsTheShape)
{
    TProfGrid grid;
    fill_rows(grid, {"a", "b"});
    grid.merge_cells(2, 0, 3, 0);
    grid.set_column_visible(3, false);
    grid.Clear();
    // The row count, hidden column and check boxes remain, while texts, checks, merges and row
    // data are emptied.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_FALSE(grid.column_visible(3));
    EXPECT_TRUE(grid.merged_ranges().empty());
    EXPECT_TRUE(grid.text(2, 1).isEmpty());
    EXPECT_FALSE(grid.checked(1, 1));
    EXPECT_TRUE(grid.has_check_box(1, 1));
    EXPECT_FALSE(grid.RowData(1).isValid());
}

TEST(ProfGrid, ExportRowsFollowTheHeaderAndDataRules)
{
    // Two header rows: column 1 merged over both, columns 2-3 under one
    // caption in row 0 with their own captions in row 1.
    TProfGrid grid(5, 4, 1, 2);
    grid.set_column_format(4, TColumnFormat::check_box);
    grid.set_text(0, 0, "#");
    grid.set_text(1, 0, "Length");
    grid.merge_cells(1, 0, 1, 1);
    grid.set_text(2, 0, "Trim");
    grid.merge_cells(2, 0, 3, 0);
    grid.set_text(2, 1, "Top");
    grid.set_text(3, 1, "Left");
    grid.set_text(1, 2, "a;\"b\"");
    grid.set_custom_data(2, 2, 3);
    grid.set_custom_data(3, 2, 2);
    grid.set_checked(4, 2, true);
    // Column 0 is hidden and leaves the export, so each row below has four fields for columns 1 to
    // 4.
    grid.set_column_visible(0, false);

    QStringList lines;
    for_each_export_row(grid, [&](int, bool header, const std::vector<t_grid_export_field>& fields) {
        QStringList texts;
        for (const t_grid_export_field& f : fields)
            texts << f.text;
        lines << QString(header ? "H:" : "D:") + texts.join('|');
    });
    // Cells covered by a merge but not at its start export empty, such as (3,0) under Trim and
    // (1,1) under Length. The check-box column exports 1 or 0, even in a row with no other data.
    EXPECT_EQ(lines, (QStringList{"H:Length|Trim||", "H:|Top|Left|", "D:a;\"b\"|0|2|1", "D:|||0"}));

    // Without captions of its own the second header row is not written.
    grid.set_text(2, 1, "");
    grid.set_text(3, 1, "");
    lines.clear();
    for_each_export_row(grid, [&](int row, bool header, const std::vector<t_grid_export_field>&) {
        if (header)
            lines << QString::number(row);
    });
    // Only row 0 is reported as a header now.
    EXPECT_EQ(lines, QStringList{"0"});
}
