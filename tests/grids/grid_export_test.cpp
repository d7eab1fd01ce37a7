/*
 * Tests the export of a filled grid to a delimited text file and to an xlsx workbook, and the
 * error messages shown when an export fails. Each test gets a fresh fixture, which loads the
 * English texts, fills a seven-column grid with two fixed rows and gives it a temporary folder for
 * output files. Text exports are compared byte for byte through file_bytes, or read back with
 * import_text_file_to_grid. Workbooks are read back with read_xlsx_cells, and cell_style parses
 * the first sheet's XML so that style indices can be compared. The failure tests check both the
 * returned result and that no file was left behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "grids/grid_export.h"
#include "grids/grid_table_readers.h"
#include "ui/text_conversion.h"
#include "ui/prof_grid.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"
#include "../storage/xlsx_reader.h"
#include "../core/comma_locale.h"
#include "storage/list_separator.h"

namespace {

// Two header rows: "Size" merged over both rows in column 1, "Length" and
// "Width" groups' captions; columns 0 row number, 1 size, 2 hidden note,
// 3 enabled (check boxes), 4 grain (custom data), 5 a button column, 6 label.
void fill_export_grid(TProfGrid& grid)
{
    grid.setColCount(7);
    grid.setRowCount(5);
    grid.setFixedRows(2);
    grid.setFixedCols(1);
    grid.set_column_visible(2, false);
    grid.set_column_format(3, TColumnFormat::check_box);
    grid.set_column_button(5, true);
    grid.set_text(0, 0, "#");
    grid.set_text(1, 0, "Size");
    grid.merge_cells(1, 0, 1, 1);
    grid.set_text(2, 0, "Note");
    grid.set_text(3, 1, "On");
    grid.set_text(5, 1, "Edit");
    grid.set_text(6, 1, "Label");
    // The second label holds a quote and a semicolon and the third holds a line break, so the text
    // export has to wrap both in quotes and double the inner quotes.
    const char* labels[] = {"plain", "say \"hi\"; bye", "two\nlines"};
    for (int i = 0; i < 3; ++i) {
        const int row = 2 + i;
        // Data rows 2 to 4 get row numbers 1 to 3 and sizes 600, 500 and 400 (600 - 100 * i for i
        // = 0, 1, 2).
        grid.set_value(0, row, i + 1);
        grid.set_text(1, row, QString::number(600 - 100 * i));
        grid.set_text(2, row, "hidden");
        // Only the middle row (i == 1) is unticked, which gives the 1, 0, 1 the exports show in
        // the check box column.
        grid.set_checked(3, row, i != 1);
        grid.set_custom_data(4, row, i + 1);  // 1, 2, 3 ("no grain")
        grid.set_text(5, row, "button text");
        grid.set_text(6, row, QString::fromUtf8(labels[i]));
    }
    // Bold on the first label and italic on the second, so that the workbook test can compare
    // their style indices with the unstyled third label.
    grid.set_cell_font_style(6, 2, true, false);
    grid.set_cell_font_style(6, 3, false, true);
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, so it never equals a non-empty
    // expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The style index of a cell of the first sheet; 0 for none.
int cell_style(const std::string& path, const char* ref)
{
    // Returns -1 when the sheet does not parse or the reference is not found. A cell without an s
    // attribute reads as 0 through pugixml's as_int default.
    pugi::xml_document sheet;
    const std::string text = read_zip_entry(path, "xl/worksheets/sheet1.xml");
    if (!sheet.load_string(text.c_str()))
        return -1;
    for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : row.children("c"))
            if (std::string(c.attribute("r").value()) == ref)
                return c.attribute("s").as_int();
    return -1;
}

class grid_export : public ::testing::Test {
protected:
    // English is loaded before the grid is filled. gtest builds a new fixture for each test, so
    // edits such as those made by the header-row test never reach other tests.
    grid_export() { load_ui_language("English"); fill_export_grid(grid); }
    // The output path lies inside the temporary folder, which QTemporaryDir removes together with
    // its contents when the fixture is destroyed.
    QString file(const char* name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    TProfGrid grid;
};

TEST_F(grid_export, text_file_is_the_shown_grid_with_quoting_and_crlf)
{
    const QString path = file("parts.csv");
    ASSERT_TRUE(export_grid_to_text_file(grid, path, u';'));
    // The expected file starts with the UTF-8 byte order mark and has six fields per line, because
    // hidden column 2 is left out. The grain code 3 in the last row is written as 0.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "#;Size;;;;\r\n"  // the merged caption once, in its first row
        ";;On;;;Label\r\n"  // the button column's caption is not written
        "1;600;1;1;;plain\r\n"
        "2;500;0;2;;\"say \"\"hi\"\"; bye\"\r\n"
        "3;400;1;0;;\"two\r\nlines\"\r\n";
    EXPECT_EQ(file_bytes(path), expected);
}

TEST_F(grid_export, text_file_puts_the_given_separator_between_all_cells)
{
    const QString path = file("parts.csv");
    ASSERT_TRUE(export_grid_to_text_file(grid, path, u','));
    // Splitting on '\n' leaves each line's '\r' at its end. Both header rows are written, so
    // lines[2] is the first data row.
    const QList<QByteArray> lines = file_bytes(path).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2], "1,600,1,1,,plain\r");
    EXPECT_EQ(lines[3], "2,500,0,2,,\"say \"\"hi\"\"; bye\"\r") << "a semicolon needs no quotes now, a quote does";
}

TEST_F(grid_export, cells_with_outer_blanks_or_control_characters_import_back_unchanged)
{
    // Material names and labels as typed: the import trims unquoted fields,
    // so these must reach it quoted.
    const QString cells[] = {" Oak", "Oak ", "\tBirch", "Pine\t", " ", "a\x01", "\x7f" "b", "in side"};
    // Eight cells, so the table has nine rows: one fixed header row and one data row for each
    // cell.
    const int rows = static_cast<int>(std::size(cells));
    TProfGrid table;
    table.setColCount(2);
    table.setRowCount(rows + 1);
    table.setFixedRows(1);
    table.setFixedCols(0);
    table.set_text(0, 0, "Label");
    table.set_text(1, 0, "Length");
    for (int i = 0; i < rows; ++i) {
        table.set_text(0, i + 1, cells[i]);
        table.set_text(1, i + 1, QString::number(100 + i));
    }
    // Both passes write to the same path, so the file left over after the loop is the comma pass.
    for (const QChar separator : {u';', u','}) {
        SCOPED_TRACE(separator.toLatin1());
        const QString path = file("labels.csv");
        ASSERT_TRUE(export_grid_to_text_file(table, path, separator));
        TProfGrid read;
        // The import takes the path through to_w_string and the separator as a char.
        ASSERT_TRUE(import_text_file_to_grid(read, to_w_string(path), separator.toLatin1()));
        // Row 0 and column 0 of the import grid are its own.
        ASSERT_EQ(read.RowCount(), rows + 2);
        for (int i = 0; i < rows; ++i) {
            // The imported Label column sits at column 1 and its data starts at row 2, one step
            // past the exported positions on each axis.
            EXPECT_EQ(read.text(1, i + 2), cells[i]) << i;
            EXPECT_EQ(read.text(2, i + 2), QString::number(100 + i));
        }
    }
    // Plain cells keep their plain look.
    EXPECT_TRUE(file_bytes(file("labels.csv")).contains("\r\nin side,107\r\n"));
}

TEST_F(grid_export, a_table_round_trips_under_a_decimal_comma)
{
    comma_locale_scope comma;
    // The test is skipped when comma_locale_scope cannot switch to a decimal-comma locale.
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma";
    // Quotes left open, quotes inside, separators and line ends: each row
    // comes back as it was and none takes in the rows after it.
    const QString cells[][2] = {
        {"2070,5", "\"open"},      {"600", "say \"hi\"; now"}, {"0,25", "two\nlines"},
        {"3 1/2", "\"x\"\n\"y"}, {"12", "end\""},            {"7", "plain"},
    };
    const int rows = static_cast<int>(std::size(cells));
    TProfGrid table(2, rows + 1, 0, 1);
    table.set_text(0, 0, "Width");
    table.set_text(1, 0, "Label");
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < 2; ++c)
            table.set_text(c, i + 1, cells[i][c]);
    // Under a decimal comma the user list separator is asserted to be ';' before the export relies
    // on it.
    const char separator = user_list_separator();
    ASSERT_EQ(separator, ';');
    const QString path = file("comma.csv");
    ASSERT_TRUE(export_grid_to_text_file(table, path, QChar(separator)));
    TProfGrid read;
    ASSERT_TRUE(import_text_file_to_grid(read, to_w_string(path), separator));
    // The row count shows that no open or stray quote swallowed the rows after it: six data rows
    // plus the import grid's own two.
    ASSERT_EQ(read.RowCount(), rows + 2);
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(read.text(c + 1, i + 2), cells[i][c]) << i << "," << c;
}

TEST_F(grid_export, a_second_header_row_with_nothing_of_its_own_is_left_out)
{
    // Clearing these captions leaves row 1 with only the merged "Size" caption, which is written
    // once in row 0. So the file goes from the first header line straight to the first data row.
    grid.set_text(3, 1, "");
    grid.set_text(6, 1, "");
    const QString path = file("parts.csv");
    ASSERT_TRUE(export_grid_to_text_file(grid, path, u';'));
    EXPECT_TRUE(file_bytes(path).startsWith("\xEF\xBB\xBF#;Size;;;;\r\n1;600;"));
}

TEST_F(grid_export, a_text_file_that_cannot_be_written_is_reported_and_not_made)
{
    // The folder does not exist, so the file cannot be created.
    const QString path = file("missing folder/parts.csv");
    EXPECT_FALSE(export_grid_to_text_file(grid, path, u';'));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(grid_export, workbook_holds_the_shown_cells_with_numbers_and_styles)
{
    const QString path = file("parts.xlsx");
    // Visible grid columns 0, 1, 3, 4, 5 and 6 map to sheet columns A to F, and grid row r becomes
    // sheet row r + 1.
    ASSERT_EQ(export_grid_to_excel(grid, path), grid_export_done);
    const std::string p = path.toStdString();
    const auto cells = read_xlsx_cells(p);
    EXPECT_EQ(describe_cell(cells, "A1"), "s:#");
    EXPECT_EQ(describe_cell(cells, "B1"), "s:Size");
    EXPECT_EQ(describe_cell(cells, "B2"), "none") << "the merged caption is written once";
    EXPECT_EQ(describe_cell(cells, "C2"), "s:On");
    EXPECT_EQ(describe_cell(cells, "E2"), "none") << "button columns stay empty";
    EXPECT_EQ(describe_cell(cells, "A3"), "n:1");
    EXPECT_EQ(describe_cell(cells, "B3"), "n:600") << "numbers typed as text are numbers in the sheet";
    EXPECT_EQ(describe_cell(cells, "C4"), "n:0") << "check boxes as their state";
    EXPECT_EQ(describe_cell(cells, "D4"), "n:2") << "grain codes as numbers";
    EXPECT_EQ(describe_cell(cells, "D5"), "n:0") << "code 3 is no grain";
    EXPECT_EQ(describe_cell(cells, "E5"), "none");
    EXPECT_EQ(describe_cell(cells, "F4"), "s:say \"hi\"; bye");
    EXPECT_EQ(describe_cell(cells, "F5"), "s:two\nlines");
    // A nonzero index only shows that some style is applied. Its exact value is not checked.
    EXPECT_NE(cell_style(p, "B1"), 0) << "header cells are bold";
    EXPECT_NE(cell_style(p, "F3"), 0) << "a bold cell stays bold";
    EXPECT_NE(cell_style(p, "F4"), cell_style(p, "F3")) << "italic is its own style";
    EXPECT_EQ(cell_style(p, "F5"), 0);
}

TEST_F(grid_export, workbook_takes_only_plain_decimals_as_numbers)
{
    struct row {
        const char* text;
        const char* cell;
    };
    // By these cases, an optional minus, digits and an optional fraction make a number. A leading
    // zero before other digits, an exponent, a fraction, a thousands comma, a trailing dot or a
    // leading blank keep the cell a string.
    const row rows[] = {
        {"457", "n:457"},   {"-2", "n:-2"},         {"12.5", "n:12.5"}, {"0.25", "n:0.25"},
        {"007", "s:007"},   {"1e5", "s:1e5"},       {"3 1/2", "s:3 1/2"}, {"1,500", "s:1,500"},
        {"12.", "s:12."},   {" 5", "s: 5"},         {"door", "s:door"},
    };
    TProfGrid table(2, 1 + static_cast<int>(std::size(rows)), 0, 1);
    table.set_text(0, 0, "Label");
    for (std::size_t i = 0; i < std::size(rows); ++i)
        table.set_text(0, 1 + static_cast<int>(i), rows[i].text);
    const QString path = file("labels.xlsx");
    ASSERT_EQ(export_grid_to_excel(table, path), grid_export_done);
    const auto cells = read_xlsx_cells(path.toStdString());
    EXPECT_EQ(describe_cell(cells, "A1"), "s:Label");
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(describe_cell(cells, ("A" + std::to_string(i + 2)).c_str()), rows[i].cell) << rows[i].text;
}

TEST_F(grid_export, a_write_protected_workbook_stays_and_the_failures_say_why)
{
    const QString path = file("old.xlsx");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The old file gets read-only permissions, so the export cannot remove it and reports
    // grid_export_cannot_delete with the old bytes untouched.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    EXPECT_EQ(export_grid_to_excel(grid, path), grid_export_cannot_delete);
    EXPECT_EQ(file_bytes(path), "old");

    const QString nowhere = file("missing folder/new.xlsx");
    EXPECT_EQ(export_grid_to_excel(grid, nowhere), grid_export_cannot_save);
    EXPECT_FALSE(QFile::exists(nowhere));

    // Only three message answers are scripted for four calls: grid_export_done shows nothing, as
    // the recorded texts confirm.
    t_scripted_responder dialogs;
    for (int i = 0; i < 3; ++i)
        dialogs.expect_message(mrOk);
    show_grid_export_error(grid_export_done, path);
    show_grid_export_error(grid_export_cannot_save, nowhere);
    show_grid_export_error(grid_export_no_server, path);
    show_grid_export_error(grid_export_cannot_delete, path);
    EXPECT_EQ(dialogs.texts(), (QStringList{"Cannot save the file: " + nowhere, "Cannot start Excel server",
                                            "Cannot delete existing file: " + path}));
    // Every message shown is an error with a single OK button.
    for (const t_dialog_record& record : dialogs.records()) {
        EXPECT_EQ(record.message_kind, mtError);
        EXPECT_EQ(record.buttons, static_cast<TMsgDlgButtons>(mbOK));
    }
}

}  // namespace
