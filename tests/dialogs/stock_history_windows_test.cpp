/*
 * Tests the 1D and 2D waste history windows and the stock backup window against files in a scratch
 * folder. The settings store is pointed there through an environment variable, so column widths
 * the windows store land in that folder. The waste fixture saves two records to a history file,
 * loads them into the grid and appends one pending row, then drives comment edits, reading back,
 * clearing, export and printing. The backup fixture saves stock copies under the working folder's
 * backup/stock and fills the list from them. Modal showings, message boxes and save and print
 * choices are all answered by the scripted responder, each queued before its call.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <filesystem>

#include <pugixml.hpp>

#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "../translations/ui_text_table_guard.h"
#include "dialogs/inventory_history_window.h"
#include "dialogs/waste_history_window.h"
#include "grids/stock_backups.h"
#include "grids/stock_commands_host.h"
#include "platform/registry.h"
#include "platform/workbook_reader.h"
#include "storage/app_settings.h"
#include "storage/grid_column_layouts.h"
#include "storage/list_separator.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "ui/panel.h"
#include "ui/text_conversion.h"
#include "scripted_responder.h"

namespace {

// Saves what the window shows when KW_SCREENSHOT_DIR names a folder.
void screenshot(QWidget& window, const char* name)
{
    const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

my_w_string w(const std::string& text) { return my_w_string(text.c_str()); }

// Builds a 2D history record with a fixed time, file name and 0.25 waste. total_used is parsed
// from text, so a fraction such as 12 3/4 keeps its fractional form.
t_what_to_save_to_history_2d record(const char* material, const char* used, const char* comment)
{
    t_what_to_save_to_history_2d r;
    r.time = w("2024/1/5/9/3/7");
    r.material = w(material);
    r.total_used.parse_text(used);
    r.garbage_waste.parse_text("0.25");
    r.file_name = w("job");
    r.comment = w(comment);
    return r;
}

class stock_history_windows : public ::testing::Test {
protected:
    // Loads English texts and resets the grid column tables before any window is built. The
    // preview test looks up column positions in these same settings.
    stock_history_windows()
    {
        load_ui_language("English");
        t_columns_settings& c = app_settings.ui_settings.columns;
        init_grid_column_tables(c);
        set_default_grid_columns_visibility(c);
        enforce_fixed_columns_visibility(c);
    }

    ui_text_table_guard texts;
    scratch_folder folder;
    // Points the settings store at the scratch folder, so widths written by one window are read
    // there by the next.
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    t_scripted_responder dialogs;
};

// --- the waste history windows ---------------------------------------------

class waste_history_window : public stock_history_windows {
protected:
    waste_history_window()
    {
        t_what_to_save_to_history_2d_array file;
        file.items = {record("Oak", "1234.5", "a"), record("Eiche Ölbraun", "12 3/4", "b")};
        // The file supplies two rows. The Pine row, appended after loading and counted by
        // set_pending_row_count(1), is the pending row that the flags tell apart from file rows.
        EXPECT_TRUE(file.save_file(w(path)));
        window.load_history_file(w(path));
        window.append_history_row(record("Pine", "3/4", "p"));
        window.set_pending_row_count(1);
    }
    // Grid row of the i-th data row, skipping the fixed header rows.
    int data_row(int i) const { return window.pgHistory.FixedRows() + i; }

    std::string path = folder.file("history2d.xml");
    Tf_history_waste_2D_window window;
};

TEST_F(waste_history_window, only_comments_are_edited_and_the_flags_tell_file_rows_from_pending_rows)
{
    TProfGrid& grid = window.pgHistory;
    ASSERT_EQ(grid.RowCount() - grid.FixedRows(), 3);
    EXPECT_EQ(grid.text(1, data_row(1)), "Eiche Ölbraun");

    dialogs.expect_modal(mrOk, [&](TForm& form) {
        screenshot(form, "waste_history_window");
        EXPECT_EQ(form.windowTitle(), "History: 2D");
        EXPECT_EQ(grid.text(2, 0), "Total used area");
        // set_value_by_user reports the edit as taken, yet in any column but the comment the old
        // text comes back.
        EXPECT_TRUE(grid.set_value_by_user(1, data_row(0), QVariant("Pine")));
        EXPECT_EQ(grid.text(1, data_row(0)), "Oak") << "an edit of another column is undone";
        EXPECT_TRUE(grid.set_value_by_user(2, data_row(0), QVariant("7")));
        EXPECT_EQ(grid.text(2, data_row(0)), "1234.5");
        EXPECT_FALSE(window.saved_rows_changed() || window.pending_comments_changed());
        // A comment edit on the pending row sets only the pending flag. An edit on a file row then
        // sets the saved-rows flag.
        EXPECT_TRUE(grid.set_value_by_user(waste_history_comment_column, data_row(2), QVariant("checked")));
        EXPECT_TRUE(window.pending_comments_changed());
        EXPECT_FALSE(window.saved_rows_changed());
        EXPECT_TRUE(grid.set_value_by_user(waste_history_comment_column, data_row(0), QVariant(" old ")));
        EXPECT_TRUE(window.saved_rows_changed());
    });
    EXPECT_EQ(window.show_modal(), mrOk);

    // The next showing starts with both flags clear.
    dialogs.expect_modal(mrCancel, [&](TForm&) {
        EXPECT_FALSE(window.saved_rows_changed() || window.pending_comments_changed());
    });
    EXPECT_EQ(window.show_modal(), mrCancel);
}

TEST_F(waste_history_window, the_records_come_back_with_their_numbers_and_edited_comments_in_a_comma_locale)
{
    // Under a comma locale the grid texts 1234.5 and 12 3/4 still read back as numbers, and the
    // fraction keeps numerator 3.
    comma_locale_scope comma;
    // Blanks around an edited comment are trimmed when it is read back.
    window.pgHistory.set_text(waste_history_comment_column, data_row(1), "  edited ");
    t_what_to_save_to_history_2d_array list;
    window.read_history_from_grid(list);
    ASSERT_EQ(list.count(), 3);
    EXPECT_DOUBLE_EQ(list[0].total_used.to_double(), 1234.5);
    EXPECT_DOUBLE_EQ(list[1].total_used.to_double(), 12.75);
    EXPECT_EQ(list[1].total_used.numerator, 3);
    EXPECT_TRUE(list[1].material.equals(w("Eiche Ölbraun")));
    EXPECT_TRUE(list[1].comment.equals(w("edited")));
    EXPECT_TRUE(list[2].material.equals(w("Pine")));
    EXPECT_DOUBLE_EQ(list[2].garbage_waste.to_double(), 0.25);
}

TEST_F(waste_history_window, clear_asks_first)
{
    // Both answers follow a box titled Clear. After No, the fixed row and three data rows stay.
    // After Yes, only the fixed row remains and the saved-rows flag is set.
    dialogs.expect_message(mrNo);
    window.bbClearClick();
    EXPECT_EQ(window.pgHistory.RowCount(), 4);
    EXPECT_FALSE(window.saved_rows_changed());
    dialogs.expect_message(mrYes);
    window.bbClearClick();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Clear", "Clear"}));
    EXPECT_EQ(window.pgHistory.RowCount(), 1);
    EXPECT_TRUE(window.saved_rows_changed());
}

TEST_F(waste_history_window, an_unreadable_history_is_reported_and_shows_no_rows)
{
    const std::string broken = folder.file("history1d.xml");
    // This XML is not accepted as a history. An error box names the file, the grid keeps only its
    // fixed row, and the unreadable flag is set until a load of a missing file clears it.
    scratch_folder::write(broken, "<history><record material=\"Oak\"/></history>");
    Tf_history_waste_1D_window linear;
    dialogs.expect_message(mrOk);
    linear.load_history_file(w(broken));
    EXPECT_EQ(dialogs.texts().last(), "Error: " + QString::fromStdString(broken));
    EXPECT_TRUE(linear.history_file_unreadable());
    EXPECT_EQ(linear.pgHistory.RowCount(), 1);
    linear.load_history_file(w(folder.file("missing.xml")));
    EXPECT_FALSE(linear.history_file_unreadable());
}

TEST_F(waste_history_window, exports_by_the_extension_whatever_its_case)
{
    // The extension is upper case, yet the file is still written as CSV.
    const QString csv = QString::fromStdString(folder.file("history.CSV"));
    dialogs.expect_save(csv);
    window.bbExportClick();
    const std::string text = scratch_folder::read(csv.toStdString());
    const std::string separator(1, user_list_separator());
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    // Fields are joined by the user's list separator, so the expected text is built from it rather
    // than from a fixed comma.
    EXPECT_NE(text.find("Oak" + separator + "1234.5"), std::string::npos) << text;
    EXPECT_NE(text.find("Eiche Ölbraun"), std::string::npos);

    // Choosing .xls writes history.xlsx instead. Its first sheet holds a header row and the three
    // data rows, with fractions kept as text.
    dialogs.expect_save(QString::fromStdString(folder.file("history.xls")));
    window.bbExportClick();
    EXPECT_FALSE(std::filesystem::exists(folder.file("history.xls")));
    t_workbook_table table;
    std::string error;
    ASSERT_TRUE(read_workbook_first_sheet(folder.file("history.xlsx"), table, error)) << error;
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0][0], "Date(y/m/d/h/m/s)");
    EXPECT_EQ(table[1][1], "Oak");
    EXPECT_EQ(table[2][2], "12 3/4");
    EXPECT_EQ(table[3][5], "p");

    // The XML export writes a Workbook, Worksheet, Table tree. The second cell of each row is the
    // material column, header first.
    dialogs.expect_save(QString::fromStdString(folder.file("history.xml")));
    window.bbExportClick();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(folder.file("history.xml").c_str()));
    const pugi::xml_node table_node = document.child("Workbook").child("Worksheet").child("Table");
    std::vector<std::string> second_cells;
    for (pugi::xml_node row : table_node.children("Row"))
        second_cells.push_back(row.first_child().next_sibling().child("Data").text().get());
    EXPECT_EQ(second_cells, (std::vector<std::string>{"Material", "Oak", "Eiche Ölbraun", "Pine"}));

    // An extension outside csv, xls and xml writes nothing and shows no box, so the four records
    // are only the four save choices.
    dialogs.expect_save(QString::fromStdString(folder.file("history.txt")));
    window.bbExportClick();
    EXPECT_FALSE(std::filesystem::exists(folder.file("history.txt")));
    EXPECT_EQ(dialogs.records().size(), 4u) << "no message";
}

TEST_F(waste_history_window, an_export_that_cannot_be_written_says_so)
{
    // The folder gone does not exist, so every export fails. Filtering on the exclamation mark
    // keeps just the error texts: the CSV one first, then one shared text for the two workbook
    // forms.
    dialogs.expect_save(QString::fromStdString(folder.file("gone/history.csv")));
    dialogs.expect_message(mrOk);
    window.bbExportClick();
    dialogs.expect_save(QString::fromStdString(folder.file("gone/history.xls")));
    dialogs.expect_message(mrOk);
    window.bbExportClick();
    dialogs.expect_save(QString::fromStdString(folder.file("gone/history.xml")));
    dialogs.expect_message(mrOk);
    window.bbExportClick();
    const QString office =
        "Microsoft Office is not installed onto your computer or an incorrect version is installed!";
    EXPECT_EQ(dialogs.texts().filter(QStringLiteral("!")),
              (QStringList{"Invalid file! Could not be written !", office, office}));
}

TEST_F(waste_history_window, prints_the_grid_under_its_caption)
{
    const QString pdf = QString::fromStdString(folder.file("history.pdf"));
    // An empty print choice prints nothing. A PDF path prints the grid into that file.
    dialogs.expect_print(QString());
    window.bbPrintClick();
    EXPECT_FALSE(QFile::exists(pdf));
    dialogs.expect_print(pdf);
    window.bbPrintClick();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The document title, as the PDF keeps it: UTF-16 big-endian.
    QByteArray title("\xfe\xff", 2);
    for (const QChar c : QStringLiteral("History: 2D"))
        title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    EXPECT_TRUE(bytes.contains(title));
}

// The 1D window's widths outlive the instance through the store. The 2D window still starts at the
// default 100 after the 1D change.
TEST_F(stock_history_windows, the_linear_window_keeps_its_column_widths)
{
    {
        Tf_history_waste_1D_window linear;
        EXPECT_EQ(linear.pgHistory.column(3).width, 100);
        linear.pgHistory.set_column_width(3, 171);
    }
    {
        Tf_history_waste_1D_window linear;
        EXPECT_EQ(linear.pgHistory.column(3).width, 171);
        EXPECT_EQ(linear.windowTitle(), "History: 1D");
        EXPECT_EQ(linear.pgHistory.text(2, 0), "Total used length");
        Tf_history_waste_2D_window rectangular;
        EXPECT_EQ(rectangular.pgHistory.column(3).width, 100) << "the 2D window keeps none";
        t_what_to_save_to_history_1d pine;
        pine.time = w("2026/12/15/4/21/7");
        pine.material = w("Pine 45x90");
        pine.total_used.parse_text("2101 1/2");
        pine.garbage_waste.parse_text("12.5");
        pine.file_name = w("rafters");
        linear.append_history_row(pine);
        dialogs.expect_modal(mrCancel, [](TForm& form) { screenshot(form, "waste_history_1d_window"); });
        linear.ShowModal();
    }
}

// --- the stock backup window ----------------------------------------------

class backup_window : public stock_history_windows {
protected:
    backup_window()
    {
        // The backup folder must exist before copies are saved into it.
        QDir().mkpath(work + "backup/stock");
        window.set_working_folder(to_w_string(work));
    }

    void save_copy(const QString& name, int items)
    {
        t_stock_fractional_or_true_shape_array copy;
        for (int i = 0; i < items; ++i) {
            t_stock_fractional_or_true_shape item;
            item.length.parse_text("2800");
            item.width.parse_text("2070");
            item.quantity = i + 1;
            copy.items.push_back(item);
        }
        ASSERT_TRUE(copy.save_file(to_w_string(work + "backup/stock/" + name)));
    }
    void fill() { fill_stock_backup_list(window.sgInventoryHistory, list_stock_backups(to_w_string(work + "backup/stock/"))); }
    // Finds the list row whose second column shows the given creation time. A miss fails the test
    // and falls back to row 1.
    int row_of(const QString& time)
    {
        for (int row = 1; row < window.sgInventoryHistory.RowCount(); ++row)
            if (window.sgInventoryHistory.text(1, row) == time)
                return row;
        ADD_FAILURE() << time.toStdString();
        return 1;
    }
    int preview_rows() const { return window.pgPreviewHistory.RowCount() - window.pgPreviewHistory.FixedRows(); }

    QString work = QString::fromStdString(folder.file("work")) + "/";
    TfInventoryHistory window;
};

TEST_F(backup_window, previews_the_selected_copy_by_its_real_name)
{
    save_copy("stock2d_2024_1_5_9_3_7.xml", 3);
    save_copy("my.stock_2024_01_06_09_03_07.xml", 2);
    // Two readable XML copies, named with and without leading zeros, a CSV table and an unreadable
    // XML make four listed rows plus the fixed row.
    scratch_folder::write((work + "backup/stock/stock2d_2024_1_7_9_3_7.csv").toStdString(), "2800;2070;1\r\n");
    scratch_folder::write((work + "backup/stock/stock2d_2024_1_8_9_3_7.xml").toStdString(), "<data><stock>");
    fill();
    ASSERT_EQ(window.sgInventoryHistory.RowCount(), 5);
    // The first column shows the file name with its time part removed, so a dotted base name stays
    // whole.
    EXPECT_EQ(window.sgInventoryHistory.text(0, 2), "my.stock.xml");
    EXPECT_EQ(window.sgInventoryHistory.text(1, 2), "2024/1/6;9:3:7");

    // The preview follows each selected row. A row that cannot be previewed, whether a table or a
    // broken copy, leaves the last preview in place.
    dialogs.expect_modal(mr_restore_backup, [&](TForm& form) {
        screenshot(form, "stock_backup_window");
        EXPECT_EQ(form.windowTitle(), "History");
        EXPECT_EQ(window.sgInventoryHistory.text(1, 0), "Creation date (Y/M/D-H:M:S)");
        EXPECT_EQ(preview_rows(), 3) << "the first row at the showing";
        window.sgInventoryHistorySelectCell(row_of("2024/1/6;9:3:7"));
        EXPECT_EQ(preview_rows(), 2) << "a dotted base name and leading zeros";
        window.sgInventoryHistorySelectCell(row_of("2024/1/7;9:3:7"));
        EXPECT_EQ(preview_rows(), 2) << "a table is not previewed";
        window.sgInventoryHistorySelectCell(row_of("2024/1/8;9:3:7"));
        EXPECT_EQ(preview_rows(), 2) << "an unreadable copy leaves the preview";
    });
    EXPECT_EQ(window.ShowModal(), mr_restore_backup);
    EXPECT_TRUE(dialogs.texts().filter("Error").isEmpty());
}

TEST_F(backup_window, no_copies_give_one_empty_row_and_no_preview)
{
    fill();
    // With no copies the list still holds one empty data row, and selecting it leaves the
    // preview's length cell empty.
    EXPECT_EQ(window.sgInventoryHistory.RowCount(), 2);
    dialogs.expect_modal(mrCancel, [&](TForm&) {
        window.sgInventoryHistorySelectCell(1);
        EXPECT_TRUE(window.pgPreviewHistory.text(app_settings.ui_settings.columns.stock.length.position,
                                                 window.pgPreviewHistory.FixedRows())
                        .isEmpty());
    });
    EXPECT_EQ(window.ShowModal(), mrCancel);
}

// Column widths are written to the store when the window is destroyed at the end of the inner
// block, one value per column named with the column index. A new window reads them back, and
// unchanged columns keep their defaults.
TEST_F(stock_history_windows, the_backup_window_keeps_its_widths_in_the_store)
{
    {
        TfInventoryHistory window;
        EXPECT_EQ(window.sgInventoryHistory.column(0).width, 135);
        EXPECT_EQ(window.sgInventoryHistory.column(1).width, 204);
        window.sgInventoryHistory.set_column_width(1, 250);
        window.pgPreviewHistory.set_column_width(2, 77);
    }
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only(program_registry_key));
    EXPECT_EQ(registry.read_integer("InventoryHistoryColWidths1"), 250);
    EXPECT_EQ(registry.read_integer("PreviewHistoryColWidths2"), 77);
    EXPECT_TRUE(registry.value_exists("InventoryHistoryWidth"));
    registry.close_key();
    TfInventoryHistory again;
    EXPECT_EQ(again.sgInventoryHistory.column(1).width, 250);
    EXPECT_EQ(again.pgPreviewHistory.column(2).width, 77);
    EXPECT_EQ(again.sgInventoryHistory.column(0).width, 135);
}

}  // namespace
