/*
 * Checks the stock grid's event handlers for edited cells, selected cells, check boxes, the grain
 * editor's result, column sorting and keys. The fixture starts from three filled rows of length
 * 1000, 2000 and 3000 by 500 with quantity 1, then clears the host's call log so each test sees
 * only the calls it causes. Keys go through stock_key_down along with the first and last fields,
 * which let a paste report the rows it wrote, and with the working folder and stock file that
 * Ctrl+S saves to. Two UI settings that the tests switch are saved when the fixture is built and
 * restored in its destructor.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fake_stock_host.h"
#include "grid_fixtures.h"
#include "grids/stock_commands.h"
#include "grids/stock_grid_handlers.h"
#include "grids/stock_grid_operations.h"
#include "ui/text_conversion.h"

namespace {

class stock_handlers : public grids_test {
protected:
    stock_handlers()
    {
        TProfGrid& g = grid();
        g.setRowCount(g.FixedRows() + 3);
        for (int r = 0; r < 3; ++r) {
            set(c().length, r, QString::number(1000 * (r + 1)));
            set(c().width, r, "500");
            set(c().quantity, r, "1");
        }
        // Filling the rows may already log calls; clearing here keeps them out of the tests'
        // checks.
        host.calls.clear();
    }
    ~stock_handlers() override
    {
        app_settings.ui_settings.same_trim_for_all_edges = saved_same_trim;
        app_settings.ui_settings.show_trim_setting_in_new_window = saved_trim_window;
    }

    const t_stock_columns& c() { return columns().stock; }
    TProfGrid& grid() { return *host.stock; }
    int row(int data_row) { return grid().FixedRows() + data_row; }
    void set(const column_entry& e, int data_row, const QString& text) { grid().set_text(e.position, row(data_row), text); }
    std::string get(const column_entry& e, int data_row) { return text_of(grid(), e.position, row(data_row)); }
    // Builds a shift state with at most Ctrl pressed; the result is true when the handler dealt
    // with the key itself.
    bool key(TKey k, bool ctrl = false) { return stock_key_down(host, k, TShiftState{false, ctrl, false}, first, last, working_dir, stock_file); }
    // Makes the given cell current, as clicking it would.
    void select(int col, int data_row) { grid().set_current_cell(col, row(data_row)); }

    t_fake_stock_commands_host host;
    t_scripted_responder dialogs;
    int first = 0;
    int last = 0;
    my_w_string working_dir;
    my_w_string stock_file;
    std::uint8_t saved_same_trim = app_settings.ui_settings.same_trim_for_all_edges;
    std::uint8_t saved_trim_window = app_settings.ui_settings.show_trim_setting_in_new_window;
};

// One typed-value case: the column it goes into, the text typed, whether it is accepted and the
// text stored after cleaning.
struct typed_case {
    const char* name;
    const char* column;  // "quantity", "trim_left", "material", "length"
    const char* text;
    bool accepted;
    const char* stored;
};
void PrintTo(const typed_case& k, std::ostream* os)
{
    *os << k.name;
}

class stock_typed_values : public stock_handlers, public ::testing::WithParamInterface<typed_case> {
protected:
    // Maps a case's column name to its column; any name not listed falls back to length.
    const column_entry& entry(const std::string& name)
    {
        if (name == "quantity")
            return c().quantity;
        if (name == "trim_left")
            return c().trim_left;
        if (name == "material")
            return c().material;
        return c().length;
    }
};

TEST_P(stock_typed_values, are_trimmed_checked_and_a_refusal_keeps_the_results)
{
    const typed_case& k = GetParam();
    // A refusal shows one message, whose answer must be queued before the handler runs.
    if (!k.accepted)
        dialogs.expect_message(mrOk);
    QString text = k.text;
    bool can_exit = true;
    // The text is passed by reference, so the cleaned value the handler stores can be read back
    // afterwards.
    stock_cell_changed(host, entry(k.column).position, row(0), text, can_exit);
    // An accepted value is stored trimmed (" 3 " becomes "3") and clears the results; a refusal
    // sets can_exit to false and keeps them.
    EXPECT_EQ(can_exit, k.accepted);
    EXPECT_EQ(host.results, !k.accepted);
    EXPECT_EQ(dialogs.texts().size(), k.accepted ? 0 : 1);
    if (k.accepted) {
        EXPECT_EQ(text.toStdString(), k.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(cases, stock_typed_values,
                         ::testing::Values(typed_case{"zero_quantity", "quantity", "0", false, ""},
                                           typed_case{"quantity_with_blanks", "quantity", " 3 ", true, "3"},
                                           typed_case{"fraction_trim", "trim_left", "1 1/2", true, "1 1/2"},
                                           typed_case{"negative_trim", "trim_left", "-1", false, ""},
                                           typed_case{"letters_as_length", "length", "abc", false, ""},
                                           typed_case{"material", "material", " Oak ", true, "Oak"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(stock_handlers, a_trim_typed_with_the_same_trim_switch_goes_to_all_four_sides)
{
    // With the switch on, a trim typed into the left column is copied to the top, bottom and right
    // columns of the same row only.
    app_settings.ui_settings.same_trim_for_all_edges = 1;
    QString text = "5";
    bool can_exit = true;
    stock_cell_changed(host, c().trim_left.position, row(1), text, can_exit);
    for (const column_entry* e : {&c().trim_top, &c().trim_bottom, &c().trim_right})
        EXPECT_EQ(get(*e, 1), "5");
    EXPECT_EQ(get(c().trim_top, 0), "");
    EXPECT_FALSE(host.results);

    // With the switch off, only the typed column changes.
    app_settings.ui_settings.same_trim_for_all_edges = 0;
    text = "7";
    stock_cell_changed(host, c().trim_left.position, row(2), text, can_exit);
    EXPECT_EQ(get(c().trim_top, 2), "");
}

TEST_F(stock_handlers, a_new_material_is_offered_once)
{
    bool can_exit = true;
    // Typing "Oak" twice and then nothing still sends "Oak" to the host's materials only once.
    for (const char* typed : {"Oak", "Oak", ""}) {
        QString text = typed;
        stock_cell_changed(host, c().material.position, row(0), text, can_exit);
    }
    EXPECT_EQ(host.materials, QStringList{"Oak"});
}

TEST_F(stock_handlers, the_trim_dialog_shows_the_row_and_ok_writes_the_trims_while_cancel_keeps_them)
{
    // With this switch on, selecting any trim cell opens the trim dialog for that row.
    app_settings.ui_settings.show_trim_setting_in_new_window = 1;
    set(c().trim_left, 1, "2");
    // A cancelled dialog shows the row's length (2000) and left trim (2) but writes nothing and
    // keeps the results.
    host.trims_answer_ok = false;
    stock_select_cell(host, c().trim_top.position, row(1));
    EXPECT_EQ(host.trims_shown.length.toStdString(), "2000");
    EXPECT_EQ(host.trims_shown.left.toStdString(), "2");
    EXPECT_EQ(get(c().trim_left, 1), "2");
    EXPECT_TRUE(host.results);

    host.trims_answer_ok = true;
    // The answered values are trimmed before being written, so " 1" becomes the top trim "1" and
    // "4 " the right trim "4", and the final flag is stored as the same-trim setting.
    host.trims_answer = t_trim_dialog_values{"", "", " 1", "2", "3", "4 ", true};
    stock_select_cell(host, c().trim_bottom.position, row(1));
    EXPECT_EQ(get(c().trim_top, 1), "1");
    EXPECT_EQ(get(c().trim_right, 1), "4");
    EXPECT_EQ(app_settings.ui_settings.same_trim_for_all_edges, 1);
    EXPECT_FALSE(host.results);
}

TEST_F(stock_handlers, no_trim_dialog_without_its_switch_or_outside_the_trim_columns)
{
    // A marker text that stays only if the trim dialog is never shown.
    host.trims_shown.length = "untouched";
    // With the switch off a trim column opens nothing, and with it on the width column opens
    // nothing either.
    stock_select_cell(host, c().trim_top.position, row(0));
    app_settings.ui_settings.show_trim_setting_in_new_window = 1;
    stock_select_cell(host, c().width.position, row(0));
    EXPECT_EQ(host.trims_shown.length, "untouched");
}

TEST_F(stock_handlers, the_enabled_box_of_an_empty_row_changes_nothing_and_of_a_filled_row_greys_it)
{
    // Adds a blank row at the end to test the check box on an empty row.
    append_stock_row(host);
    host.calls.clear();
    const int empty = grid().RowCount() - 1;
    grid().set_checked(0, empty, false);
    // Unchecking a blank row greys nothing and keeps the results.
    stock_check_box_changed(host, 0, empty);
    EXPECT_NE(grid().cell(c().length.position, empty).font_color, clSilver);
    EXPECT_TRUE(host.results);

    grid().set_checked(0, row(0), false);
    // Unchecking a filled row greys its cells in silver and clears the results.
    stock_check_box_changed(host, 0, row(0));
    EXPECT_EQ(grid().cell(c().length.position, row(0)).font_color, clSilver);
    EXPECT_FALSE(host.results);
}

TEST_F(stock_handlers, the_header_box_sets_every_row)
{
    // The check box in the last fixed row acts on every data row at once.
    const int header = grid().FixedRows() - 1;
    grid().set_checked(0, header, false);
    stock_check_box_changed(host, 0, header);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(grid().checked(0, row(r))) << r;
        EXPECT_EQ(grid().cell(c().length.position, row(r)).font_color, clSilver) << r;
    }
}

TEST_F(stock_handlers, choosing_a_grain_shows_its_picture_and_delete_over_the_texture_column_removes_it)
{
    for (int grain : {0, 2}) {
        QString text = QString::number(grain);
        // The editor's number is taken out of the text, which is left empty, and kept as the
        // cell's picture and custom data; grain 0 also gets a picture.
        stock_edit_control_result(host, c().grain.position, row(grain), text);
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(grid().cell(c().grain.position, row(grain)).picture.isNull()) << grain;
        EXPECT_EQ(grid().custom_data(c().grain.position, row(grain)).toInt(), grain);
    }
    EXPECT_FALSE(host.results);

    grid().setSelection(QRect(c().grain.position, row(0), 1, 3));
    // Delete over the grain column removes the pictures and numbers but returns false, so the grid
    // still handles the key for the other cells.
    EXPECT_FALSE(key(VK_DELETE)) << "the grid still clears the other cells";
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(grid().cell(c().grain.position, row(r)).picture.isNull());
        EXPECT_EQ(grid().custom_data(c().grain.position, row(r)).toInt(), 0);
    }
}

TEST_F(stock_handlers, sorting_compares_sizes_as_numbers_with_the_other_size_breaking_ties)
{
    set(c().length, 0, "");
    set(c().length, 1, "1000");
    set(c().width, 1, "600");
    set(c().length, 2, "1000.000001");
    set(c().width, 2, "500");
    set(c().material, 0, "OAK");
    set(c().material, 1, "oak");
    set(c().material, 2, "Pine");
    // Only the sign of the comparison matters, so it is reduced to -1, 0 or 1.
    const auto cmp = [&](const column_entry& e, int a, int b) {
        const int r = stock_compare_cells(grid(), c(), e.position, row(a), row(b));
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    };
    EXPECT_EQ(cmp(c().length, 0, 1), -1) << "an empty length comes first";
    EXPECT_EQ(cmp(c().length, 1, 0), 1);
    // 1000 and 1000.000001 count as equal lengths, so the widths 600 and 500 decide.
    EXPECT_EQ(cmp(c().length, 1, 2), 1) << "equal lengths within the tolerance, the width decides";
    EXPECT_EQ(cmp(c().width, 1, 2), 1);
    // "OAK" and "oak" compare as the same material, so the lengths decide, and the empty length
    // comes first.
    EXPECT_EQ(cmp(c().material, 1, 0), 1) << "same material, then the length";
    EXPECT_EQ(cmp(c().material, 1, 2), -1);
    set(c().trim_top, 1, "10");
    set(c().trim_top, 2, "9");
    // Trims compare as numbers, so 10 is above 9, where comparing them as texts would put "10"
    // first.
    EXPECT_EQ(cmp(c().trim_top, 1, 2), 1) << "as numbers, not texts";
    EXPECT_EQ(cmp(c().trim_top, 1, 1), 0);
}

TEST_F(stock_handlers, sort_start_drops_the_accept_state_and_its_end_renumbers_and_clears_results)
{
    // A wrong index shows that the end of the sort renumbers the rows from 1.
    grid().set_text(0, row(0), "9");
    stock_start_sort(host);
    EXPECT_EQ(host.accept_state, 0);
    stock_end_sort(host);
    EXPECT_EQ(text_of(grid(), 0, row(0)), "1");
    EXPECT_FALSE(host.results);
}

TEST_F(stock_handlers, right_and_tab_run_on_to_the_next_row_or_append_at_the_end)
{
    const int first_col = grid().first_visible_data_col();
    const int last_col = grid().last_visible_col();
    // Right at the last visible column wraps to the first visible data column of the next row.
    select(last_col, 0);
    EXPECT_TRUE(key(VK_RIGHT));
    EXPECT_EQ(grid().Row(), row(1));
    EXPECT_EQ(grid().Col(), first_col);

    select(last_col, 2);
    // Tab at the end of the last row appends a row, giving four data rows, without clearing the
    // results.
    EXPECT_TRUE(key(VK_TAB));
    EXPECT_EQ(grid().RowCount(), row(4));
    EXPECT_TRUE(host.results) << "appending keeps the results";

    select(first_col + 1, 1);
    // Inside a row the handler returns false and leaves the move to the grid.
    EXPECT_FALSE(key(VK_RIGHT)) << "inside a row the grid moves itself";
}

TEST_F(stock_handlers, left_at_a_rows_start_goes_to_the_row_above_but_not_from_the_first_row)
{
    const int first_col = grid().first_visible_data_col();
    select(first_col, 1);
    // Left at the first data column goes to the last visible column of the row above.
    EXPECT_TRUE(key(VK_LEFT));
    EXPECT_EQ(grid().Row(), row(0));
    EXPECT_EQ(grid().Col(), grid().last_visible_col());
    select(first_col, 0);
    EXPECT_FALSE(key(VK_LEFT));
}

TEST_F(stock_handlers, down_in_the_last_row_insert_and_the_pad_plus_append_and_f9_starts)
{
    select(grid().first_visible_data_col(), 2);
    // Down in the last row, Insert and the keypad plus each append a row, so three rows become
    // six.
    EXPECT_TRUE(key(VK_DOWN));
    EXPECT_TRUE(key(VK_INSERT));
    EXPECT_TRUE(key(VK_ADD));
    EXPECT_EQ(grid().RowCount(), row(6));
    select(grid().first_visible_data_col(), 0);
    // Down above the last row is left to the grid, while F9 asks the host to start.
    EXPECT_FALSE(key(VK_DOWN));
    EXPECT_TRUE(key(VK_F9));
    EXPECT_TRUE(host.calls.contains("start"));
}

TEST_F(stock_handlers, ctrl_shortcuts_run_their_commands)
{
    select(grid().first_visible_data_col(), 0);
    EXPECT_TRUE(key('C', true));
    EXPECT_TRUE(host.calls.contains("copy"));
    host.printer_chosen = true;
    EXPECT_TRUE(key('P', true));
    EXPECT_TRUE(host.calls.contains("print STOCK"));
    dialogs.expect_message(mrNo);
    // Ctrl+Delete asks the delete question; the answer No keeps the row.
    EXPECT_TRUE(key(VK_DELETE, true));
    EXPECT_EQ(dialogs.texts().last(), "Do you want to delete the piece?");
    // A Ctrl shortcut with no command is not handled.
    EXPECT_FALSE(key('Q', true));
}

TEST_F(stock_handlers, ctrl_s_saves_the_cleaned_stock_and_a_backup_and_an_empty_grid_keeps_one_row)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("backup/stock");
    working_dir = to_w_string(folder.path() + "/");
    stock_file = working_dir.concat_utf8("stock2d.xml");
    set(c().length, 1, "x");
    EXPECT_TRUE(key('S', true));
    EXPECT_TRUE(QFile::exists(to_qstring(stock_file)));
    EXPECT_EQ(QDir(folder.path() + "/backup/stock").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(host.engine_stock_list.count(), 2);

    // Two blank data rows make an empty grid, after which saving hands the engine no rows and
    // keeps one blank row.
    grid().setRowCount(grid().FixedRows() + 2);
    grid().clear_rows(row(0), row(1));
    key('S', true);
    EXPECT_EQ(host.engine_stock_list.count(), 0);
    EXPECT_EQ(grid().RowCount(), row(1));
}

TEST_F(stock_handlers, ctrl_s_that_cannot_save_reports_the_path_and_offers_another_folder)
{
    QTemporaryDir folder;
    working_dir = to_w_string(folder.path() + "/");
    stock_file = working_dir.concat_utf8("stock2d.xml");
    // A directory under the stock file's name makes saving fail, as in the clear test.
    QDir(folder.path()).mkdir("stock2d.xml");
    dialogs.expect_message(mrOk);
    key('S', true);
    EXPECT_EQ(dialogs.texts(), QStringList{"Cannot save the file: " + to_qstring(stock_file)});
    EXPECT_TRUE(host.calls.contains("choose_working_folder"));
}

TEST_F(stock_handlers, ctrl_v_pastes_from_the_selection_and_removes_a_bad_row_with_the_message)
{
    // The paste hook passes the target row on, so stock_paste_plain_text can set first and last to
    // the pasted range.
    grid().OnPastePlainText = [this](TProfGrid&, int, int r, const QString&) { stock_paste_plain_text(first, last, r); };
    // Three lines are pasted from the second data row down; the second line's "12x" length is
    // invalid.
    host.clipboard = "2800\t2070\t2\n12x\t100\t1\n600\t0\t4\n";
    select(c().length.position, 1);
    dialogs.expect_message(mrOk);
    EXPECT_TRUE(key('V', true));
    EXPECT_EQ(dialogs.texts(), QStringList{"Some invalid values have been removed."});
    // The paste covered data rows 1 to 3, and the bad row is then removed.
    EXPECT_EQ(first, row(1));
    EXPECT_EQ(last, row(3));
    ASSERT_EQ(grid().RowCount(), row(3));
    // Row 0 keeps its 1000, the 2800 line replaces the 2000 row, and 600 follows as row 3 after
    // the bad line has gone.
    EXPECT_EQ(get(c().length, 0), "1000");
    EXPECT_EQ(get(c().length, 1), "2800");
    EXPECT_EQ(get(c().quantity, 1), "2");
    EXPECT_EQ(get(c().length, 2), "600");
    EXPECT_EQ(text_of(grid(), 0, row(2)), "3");
    EXPECT_FALSE(host.results);
}

}  // namespace
