/*
 * Tests the import of parts and stock from delimited text files, XLSX and XLS workbooks and the
 * program's own stock files. Each test writes its input into a scratch folder and scripts every
 * dialog the import may show through t_scripted_responder: the mapping window's OK or Cancel, or
 * one message box. It then checks the resulting array, the exact message text and kind, the
 * window's grid and the column order remembered in columns(). The mapping window outlives each
 * import within a test and is freed by the fixture, so later checks can read what an earlier
 * import left in it. A refusal is expected to show one error message and to leave the array, the
 * remembered order and that grid as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "core/base/string_functions.h"
#include "../platform/workbook_fixtures.h"
#include "grid_fixtures.h"
#include "grids/grid_table_readers.h"
#include "grids/import_data_window.h"
#include "grids/table_import.h"
#include "platform/message_values.h"
#include "platform/xml_reader.h"
#include "ui/prof_grid_export_rows.h"
#include "scripted_responder.h"
#include "storage/delimited_text_table.h"
#include "storage/list_separator.h"

namespace {

// Only the whole part is set and the rest keeps its default, so number(600) compares equal to a
// length read from the text "600" with EXPECT_EQ.
fractional_double number(double whole)
{
    fractional_double value;
    value.whole = whole;
    return value;
}

void write_file(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps CR LF and byte-order marks as written. The temporary stream closes at the
    // end of the statement, so the file is complete before the import opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The user's part in the window: headings chosen for columns 1, 2, ... and
// the first table row (the file's own column titles) unticked.
std::function<void(TForm&)> choose(std::vector<QString> headings, bool untick_first_row = true)
{
    // The headings are captured by value because the lambda runs later, when the responder meets
    // the modal window. Headings go in row 0 from column 1 on, since column 0 holds the row
    // numbers and ticks. With the default, row 1, the file's title row, is unticked so it is not
    // imported; OK then ends the window with the mrOk the script expects.
    return [headings, untick_first_row](TForm& form) {
        auto& window = dynamic_cast<Tf_import_data_window&>(form);
        for (std::size_t i = 0; i < headings.size(); ++i)
            window.pgData.set_text(static_cast<int>(i) + 1, 0, headings[i]);
        if (untick_first_row)
            window.pgData.set_checked(0, 1, false);
        window.bbOk->click();
    };
}

// The user's Cancel.
void cancel_window(TForm& form)
{
    // The window closes with Cancel, which the tests pair with an expected mrCancel, so the import
    // returns false and changes nothing.
    dynamic_cast<Tf_import_data_window&>(form).bbCancel->click();
}

class TableImport : public grids_test {
protected:
    // The shared mapping window is freed here and not after each import, because tests read
    // f_import_data_window and its grid after the import returns.
    ~TableImport() override { free_import_data_window(); }

    // A one-item array labelled "before" that every refused import must leave untouched, which
    // shows that nothing was appended or replaced.
    t_parts_fractional_or_true_shape_array one_part()
    {
        t_parts_fractional_or_true_shape_array parts;
        parts.items.emplace_back();
        parts[0].label = my_w_string(u"before");
        return parts;
    }

    // A table read before a refusal, which must stay in the window's grid.
    void read_a_first_table()
    {
        // After this cancelled import the window's grid holds one data row with "1" in column 1
        // and "2" in column 2. Later cases check that cell to prove that a refused file never
        // replaced the table.
        write_file(folder_.file("first.csv"), "1,2\n");
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrCancel, cancel_window);
        t_parts_fractional_or_true_shape_array parts;
        EXPECT_FALSE(import_parts_from_table_file(parts, w(folder_.file("first.csv")), false));
    }

    // The import refuses the file in the language with one message, opens
    // no mapping window and leaves the parts alone.
    void expect_refused_in(const char* language, const std::string& path, const char* reason)
    {
        // The language is loaded before the import so that both the "Error" prefix in ui_texts and
        // the reason are in it. The expected text is the prefix, ": ", the path, a line break and
        // the reason.
        load_ui_language(language);
        t_scripted_responder dialogs;
        dialogs.expect_message(mrOk);
        t_parts_fractional_or_true_shape_array parts = one_part();
        EXPECT_FALSE(import_parts_from_table_file(parts, w(path), false));
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records()[0].text, QString::fromUtf8(ui_texts.error) + ": " + QString::fromStdString(path) +
                                                 "\n" + QString::fromUtf8(reason));
        ASSERT_EQ(parts.count(), 1);
        EXPECT_TRUE(parts[0].label.equals_utf8("before"));
    }

    // Every input file is written here; file(name) gives its full path, which also appears in the
    // expected messages.
    scratch_folder folder_;
};

// A delimited text file as the program's own export writes it: a
// byte-order mark, CR LF line ends, fields quoted when they need it.
std::string export_like(const TProfGrid& grid, char separator)
{
    // These are the UTF-8 byte-order mark bytes. The reader must drop them, or the first heading
    // would start with them.
    std::string text = "\xEF\xBB\xBF";
    for_each_export_row(grid, [&](int, bool, const std::vector<t_grid_export_field>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string field = fields[i].text.toStdString();
            // Only fields that need it are quoted, so an unquoted field with spaces round it still
            // reaches the reader, which trims it.
            if (csv_field_needs_quotes<char>(field, separator))
                field = quoted_csv_field<char>(field);
            std::string crlf;
            // A line break inside a field becomes CR LF, as a file written on Windows would hold
            // it, and the reader has to keep it inside the quoted field.
            for (char ch : field)
                crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
            // The separator goes before every field but the first, so a row of n fields holds n -
            // 1 separators.
            text += (i ? std::string(1, separator) : std::string()) + crlf;
        }
        text += "\r\n";
    });
    return text;
}

// The grid starts with 3 columns and 4 rows and an "old" cell, to show that the read replaces the
// table and grows the columns while keeping one fixed row and one fixed column.
TEST_F(TableImport, TextFileReaderNumbersTicksAndGrowsColumns)
{
    TProfGrid grid(3, 4, 1, 1);
    grid.set_text(2, 2, "old");
    // The blank line and the line ";;" hold no data and are dropped, so the three other lines fill
    // rows 1 to 3, and the header row makes 4 rows. The widest line has 3 fields, plus the number
    // column, which gives 4 columns.
    write_file(folder_.file("t.csv"), "a;b;c\n1;2\n\n;;\nlast;line");
    ASSERT_TRUE(import_text_file_to_grid(grid, w(folder_.file("t.csv")), ';'));
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    // Column 0 of each data row holds its row number and its tick. RowData keeps the index of the
    // file line, so row 2, the file's second line "1;2", stores 1.
    EXPECT_EQ(grid.text(0, 3), "3");
    EXPECT_TRUE(grid.checked(0, 2));
    EXPECT_EQ(grid.RowData(2).toInt(), 1);
    EXPECT_EQ(grid.text(1, 2), "1");
    EXPECT_EQ(grid.text(2, 2), "2");
    // A row shorter than the widest gets empty cells, so the third column of "1;2" reads "".
    EXPECT_EQ(grid.text(3, 2), "");
    EXPECT_EQ(grid.text(2, 3), "line");

    // A file that cannot be opened returns false and leaves the grid from the previous read as it
    // was.
    EXPECT_FALSE(import_text_file_to_grid(grid, w(folder_.file("missing.csv")), ';'));
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.text(2, 3), "line");
}

TEST_F(TableImport, TheProgramsOwnExportReadsBack)
{
    TProfGrid exported(4, 3, 1, 1);
    exported.set_text(1, 0, "Label");
    exported.set_text(1, 1, "say \"hi\"; now");
    exported.set_text(2, 1, "two\nlines");
    exported.set_text(3, 1, "  padded  ");
    exported.set_text(1, 2, "Ünïcode");
    // This round trip covers a quote and a separator inside a quoted field, a line break inside a
    // field, spaces round an unquoted field and non-ASCII text.
    write_file(folder_.file("own.csv"), export_like(exported, ';'));

    TProfGrid grid;
    ASSERT_TRUE(import_text_file_to_grid(grid, w(folder_.file("own.csv")), ';'));
    ASSERT_EQ(grid.RowCount(), 4);
    // The exported header row lands in grid row 1, one column to the right of where it was
    // exported, behind the number column.
    EXPECT_EQ(grid.text(2, 1), "Label");  // the header row, without the mark
    EXPECT_EQ(grid.text(2, 2), "say \"hi\"; now");
    EXPECT_EQ(grid.text(3, 2), "two\nlines");
    EXPECT_EQ(grid.text(4, 2), "padded");  // unquoted: trimmed
    EXPECT_EQ(grid.text(2, 3), "Ünïcode");
}

TEST_F(TableImport, CsvPartsWithTheCommaSeparatorAndTheStoredMapping)
{
    // The second row has an empty width and quantity, and the third has no length. That gives two
    // parts, door and shelf, with the shelf's empty quantity read as 1. The third row is dropped
    // for its missing length.
    write_file(folder_.file("parts.csv"), "Len,Wid,Qty,Name\n600,400,2,door\n300,,,shelf\n,5,5,no length\n");
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk, choose({"Length", "Width", "Quantity", "Label"}));
    t_parts_fractional_or_true_shape_array parts = one_part();

    // The part labelled "before" is gone, since the count is exactly 2. The parts are numbered by
    // position, so the second one gets id 1.
    ASSERT_TRUE(import_parts_from_table_file(parts, w(folder_.file("parts.csv")), false));
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts[0].length, number(600));
    EXPECT_EQ(parts[0].quantity, 2);
    EXPECT_TRUE(parts[0].label.equals_utf8("door"));
    EXPECT_EQ(parts[1].quantity, 1);
    EXPECT_EQ(parts[1].id, 1);
    // The remembered order has one entry for each grid column, starting with column 0. Each entry
    // is the code of the heading chosen for that column, so the four headings give five entries.
    // The label's position, 4, is the grid column it was chosen in.
    EXPECT_EQ(columns().import_parts_order, (std::vector<std::int32_t>{0, 1, 2, 3, 7}));
    EXPECT_EQ(columns().import_parts_mapping.label.position, 4);

    Tf_import_data_window& window = *f_import_data_window;
    EXPECT_EQ(window.windowTitle(), "Import the data - parts.csv");
    EXPECT_TRUE(window.import_parts);
    // The heading list offers 16 choices. Which list is shown depends on the last argument of the
    // import, so item 5 reads "Rotation" here and "Texture" in the import below.
    EXPECT_EQ(window.cbColumnsName->count(), 16);
    EXPECT_EQ(window.cbColumnsName->itemText(5), "Rotation");

    // The next import opens with those headings.
    write_file(folder_.file("more.csv"), "1,2,3,4,5\n");
    dialogs.expect_modal(mrCancel, cancel_window);
    // The cancelled import shows the remembered headings in row 0 again. Column 5, for which
    // nothing was stored, stays blank, and the parts from before keep their count.
    EXPECT_FALSE(import_parts_from_table_file(parts, w(folder_.file("more.csv")), true));
    EXPECT_EQ(window.pgData.text(0, 0), "#");
    EXPECT_EQ(window.pgData.text(1, 0), "Length");
    EXPECT_EQ(window.pgData.text(4, 0), "Label");
    EXPECT_EQ(window.pgData.text(5, 0), "");
    EXPECT_EQ(window.cbColumnsName->itemText(5), "Texture");
    EXPECT_EQ(parts.count(), 2);
}

TEST_F(TableImport, CsvStockWithTheSemicolonWhereDecimalsHaveAComma)
{
    comma_locale_scope comma;
    // Without a locale that uses a decimal comma, "2070,5" could not show that decimals are read
    // in the user's locale, so the test is skipped.
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma";
    write_file(folder_.file("stock.csv"), "2800;2070,5;3;Oak\n");
    t_scripted_responder dialogs;
    // The file has no title row, so row 1 stays ticked and becomes the one stock item.
    dialogs.expect_modal(mrOk, choose({"Length", "Width", "Quantity", "Material"}, false));
    t_stock_fractional_or_true_shape_array stock;
    ASSERT_TRUE(import_stock_from_file(stock, w(folder_.file("stock.csv")), false));
    ASSERT_EQ(stock.count(), 1);
    EXPECT_EQ(stock[0].width, number(2070.5));
    EXPECT_TRUE(stock[0].material.equals_utf8("Oak"));
    // The same window serves both imports, and its import_parts flag records which one opened it
    // last.
    EXPECT_FALSE(f_import_data_window->import_parts);
}

TEST_F(TableImport, WithoutALengthColumnNothingIsImportedButTheOrderIsKept)
{
    write_file(folder_.file("parts.csv"), "600,400\n");
    t_scripted_responder dialogs;
    // Column 1 gets no heading and column 2 gets Width. After OK the import finds no Length column
    // and shows a plain "Error" message of kind mtError.
    dialogs.expect_modal(mrOk, choose({"", "Width"}, false));
    dialogs.expect_message(mrOk);
    t_parts_fractional_or_true_shape_array parts = one_part();
    EXPECT_FALSE(import_parts_from_table_file(parts, w(folder_.file("parts.csv")), false));
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records().back().text, "Error");
    EXPECT_EQ(dialogs.records().back().message_kind, mtError);
    ASSERT_EQ(parts.count(), 1);
    EXPECT_TRUE(parts[0].label.equals_utf8("before"));
    // The mapping is still stored, with -1 for the unnamed column 1 and the Width code 2 for
    // column 2.
    EXPECT_EQ(columns().import_parts_order, (std::vector<std::int32_t>{0, -1, 2}));
}

TEST_F(TableImport, FilesThatCannotBeImportedChangeNothingAndShowNoWindow)
{
    write_file(folder_.file("stock.txt"), "2800,2070\n");
    write_file(folder_.file("parts.ods"), "x");
    t_scripted_responder dialogs;  // any dialog fails the test
    t_stock_fractional_or_true_shape_array stock;
    stock.items.emplace_back();
    t_parts_fractional_or_true_shape_array parts = one_part();
    const std::vector<std::int32_t> order = columns().import_parts_order;

    // A .txt stock file, a missing stock CSV and an .ods parts file are all refused in silence,
    // with no message and no mapping window.
    EXPECT_FALSE(import_stock_from_file(stock, w(folder_.file("stock.txt")), false));
    EXPECT_FALSE(import_stock_from_file(stock, w(folder_.file("absent.csv")), false));
    EXPECT_FALSE(import_parts_from_table_file(parts, w(folder_.file("parts.ods")), false));
    EXPECT_EQ(stock.count(), 1);
    EXPECT_EQ(parts.count(), 1);
    EXPECT_EQ(columns().import_parts_order, order);
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(TableImport, TablesOverTheLimitsAreRefusedWithTheFileAndTheLimit)
{
    // 12 KB that a grid as wide as its widest row would turn into gigabytes.
    std::string ragged(4000, ',');
    ragged += "\n";
    for (int i = 0; i < 4000; ++i)
        ragged += "1\n";
    // Narrow enough and short enough, but too many cells as a grid.
    std::string wide_then_long(import_table_max_columns - 1, ';');
    wide_then_long += "x\n";
    for (std::size_t i = 0; i < import_table_max_cells / import_table_max_columns; ++i)
        wide_then_long += "1\n";
    std::string long_table;
    // One line more than the row limit, that is 100001 lines of "1".
    for (std::size_t i = 0; i <= import_table_max_rows; ++i)
        long_table += "1\n";
    struct over_case {
        const char* name;
        std::string bytes;
        std::string limit;
    };
    const over_case cases[] = {
        {"ragged.csv", ragged, "The import takes at most 1000 columns in a row."},
        {"wide.csv", wide_then_long,
         "The import takes at most 500000 cells, counting every row as wide as the widest."},
        {"long.csv", long_table, "The import takes at most 100000 rows."},
    };
    for (const over_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder_.file(c.name);
        // The file is read with the user's list separator; these have only
        // one kind of separator, so make it that one.
        std::string bytes = c.bytes;
        // Each test file uses only one kind of separator, so replacing every ',' and ';' keeps its
        // field counts whatever the user's separator is.
        for (char& ch : bytes)
            if (ch == ',' || ch == ';')
                ch = user_list_separator();
        write_file(path, bytes);
        t_scripted_responder dialogs;  // no mapping window may open
        dialogs.expect_message(mrOk);
        t_parts_fractional_or_true_shape_array parts = one_part();
        EXPECT_FALSE(import_parts_from_table_file(parts, w(path), false));
        ASSERT_EQ(dialogs.records().size(), 1u);
        // The message names the path and states the limit that was exceeded, so the user sees
        // which file failed and why.
        EXPECT_EQ(dialogs.records()[0].text.toStdString(), "Error: " + path + "\n" + c.limit);
        EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
        ASSERT_EQ(parts.count(), 1);
        EXPECT_TRUE(parts[0].label.equals_utf8("before"));
        // Nothing of the table reached the window's grid.
        EXPECT_LE(import_data_window().pgData.RowCount(), 5);
    }
}

TEST_F(TableImport, ARealSizedPartsTableStillImports)
{
    // The file uses the user's list separator, so it is read as the user's own spreadsheet export
    // would be.
    const char separator = user_list_separator();
    std::string table = std::string("Length") + separator + "Width" + separator + "Quantity" + separator +
                        "Material" + separator + "Label" + separator + "Customer\n";
    for (int i = 0; i < 2000; ++i)
        table += std::to_string(300 + i % 900) + separator + std::to_string(200 + i % 500) + separator +
                 std::to_string(1 + i % 4) + separator + "Birch 18" + separator + "part " + std::to_string(i) +
                 separator + "Smith\n";
    write_file(folder_.file("parts.csv"), table);
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk, choose({"Length", "Width", "Quantity", "Material", "Label", "Customer"}));
    t_parts_fractional_or_true_shape_array parts = one_part();
    ASSERT_TRUE(import_parts_from_table_file(parts, w(folder_.file("parts.csv")), false));
    ASSERT_EQ(parts.count(), 2000);
    // The last row has i = 1999, so its length is 300 + 1999 % 900 = 300 + 199 = 499.
    EXPECT_EQ(parts[1999].length, number(300 + 1999 % 900));
    EXPECT_TRUE(parts[1999].label.equals_utf8("part 1999"));
    // The mapping window is the only dialog; an import of this size shows no limit message.
    EXPECT_EQ(dialogs.records().size(), 1u);
}

TEST_F(TableImport, WorkbooksOfBothFormatsImportTheSameParts)
{
    write_parts_xlsx(folder_.file("parts.xlsx"));
    // The XLS copy gets an upper-case extension, so the format is still recognised when the
    // extension's case differs.
    std::filesystem::copy_file(xls_fixture("parts.xls"), folder_.file("parts.XLS"));
    std::vector<QStringList> grids;
    for (const char* name : {"parts.xlsx", "parts.XLS"}) {
        SCOPED_TRACE(name);
        t_scripted_responder dialogs;
        QStringList seen;
        // The script records every cell below the header row before it chooses headings. Comparing
        // these records shows that both formats fill the window's grid the same way.
        dialogs.expect_modal(mrOk, [&](TForm& form) {
            const TProfGrid& grid = dynamic_cast<Tf_import_data_window&>(form).pgData;
            for (int row = 1; row < grid.RowCount(); ++row)
                for (int col = 0; col < grid.ColCount(); ++col)
                    seen << grid.text(col, row);
            // Row 4 is unticked here and row 1 by choose, so only rows 2 and 3 become parts. The
            // sixth column, headed "Made" in the file, is given no heading and is not imported.
            dynamic_cast<Tf_import_data_window&>(form).pgData.set_checked(0, 4, false);
            choose({"Length", "Width", "Quantity", "Material", "Label", ""})(form);
        });
        t_parts_fractional_or_true_shape_array parts = one_part();
        ASSERT_TRUE(import_parts_from_table_file(parts, w(folder_.file(name)), false));
        ASSERT_EQ(parts.count(), 2);
        EXPECT_EQ(parts[0].width, number(400.5));
        EXPECT_TRUE(parts[1].label.equals_utf8("shelf \xC3\xBC"));
        EXPECT_EQ(f_import_data_window->windowTitle(), QString("Import the data - ") + name);
        grids.push_back(seen);
    }
    EXPECT_EQ(grids[0], grids[1]);
    // Each grid row has 7 cells: the row number and six fields. Index 0 starts grid row 1, which
    // holds the file's titles.
    EXPECT_EQ(grids[0].mid(0, 7), (QStringList{"1", "Length", "Width", "Quantity", "Material", "Label", "Made"}));
    // Index 14 is 2 × 7, so this is grid row 3, the row that becomes the second part, "shelf ü".
    EXPECT_EQ(grids[0].mid(14, 7), (QStringList{"3", "1200", "0.1", "1", "Birch 18", "shelf \xC3\xBC", ""}));
}

TEST_F(TableImport, FilesThatCannotBeReadSayWhyAndChangeNothing)
{
    write_parts_xlsx(folder_.file("good.xlsx"));
    const std::string good = scratch_folder::read(folder_.file("good.xlsx"));
    write_file(folder_.file("empty.xlsx"), "");
    write_file(folder_.file("text.xlsx"), "Length,Width\n600,400\n");
    // Half of a valid package is no longer a readable package. The first 700 bytes of the XLS
    // fixture are still recognised as XLS but cannot be read as a workbook.
    write_file(folder_.file("truncated.xlsx"), good.substr(0, good.size() / 2));
    write_file(folder_.file("truncated.xls"), scratch_folder::read(xls_fixture("parts.xls")).substr(0, 700));
    write_file(folder_.file("text.xls"), "600\t400\n");
    write_file(folder_.file("unclosed.csv"), "600,400\n");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"empty.xlsx", "The file is neither an XLSX nor an XLS workbook."},
        {"text.xlsx", "The file is neither an XLSX nor an XLS workbook."},
        {"truncated.xlsx", "The file is not a readable XLSX package."},
        {"truncated.xls", "The file is not a readable XLS workbook."},
        {"text.xls", "The file is neither an XLSX nor an XLS workbook."},
        {"absent.csv", "The file cannot be opened."},
        {"absent.xlsx", "The file cannot be opened."},
    };
    // A table is loaded into the window first, so each refusal below can be checked against it.
    read_a_first_table();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder_.file(c.name);
        // Missing files have no bytes; they are compared only when they exist, to prove that the
        // import never writes to the file it reads.
        const std::string before = std::filesystem::exists(path) ? scratch_folder::read(path) : "";
        t_scripted_responder dialogs;
        dialogs.expect_message(mrOk);
        t_parts_fractional_or_true_shape_array parts = one_part();
        const std::vector<std::int32_t> order = columns().import_parts_order;
        EXPECT_FALSE(import_parts_from_table_file(parts, w(path), false));
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records()[0].text.toStdString(), "Error: " + path + "\n" + c.reason);
        EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
        ASSERT_EQ(parts.count(), 1);
        EXPECT_TRUE(parts[0].label.equals_utf8("before"));
        EXPECT_EQ(columns().import_parts_order, order);
        // The window's grid still shows the first table's "2", so no refused file reached the
        // grid.
        EXPECT_EQ(import_data_window().pgData.text(2, 1), "2");
        if (std::filesystem::exists(path)) {
            EXPECT_EQ(scratch_folder::read(path), before);
        }
        // The stock import says the same of a file that exists.
        if (std::filesystem::exists(path)) {
            // The stock import is run only on existing files, because it refuses a missing file
            // without any message.
            t_scripted_responder stock_dialogs;
            stock_dialogs.expect_message(mrOk);
            t_stock_fractional_or_true_shape_array stock;
            stock.items.emplace_back();
            EXPECT_FALSE(import_stock_from_file(stock, w(path), false));
            EXPECT_EQ(stock_dialogs.texts(), QStringList{dialogs.records()[0].text});
            EXPECT_EQ(stock.count(), 1);
        }
    }
}

TEST_F(TableImport, DamagedWorkbooksAreRefusedWithTheirLimitAndTheGridKeepsItsTable)
{
    std::filesystem::copy_file(damaged_workbook("xlsx-row-number-wraps.xlsx"), folder_.file("wraps.xlsx"));
    // A text of 32,000 characters, within a cell's, stored once and shown
    // by 2,100 cells: 67.2 MB of text.
    std::string rows;
    for (int r = 1; r <= 2100; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"s\"><v>0</v></c></row>";
    // Each entry gives a part name, a head, a unit, a repeat count and a tail. The unit is
    // repeated that many times between head and tail, so a large text can be described by a few
    // bytes in this source.
    write_repeating_package(folder_.file("shared.xlsx"),
                            {{"_rels/.rels", package_rels(), "", 0, ""},
                             {"xl/workbook.xml", workbook_xml(), "", 0, ""},
                             {"xl/_rels/workbook.xml.rels", workbook_rels(), "", 0, ""},
                             {"xl/worksheets/sheet2.xml", sheet_xml(rows), "", 0, ""},
                             {"xl/sharedStrings.xml", "<sst><si><t>", "x", 32000, "</t></si></sst>"},
                             {"xl/styles.xml", styles_xml(), "", 0, ""}});
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"wraps.xlsx", "The sheet holds a row with the wrong number \"18446744073709551615\"."},
        {"shared.xlsx", "The sheet's cells hold more than 67108864 bytes of text."},
    };
    read_a_first_table();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder_.file(c.name);
        t_scripted_responder dialogs;
        dialogs.expect_message(mrOk);
        t_parts_fractional_or_true_shape_array parts = one_part();
        EXPECT_FALSE(import_parts_from_table_file(parts, w(path), false));
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records()[0].text.toStdString(), "Error: " + path + "\n" + c.reason);
        EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
        ASSERT_EQ(parts.count(), 1);
        EXPECT_TRUE(parts[0].label.equals_utf8("before"));
        const TProfGrid& grid = import_data_window().pgData;
        // After each refusal the grid still holds the first table: the header row and the row "1",
        // "2".
        EXPECT_EQ(grid.RowCount(), 2);
        EXPECT_EQ(grid.text(1, 1), "1");
        EXPECT_EQ(grid.text(2, 1), "2");
    }

    // 66 KB whose sheet inflates to 64 MB of empty cells: read, and empty.
    const std::string empty_cells = damaged_workbook("xlsx-64mb-sheet-part-66kb.xlsx");
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    t_stock_fractional_or_true_shape_array stock;
    stock.items.emplace_back();
    EXPECT_FALSE(import_stock_from_file(stock, w(empty_cells), false));
    EXPECT_EQ(dialogs.texts(), QStringList{QString::fromStdString("Error: " + empty_cells + "\nThe file holds no data.")});
    EXPECT_EQ(stock.count(), 1);
}

TEST_F(TableImport, ARealSizedPartsWorkbookStillImports)
{
    write_long_parts_xlsx(folder_.file("parts.xlsx"), 2000);
    t_scripted_responder dialogs;
    dialogs.expect_modal(mrOk, choose({"Length", "Width", "Quantity", "Material", "Label", "Customer"}));
    t_parts_fractional_or_true_shape_array parts = one_part();
    ASSERT_TRUE(import_parts_from_table_file(parts, w(folder_.file("parts.xlsx")), false));
    ASSERT_EQ(parts.count(), 2000);
    // The values of the last row and of row 1500 come from write_long_parts_xlsx and show that
    // rows deep in the sheet keep their own cells.
    EXPECT_EQ(parts[1999].length, number(500));
    EXPECT_TRUE(parts[1999].label.equals_utf8("part 2000"));
    EXPECT_TRUE(parts[1499].material.equals_utf8("Oak 22"));
    EXPECT_EQ(dialogs.records().size(), 1u);
}

// The refusals of a delimited file read as the rest of the window does, the
// limit in the place the language gives it.
TEST_F(TableImport, RefusalsOfADelimitedFileAreInTheChosenLanguage)
{
    // 1500 separators give 1501 fields in one row, over the 1000-column limit.
    std::string ragged(1500, user_list_separator());
    ragged += "\n1\n";
    write_file(folder_.file("ragged.csv"), ragged);
    write_file(folder_.file("empty.csv"), "");
    // A field longer than a spreadsheet cell, on line 2.
    write_file(folder_.file("long.csv"),
               "Length" + std::string(1, user_list_separator()) + "Label\n600" + user_list_separator() +
                   std::string(1u << 20, 'a') + "\n");
    const struct {
        const char* name;
        const char* language;
        const char* reason;
    } cases[] = {
        {"long.csv", "German", "Die Zelle B2 enthält mehr als 32767 Zeichen."},
        {"long.csv", "Thai", "เซลล์ B2 มีอักขระมากกว่า 32767 ตัว"},
        {"ragged.csv", "German", "Der Import nimmt höchstens 1000 Spalten in einer Zeile an."},
        {"ragged.csv", "Thai", "การนำเข้ารับได้สูงสุด 1000 คอลัมน์ในหนึ่งแถว"},
        {"empty.csv", "German", "Die Datei enthält keine Daten."},
        {"absent.csv", "German", "Die Datei kann nicht geöffnet werden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.language);
        expect_refused_in(c.language, folder_.file(c.name), c.reason);
    }
}

// A workbook over the import's caps, or one the readers refuse for a
// reason of their own, is refused in the window's language too.
TEST_F(TableImport, RefusalsOfAWorkbookAreInTheChosenLanguage)
{
    // The shared inline-string cell, so that each sheet differs from a valid one only where its
    // row numbers or sizes differ.
    const std::string a = R"(<c t="inlineStr"><is><t>a</t></is></c>)";
    // The row numbers count, not the number of rows. Rows 1 and 100001 make a sheet 100001 rows
    // tall, over the 100000-row limit.
    write_package(folder_.file("tall.xlsx"),
                  package_parts(sheet_xml(R"(<row r="1">)" + a + R"(</row><row r="100001">)" + a + "</row>")));
    // The row without a number follows row 16777216 and so would be row 16777217, after the last
    // row the message allows.
    write_package(folder_.file("past.xlsx"),
                  package_parts(sheet_xml(R"(<row r="16777216">)" + a + "</row><row>" + a + "</row>")));
    // A sheet part that says it inflates past the cap, in a small file.
    write_repeating_package(folder_.file("huge.xlsx"),
                            {{"[Content_Types].xml", "<Types/>", "", 0, ""},
                             {"_rels/.rels", package_rels(), "", 0, ""},
                             {"xl/workbook.xml", workbook_xml(), "", 0, ""},
                             {"xl/_rels/workbook.xml.rels", workbook_rels(), "", 0, ""},
                             {"xl/worksheets/sheet2.xml", "<worksheet><sheetData>", "<row/>",
                              workbook_max_part_bytes / 6 + 1, "</sheetData></worksheet>"},
                             {"xl/styles.xml", styles_xml(), "", 0, ""}});
    write_file(folder_.file("junk.xlsx"), "not a workbook");
    // Row numbers start at 1, so r="0" is refused as a wrong number.
    write_package(folder_.file("bad_row.xlsx"), package_parts(sheet_xml(R"(<row r="0">)" + a + "</row>")));
    std::string xls;
    {
        std::ifstream in(xls_fixture("parts.xls"), std::ios::binary);
        // The stream is closed at the end of this block, before the truncated copy is written.
        xls.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    write_file(folder_.file("damaged.xls"), xls.substr(0, 700));
    // A text the XLS library does not read whole.
    std::filesystem::copy_file(damaged_workbook("xls-cjk-8230-characters-read-as-8222.xls"), folder_.file("cut.xls"));
    // Parts that would cost far more than their size to read.
    std::filesystem::copy_file(damaged_workbook("ns-name-1mb-10k-prefixed-attributes.xlsx"),
                               folder_.file("namespace.xlsx"));
    std::string attributes;
    // The loop runs from 0 to xml_max_attributes, so the row gets one attribute more than the
    // limit: 1001 with the 1000 the message states.
    for (std::size_t i = 0; i <= xml_max_attributes; ++i)
        attributes += " x" + std::to_string(i) + "=\"\"";
    write_package(folder_.file("attributes.xlsx"), package_parts(sheet_xml("<row" + attributes + "/>")));
    // An attribute value of xml_max_tag_bytes characters, plus the element name and quotes, makes
    // the tag longer than the limit.
    write_package(folder_.file("tag.xlsx"),
                  package_parts(sheet_xml("<row x=\"" + std::string(xml_max_tag_bytes, 'x') + "\"/>")));
    // A workbook of some fifty kilobytes whose cell B7 shows fifty
    // megabytes of one letter: the mapping window took minutes to paint it.
    write_repeating_package(folder_.file("long_cell.xlsx"),
                            {{"[Content_Types].xml", "<Types/>", "", 0, ""},
                             {"_rels/.rels", package_rels(), "", 0, ""},
                             {"xl/workbook.xml", workbook_xml(), "", 0, ""},
                             {"xl/_rels/workbook.xml.rels", workbook_rels(), "", 0, ""},
                             {"xl/worksheets/sheet2.xml",
                              sheet_xml(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"
                                        R"(<row r="7"><c r="B7" t="s"><v>1</v></c></row>)"),
                              "", 0, ""},
                             {"xl/sharedStrings.xml", "<sst><si><t>Length</t></si><si><t>", "a", 50u << 20,
                              "</t></si></sst>"},
                             {"xl/styles.xml", styles_xml(), "", 0, ""}});
    const struct {
        const char* name;
        const char* language;
        const char* reason;
    } cases[] = {
        {"long_cell.xlsx", "German", "Die Zelle B7 enthält mehr als 32767 Zeichen."},
        {"long_cell.xlsx", "Greek", "Το κελί B7 περιέχει περισσότερους από 32767 χαρακτήρες."},
        {"cut.xls", "German",
         "Die Zelle C5 enthält einen Text mit 8230 Zeichen, den das XLS-Leseprogramm nicht vollständig lesen kann."},
        {"cut.xls", "Thai", "เซลล์ C5 มีข้อความ 8230 อักขระที่โปรแกรมอ่าน XLS อ่านได้ไม่ครบ"},
        {"bad_row.xlsx", "Greek", "Το φύλλο περιέχει γραμμή με λανθασμένο αριθμό \"0\"."},
        {"damaged.xls", "Greek", "Το αρχείο δεν είναι αναγνώσιμο βιβλίο εργασίας XLS."},
        {"bad_row.xlsx", "Thai", "แผ่นงานมีแถวที่มีหมายเลขไม่ถูกต้อง \"0\""},
        {"damaged.xls", "German", "Die Datei ist keine lesbare XLS-Arbeitsmappe."},
        {"tall.xlsx", "German", "Der Import nimmt höchstens 100000 Zeilen an."},
        {"tall.xlsx", "Thai", "การนำเข้ารับได้สูงสุด 100000 แถว"},
        {"past.xlsx", "German", "Das Blatt enthält eine Zeile nach Zeile 16777216."},
        {"past.xlsx", "Thai", "แผ่นงานมีแถวที่เกินแถวที่ 16777216"},
        {"huge.xlsx", "German", "Der Teil xl/worksheets/sheet2.xml der Arbeitsmappe ist größer als 67108864 Byte."},
        {"huge.xlsx", "Thai", "ส่วน xl/worksheets/sheet2.xml ของสมุดงานมีขนาดเกิน 67108864 ไบต์"},
        {"namespace.xlsx", "German",
         "Der Teil xl/worksheets/sheet1.xml der Arbeitsmappe deklariert einen Namensraum-Namen, der länger als "
         "1024 Byte ist."},
        {"namespace.xlsx", "Thai", "ส่วน xl/worksheets/sheet1.xml ของสมุดงานประกาศชื่อเนมสเปซที่ยาวเกิน 1024 ไบต์"},
        {"attributes.xlsx", "Greek",
         "Το τμήμα xl/worksheets/sheet2.xml του βιβλίου εργασίας έχει στοιχείο με περισσότερα από 1000 "
         "χαρακτηριστικά."},
        {"tag.xlsx", "German",
         "Der Teil xl/worksheets/sheet2.xml der Arbeitsmappe enthält ein Tag, das länger als 1048576 Byte ist."},
        {"junk.xlsx", "German", "Die Datei ist weder eine XLSX- noch eine XLS-Arbeitsmappe."},
        {"absent.xlsx", "German", "Die Datei kann nicht geöffnet werden."},
    };
    // Each case pairs a file with a language. Some files are checked in two languages, to show
    // that the cell, row, part name or limit sits where that language puts it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.language);
        expect_refused_in(c.language, folder_.file(c.name), c.reason);
    }
}

// A workbook whose cell holds fifty megabytes, or whose attribute is as
// long as a tag may be, is refused with a message of a line, whichever
// place quotes the value, in any language.
TEST_F(TableImport, AWorkbookRefusalQuotesItsValueCutShort)
{
    // 50 × 2^20 characters for the cell values. Half the tag limit keeps the row and cell
    // references within the tag limit but still far too long to quote in full.
    const std::size_t huge = 50u << 20;
    const std::size_t long_attribute = xml_max_tag_bytes / 2;
    // The sheet is the head, length copies of "x" and the tail, so each file puts a long value in
    // a different place: a number, a row number, a cell reference or a shared string index.
    auto sheet_around = [&](const std::string& name, const std::string& head, const std::string& tail,
                            std::size_t length) {
        write_repeating_package(folder_.file(name), {{"[Content_Types].xml", "<Types/>", "", 0, ""},
                                                     {"_rels/.rels", package_rels(), "", 0, ""},
                                                     {"xl/workbook.xml", workbook_xml(), "", 0, ""},
                                                     {"xl/_rels/workbook.xml.rels", workbook_rels(), "", 0, ""},
                                                     {"xl/worksheets/sheet2.xml", "<worksheet><sheetData>" + head,
                                                      "x", length, tail + "</sheetData></worksheet>"},
                                                     {"xl/sharedStrings.xml", shared_strings_xml(), "", 0, ""},
                                                     {"xl/styles.xml", styles_xml(), "", 0, ""}});
    };
    sheet_around("number.xlsx", R"(<row><c r="A1"><v>)", R"(</v></c></row>)", huge);
    sheet_around("row.xlsx", R"(<row r=")", R"("><c><v>1</v></c></row>)", long_attribute);
    sheet_around("reference.xlsx", R"(<row><c r=")", R"("><v>1</v></c></row>)", long_attribute);
    sheet_around("string.xlsx", R"(<row><c r="A1" t="s"><v>)", R"(</v></c></row>)", huge);
    // A quoted value is expected to be cut to message_value_max_characters characters, followed by
    // an ellipsis, U+2026.
    const QString cut = QString(message_value_max_characters, 'x') + QChar(0x2026);
    for (const char* language : {"English", "Greek"}) {
        for (const char* name : {"number.xlsx", "row.xlsx", "reference.xlsx", "string.xlsx"}) {
            SCOPED_TRACE(std::string(name) + " " + language);
            load_ui_language(language);
            t_scripted_responder dialogs;
            dialogs.expect_message(mrOk);
            t_parts_fractional_or_true_shape_array parts = one_part();
            EXPECT_FALSE(import_parts_from_table_file(parts, w(folder_.file(name)), false));
            ASSERT_EQ(dialogs.records().size(), 1u);
            const QString& text = dialogs.records()[0].text;
            // Apart from the path, the whole message stays within 300 characters, however long the
            // bad value is.
            EXPECT_LE(text.size() - folder_.file(name).size(), 300);
            EXPECT_TRUE(text.contains(cut)) << text.left(400).toStdString();
        }
    }
}

TEST_F(TableImport, ATableWithoutDataSaysSoInsteadOfOpeningTheWindow)
{
    write_file(folder_.file("empty.csv"), "");
    // Blank CR LF lines and a lone byte-order mark read as empty as the empty file does, so all
    // three get the same message and no mapping window.
    write_file(folder_.file("blank_lines.csv"), "\r\n\r\n");
    write_file(folder_.file("bom_only.csv"), "\xEF\xBB\xBF");
    for (const char* name : {"empty.csv", "blank_lines.csv", "bom_only.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = folder_.file(name);
        t_scripted_responder dialogs;
        dialogs.expect_message(mrOk);
        t_parts_fractional_or_true_shape_array parts = one_part();
        const std::vector<std::int32_t> order = columns().import_parts_order;
        EXPECT_FALSE(import_parts_from_table_file(parts, w(path), false));
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records()[0].text.toStdString(), "Error: " + path + "\nThe file holds no data.");
        EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
        ASSERT_EQ(parts.count(), 1);
        EXPECT_TRUE(parts[0].label.equals_utf8("before"));
        EXPECT_EQ(columns().import_parts_order, order);
    }
}

TEST_F(TableImport, EveryReadStartsWithAnEmptyHeaderRow)
{
    write_file(folder_.file("a.csv"), "1,2,3\n");
    t_scripted_responder dialogs;
    // The user maps column 3, but the remembered order then names a code
    // the parts do not know for it.
    dialogs.expect_modal(mrCancel, [](TForm& form) {
        // The user's "Stale" heading in column 3 is not stored, because the window is cancelled.
        dynamic_cast<Tf_import_data_window&>(form).pgData.set_text(3, 0, "Stale");
        cancel_window(form);
    });
    t_parts_fractional_or_true_shape_array parts;
    EXPECT_FALSE(import_parts_from_table_file(parts, w(folder_.file("a.csv")), false));
    // In the order set here, column 2 is unnamed (-1) and column 3 has code 99, which names no
    // parts heading.
    columns().import_parts_order = {0, 1, -1, 99};
    dialogs.expect_modal(mrCancel, cancel_window);
    EXPECT_FALSE(import_parts_from_table_file(parts, w(folder_.file("a.csv")), false));
    // Column 1 gets the Length heading from code 1. Column 3 stays blank: neither the unknown code
    // 99 nor the "Stale" text from the previous read is shown.
    EXPECT_EQ(import_data_window().pgData.text(1, 0), "Length");
    EXPECT_EQ(import_data_window().pgData.text(3, 0), "");
}

TEST_F(TableImport, ProgramStockFilesReplaceTheListWithoutAWindow)
{
    t_stock_fractional_or_true_shape_array saved;
    for (int i = 0; i < 2; ++i) {
        t_stock_fractional_or_true_shape item;
        item.length = number(1000 + i);
        item.width = number(500);
        item.material = my_w_string(u"Birch");
        saved.items.push_back(item);
    }
    // The program's own stock file is written by the array's save_file, so the import can be
    // checked against a file in that format.
    ASSERT_TRUE(saved.save_file(w(folder_.file("stock2d.xml"))));
    write_file(folder_.file("broken.xml"), "<data><stock>");

    t_scripted_responder dialogs;
    t_stock_fractional_or_true_shape_array stock;
    stock.items.resize(5);
    // The array starts with 5 items. After the import it holds exactly the 2 saved items,
    // renumbered by position so the second gets id 1.
    ASSERT_TRUE(import_stock_from_file(stock, w(folder_.file("stock2d.xml")), true));
    ASSERT_EQ(stock.count(), 2);
    EXPECT_EQ(stock[1].length, number(1001));
    EXPECT_EQ(stock[1].id, 1);
    // The broken XML is refused without any dialog, since the responder here expects none, and the
    // 2 imported items stay.
    EXPECT_FALSE(import_stock_from_file(stock, w(folder_.file("broken.xml")), true));
    EXPECT_EQ(stock.count(), 2);
    // Reading a program stock file never creates the mapping window.
    EXPECT_EQ(f_import_data_window, nullptr);
}

}  // namespace
