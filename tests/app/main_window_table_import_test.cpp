// The Import commands of the parts and stock grids as a user meets them:
// lists exported as CSV and as a workbook and imported back, the XLS
// workbook of the tests, and broken files.

#include <QApplication>
#include <QStringList>
#include <filesystem>
#include <fstream>

#include "../platform/workbook_fixtures.h"
#include "grids/import_data_window.h"
#include "main_window_fixture.h"
#include "ui/menu_item.h"
#include "ui/prof_grid.h"

namespace {

class main_window_table_import : public main_window_fixture {
protected:
    // The import window stays alive after each import, because the tests read its title
    // afterwards, so it is freed when the fixture ends.
    ~main_window_table_import() override { free_import_data_window(); }

    // The texts of the rows of a grid in the given columns, one string per
    // row.
    static QStringList rows_of(const TProfGrid& grid, const std::vector<int>& columns)
    {
        QStringList rows;
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
            QStringList cells;
            for (int col : columns)
                cells << grid.text(col, row);
            // A row whose chosen cells are all empty is skipped, so a blank row left in the grid
            // does not count. A kept row reads like 600|400|2|door.
            if (!cells.join("").isEmpty())
                rows << cells.join("|");
        }
        return rows;
    }

    // The user's part: each column takes the field its title in the file
    // names, and the title rows are unticked.
    static void map_by_titles(TForm& form)
    {
        auto& window = dynamic_cast<Tf_import_data_window&>(form);
        TProfGrid& grid = window.pgData;
        // In the preview grid, row 0 holds the field chosen for each column and column 0 holds the
        // tick boxes, so the search for the titles starts at row 1 and column 1.
        int title_row = -1;
        for (int row = 1; row < grid.RowCount() && title_row < 0; ++row)
            for (int col = 1; col < grid.ColCount(); ++col)
                if (grid.text(col, row) == "Length")
                    title_row = row;
        // ASSERT is allowed here because the function returns void. Without a Length title there
        // is nothing to map, so the test stops.
        ASSERT_GT(title_row, 0);
        for (int col = 1; col < grid.ColCount(); ++col) {
            const QString title = grid.text(col, title_row);
            // findText gives -1 for a title the list does not offer, and the test > 0 also leaves
            // out the list's first entry. Such columns get an empty field and are not imported.
            const bool offered = window.cbColumnsName->findText(title) > 0;
            grid.set_value_by_user(col, 0, offered ? title : QString());
        }
        // Every row up to and including the title row is unticked, so the titles are not imported
        // as data.
        for (int row = 1; row <= title_row; ++row)
            grid.set_checked(0, row, false);
        // The OK click is what sends the mapped rows to the grid, and it is also the point where
        // values are checked.
        window.bbOk->click();
    }

    void type_parts()
    {
        const t_parts_columns& c = app_settings.ui_settings.columns.parts;
        TProfGrid& grid = *window().sgParts;
        // The label with a comma tests that a field holding the CSV separator survives the round
        // trip, and 1200.5 tests that decimals survive too.
        const char* rows[][4] = {{"600", "400", "2", "door"}, {"1200.5", "300", "1", "shelf, top"}};
        grid.setRowCount(grid.FixedRows() + 2);
        for (int r = 0; r < 2; ++r) {
            const int row = grid.FixedRows() + r;
            grid.set_text(c.length.position, row, rows[r][0]);
            grid.set_text(c.width.position, row, rows[r][1]);
            grid.set_text(c.quantity.position, row, rows[r][2]);
            grid.set_text(c.label.position, row, rows[r][3]);
        }
    }

    QStringList parts_rows()
    {
        const t_parts_columns& c = app_settings.ui_settings.columns.parts;
        return rows_of(*window().sgParts, {c.length.position, c.width.position, c.quantity.position, c.label.position});
    }
    QStringList stock_rows()
    {
        const t_stock_columns& c = app_settings.ui_settings.columns.stock;
        return rows_of(*window().sgStock,
                       {c.length.position, c.width.position, c.quantity.position, c.material.position});
    }
};

TEST_F(main_window_table_import, parts_exported_as_csv_and_as_a_workbook_import_back_the_same)
{
    Tf_main_window& w = window();
    type_parts();
    const QStringList typed = parts_rows();
    ASSERT_EQ(typed.size(), 2);
    const std::string folder = working_folder("work");
    // The second number given to expect_save pairs with the file kind, as the loop shows: 2 for
    // the CSV and 1 for the workbook.
    for (const auto& [type, file] : {std::pair{2, "parts.csv"}, std::pair{1, "parts.xlsx"}}) {
        SCOPED_TRACE(file);
        dialogs_.expect_save(QString::fromStdString(folder + file), type);
        w.parts_export_mi->trigger();
        ASSERT_TRUE(std::filesystem::is_regular_file(folder + file));
        // Empty the list, then import the file back.
        w.sgParts->setRowCount(w.sgParts->FixedRows() + 1);
        w.sgParts->clear_rows(w.sgParts->FixedRows(), w.sgParts->FixedRows());
        dialogs_.expect_open(QString::fromStdString(folder + file));
        dialogs_.expect_modal(mrOk, [file](TForm& form) {
            map_by_titles(form);
            // The window as the user meets it, for a look.
            form.show();
            QApplication::processEvents();
            const QString shot = QString::fromUtf8(KW_TEST_OUTPUT_DIR "/import-window-") + file + ".png";
            EXPECT_TRUE(form.grab().save(shot));
            form.hide();
        });
        w.import_parts();
        EXPECT_EQ(parts_rows(), typed);
        // The title names the imported file, and it is read from the window kept after the import.
        EXPECT_EQ(f_import_data_window->windowTitle(), QString("Import the data - ") + file);
    }
    // Every queued save, open and modal answer must have been used by the two rounds.
    EXPECT_TRUE(dialogs_.all_answered());
}

TEST_F(main_window_table_import, stock_from_its_csv_export_and_from_an_xls_workbook)
{
    Tf_main_window& w = window();
    const t_stock_columns& c = app_settings.ui_settings.columns.stock;
    TProfGrid& grid = *w.sgStock;
    grid.setRowCount(grid.FixedRows() + 1);
    grid.set_text(c.length.position, grid.FixedRows(), "2800");
    grid.set_text(c.width.position, grid.FixedRows(), "2070");
    grid.set_text(c.quantity.position, grid.FixedRows(), "3");
    grid.set_text(c.material.position, grid.FixedRows(), "Oak");
    const QStringList typed = stock_rows();
    const std::string folder = working_folder("work");
    dialogs_.expect_save(QString::fromStdString(folder + "stock.csv"), 2);
    w.stock_export_mi->trigger();
    // Clearing runs from the first data row to the last, so the import starts from an empty stock
    // list.
    grid.clear_rows(grid.FixedRows(), grid.RowCount() - 1);
    dialogs_.expect_open(QString::fromStdString(folder + "stock.csv"));
    dialogs_.expect_modal(mrOk, map_by_titles);
    w.import_stock();
    EXPECT_EQ(stock_rows(), typed);

    // The workbook holds a negative length in its last row: the check
    // stops there until the user unticks it.
    std::filesystem::copy_file(xls_fixture("parts.xls"), folder + "boards.xls");
    dialogs_.expect_open(QString::fromStdString(folder + "boards.xls"));
    dialogs_.expect_modal(mrOk, [this](TForm& form) {
        // The refusal comes up during the OK click inside map_by_titles, so its answer is queued
        // here while the window is already open.
        dialogs_.expect_message(mrOk);
        auto& window = dynamic_cast<Tf_import_data_window&>(form);
        window.pgData.set_value_by_user(6, 0, "");
        map_by_titles(form);  // refused: -3.25
        // After the refusal the window does not allow closing, and its current cell sits on the
        // rejected value in column 1 of row 4.
        EXPECT_FALSE(window.close_permission());
        EXPECT_EQ(window.pgData.Col(), 1);
        EXPECT_EQ(window.pgData.Row(), 4);
        // Unticking the rejected row lets the second OK go through.
        window.pgData.set_checked(0, 4, false);
        window.bbOk->click();
    });
    w.import_stock();
    // Six dialogs are recorded over both imports, and the last is the refusal, with the rejected
    // value in brackets.
    ASSERT_EQ(dialogs_.records().size(), 6u);
    EXPECT_EQ(dialogs_.records()[5].text, "The value must be greater or equal to zero [-3.25]");
    // Only the workbook's two good rows arrive, and they replace the row imported from the CSV.
    EXPECT_EQ(stock_rows(), (QStringList{"600|400.5|2|Oak", "1200|0.1|1|Birch 18"}));
}

// The XLS library reads past its buffers on this file; the reader program
// takes that, and the program says why and goes on importing.
TEST_F(main_window_table_import, an_xls_that_overruns_its_library_is_refused_and_the_next_one_reads)
{
    Tf_main_window& w = window();
    type_parts();
    const QStringList typed = parts_rows();
    const std::string folder = working_folder("work");
    std::filesystem::copy_file(KW_TEST_DATA_DIR "/xls-freexl-stack-overread.xls", folder + "damaged.xls");
    const QString damaged = QString::fromStdString(folder + "damaged.xls");
    // Three tries in a row each give the same error and leave the typed parts alone, so one failed
    // read does not spoil the ones after it.
    for (int i = 0; i < 3; ++i) {
        dialogs_.expect_open(damaged);
        dialogs_.expect_message(mrOk);
        w.import_parts();
        EXPECT_TRUE(dialogs_.records().back().text.startsWith("Error: " + damaged +
                                                              "\nThe file is not a readable XLS workbook"))
            << dialogs_.records().back().text.toStdString();
        EXPECT_EQ(parts_rows(), typed);
    }
    std::filesystem::copy_file(xls_fixture("parts.xls"), folder + "parts.xls");
    dialogs_.expect_open(QString::fromStdString(folder + "parts.xls"));
    // The good workbook is only previewed and then cancelled. The preview keeps the title row and
    // the raw cell texts, such as 1E-07 and the double space in long  text, and cancelling leaves
    // the parts list as typed.
    dialogs_.expect_modal(mrCancel, [](TForm& form) {
        auto& window = dynamic_cast<Tf_import_data_window&>(form);
        const TProfGrid& grid = window.pgData;
        QStringList rows;
        for (int row = 1; row < grid.RowCount(); ++row)
            rows << grid.text(1, row) + "|" + grid.text(2, row) + "|" + grid.text(5, row);
        EXPECT_EQ(rows, (QStringList{"Length|Width|Label", "600|400.5|door", "1200|0.1|shelf \u00fc",
                                     "-3.25|1E-07|long  text"}));
        window.bbCancel->click();
    });
    w.import_parts();
    EXPECT_EQ(parts_rows(), typed);
    EXPECT_TRUE(dialogs_.all_answered());
}

TEST_F(main_window_table_import, broken_files_say_error_and_leave_both_lists)
{
    Tf_main_window& w = window();
    type_parts();
    const QStringList typed = parts_rows();
    const QStringList stock = stock_rows();
    const std::string folder = working_folder("work");
    // Four broken inputs: plain text saved as .xlsx, an empty .xls, an .xlsx of four fixed bytes
    // plus a short text, and a folder named like a CSV file.
    std::ofstream(folder + "text.xlsx") << "Length,Width\n600,400\n";
    std::ofstream(folder + "empty.xls") << "";
    std::ofstream(folder + "cut.xlsx", std::ios::binary) << std::string("PK\x03\x04", 4) << "cut short";
    std::filesystem::create_directory(folder + "folder.csv");
    for (const char* name : {"text.xlsx", "empty.xls", "cut.xlsx", "folder.csv"}) {
        SCOPED_TRACE(name);
        const QString path = QString::fromStdString(folder + name);
        // The stock import passes over a path that is no file without a word.
        for (const bool parts : {true, false}) {
            if (!parts && std::filesystem::is_directory(path.toStdString()))
                continue;
            // Each try expects one open dialog and one message. If a message failed to appear,
            // all_answered at the end would catch it.
            dialogs_.expect_open(path);
            dialogs_.expect_message(mrOk);
            if (parts)
                w.import_parts();
            else
                w.import_stock();
            // Each error names the path on its first line, and both lists stay exactly as they
            // were before the try.
            EXPECT_TRUE(dialogs_.records().back().text.startsWith("Error: " + path + "\n"))
                << dialogs_.records().back().text.toStdString();
            EXPECT_EQ(parts_rows(), typed);
            EXPECT_EQ(stock_rows(), stock);
        }
    }
    EXPECT_TRUE(dialogs_.all_answered());
}

}  // namespace
