// The 1D results grid printed and saved as it stands: the print dialog it
// offers and a PDF of the grid, and a file by each extension (pictures,
// workbook, CSV), nothing for any other, an error box for a failed save.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "exchange/results_1d_grid_output.h"
#include "platform/workbook_reader.h"
#include "scripted_responder.h"
#include "storage/list_separator.h"
#include "translations/ui_language.h"
#include "ui/file_dialogs.h"
#include "ui/printer.h"
#include "ui/prof_grid.h"

namespace {

// Returns at most length bytes. A file that cannot be opened gives an empty array, which never
// equals a non-empty signature.
QByteArray file_start(const QString& path, int length)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(length) : QByteArray();
}

// Nine columns under a header row, followed by two data rows. Column 7 is hidden and holds "hidden
// price", which no output may show. Column 8 holds a 239-pixel picture in a 240-wide column.
class results_1d_grid_output : public ::testing::Test {
protected:
    results_1d_grid_output() : grid(9, 1, 1, 1)
    {
        // English is loaded first so the headers and the error text compared later are in English.
        load_ui_language("English");
        const char* headers[] = {"#", "Length", "Material", "Qty", "Label", "Waste", "Waste %", "Price", "Pieces"};
        for (int col = 0; col < 9; ++col)
            grid.set_text(col, 0, headers[col]);
        grid.set_column_width(8, 240);
        grid.set_column_visible(7, false);
        QImage bar(239, 30, QImage::Format_RGB32);
        bar.fill(Qt::lightGray);
        // Row i gets length 6000 or 3000, quantity 2 + i and label B1 or B2, so the second row is
        // told apart by "3000" and "B2".
        for (int i = 0; i < 2; ++i) {
            const int row = grid.append_row();
            grid.set_text(0, row, QString::number(i + 1));
            grid.set_text(1, row, i == 0 ? "6000" : "3000");
            grid.set_text(2, row, "Pine");
            grid.set_value(3, row, 2 + i);
            grid.set_text(4, row, "B" + QString::number(i + 1));
            grid.set_text(5, row, "120");
            grid.set_text(6, row, "2.00");
            grid.set_text(7, row, "hidden price");
            grid.set_picture(8, row, bar);
        }
    }

    // Files go in the temporary folder, which is removed with the fixture.
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    TProfGrid grid;
};

// The first call is answered with an empty name and only records the dialog's setup. The second is
// answered with a PDF path and must write it.
TEST_F(results_1d_grid_output, prints_through_a_dialog_offering_one_page_and_the_selection)
{
    TPrinter printer;
    {
        t_scripted_responder dialogs;
        dialogs.expect_print(QString());
        print_results_1d_grid(printer, grid);
    }
    const TPrintDialogSetup& setup = printer.dialog_setup;
    EXPECT_EQ(setup.min_page, 1);
    EXPECT_EQ(setup.max_page, 1);
    EXPECT_EQ(setup.from_page, 1);
    EXPECT_EQ(setup.to_page, 1);
    EXPECT_EQ(setup.print_range, prSelection);
    EXPECT_TRUE(setup.selection);
    EXPECT_TRUE(setup.print_to_file);
    EXPECT_FALSE(setup.page_numbers);

    const QString pdf = path("grid.pdf");
    EXPECT_FALSE(QFile::exists(pdf)) << "cancelled";
    t_scripted_responder dialogs;
    dialogs.expect_print(pdf);
    print_results_1d_grid(printer, grid);
    EXPECT_EQ(file_start(pdf, 5), QByteArray("%PDF-"));
    QProcess text;
    // The PDF's text is read with the external pdftotext tool; if it does not finish in 30 s the
    // test stops there.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Material")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("B2"));
    // A hidden column must be left out of the print as well.
    EXPECT_FALSE(printed.contains("hidden price"));
}

// An empty answer cancels the save; the second answer picks a PNG by its extension.
TEST_F(results_1d_grid_output, the_save_dialog_proposes_a_stamped_name_and_the_five_kinds)
{
    t_scripted_responder dialogs;
    TSaveDialog dialog;
    dialogs.expect_save(QString());
    save_results_1d_grid(grid, dialog);
    const t_dialog_record& asked = dialogs.records().at(0);
    EXPECT_TRUE(asked.file_name.startsWith("Results_KWF5_20")) << asked.file_name.toStdString();
    // Only the length of the sample stamped name matters, so any stamp of the same shape passes.
    EXPECT_EQ(asked.file_name.size(), QString("Results_KWF5_2026_03_10_14_05_59").size());
    EXPECT_EQ(asked.filter,
              "JPEG (*.jpeg)|*.jpeg|PNG (*.png)|*.png|Bitmap (*.bmp)|*.bmp|Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv");
    EXPECT_EQ(asked.default_ext, "xlsx");
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "cancelled: nothing written";

    dialogs.expect_save(path("chosen.png"));
    save_results_1d_grid(grid, dialog);
    EXPECT_EQ(file_start(path("chosen.png"), 4), QByteArray("\x89PNG"));
}

// Extensions match without regard to case, as grid.PNG shows. Only .jpeg writes a JPEG, not .jpg,
// and a name with no extension writes nothing. The CSV starts with a UTF-8 byte order mark
// followed by the first header.
TEST_F(results_1d_grid_output, each_extension_writes_its_kind_and_others_write_nothing)
{
    const struct {
        const char* name;
        QByteArray signature;
    } rows[] = {
        {"grid.jpeg", QByteArray("\xFF\xD8\xFF")},
        {"grid.PNG", QByteArray("\x89PNG\r\n\x1A\n")},
        {"grid.bmp", QByteArray("BM")},
        {"grid.xlsx", QByteArray("PK\x03\x04")},
        {"grid.csv", QByteArray("\xEF\xBB\xBF#")},
        {"grid.jpg", QByteArray()},
        {"grid.txt", QByteArray()},
        {"grid", QByteArray()},
    };
    for (const auto& row : rows) {
        // This responder expects nothing, and its empty record shows that no box appeared for any
        // name.
        t_scripted_responder dialogs;  // no box is expected
        write_results_1d_grid(grid, path(row.name));
        if (row.signature.isEmpty()) {
            EXPECT_FALSE(QFile::exists(path(row.name))) << row.name;
        } else {
            EXPECT_EQ(file_start(path(row.name), row.signature.size()), row.signature) << row.name;
        }
        EXPECT_TRUE(dialogs.records().empty()) << row.name;
    }

    // The picture holds every row at the shown columns' widths.
    const QImage picture(path("grid.PNG"));
    // The expected width is 1 plus the widths of the shown columns, so the hidden column 7 adds
    // nothing.
    int shown = 1;
    for (int col = 0; col < grid.ColCount(); ++col)
        shown += grid.column_visible(col) ? grid.column(col).width : 0;
    EXPECT_EQ(picture.width(), shown);
    EXPECT_GE(picture.height(), 22 + 2 * 34);

    t_workbook_table table;
    std::string error;
    // Numbers are read with '.' as the decimal point.
    ASSERT_TRUE(read_workbook_first_sheet(path("grid.xlsx").toStdString(), table, error, '.')) << error;
    // The header row plus the two data rows.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0][1], "Length");
    EXPECT_EQ(table[2][1], "3000");
    EXPECT_EQ(table[2][4], "B2");
    for (const auto& line : table)
        for (const std::string& cell : line)
            EXPECT_NE(cell, "hidden price");

    QFile csv(path("grid.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    // The separator follows the user's settings, so the expected row is built with it.
    const QChar separator = QChar(user_list_separator());
    EXPECT_TRUE(text.contains(QString("2") + separator + "3000" + separator + "Pine")) << text.toStdString();
    // Rows end in CR LF.
    EXPECT_TRUE(text.contains("\r\n"));
}

TEST_F(results_1d_grid_output, a_file_that_cannot_be_written_is_named)
{
    // A file in a missing subfolder cannot be created, so each kind of save fails.
    for (const char* name : {"missing/grid.png", "missing/grid.csv", "missing/grid.xlsx"}) {
        t_scripted_responder dialogs;
        // Exactly one box is answered with OK; it must be an error naming the full path.
        dialogs.expect_message(mrOk);
        write_results_1d_grid(grid, path(name));
        ASSERT_EQ(dialogs.records().size(), 1u) << name;
        EXPECT_EQ(dialogs.records()[0].text, "Cannot save the file: " + path(name));
        EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
    }
}

}  // namespace
