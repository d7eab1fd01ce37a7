/*
 * Runs the parts-grid handlers against a three-row fixture and checks their effects. Cell edits go
 * through sgPartsCellChanged, boxes through sgPartsCheckBoxChanged, keys through sgPartsKeyDown,
 * and grinding cells through sgPartsSelectCell with a scripted dialog. Every helper turns a
 * data-row index into a grid row by adding FixedRows. Results are read back from the grid, the
 * scripted message dialogs, and the fixture's modified flag and results_cleared counter. The key
 * table runs as a parameterised suite, and the remaining tests cover sorting, paste ranges and the
 * clipboard text of a selection.
 */
#include "parts_list_fixture.h"
#include "grids/clipboard_copy.h"
#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "grids/parts_grid_handlers.h"
#include "grids/parts_neighbour_windows.h"

namespace {

// The grinding dialog as a test scripts it: it answers OK with the given
// sides.
class t_fake_grinding_dialog : public t_cancelling_parts_windows {
public:
    // Keeps a copy of the values the handler opened the dialog with, then replaces only their
    // sides with the scripted answer and accepts. A test can then check both what was shown and
    // what the handler did with the reply.
    bool edit_grinding(t_sides_dialog_values& values) override
    {
        shown = values;
        values.sides = answer;
        return true;
    }
    // Sides handed back on the next call; a test sets this before each select.
    t_four_sides answer;
    // The values as the handler passed them in, before answer replaced the sides; clearing it lets
    // a test see that no dialog ran.
    t_sides_dialog_values shown;
};

class parts_handlers : public parts_list_fixture {
protected:
    parts_handlers() : parts_list_fixture(3) {}

    // A fresh context on each call, built from the fixture's grid, flags and counters, so handler
    // effects show up on modified and results_cleared.
    t_parts_list_context list() { return context(); }

    // Acts as if the user had committed typed over old_text in column col, with the fixture's ui
    // settings. A test therefore sets ui flags before it edits. The return value is read as
    // whether the value was accepted and the editor may close.
    bool edit(int col, int data_row, const QString& old_text, QString typed)
    {
        auto l = list();
        t_parts_handler_context h{l, ui, nullptr};
        return sgPartsCellChanged(h, col, grid->FixedRows() + data_row, old_text, typed);
    }

    int row(int data_row) const { return grid->FixedRows() + data_row; }

    // Column positions come from the fixture's layout instead of being written out as numbers.
    const t_parts_columns& p = columns.parts;
    t_settings_UI ui;
};

// Old and new text differ only by blanks around them, so the handler must compare them trimmed: it
// shows no message, sets no change flag and clears no results, yet still returns true.
TEST_F(parts_handlers, an_unchanged_text_runs_no_check_and_changes_nothing)
{
    EXPECT_TRUE(edit(p.length.position, 0, "abc", "  abc "));
    EXPECT_TRUE(dialogs.records().empty());
    EXPECT_FALSE(modified);
    EXPECT_EQ(results_cleared, 0);
}

// The refused edit must raise exactly one message, answered OK, and return false so the editor
// stays open. Only the valid number sets modified and clears the results once.
TEST_F(parts_handlers, a_refused_value_keeps_the_editor_open_and_an_accepted_one_marks_the_change)
{
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(edit(p.length.position, 0, "", "12x"));
    EXPECT_FALSE(modified);
    EXPECT_EQ(results_cleared, 0);

    EXPECT_TRUE(edit(p.length.position, 0, "", "120"));
    EXPECT_TRUE(modified);
    EXPECT_EQ(results_cleared, 1);
}

// With same_edge_bands_for_all_edges on, a band typed on one side is copied to all four sides of
// that row. "ABS 2" and "abs 2" differ only in case, so they give a single chooser entry.
TEST_F(parts_handlers, names_join_their_choosers_once_and_same_for_all_fills_the_four_sides)
{
    ui.same_edge_bands_for_all_edges = 1;
    EXPECT_TRUE(edit(p.edge_band_left.position, 0, "", "ABS 2"));
    EXPECT_TRUE(edit(p.edge_band_top.position, 1, "", "abs 2"));
    EXPECT_EQ(bands.count(), 1);
    for (const column_entry* side : {&p.edge_band_top, &p.edge_band_left, &p.edge_band_bottom, &p.edge_band_right})
        EXPECT_EQ(grid->text(side->position, row(0)), "ABS 2");

    // The first material typed becomes the chooser's entry at index 0.
    EXPECT_TRUE(edit(p.material.position, 0, "", "Oak"));
    EXPECT_EQ(materials.index_of("Oak"), 0);

    // Without the switch a grinding value stays on its own side.
    grid->set_text(p.grinding_left.position, row(0), "2");
    EXPECT_TRUE(edit(p.grinding_left.position, 0, "", "2"));
    EXPECT_TRUE(grid->text(p.grinding_top.position, row(0)).isEmpty());
}

// Row 1 lies inside the fixed header rows, so a box changed there is spread to every data row.
TEST_F(parts_handlers, the_header_boxes_set_every_row)
{
    // Only row 0 has a length, yet all three rows must turn grey, so the disabled look does not
    // depend on content.
    grid->set_text(p.length.position, row(0), "100");
    auto l = list();
    t_parts_handler_context h{l, ui, nullptr};
    // The grid's box is set first, as a click would set it, and the handler then spreads that
    // state.
    grid->set_checked(0, 1, false);
    sgPartsCheckBoxChanged(h, 0, 1, false);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(grid->checked(0, row(r)));
        EXPECT_EQ(grid->cell(p.length.position, row(r)).font_color, clSilver);
    }
    EXPECT_TRUE(modified);

    // The allow_rotation header unchecks its column in each row.
    sgPartsCheckBoxChanged(h, p.allow_rotation.position, 1, false);
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(grid->checked(p.allow_rotation.position, row(r)));

    // A box on an empty row is no change of the list.
    modified = false;
    sgPartsCheckBoxChanged(h, 0, row(2), true);
    EXPECT_FALSE(modified);
}

// One row of the key table: where the cursor starts, the key and Ctrl state, and the command,
// consumption and cursor move the handler must give.
struct t_key_case {
    const char* what;
    TKey key;
    bool ctrl;
    int data_row;  // -1: the last row
    bool last_col; // else the first editable column
    t_parts_key_command command;
    bool consumed;
    int moved_rows;  // where the selection went, relative
    // Read only for consumed keys with no command: true when the cursor must end on the last shown
    // column, false when it must end on the first editable one.
    bool to_last_col;
};

// gtest prints a failing parameter through this overload, so reports show the case's description.
void PrintTo(const t_key_case& k, std::ostream* out)
{
    *out << k.what;
}

class parts_keys : public parts_handlers, public ::testing::WithParamInterface<t_key_case> {};

// Hides the last column so the handler must find the last visible one itself. The first column is
// 0 only when there are no fixed columns and column 0 is shown. A data_row of -1 starts on the
// grid's final row.
TEST_P(parts_keys, at_the_edges_of_the_grid)
{
    const t_key_case& k = GetParam();
    // A hidden last column: the last shown one counts.
    grid->set_column_visible(grid->ColCount() - 1, false);
    int last_shown = grid->ColCount() - 2;
    // Steps left past any further hidden columns, so last_shown is the column the handler should
    // treat as the row end.
    while (!grid->column_visible(last_shown))
        --last_shown;
    const int first = grid->FixedCols() == 0 && grid->column_visible(0) ? 0 : 1;
    const int start_row = k.data_row < 0 ? grid->RowCount() - 1 : row(k.data_row);
    grid->set_current_cell(k.last_col ? last_shown : first, start_row);

    // Only Ctrl varies in the shift state; Shift and Alt stay off in every case.
    const t_parts_key_result result = sgPartsKeyDown(*grid, p, k.key, TShiftState{false, k.ctrl, false}, false);
    EXPECT_EQ(result.command, k.command);
    EXPECT_EQ(result.consumed, k.consumed);
    EXPECT_EQ(grid->Row(), start_row + k.moved_rows);
    // The column is checked only when the handler moved the cursor itself; for commands and keys
    // left to the grid it is not the handler's doing.
    if (k.consumed && k.command == t_parts_key_command::none) {
        EXPECT_EQ(grid->Col(), k.to_last_col ? last_shown : first);
    }
}

using K = t_parts_key_command;
// At a row end or on the last row the handler consumes the key and moves or asks for an append.
// Inside the grid it returns none and leaves the key alone. Insert, F9 and the Ctrl shortcuts
// return a command without consuming it. Example: Tab on the last column of data row 0 moves one
// row down to the first column.
INSTANTIATE_TEST_SUITE_P(
    table, parts_keys,
    ::testing::Values(t_key_case{"tab_at_a_row_end_goes_to_the_next_row", VK_TAB, false, 0, true, K::none, true, 1, false},
                      t_key_case{"right_at_a_row_end_goes_to_the_next_row", VK_RIGHT, false, 1, true, K::none, true, 1, false},
                      t_key_case{"tab_at_the_end_appends", VK_TAB, false, -1, true, K::append_row, true, 0, false},
                      t_key_case{"tab_inside_a_row_is_the_grids", VK_TAB, false, 0, false, K::none, false, 0, false},
                      t_key_case{"left_at_a_row_start_goes_up", VK_LEFT, false, 1, false, K::none, true, -1, true},
                      t_key_case{"left_in_the_first_row_is_the_grids", VK_LEFT, false, 0, false, K::none, false, 0, false},
                      t_key_case{"down_in_the_last_row_appends", VK_DOWN, false, -1, false, K::append_row, true, 0, false},
                      t_key_case{"down_above_is_the_grids", VK_DOWN, false, 0, false, K::none, false, 0, false},
                      t_key_case{"insert_appends_and_passes_on", VK_INSERT, false, 0, false, K::append_row, false, 0, false},
                      t_key_case{"f9_runs", VK_F9, false, 0, false, K::start_run, false, 0, false},
                      t_key_case{"ctrl_c_copies", 'C', true, 0, false, K::copy, false, 0, false},
                      t_key_case{"ctrl_v_pastes", 'V', true, 0, false, K::paste, false, 0, false},
                      t_key_case{"ctrl_delete_deletes_rows", VK_DELETE, true, 0, false, K::delete_rows, false, 0, false},
                      t_key_case{"c_alone_is_the_grids", 'C', false, 0, false, K::none, false, 0, false}),
    described_case_name<t_key_case>);

// Delete clears the grain only when the selection covers the grain column. A selection to its
// right leaves the value 2; a width-to-label selection over rows 0 and 1 clears both rows and
// leaves row 2.
TEST_F(parts_handlers, delete_over_the_texture_column_clears_the_grain_of_the_selected_rows)
{
    const t_grain_pictures pictures;
    for (int r = 0; r < 3; ++r)
        set_grain_cell(*grid, p.grain.position, row(r), 2, pictures);
    // Width and label bracket the grain column whichever order the layout gives them; the assert
    // guards that.
    const int left = std::min(p.width.position, p.label.position);
    const int right = std::max(p.width.position, p.label.position);
    ASSERT_TRUE(left <= p.grain.position && p.grain.position <= right);

    grid->setSelection(QRect(QPoint(p.grain.position + 1, row(0)), QPoint(grid->ColCount() - 1, row(0))));
    sgPartsKeyDown(*grid, p, VK_DELETE, {}, false);
    EXPECT_EQ(grid->custom_data(p.grain.position, row(0)).toInt(), 2) << "right of the texture column";

    grid->setSelection(QRect(QPoint(left, row(0)), QPoint(right, row(1))));
    sgPartsKeyDown(*grid, p, VK_DELETE, {}, false);
    EXPECT_EQ(grid->custom_data(p.grain.position, row(0)).toInt(), 0);
    // Clearing removes the picture as well as the custom data.
    EXPECT_TRUE(grid->cell(p.grain.position, row(1)).picture.isNull());
    EXPECT_EQ(grid->custom_data(p.grain.position, row(2)).toInt(), 2);
}

// Rows 0 and 1 share length 100, so width 50 against 40 decides. Row 2 has no length and sorts
// first. Materials compare without case, so once row 1's length is 90, oak against Oak is decided
// by length, 100 against 90.
TEST_F(parts_handlers, sizes_sort_as_numbers_with_the_other_size_breaking_ties)
{
    const auto set_row = [&](int r, const char* length, const char* width, const char* material) {
        grid->set_text(p.length.position, row(r), length);
        grid->set_text(p.width.position, row(r), width);
        grid->set_text(p.material.position, row(r), material);
    };
    set_row(0, "100", "50", "oak");
    set_row(1, "100", "40", "Oak");
    set_row(2, "", "90", "beech");
    const auto compare = [&](const column_entry& by, int a, int b) {
        // The grid's own default_compare is passed as the fallback; the label case shows it being
        // used.
        return sgPartsCompareCells(*grid, p, by.position, row(a), row(b),
                                   [&](int c, int r1, int r2) { return grid->default_compare(c, r1, r2); });
    };
    EXPECT_GT(compare(p.length, 0, 1), 0) << "equal lengths: the width decides";
    EXPECT_LT(compare(p.length, 2, 0), 0) << "an empty length first";
    EXPECT_GT(compare(p.width, 2, 0), 0);
    EXPECT_LT(compare(p.material, 2, 0), 0);
    grid->set_text(p.length.position, row(1), "90");
    EXPECT_GT(compare(p.material, 0, 1), 0) << "the same material regardless of case: the length decides";

    grid->set_text(p.label.position, row(0), "9");
    grid->set_text(p.label.position, row(1), "10");
    EXPECT_LT(compare(p.label, 0, 1), 0) << "the default order reads numbers by value";
}

// begin_parts_paste gives an empty grid one row to write into. It returns an inverted range, first
// at the last row and last at the first data row, so the first written row sets both ends. Writing
// the same row twice leaves both ends on it.
TEST_F(parts_handlers, a_paste_range_widens_only_with_the_rows_written)
{
    auto empty = parts_grid(0);
    t_paste_range range = begin_parts_paste(*empty);
    EXPECT_EQ(empty->RowCount(), empty->FixedRows() + 1) << "a row to paste into";

    range = begin_parts_paste(*grid);
    EXPECT_EQ(range.first_row, grid->RowCount() - 1);
    EXPECT_EQ(range.last_row, grid->FixedRows());
    EXPECT_GT(range.first_row, range.last_row) << "nothing written, nothing to clean";
    sgPartsPastePlainText(range, row(1));
    sgPartsPastePlainText(range, row(1));
    EXPECT_EQ(range.first_row, row(1));
    // last_row is the larger of the written row and FixedRows.
    EXPECT_EQ(range.last_row, row(1) > grid->FixedRows() ? row(1) : grid->FixedRows());
}

// With show_grinding_setting_in_new_window on, selecting a grinding cell opens the dialog with the
// row's length and current sides. A reply holding -1 fails the check, raises one message and
// leaves the row as it was. The reply " 2 " and "3" is written trimmed to top and left and marks
// the list as changed.
TEST_F(parts_handlers, a_grinding_from_the_dialog_passes_the_grinding_check_first)
{
    t_fake_grinding_dialog dialog;
    // The fake dialog is installed here and reset to nullptr at the end, so no later test reaches
    // this stack object.
    set_parts_neighbour_windows(&dialog);
    ui.show_grinding_setting_in_new_window = 1;
    grid->set_text(p.length.position, row(0), "600");
    grid->set_text(p.grinding_top.position, row(0), "1");
    auto l = list();
    t_parts_handler_context h{l, ui, nullptr};

    dialog.answer = {"2", "-1", "", ""};
    dialogs.expect_message(mrOk);
    sgPartsSelectCell(h, p.grinding_top.position, row(0));
    EXPECT_EQ(dialog.shown.length, "600");
    EXPECT_EQ(dialog.shown.sides.top, "1");
    EXPECT_EQ(grid->text(p.grinding_top.position, row(0)), "1") << "refused: the row keeps its grinding";
    EXPECT_FALSE(modified);

    dialog.answer = {" 2 ", "3", "", ""};
    sgPartsSelectCell(h, p.grinding_left.position, row(0));
    EXPECT_EQ(grid->text(p.grinding_top.position, row(0)), "2");
    EXPECT_EQ(grid->text(p.grinding_left.position, row(0)), "3");
    EXPECT_TRUE(modified);

    // The switch off: no dialog.
    ui.show_grinding_setting_in_new_window = 0;
    dialog.shown = {};
    // With the switch off the dialog is not called, so shown stays default and its length stays
    // empty.
    sgPartsSelectCell(h, p.grinding_top.position, row(0));
    EXPECT_TRUE(dialog.shown.length.isEmpty());
    set_parts_neighbour_windows(nullptr);
}

// Cells are joined by TAB and rows by CR LF, with nothing trailing, and hidden columns are left
// out. Grain and box columns copy their custom data or check state as numbers. Column 0 copies the
// row number once the grid is renumbered, and the stock grid's box gives "0" over the text "1".
TEST_F(parts_handlers, the_clipboard_text_of_a_selection)
{
    const auto put = [&](int r, const char* length, const char* width, const char* quantity) {
        grid->set_text(p.length.position, row(r), length);
        grid->set_text(p.width.position, row(r), width);
        grid->set_text(p.quantity.position, row(r), quantity);
    };
    put(0, "600", "400", "2");
    put(1, "1 1/2", "", "1");
    const auto copy = [&](int left, int top, int right, int bottom) {
        grid->setSelection(QRect(QPoint(left, row(top)), QPoint(right, row(bottom))));
        return parts_selection_clipboard_text(*grid, p).toStdString();
    };
    const int l = p.length.position, q = p.quantity.position;
    ASSERT_TRUE(l < p.width.position && p.width.position < q);
    EXPECT_EQ(copy(l, 0, q, 1), "600\t400\t2\r\n1 1/2\t\t1") << "an empty cell between two TABs";
    EXPECT_EQ(copy(l, 0, l, 0), "600") << "one cell: no TAB, no line end";
    grid->set_column_visible(p.width.position, false);
    EXPECT_EQ(copy(l, 0, q, 0), "600\t2") << "hidden columns left out";

    grid->set_custom_data(p.grain.position, row(0), 2);
    grid->set_checked(p.allow_rotation.position, row(0), true);
    EXPECT_EQ(copy(p.grain.position, 0, p.grain.position, 0), "2");
    EXPECT_EQ(copy(p.allow_rotation.position, 0, p.allow_rotation.position, 0), "1");
    // Numbering starts at the first data row, so data row 1 gets the number 2.
    renumber_grid_index_column(*grid, grid->FixedRows());
    EXPECT_EQ(copy(0, 1, 0, 1), "2") << "the row number, not the box";

    auto stock = stock_grid(1);
    stock->set_text(0, stock->FixedRows(), "1");
    stock->set_checked(0, stock->FixedRows(), false);
    stock->setSelection(QRect(0, stock->FixedRows(), 1, 1));
    EXPECT_EQ(stock_selection_clipboard_text(*stock, columns.stock), "0") << "the stock grid's box";
}

}  // namespace
