/*
 * Tests the check run on imported tables and the import window built on it. check_table keeps
 * headings and cell texts in plain vectors and hands check_import_table a t_import_check_table
 * whose callbacks read and write those vectors. The check's results are compared through the
 * message text that import_check_message builds and through the failing column and row. The window
 * tests work on the Tf_import_data_window that import_data_window returns: they cover choosing
 * headings, ticking rows, OK, Cancel and close permission, and column widths kept in the program's
 * registry key. The window is freed before and after each window test, so every test starts with a
 * new one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../core/scratch_folder.h"
#include "grid_fixtures.h"
#include "grids/import_data_window.h"
#include "grids/grid_value_checks.h"
#include "grids/import_table_check.h"
#include "platform/message_values.h"
#include "platform/registry.h"
#include "scripted_responder.h"
#include "storage/project_files.h"

namespace {

// A table for the check alone: headings, rows of texts (row 0 is the
// heading row, column 0 the row numbers) and the rows left unticked.
struct check_table {
    std::vector<std::u16string> headings;
    std::vector<std::vector<std::u16string>> rows;
    std::set<int> unticked;

    // The callbacks capture this, so the returned view is usable only while this check_table
    // lives. Row 0 is the heading row, so table row r reads rows[r - 1], and row_count is one more
    // than the number of data rows.
    t_import_check_table view()
    {
        t_import_check_table t;
        t.col_count = static_cast<int>(headings.size());
        t.row_count = static_cast<int>(rows.size()) + 1;
        t.heading = [this](int col) { return headings[static_cast<std::size_t>(col)]; };
        // A row counts as ticked unless its number is in unticked.
        t.ticked = [this](int row) { return !unticked.count(row); };
        t.text = [this](int col, int row) { return rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)]; };
        t.set_text = [this](int col, int row, const std::u16string& text) {
            rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)] = text;
        };
        return t;
    }
};

std::string message_of(const t_import_check_result& result)
{
    return import_check_message(result).to_utf8().c_str();
}

class ImportCheck : public grids_test {};

// Each case has a row-number column, an empty heading over "x" and the heading under test at
// column 2. The cases that pass show that a column with an empty heading is not checked. A heading
// that is not a field of the chosen kind, such as Price for parts, accepts anything.
TEST_F(ImportCheck, EachHeadingTreatsItsCells)
{
    const std::string A = "The value must be a real or fractional number. Try to replace the comma with the dot if you "
                          "want to enter a real number.";
    const struct {
        t_import_kind kind;
        const char16_t* heading;
        const char16_t* cell;
        std::string message;  // empty: passes
    } cases[] = {
        {t_import_kind::parts, u"Length", u"600", ""},
        {t_import_kind::parts, u"Length", u"3 1/2", ""},
        {t_import_kind::parts, u"Length", u"Length", A + " [Length]"},  // a title row left ticked
        {t_import_kind::parts, u"Width", u"12.5.1", A + " [12.5.1]"},
        {t_import_kind::parts, u"Width", u"-1", "The value must be greater or equal to zero [-1]"},
        {t_import_kind::parts, u"Width", u"-0.0000001", ""},
        {t_import_kind::parts, u"Grinding-Left", u"x", A + " [x]"},
        {t_import_kind::parts, u"Quantity", u"0", "The value must be greater than zero [0]"},
        {t_import_kind::parts, u"Quantity", u"", ""},
        {t_import_kind::parts, u"Quantity", u"2.5", "Invalid number [2.5]"},
        {t_import_kind::parts, u"Rotation", u"2", "Invalid number [2]"},
        {t_import_kind::parts, u"Rotation", u"-1", ""},
        {t_import_kind::parts, u"Texture", u"3", "Invalid number [3]"},
        {t_import_kind::parts, u"Texture", u"-1", ""},
        {t_import_kind::parts, u"Material", u"anything", ""},
        {t_import_kind::parts, u"Customer", u"-5", ""},
        {t_import_kind::parts, u"Price", u"-5", ""},  // no parts field
        {t_import_kind::stock, u"Trim-Top", u"-2", "The value must be greater or equal to zero [-2]"},
        {t_import_kind::stock, u"Price", u"12.5", ""},
        {t_import_kind::stock, u"Price", u"12,5", "Invalid number [12,5]"},
        {t_import_kind::stock, u"Price", u"-0.5", "The value must be greater or equal to zero [-0.5]"},
        {t_import_kind::stock, u"Priority", u"-1", "The value must be greater or equal to zero [-1]"},
        {t_import_kind::stock, u"Priority", u"1x", "Invalid number [1x]"},
        {t_import_kind::stock, u"Texture", u"2", ""},
        {t_import_kind::stock, u"Rotation", u"9", ""},  // no stock field
        {t_import_kind::stock, u"Grinding-Top", u"x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(my_w_string(c.heading).to_utf8().c_str() + std::string(" / ") + my_w_string(c.cell).to_utf8().c_str());
        // A failing case must point at column 2 and row 1.
        check_table table{{u"#", u"", c.heading}, {{u"1", u"x", c.cell}}, {}};
        const t_import_check_result result = check_import_table(c.kind, table.view());
        EXPECT_EQ(message_of(result), c.message);
        if (!c.message.empty()) {
            EXPECT_EQ(result.col, 2);
            EXPECT_EQ(result.row, 1);
        }
    }
}

// A cell of the imported table may be as long as its file: the messages
// that quote one, the window's check and the refusal of a value the
// converters cannot take, keep a line of it.
TEST_F(ImportCheck, ALongCellIsQuotedCutShort)
{
    // 4u << 20 gives 4,194,304 characters.
    const std::u16string huge(4u << 20, u'x');
    // The quoted value keeps message_value_max_characters characters, followed by the cut mark.
    const std::string cut = std::string(message_value_max_characters, 'x') + std::string(message_value_cut_mark);
    const std::string A = "The value must be a real or fractional number. Try to replace the comma with the dot if you "
                          "want to enter a real number.";
    const struct {
        const char16_t* heading;
        std::string message;
    } cases[] = {
        {u"Length", A + " [" + cut + "]"},
        {u"Quantity", "Invalid number [" + cut + "]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(my_w_string(c.heading).to_utf8().c_str());
        check_table table{{u"#", c.heading}, {{u"1", huge}}, {}};
        EXPECT_EQ(message_of(check_import_table(t_import_kind::parts, table.view())), c.message);
    }
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    // refuse_with_text returns false and shows a single message of the form "text: value", with
    // the value cut the same way.
    EXPECT_FALSE(refuse_with_text("Invalid number", QString::fromStdU16String(huge)));
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text.toStdString(), "Invalid number: " + cut);
}

TEST_F(ImportCheck, ColumnsInOrderTickedRowsOnlyAndTrimmedTexts)
{
    check_table table{{u"#", u"Label", u"Length", u"Quantity"},
                      {{u"1", u" door ", u" title ", u"0"},
                       {u"2", u" shelf", u" 600 ", u"x"},
                       {u"3", u"side ", u"bad", u"1"}},
                      {1}};
    // The check runs one column at a time through all ticked rows. Trimming writes back through
    // set_text: row 1, which is unticked, keeps " door ", while row 3's label is already trimmed
    // when the length column fails at "bad".
    const t_import_check_result result = check_import_table(t_import_kind::parts, table.view());
    // Row 1 is unticked: its bad length and quantity are never looked at;
    // the length column comes before the quantity column.
    EXPECT_EQ(result.fault, t_import_check_fault::not_a_size);
    EXPECT_EQ(result.col, 2);
    EXPECT_EQ(result.row, 3);
    EXPECT_EQ(table.rows[0][1], u" door ");
    EXPECT_EQ(table.rows[1][1], u"shelf");
    EXPECT_EQ(table.rows[1][2], u"600");
    EXPECT_EQ(table.rows[2][1], u"side");
    EXPECT_EQ(table.rows[1][3], u"x");  // the check ended before this column
}

class ImportWindow : public grids_test {
protected:
    // Freeing in both constructor and destructor means that every test starts with a new window
    // and leaves none behind.
    ImportWindow() { free_import_data_window(); }
    ~ImportWindow() override { free_import_data_window(); }

    // The window with a table of five columns and two rows.
    Tf_import_data_window& window_with_table()
    {
        Tf_import_data_window& window = import_data_window();
        TProfGrid& grid = window.pgData;
        grid.setColCount(6);
        grid.setRowCount(3);
        for (int row = 1; row < 3; ++row) {
            grid.set_value(0, row, row);
            grid.set_checked(0, row, true);
        }
        window.cbColumnsName->clear();
        for (const char* item : {"", "Length", "Width", "Quantity", "Material", "Label"})
            window.cbColumnsName->addItem(item);
        return window;
    }
};

TEST_F(ImportWindow, ChoosingAFieldThatAnotherColumnCarriesSwapsThem)
{
    Tf_import_data_window& window = window_with_table();
    TProfGrid& grid = window.pgData;
    grid.set_text(3, 0, "Length");
    grid.set_text(5, 0, "Width");
    // The chosen Width was carried by column 5, so column 5 takes column 3's old Length.
    ASSERT_TRUE(grid.set_value_by_user(3, 0, "Width"));
    EXPECT_EQ(grid.text(3, 0), "Width");
    EXPECT_EQ(grid.text(5, 0), "Length");
    // The empty choice leaves the other columns alone.
    ASSERT_TRUE(grid.set_value_by_user(5, 0, ""));
    EXPECT_EQ(grid.text(5, 0), "");
    EXPECT_EQ(grid.text(3, 0), "Width");
    // A field nobody carries just moves in.
    ASSERT_TRUE(grid.set_value_by_user(1, 0, "Label"));
    EXPECT_EQ(grid.text(1, 0), "Label");
    EXPECT_EQ(grid.text(3, 0), "Width");
    // The header's editor is the chooser; row numbers take none.
    ASSERT_TRUE(grid.begin_edit(2, 0));
    EXPECT_EQ(grid.edit_control(), window.cbColumnsName);
    grid.cancel_edit();
    EXPECT_FALSE(grid.begin_edit(0, 0));
}

TEST_F(ImportWindow, TickingChangesTheRowsLook)
{
    Tf_import_data_window& window = window_with_table();
    window.pgData.set_text(2, 2, "x");
    // Unticking sets RowData to 0 and greys the row's text to 0xC0C0C0. Ticking again sets RowData
    // back to 1.
    window.pgData.toggle_check_box_by_user(0, 2);
    EXPECT_FALSE(window.pgData.checked(0, 2));
    EXPECT_EQ(window.pgData.cell(2, 2).font_color, TColor(0xC0C0C0));
    EXPECT_EQ(window.pgData.RowData(2).toInt(), 0);
    window.pgData.toggle_check_box_by_user(0, 2);
    EXPECT_EQ(window.pgData.RowData(2).toInt(), 1);
}

TEST_F(ImportWindow, OkKeepsTheWindowOpenOnTheFailingCell)
{
    Tf_import_data_window& window = window_with_table();
    TProfGrid& grid = window.pgData;
    grid.set_text(2, 0, "Quantity");
    grid.set_text(2, 1, "3");
    grid.set_text(2, 2, " 0 ");
    t_scripted_responder dialogs;
    // The first OK fails on " 0 ", which is trimmed and quoted as [0], and the window stays open.
    // After the cell is corrected, the second OK closes it with mrOk.
    dialogs.expect_modal(mrNone, [](TForm& form) {
        auto& w = dynamic_cast<Tf_import_data_window&>(form);
        w.bbOk->click();
        EXPECT_FALSE(w.close_permission());
        w.pgData.set_text(2, 2, "1");
        w.bbOk->click();
    });
    dialogs.expect_message(mrOk);
    EXPECT_EQ(window.ShowModal(), mrOk);
    ASSERT_EQ(dialogs.records().size(), 2u);
    // Record 0 is the modal showing itself and record 1 is the error message.
    EXPECT_EQ(dialogs.records()[1].text, "The value must be greater than zero [0]");
    EXPECT_EQ(dialogs.records()[1].message_kind, mtError);
    // The failed check leaves the cursor on the failing cell, column 2 row 2.
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.text(2, 2), "1");
    EXPECT_TRUE(window.close_permission());
}

TEST_F(ImportWindow, ClosePermissionAndTitle)
{
    Tf_import_data_window& window = window_with_table();
    EXPECT_FALSE(window.close_permission());
    // Closed by its close button before any OK or Cancel: refused (the
    // scripted run answers mrNone for a window that stays).
    EXPECT_EQ(window.run_scripted_modal(mrCancel,
                                        [](TForm& form) {
                                            EXPECT_EQ(form.windowTitle(), "Import");
                                            EXPECT_EQ(dynamic_cast<Tf_import_data_window&>(form).l_preview->text(),
                                                      "Preview (Click on the table header to change the columns.)");
                                        }),
              mrNone);
    // After an OK whose check failed: refused again.
    window.pgData.set_text(1, 0, "Length");
    window.pgData.set_text(1, 1, "bad");
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    EXPECT_EQ(window.run_scripted_modal(mrCancel, [](TForm& form) {
                  dynamic_cast<Tf_import_data_window&>(form).bbOk->click();
              }),
              mrNone);
    // The permission a passed check gave survives to the next showing.
    window.pgData.set_checked(0, 1, false);
    EXPECT_EQ(window.run_scripted_modal(mrOk, [](TForm& form) {
                  dynamic_cast<Tf_import_data_window&>(form).bbOk->click();
              }),
              mrOk);
    EXPECT_EQ(window.run_scripted_modal(mrCancel, nullptr), mrCancel);
}

TEST_F(ImportWindow, CancelAlwaysCloses)
{
    Tf_import_data_window& window = window_with_table();
    window.setWindowTitle("Import the data - parts.csv");
    window.pgData.set_text(1, 0, "Length");
    window.pgData.set_text(1, 1, "bad");
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrNone, [](TForm& form) {
        EXPECT_EQ(form.windowTitle(), "Import the data - parts.csv");
        dynamic_cast<Tf_import_data_window&>(form).bbCancel->click();
    });
    // Cancel closes even though a bad cell remains, and it grants close permission.
    EXPECT_EQ(window.ShowModal(), mrCancel);
    EXPECT_TRUE(window.close_permission());
}

TEST_F(ImportWindow, ColumnWidthsComeFromTheStoreAndGoBackToIt)
{
    free_import_data_window();
    {
        Tf_import_data_window& window = import_data_window();
        // A new window has 19 columns, each 100 wide.
        ASSERT_EQ(window.pgData.ColCount(), 19);
        for (int col = 0; col < 19; ++col)
            EXPECT_EQ(window.pgData.column(col).width, 100) << col;
        window.pgData.set_column_width(3, 240);
        window.pgData.set_column_width(5, 5);  // below the minimum
        // Freeing the window writes each column's width to ImportDemandColsWidth followed by the
        // column number. The width of 5 is stored as 10.
        free_import_data_window();
    }
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
        EXPECT_EQ(registry.read_integer("ImportDemandColsWidth3"), 240);
        EXPECT_EQ(registry.read_integer("ImportDemandColsWidth5"), 10);
        EXPECT_EQ(registry.read_integer("ImportDemandColsWidth18"), 100);
    }
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        // The string at column 4 stops the reading there: column 3 keeps 240, while columns 4 and
        // 7 stay at 100 even though 77 was written for column 7.
        registry.write_string("ImportDemandColsWidth4", "wide");  // a wrong type stops the reading
        registry.write_integer("ImportDemandColsWidth7", 77);
        registry.close_key();
    }
    Tf_import_data_window& window = import_data_window();
    EXPECT_EQ(window.pgData.column(3).width, 240);
    EXPECT_EQ(window.pgData.column(4).width, 100);
    EXPECT_EQ(window.pgData.column(7).width, 100);
    // Leave the store as the other tests expect it.
    free_import_data_window();
    t_registry registry;
    ASSERT_TRUE(registry.open_key(program_registry_key, true));
    // All 19 widths go back to 100.
    for (int col = 0; col < 19; ++col)
        registry.write_integer("ImportDemandColsWidth" + std::to_string(col), 100);
    registry.close_key();
}

}  // namespace
