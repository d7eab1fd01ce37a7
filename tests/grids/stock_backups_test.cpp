/*
 * Checks the stock backup history: it lists stamped copies from backup/stock, shows them oldest
 * first, and restores a chosen copy into the stock file and the host's grid. The fixture makes a
 * temporary working folder with a backup/stock subfolder and a one-sheet stock2d.xml. The fake
 * host answers the backups dialog with backups_answer, passes the list grid to on_backups_shown
 * and records the commands it receives. Message boxes are collected by t_scripted_responder. Each
 * test runs show_stock_history, then compares file bytes, grid rows, host calls and messages.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QRegularExpression>

#include "../core/data_rows.h"
#include "fake_stock_host.h"
#include "ui/text_conversion.h"
#include "grid_fixtures.h"
#include "grids/stock_backups.h"
#include "grids/stock_grid_operations.h"
#include "storage/data_files.h"

namespace {

// An unreadable or absent file yields "<missing>" instead of empty bytes, so it cannot match an
// empty file.
QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed ASSERT here only returns from this helper, so the test goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A working folder with its backup folder and a stock file of one sheet.
class stock_backups : public grids_test {
protected:
    stock_backups()
    {
        // mkpath creates both levels of the backup folder.
        QDir(folder.path()).mkpath("backup/stock");
        // The trailing slash lets concat_utf8 append bare file names.
        working_dir = to_w_string(folder.path() + "/");
        stock_file = working_dir.concat_utf8("stock2d.xml");
        t_stock_fractional_or_true_shape_array current;
        current.items.push_back(stock_item("1000", "500", 1));
        current.save_file(stock_file);
    }

    QString backup_path(const QString& name) const { return folder.path() + "/backup/stock/" + name; }
    QString stock_path() const { return to_qstring(stock_file); }
    // Saves a list of sheets as the named copy.
    void save_copy(const QString& name, int sheets)
    {
        t_stock_fractional_or_true_shape_array copy;
        for (int i = 0; i < sheets; ++i)
            copy.items.push_back(stock_item("2800", "2070", i + 1));
        ASSERT_TRUE(copy.save_file(to_w_string(backup_path(name))));
    }
    // Fills the host's grid with the stock file's one sheet.
    void show_current_stock()
    {
        t_stock_fractional_or_true_shape_array current;
        current.items.push_back(stock_item("1000", "500", 1));
        stock_array_to_grid(host.stock_grid(), current, columns().stock);
    }
    // Counts data rows only, leaving out the fixed header rows.
    int stock_rows() const { return host.stock->RowCount() - host.stock->FixedRows(); }

    QTemporaryDir folder;
    my_w_string working_dir;
    my_w_string stock_file;
    t_fake_stock_commands_host host;
    // Tests queue their answers with expect_message and read what was shown through records().
    t_scripted_responder dialogs;
};

TEST_F(stock_backups, only_stamped_copies_of_stock_formats_are_listed_with_their_time_and_real_name)
{
    // Only names built as base_year_month_day_hour_minute_second.extension are listed: the
    // unstamped stock2d.xml and the .txt file are left out, while the upper-case .CSV copy is
    // kept.
    save_copy("stock2d_2024_1_5_9_3_7.xml", 2);
    write(backup_path("stock2d.xml"), "<data/>");
    write(backup_path("notes_2024_1_5_9_3_7.txt"), "x");
    write(backup_path("offcuts_2023_12_31_23_59_58.CSV"), "1;2\n");
    write(backup_path("stock2d_2024_01_05_09_03_07.xml"), "<data/>");

    auto entries = list_stock_backups(working_dir.concat_utf8("backup/stock/"));
    // Sorted by file name here, because this test does not check the listing order.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.file_name < b.file_name; });
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].original_name.toStdString(), "offcuts.CSV");
    EXPECT_EQ(entries[0].time.toStdString(), "2023/12/31;23:59:58");
    EXPECT_EQ(entries[1].original_name.toStdString(), "stock2d.xml");
    // The time text is rebuilt from the numbers, so "01_05_09_03_07" becomes "1/5;9:3:7".
    EXPECT_EQ(entries[1].time.toStdString(), "2024/1/5;9:3:7") << "numbers lose their leading zeros";
    EXPECT_EQ(entries[1].file_name.toStdString(), "stock2d_2024_01_05_09_03_07.xml");
    EXPECT_EQ(entries[2].time.toStdString(), "2024/1/5;9:3:7");
}

TEST_F(stock_backups, the_list_runs_from_the_oldest_copy_to_the_newest)
{
    // Made out of order; the stamps have no leading zeros, so 9 o'clock
    // sorts after 10 o'clock by name alone.
    for (const char* name : {"stock2d_2026_12_14_23_29_52.xml", "stock2d_2026_12_15_10_0_0.xml",
                             "stock2d_2026_12_14_23_28_35.xml", "stock2d_2026_12_15_9_59_59.xml",
                             "stock2d_2026_12_14_23_35_20.xml"})
        save_copy(name, 1);
    // Cancel closes the dialog after the list has been captured.
    host.backups_answer = mrCancel;
    std::vector<std::string> times;
    // Column 1 of the list holds the time of each copy.
    host.on_backups_shown = [&](TProfGrid& list) {
        for (int row = list.FixedRows(); row < list.RowCount(); ++row)
            times.push_back(list.text(1, row).toStdString());
    };
    show_stock_history(host, working_dir, stock_file);
    // The list is ordered by time, so 9:59:59 comes before 10:0:0 even though it sorts after it by
    // name.
    EXPECT_EQ(times, (std::vector<std::string>{"2026/12/14;23:28:35", "2026/12/14;23:29:52", "2026/12/14;23:35:20",
                                               "2026/12/15;9:59:59", "2026/12/15;10:0:0"}));
}

TEST_F(stock_backups, restoring_a_copy_replaces_the_stock_file_and_fills_the_grid)
{
    save_copy("stock2d_2024_1_5_9_3_7.xml", 2);
    show_current_stock();
    host.backups_answer = mr_restore_backup;
    host.on_backups_shown = [](TProfGrid& list) {
        // One header row and one copy, with the original name in column 0 and the time in column
        // 1.
        ASSERT_EQ(list.RowCount(), 2);
        EXPECT_EQ(list.text(0, 1).toStdString(), "stock2d.xml");
        EXPECT_EQ(list.text(1, 1).toStdString(), "2024/1/5;9:3:7");
    };
    show_stock_history(host, working_dir, stock_file);

    // The stock file now holds exactly the copy's bytes, and the grid shows its two 2800 sheets.
    EXPECT_EQ(bytes_of(stock_path()), bytes_of(backup_path("stock2d_2024_1_5_9_3_7.xml")));
    EXPECT_EQ(stock_rows(), 2);
    EXPECT_EQ(text_of(*host.stock, columns().stock.length.position, host.stock->FixedRows()), "2800");
    // A restore updates the stock toolbar and clears all results, without showing any message.
    EXPECT_TRUE(host.calls.contains("update_stock_toolbar"));
    EXPECT_TRUE(host.calls.contains("clear_all_results"));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(stock_backups, a_copy_named_with_leading_zeros_is_found_and_restored)
{
    // Leading zeros in the stamp are still mapped back to this file.
    save_copy("stock2d_2024_01_05_09_03_07.xml", 3);
    host.backups_answer = mr_restore_backup;
    show_stock_history(host, working_dir, stock_file);
    EXPECT_EQ(stock_rows(), 3);
    EXPECT_EQ(bytes_of(stock_path()), bytes_of(backup_path("stock2d_2024_01_05_09_03_07.xml")));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(stock_backups, a_copy_that_does_not_read_leaves_grid_and_stock_file_alone)
{
    const QString copy = backup_path("stock2d_2024_1_5_9_3_7.xml");
    // Two unreadable copies: one that simply breaks off, and one whose shape is cut short, which
    // adds its own line to the message.
    const struct {
        const char* what;
        std::string bytes;
        QString message;
    } cases[] = {
        {"cut off", "<data><stock>", "Error: " + copy},
        {"a shape cut short",
         "<data><stock><row><length>9</length><width>4</width>" + shape_cut_short_xml() + "</row></stock></data>",
         "Error: " + copy + "\nA shape could not be read."},
    };
    show_current_stock();
    const QByteArray before = bytes_of(stock_path());
    // Messages pile up across the loop, so the expected count goes up by one for each case.
    std::size_t messages = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(copy, QByteArray::fromStdString(c.bytes));
        host.calls.clear();
        dialogs.expect_message(mrOk);
        host.backups_answer = mr_restore_backup;
        show_stock_history(host, working_dir, stock_file);

        ASSERT_EQ(dialogs.records().size(), ++messages);
        EXPECT_EQ(dialogs.records().back().text, c.message);
        // On failure the stock file, the single 1000 sheet and the results are all left as they
        // were.
        EXPECT_EQ(bytes_of(stock_path()), before) << "byte for byte";
        EXPECT_EQ(stock_rows(), 1);
        EXPECT_EQ(text_of(*host.stock, columns().stock.length.position, host.stock->FixedRows()), "1000");
        EXPECT_FALSE(host.calls.contains("clear_all_results"));
    }
}

TEST_F(stock_backups, a_stock_file_that_cannot_be_replaced_is_reported_and_the_grid_kept)
{
    save_copy("stock2d_2024_1_5_9_3_7.xml", 2);
    show_current_stock();
    // The stock file's place is taken by a folder: nothing can be renamed
    // over it.
    QFile::remove(stock_path());
    // A folder of the same name stands where the stock file was, so writing the file fails.
    QDir(folder.path()).mkdir("stock2d.xml");
    host.backups_answer = mr_restore_backup;
    dialogs.expect_message(mrOk);
    show_stock_history(host, working_dir, stock_file);

    ASSERT_EQ(dialogs.records().size(), 1u);
    // The failure is reported with the stock file's path, and the grid keeps its one row.
    EXPECT_EQ(dialogs.records()[0].text, "Cannot save the file: " + stock_path());
    EXPECT_EQ(stock_rows(), 1);
    EXPECT_TRUE(QFileInfo(stock_path()).isDir());
}

TEST_F(stock_backups, a_copy_of_another_file_fills_the_grid_and_writes_nothing_into_the_working_folder)
{
    // The copy belongs to a different file, offcuts, so it only fills the grid: neither the stock
    // file nor an offcuts.xml is written.
    save_copy("offcuts_2024_2_1_8_0_0.xml", 2);
    const QByteArray before = bytes_of(stock_path());
    host.backups_answer = mr_restore_backup;
    show_stock_history(host, working_dir, stock_file);
    EXPECT_EQ(stock_rows(), 2);
    EXPECT_EQ(bytes_of(stock_path()), before);
    EXPECT_FALSE(QFile::exists(folder.path() + "/offcuts.xml"));
}

TEST_F(stock_backups, an_empty_or_missing_folder_shows_one_empty_row_and_restore_does_nothing)
{
    // Runs once with an empty backup folder and once with none at all.
    for (bool missing : {false, true}) {
        if (missing)
            QDir(folder.path() + "/backup/stock").removeRecursively();
        show_current_stock();
        host.calls.clear();
        host.backups_answer = mr_restore_backup;
        // The list still shows a header row and one empty row.
        host.on_backups_shown = [](TProfGrid& list) {
            EXPECT_EQ(list.RowCount(), 2);
            EXPECT_EQ(list.text(0, 1), "");
        };
        show_stock_history(host, working_dir, stock_file);
        // Restoring from the empty row changes nothing and sends no command to the host.
        EXPECT_EQ(stock_rows(), 1) << missing;
        EXPECT_TRUE(host.calls.isEmpty()) << missing;
    }
}

TEST_F(stock_backups, cancel_changes_nothing)
{
    save_copy("stock2d_2024_1_5_9_3_7.xml", 2);
    show_current_stock();
    const QByteArray before = bytes_of(stock_path());
    // With cancel, the file bytes and the single grid row stay as they were.
    host.backups_answer = mrCancel;
    show_stock_history(host, working_dir, stock_file);
    EXPECT_EQ(bytes_of(stock_path()), before);
    EXPECT_EQ(stock_rows(), 1);
}

TEST_F(stock_backups, a_row_without_a_kept_name_rebuilds_it_from_its_texts)
{
    TProfGrid list(2, 2, 0, 1);
    list.set_text(0, 1, "stock2d.xml");
    list.set_text(1, 1, "2024/1/5;9:3:7");
    // With no stored file name, the row's texts give one: the stem, then the time with its
    // separators turned into underscores, then the extension, so stock2d.xml at 2024/1/5;9:3:7
    // becomes stock2d_2024_1_5_9_3_7.xml.
    EXPECT_EQ(stock_backup_file_name(list, 1).toStdString(), "stock2d_2024_1_5_9_3_7.xml");
}

}  // namespace
