/*
 * Checks the stock grid's toolbar commands against a fake host: appending, deleting, clearing,
 * sorting, grouping, finishing a paste, importing, exporting, printing labels and finding a stock
 * size. Each test fills the host's stock grid, runs one command, then reads back the rows as
 * length, width and quantity texts, along with the host's results flag and its list of calls. Any
 * dialog the command shows is answered from `dialogs`, so its answer must be queued with
 * expect_message, expect_open or expect_save before the command runs. The clear and import
 * fixtures set a project file name in the global extra_info and clear it in their destructors, so
 * one test cannot leave it set for the next.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QRegularExpression>

#include "fake_stock_host.h"
#include "ui/text_conversion.h"
#include "grid_fixtures.h"
#include "grids/stock_commands.h"
#include "grids/stock_grid_operations.h"
#include "ui/file_dialogs.h"
#include "storage/extra_info.h"

namespace {

// Shared fixture whose helpers address the stock grid that the fake host owns, counting rows from
// the first row below the fixed header rows.
class stock_commands : public grids_test {
protected:
    const t_stock_columns& c() { return columns().stock; }
    TProfGrid& grid() { return *host.stock; }
    // Counts only data rows, so a grid left with nothing but its header gives zero.
    int data_rows() { return grid().RowCount() - grid().FixedRows(); }
    std::string cell(const column_entry& entry, int data_row)
    {
        // data_row is zero-based from the first data row, so 0 means row FixedRows().
        return text_of(grid(), entry.position, grid().FixedRows() + data_row);
    }
    void fill(std::initializer_list<t_stock_fractional_or_true_shape> items)
    {
        t_stock_fractional_or_true_shape_array stock;
        for (const auto& i : items)
            stock.items.push_back(i);
        // stock_array_to_grid rewrites the grid from the array, so calling fill a second time
        // replaces the earlier rows instead of adding to them, as the grouping test relies on.
        stock_array_to_grid(grid(), stock, c());
    }
    // The grid's (length, quantity) pairs, top to bottom.
    std::vector<std::string> lengths()
    {
        std::vector<std::string> out;
        for (int r = 0; r < data_rows(); ++r)
            out.push_back(cell(c().length, r) + "x" + cell(c().width, r) + "/" + cell(c().quantity, r));
        return out;
    }

    // Holds the stock and parts grids, the results flag, the call log and the values the fake
    // returns from its dialogs.
    t_fake_stock_commands_host host;
    // Supplies the queued answers to message, open and save dialogs and keeps the texts it was
    // shown.
    t_scripted_responder dialogs;
};

// One toolbar case: a number of data rows, the length typed into the first of them, and the
// expected print and remove flags.
struct toolbar_case {
    const char* name;
    int data_rows;
    const char* length;  // of the first data row
    bool print;
    bool remove;
};
// Makes gtest name each parameter by its case name instead of dumping its bytes.
void PrintTo(const toolbar_case& c, std::ostream* os)
{
    *os << c.name;
}

class stock_toolbar : public stock_commands, public ::testing::WithParamInterface<toolbar_case> {};

// The cases show that removing needs at least one data row, blank or not, while printing also
// needs a length other than empty or "0".
TEST_P(stock_toolbar, print_label_and_sort_need_stock_delete_and_clear_need_a_row)
{
    const toolbar_case& k = GetParam();
    // The new rows are blank, and only the first row's length is set, so the other columns stay
    // empty.
    grid().setRowCount(grid().FixedRows() + k.data_rows);
    if (k.data_rows > 0)
        grid().set_text(c().length.position, grid().FixedRows(), k.length);
    const t_stock_toolbar_state state = stock_toolbar_state(grid(), c());
    EXPECT_EQ(state.print, k.print);
    EXPECT_EQ(state.remove, k.remove);
}

INSTANTIATE_TEST_SUITE_P(cases, stock_toolbar,
                         ::testing::Values(toolbar_case{"no_data_row", 0, "", false, false},
                                           toolbar_case{"one_blank_row", 1, "", false, true},
                                           toolbar_case{"a_zero_length", 1, "0", false, true},
                                           toolbar_case{"one_sheet", 1, "2800", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The new row gets the next index (2 after one filled row), is checked and becomes the current row
// in a column past the fixed ones; appending keeps the results and refreshes the toolbar.
TEST_F(stock_commands, append_adds_an_enabled_numbered_row_and_keeps_the_results)
{
    fill({stock_item("2800", "2070", 1)});
    append_stock_row(host);
    ASSERT_EQ(data_rows(), 2);
    const int row = grid().RowCount() - 1;
    EXPECT_EQ(text_of(grid(), 0, row), "2");
    EXPECT_TRUE(grid().checked(0, row));
    EXPECT_EQ(grid().Row(), row);
    EXPECT_GE(grid().Col(), grid().FixedCols());
    EXPECT_TRUE(host.results);
    EXPECT_TRUE(host.calls.contains("update_stock_toolbar"));
}

TEST_F(stock_commands, delete_asks_and_no_keeps_the_rows_while_a_header_selection_asks_nothing)
{
    fill({stock_item("2800", "2070", 1), stock_item("6000", "0", 2)});
    // This selection starts on row 0 in the header, so the command deletes nothing and asks no
    // question.
    grid().setSelection(QRect(1, 0, 1, 2));
    delete_stock_rows(host);
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // Selects only the first data row, the 2800 sheet.
    grid().setSelection(QRect(1, grid().FixedRows(), 1, 1));
    // Answering No keeps both rows and leaves the results in place.
    dialogs.expect_message(mrNo);
    delete_stock_rows(host);
    EXPECT_EQ(data_rows(), 2);
    EXPECT_TRUE(host.results);

    // Yes removes the selected sheet, leaving only the bar, and clears the results.
    dialogs.expect_message(mrYes);
    delete_stock_rows(host);
    EXPECT_EQ(dialogs.texts().last(), "Do you want to delete the piece?");
    EXPECT_EQ(lengths(), std::vector<std::string>{"6000x/2"});
    EXPECT_FALSE(host.results);
}

// Gives each test a temporary folder with a backup/stock subfolder; working_dir ends with a slash
// so the stock file name can be appended to it directly.
class stock_clear : public stock_commands {
protected:
    stock_clear()
    {
        QDir(folder.path()).mkpath("backup/stock");
        working_dir = to_w_string(folder.path() + "/");
        stock_file = working_dir.concat_utf8("stock2d.xml");
        // A project name is set so the tests can see whether clearing forgets it.
        extra_info.project_file_name = "job.xml";
    }
    ~stock_clear() override { extra_info.project_file_name.clear(); }
    // Counts the backup files written under backup/stock.
    int backups() { return static_cast<int>(QDir(folder.path() + "/backup/stock").entryList(QDir::Files).size()); }

    QTemporaryDir folder;
    my_w_string working_dir;
    my_w_string stock_file;
};

// Three blank rows collapse to one blank row with no question asked, no backup made and no stock
// file written.
TEST_F(stock_clear, a_grid_of_empty_rows_is_reset_without_a_question_or_a_backup)
{
    grid().setRowCount(grid().FixedRows() + 3);
    clear_stock(host, working_dir, stock_file);
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(data_rows(), 1);
    EXPECT_EQ(backups(), 0);
    EXPECT_FALSE(QFile::exists(to_qstring(stock_file)));
}

// The stock file and its backup are written before the question, so they exist even after the
// answer No, which keeps the row, the results and the project name.
TEST_F(stock_clear, a_filled_grid_is_saved_with_a_backup_before_the_question_and_no_keeps_it)
{
    fill({stock_item("2800", "2070", 4)});
    dialogs.expect_message(mrNo);
    clear_stock(host, working_dir, stock_file);
    ASSERT_EQ(dialogs.texts(), QStringList{"Do you want to delete the Inventory?"});
    EXPECT_TRUE(QFile::exists(to_qstring(stock_file)));
    EXPECT_EQ(backups(), 1);
    EXPECT_EQ(lengths(), std::vector<std::string>{"2800x2070/4"});
    EXPECT_TRUE(host.results);
    EXPECT_EQ(extra_info.project_file_name, "job.xml");

    // Yes resets the grid to one blank row, clears the results and empties the project name.
    dialogs.expect_message(mrYes);
    clear_stock(host, working_dir, stock_file);
    EXPECT_EQ(data_rows(), 1);
    EXPECT_EQ(cell(c().length, 0), "");
    EXPECT_FALSE(host.results);
    EXPECT_EQ(extra_info.project_file_name, "");
}

TEST_F(stock_clear, a_stock_file_that_cannot_be_saved_is_reported_before_anything_is_cleared)
{
    fill({stock_item("2800", "2070", 4)});
    // A directory under the stock file's name makes saving fail.
    QDir(folder.path()).mkdir("stock2d.xml");
    dialogs.expect_message(mrOk);
    // The failure is shown with the full path, the host is asked to choose another working folder
    // and the filled row is kept.
    clear_stock(host, working_dir, stock_file);
    EXPECT_EQ(dialogs.texts(), QStringList{"Cannot save the file: " + to_qstring(stock_file)});
    EXPECT_TRUE(host.calls.contains("choose_working_folder"));
    EXPECT_EQ(lengths(), std::vector<std::string>{"2800x2070/4"});
}

TEST_F(stock_commands, sorting_by_area_puts_a_bar_among_sheets_keeps_equal_areas_and_drops_zero_lengths)
{
    // Areas: 600, 500 (a bar), 600, 200; the third row has no length.
    fill({stock_item("30", "20", 1), stock_item("500", "0", 2), stock_item("0", "10", 3), stock_item("20", "30", 4), stock_item("20", "10", 5)});
    // With true the order is ascending, 200, 500, 600, 600; the two 600 rows keep their filled
    // order, and the zero-length row is dropped.
    sort_stock_by_area(host, true);
    EXPECT_EQ(lengths(), (std::vector<std::string>{"20x10/5", "500x/2", "30x20/1", "20x30/4"}));
    // The last of the four remaining rows is renumbered to 4.
    EXPECT_EQ(text_of(grid(), 0, grid().RowCount() - 1), "4");
    EXPECT_FALSE(host.results);

    // False gives descending order, and the equal areas still keep 30x20 ahead of 20x30.
    sort_stock_by_area(host, false);
    EXPECT_EQ(lengths(), (std::vector<std::string>{"30x20/1", "20x30/4", "500x/2", "20x10/5"}));
}

TEST_F(stock_commands, grouping_merges_items_equal_but_for_quantity_and_clears_results_only_when_there_are_some)
{
    // The third item differs from the first only in quantity and merges into it (2 + 3 = 5); the
    // item built with "offcut" differs in more and stays apart.
    fill({stock_item("2800", "2070", 2), stock_item("2800", "2070", 3, "offcut"), stock_item("2800", "2070", 3)});
    // With no results present, grouping must not ask the host to clear them.
    host.results = false;
    group_identical_stock(host);
    EXPECT_EQ(lengths(), (std::vector<std::string>{"2800x2070/5", "2800x2070/3"}));
    EXPECT_FALSE(host.calls.contains("clear_all_results"));

    fill({stock_item("2800", "2070", 2), stock_item("2800", "2070", 3)});
    // Here there are results, so merging rows clears them.
    host.results = true;
    group_identical_stock(host);
    EXPECT_EQ(lengths(), std::vector<std::string>{"2800x2070/5"});
    EXPECT_FALSE(host.results);
}

// With no equal items the grid keeps even its own blank label text, and the results are kept.
TEST_F(stock_commands, grouping_with_nothing_to_merge_leaves_grid_and_results)
{
    fill({stock_item("2800", "2070", 2), stock_item("2800", "2070", 3, "offcut")});
    grid().set_text(c().label.position, grid().FixedRows(), "  ");  // the grid's own text stays
    group_identical_stock(host);
    EXPECT_EQ(grid().text(c().label.position, grid().FixedRows()), "  ");
    EXPECT_TRUE(host.results);
}

TEST_F(stock_commands, the_end_of_a_paste_removes_a_bad_row_with_a_message_and_renumbers)
{
    grid().setRowCount(grid().FixedRows() + 3);
    const int first = grid().FixedRows();
    grid().set_text(c().length.position, first, "2800");
    grid().set_text(c().width.position, first, "2070");
    grid().set_text(c().length.position, first + 1, "abc");
    grid().set_text(c().length.position, first + 2, "6000");
    // Unchecking this row shows that finishing the paste greys a disabled row in silver.
    grid().set_checked(0, first + 2, false);
    dialogs.expect_message(mrOk);
    // The range given covers the three pasted rows; the "abc" length is invalid, so that row is
    // removed with one message.
    finish_stock_paste(host, first, first + 2);
    EXPECT_EQ(dialogs.texts(), QStringList{"Some invalid values have been removed."});
    ASSERT_EQ(data_rows(), 2);
    EXPECT_EQ(cell(c().length, 1), "6000");
    // After the removal the 6000 row moves up to the second data row and is renumbered "2".
    EXPECT_EQ(text_of(grid(), 0, first + 1), "2");
    EXPECT_EQ(grid().cell(c().length.position, first + 1).font_color, clSilver);
    EXPECT_FALSE(host.results);
}

// When every pasted row is bad, the grid still keeps one blank row, numbered 1.
TEST_F(stock_commands, a_paste_of_only_bad_rows_leaves_one_blank_row)
{
    grid().set_text(c().length.position, grid().FixedRows(), "x");
    dialogs.expect_message(mrOk);
    finish_stock_paste(host, grid().FixedRows(), grid().FixedRows());
    EXPECT_EQ(data_rows(), 1);
    EXPECT_EQ(text_of(grid(), 0, grid().FixedRows()), "1");
}

// Writes a two-item stock file into a temporary folder and saves the grouping setting so the
// destructor can restore it.
class stock_import_commands : public stock_commands {
protected:
    stock_import_commands()
    {
        path = folder.path() + "/more.xml";
        t_stock_fractional_or_true_shape_array file;
        file.items.push_back(stock_item("2800", "2070", 3));
        file.items.push_back(stock_item("1000", "500", 1));
        // A material on the second item lets the tests see which new materials reach the host.
        file.items[1].material = my_w_string("Birch");
        // As the grid writes them: no grain direction.
        for (auto& i : file.items)
            i.grain = 0;
        file.save_file(to_w_string(path));
        extra_info.project_file_name = "job.xml";
    }
    ~stock_import_commands() override
    {
        extra_info.project_file_name.clear();
        app_settings.ui_settings.group_parts_after_loading_from_file = saved_grouping;
    }

    QTemporaryDir folder;
    QString path;
    TOpenDialog dialog;
    std::uint8_t saved_grouping = app_settings.ui_settings.group_parts_after_loading_from_file;
};

// Import replaces the bar with the file's two items, passes "Birch" to the host's materials,
// forgets the project name and clears the results.
TEST_F(stock_import_commands, import_replaces_the_grid_and_forgets_the_project_name)
{
    fill({stock_item("6000", "0", 1)});
    dialogs.expect_open(path);
    import_stock(host, dialog);
    EXPECT_EQ(lengths(), (std::vector<std::string>{"2800x2070/3", "1000x500/1"}));
    EXPECT_EQ(host.materials, QStringList{"Birch"});
    EXPECT_EQ(extra_info.project_file_name, "");
    EXPECT_FALSE(host.results);
}

TEST_F(stock_import_commands, import_and_append_with_grouping_merges_into_an_equal_row_and_keeps_the_project_name)
{
    // With grouping on, items that equal an existing row are merged into it.
    app_settings.ui_settings.group_parts_after_loading_from_file = 1;
    fill({stock_item("2800", "2070", 2), stock_item("6000", "0", 1)});
    // This blank row is dropped by the import rather than kept among the rows.
    append_stock_row(host);  // a blank row that goes
    dialogs.expect_open(path);
    import_and_append_stock(host, dialog);
    // The file's 2800x2070/3 merges into the existing /2 to give /5; 1000x500 has no match and is
    // appended last, numbered 3, while the project name is kept.
    EXPECT_EQ(lengths(), (std::vector<std::string>{"2800x2070/5", "6000x/1", "1000x500/1"}));
    EXPECT_EQ(text_of(grid(), 0, grid().RowCount() - 1), "3");
    EXPECT_EQ(extra_info.project_file_name, "job.xml");

    app_settings.ui_settings.group_parts_after_loading_from_file = 0;
    dialogs.expect_open(path);
    import_and_append_stock(host, dialog);
    // With grouping off the two file items are added unmerged, so 3 rows become 5.
    EXPECT_EQ(data_rows(), 5);
}

TEST_F(stock_import_commands, a_cancelled_or_failed_import_leaves_the_grid)
{
    fill({stock_item("6000", "0", 1)});
    // An empty path stands for a cancelled open dialog; the second import names a file that does
    // not exist.
    dialogs.expect_open(QString());
    import_stock(host, dialog);
    dialogs.expect_open(folder.path() + "/missing.xml");
    import_and_append_stock(host, dialog);
    EXPECT_EQ(lengths(), std::vector<std::string>{"6000x/1"});
    EXPECT_TRUE(host.results);
}

TEST_F(stock_commands, export_offers_a_stamped_name_and_writes_a_csv_name_as_text_in_any_case)
{
    fill({stock_item("2800", "2070", 3)});
    TSaveDialog dialog;
    dialogs.expect_save("/tmp/out/stock.CSV");
    export_stock_grid(host, dialog);
    ASSERT_EQ(dialogs.records().size(), 1u);
    // The offered name is the fixed prefix followed by six numeric fields separated by
    // underscores.
    EXPECT_TRUE(QRegularExpression("^STOCK_KWF5_\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d$")
                    .match(dialogs.records()[0].file_name)
                    .hasMatch())
        << dialogs.records()[0].file_name.toStdString();
    // The upper-case ".CSV" extension still leads to a single CSV export call with the chosen
    // path.
    ASSERT_EQ(host.calls.size(), 1);
    EXPECT_TRUE(host.calls[0].startsWith("csv /tmp/out/stock.CSV"));

    host.calls.clear();
    // Makes the fake host report the export as failed, which must show the save error with the
    // path.
    host.export_succeeds = false;
    dialogs.expect_save("/tmp/out/stock.csv");
    dialogs.expect_message(mrOk);
    export_stock_grid(host, dialog);
    EXPECT_EQ(dialogs.texts().last(), "Cannot save the file: /tmp/out/stock.csv");
}

TEST_F(stock_commands, export_to_a_workbook_reports_its_failure_code)
{
    TSaveDialog dialog;
    host.excel_code = 1;
    dialogs.expect_save("/tmp/out/stock.xlsx");
    export_stock_grid(host, dialog);
    // The failure code of the workbook export is passed back to the host together with the path.
    EXPECT_EQ(host.calls, (QStringList{"xlsx /tmp/out/stock.xlsx", "export error 1 /tmp/out/stock.xlsx"}));

    host.calls.clear();
    // An empty save name means a cancelled dialog, after which no host call is made.
    dialogs.expect_save(QString());
    export_stock_grid(host, dialog);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(stock_commands, labels_count_enabled_bars_and_sheets_by_quantity_and_stop_when_nothing_is_to_print)
{
    fill({stock_item("2800", "2070", 3), stock_item("6000", "0", 2), stock_item("1000", "500", 4)});
    // Unchecking the third row leaves it out of the label counts.
    grid().set_checked(0, grid().FixedRows() + 2, false);
    print_stock_grid_labels(host);
    // The sheet's quantity 3 gives the 2D count and the bar's quantity 2 gives the 1D count.
    EXPECT_EQ(host.labels_shown.label_count_2d, 3);
    EXPECT_EQ(host.labels_shown.label_count_1d, 2);
    EXPECT_EQ(host.calls, (QStringList{"labels printer Adhesive labels-Stock", "print labels 3"}));

    host.calls.clear();
    // With both counts the fake returns set to zero, the command stops before choosing a printer.
    host.labels_print_1d = 0;
    host.labels_print_2d = 0;
    print_stock_grid_labels(host);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(stock_commands, labels_and_printing_on_an_empty_grid_or_a_cancelled_dialog_do_nothing)
{
    print_stock_grid_labels(host);
    // On an empty grid the labels dialog is never filled, so its counts keep their defaults.
    EXPECT_EQ(host.labels_shown.label_count_2d, t_adhesive_labels_settings().label_count_2d);
    fill({stock_item("2800", "2070", 3)});
    // A printer dialog that is cancelled stops printing before any host call is made.
    host.printer_chosen = false;
    print_stock_grid(host);
    EXPECT_TRUE(host.calls.isEmpty());
    host.printer_chosen = true;
    print_stock_grid(host);
    EXPECT_EQ(host.calls, QStringList{"print STOCK"});
}

TEST_F(stock_commands, find_size_needs_a_part_and_appends_the_chosen_size)
{
    dialogs.expect_message(mrOk);
    // With no parts the command shows a message and never hands the parts to the host, so
    // parts_seen stays -1.
    find_optimal_stock_size(host);
    EXPECT_EQ(dialogs.texts(), QStringList{"You must enter at least one piece."});
    EXPECT_EQ(host.parts_seen, -1);

    const t_parts_columns& pc = columns().parts;
    host.parts->set_text(pc.length.position, host.parts->FixedRows(), "300");
    host.parts->set_text(pc.width.position, host.parts->FixedRows(), "200");
    host.found_item = stock_item("2440", "1220", 1);
    fill({stock_item("2800", "2070", 3)});
    // With one part, the size the host finds is appended as the last stock row and selected, and
    // the results are cleared.
    find_optimal_stock_size(host);
    EXPECT_EQ(host.parts_seen, 1);
    EXPECT_EQ(lengths(), (std::vector<std::string>{"2800x2070/3", "2440x1220/1"}));
    EXPECT_EQ(grid().Row(), grid().RowCount() - 1);
    EXPECT_FALSE(host.results);
}

}  // namespace
