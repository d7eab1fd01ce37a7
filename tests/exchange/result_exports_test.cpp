// The results' pictures, tables and layout prints, written into a scratch
// folder and read back: picture sizes and formats, the names of "save
// all", the failure boxes, the tables' numbers in a locale with a decimal
// comma, workbooks through the program's own reader, and layout prints as
// PDF files counted and rendered by poppler's tools.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>

#include "../core/comma_locale.h"
#include "../core/scratch_folder.h"
#include "exchange/result_tables.h"
#include "exchange/sheet_layouts_print.h"
#include "exchange/sheet_pictures.h"
#include "platform/workbook_reader.h"
#include "result_fixtures.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"
#include "ui/file_dialogs.h"

namespace {

// Returns the whole file, or an empty array when the file cannot be opened, so a missing file just
// fails the startsWith checks.
QByteArray file_bytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool exists(const std::string& path)
{
    return QFile::exists(QString::fromStdString(path));
}

// Three sheets of different sizes, each with a piece and a waste.
void fill_sheets(t_list_of_sheets_2d& sheets)
{
    // Each pair is a sheet's length and width. Every sheet gets a 600.5 x 400 piece at the origin,
    // a waste from x 600.5 to the sheet's length over the same 400 height, and one vertical cut at
    // x 600.5 between them. On the 2800 sheet that waste is 2800 - 600.5 = 2199.5 long.
    const double sizes[][2] = {{2800, 2070}, {1000, 1500}, {2000, 1000}};
    for (const auto& s : sizes) {
        auto sheet = make_sheet(s[0], s[1]);
        add_piece(*sheet, 0, 0, 600.5, 400, u"door");
        t_waste_fractional_2d waste;
        set_rect(waste, 600.5, 0, s[0], 400);
        sheet->wastes.push_back(waste);
        t_cut_fractional cut;
        cut.top_x = fd(600.5);
        cut.bottom_x = fd(600.5);
        cut.top_y = fd(0);
        cut.bottom_y = fd(400);
        sheet->cuts.push_back(cut);
        // append_owned receives the released raw pointer, so the list takes over the sheet.
        sheets.append_owned(sheet.release());
    }
}

// Marks a column visible at the given position with a width of 70.
void show(column_entry& entry, int position)
{
    entry.position = position;
    entry.visible = 1;
    entry.width = 70;
}

// Only these columns are set visible, and the table expectations below are written against this
// choice.
t_columns_settings table_columns()
{
    t_columns_settings c;
    show(c.pieces_2d.index, 0);
    show(c.pieces_2d.length, 1);
    show(c.pieces_2d.label, 2);
    show(c.wastes_2d.length, 0);
    show(c.cuts_2d.left, 0);
    show(c.pieces_1d.length, 0);
    show(c.pieces_1d.label, 1);
    return c;
}

class result_exports : public ::testing::Test {
protected:
    result_exports() { load_ui_language("English"); }

    // Every file goes into the fixture's scratch folder, which is separate for each test.
    std::string path(const std::string& name) const { return folder_.file(name); }
    QString qpath(const std::string& name) const { return QString::fromStdString(path(name)); }

    // Builds a picture job with only the largest side set; every other field keeps its default.
    t_sheet_picture_job picture_job(int largest_side = 400) const
    {
        t_sheet_picture_job job;
        job.largest_side = largest_side;
        return job;
    }

    scratch_folder folder_;
};

// --- pictures ---------------------------------------------------------

TEST(sheet_picture_size_rule, the_larger_side_gets_the_asked_pixels)
{
    // Each row holds the sheet's length and width, the asked largest side and margin h, then the
    // expected pixels and scale. Two margins come off the asked side: for 3000 x 10 at 10000 with
    // h 20, 9960 pixels remain, and the short side becomes 10 x 9960 / 3000 + 40 = 73.2, truncated
    // to 73.
    const struct {
        double length, width;
        int largest_side, h;
        int width_px, height_px;
        double scale;
    } cases[] = {
        // 2070 x 694 / 2800 + 26 = 539.06
        {2800, 2070, 720, 13, 720, 539, 694.0 / 2800},
        {2070, 2800, 720, 13, 539, 720, 694.0 / 2800},
        // A square is measured by its width.
        {1000, 1000, 100, 10, 100, 100, 80.0 / 1000},
        {3000, 10, 10000, 20, 10000, 73, 9960.0 / 3000},
        // No extent: no scale, so nothing would be drawn.
        {0, 0, 720, 13, 26, 720, 0.0},
    };
    for (const auto& c : cases) {
        const t_sheet_picture_size size = sheet_picture_size(c.length, c.width, c.largest_side, c.h);
        EXPECT_EQ(size.width, c.width_px) << c.length << " x " << c.width;
        EXPECT_EQ(size.height, c.height_px) << c.length << " x " << c.width;
        EXPECT_DOUBLE_EQ(size.scale, c.scale) << c.length << " x " << c.width;
    }
}

TEST(numbered_picture_names, the_index_goes_before_the_extension)
{
    // In these cases png, jpeg and bmp are split off in any letter case and put back after _index.
    // Any other ending stays in the name and is repeated after the index.
    const struct {
        const char* chosen;
        int index;
        const char* expected;
    } cases[] = {
        {"/out/sheet.png", 0, "/out/sheet_0.png"},
        {"/out/sheet.png", 1, "/out/sheet_1.png"},
        {"/out/plan.JPEG", 2, "/out/plan_2.JPEG"},
        {"/out/plan.Bmp", 0, "/out/plan_0.Bmp"},
        // Other extensions stay in the name and come again after the index.
        {"/out/plan.gif", 0, "/out/plan.gif_0.gif"},
        {"/out/plan.jpg", 3, "/out/plan.jpg_3.jpg"},
        {"/out/plan", 0, "/out/plan_0"},
        // A dot of the folder is not an extension.
        {"/out.d/plan", 1, "/out.d/plan_1"},
        {"/out.d/two.dots.png", 1, "/out.d/two.dots_1.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbered_picture_name(c.chosen, c.index), QString(c.expected)) << c.chosen;
}

TEST_F(result_exports, each_picture_format_starts_with_its_signature)
{
    auto sheet = make_sheet(2800, 2070);
    add_piece(*sheet, 0, 0, 1000, 800, u"door");
    const t_sheet_picture_job job = picture_job(720);
    // The extension picks the format. The file must begin with that format's signature bytes and
    // read back at the size sheet_picture_size gives for the margin of the job's print font.
    const struct {
        const char* name;
        QByteArray signature;
    } formats[] = {{"s.png", QByteArray("\x89PNG\r\n\x1a\n", 8)},
                   {"s.jpeg", QByteArray("\xff\xd8\xff", 3)},
                   {"s.bmp", QByteArray("BM")}};
    t_scripted_responder dialogs;
    for (const auto& f : formats) {
        ASSERT_TRUE(save_sheet_picture(*sheet, 0, job, qpath(f.name))) << f.name;
        EXPECT_TRUE(file_bytes(path(f.name)).startsWith(f.signature)) << f.name;
        const QImage read(qpath(f.name));
        const t_sheet_picture_size size = sheet_picture_size(2800, 2070, 720, picture_margin(job.print_font));
        EXPECT_EQ(read.width(), size.width) << f.name;
        EXPECT_EQ(read.height(), size.height) << f.name;
    }
}

TEST_F(result_exports, the_sheet_frame_stands_inside_the_picture)
{
    auto sheet = make_sheet(2000, 1000);
    const t_sheet_picture_job job = picture_job(600);
    t_scripted_responder dialogs;
    ASSERT_TRUE(save_sheet_picture(*sheet, 0, job, qpath("frame.png")));
    const QImage image(qpath("frame.png"));
    const int h = picture_margin(job.print_font);
    const t_sheet_picture_size size = sheet_picture_size(2000, 1000, 600, h);
    // The frame runs from the margin to the margin on the far side.
    const int right = h + static_cast<int>(2000 * size.scale) - 1;
    const int bottom = h + static_cast<int>(1000 * size.scale) - 1;
    for (const QPoint corner : {QPoint(h, h), QPoint(right, h), QPoint(h, bottom), QPoint(right, bottom)})
        EXPECT_EQ(qGray(image.pixel(corner)), 0) << corner.x() << ", " << corner.y();
    // The size texts in the margins left and above the frame.
    int dark = 0;
    // Only the band above the frame is scanned, and a single pixel darker than gray 128 is enough.
    for (int y = 0; y < h; ++y)
        for (int x = h; x < right; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 0);
}

TEST_F(result_exports, saving_all_numbers_the_files_from_zero)
{
    t_list_of_sheets_2d sheets;
    fill_sheets(sheets);
    t_scripted_responder dialogs;
    // The chosen name plan.JPEG yields plan_0.JPEG to plan_2.JPEG, one file per sheet.
    ASSERT_TRUE(save_all_sheet_pictures(sheets, picture_job(), qpath("plan.JPEG")));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(file_bytes(path("plan_" + std::to_string(i) + ".JPEG")).startsWith("\xff\xd8\xff")) << i;
    EXPECT_FALSE(exists(path("plan_3.JPEG")));
    // Each picture has its own sheet's proportions.
    EXPECT_EQ(QImage(qpath("plan_0.JPEG")).width(), 400);
    EXPECT_EQ(QImage(qpath("plan_1.JPEG")).height(), 400);
    EXPECT_LT(QImage(qpath("plan_1.JPEG")).width(), 400);
}

TEST_F(result_exports, an_unknown_extension_stops_saving_all_at_the_first_picture)
{
    t_list_of_sheets_2d sheets;
    fill_sheets(sheets);
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    // The first name, plan.gif_0.gif, cannot be written, and its one error box is answered. No
    // later sheet is tried, so neither file exists.
    EXPECT_FALSE(save_all_sheet_pictures(sheets, picture_job(), qpath("plan.gif")));
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, "Cannot save the file: " + qpath("plan.gif_0.gif"));
    EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
    EXPECT_FALSE(exists(path("plan.gif_0.gif")));
    EXPECT_FALSE(exists(path("plan.gif_1.gif")));
}

TEST_F(result_exports, failed_pictures_name_their_file)
{
    auto sheet = make_sheet(1000, 500);
    t_scripted_responder dialogs;
    // ".jpg" is not one of the three extensions; a missing folder cannot
    // take the file.
    for (const std::string name : {"one.jpg", "missing/one.png"}) {
        dialogs.expect_message(mrOk);
        EXPECT_FALSE(save_sheet_picture(*sheet, 0, picture_job(), qpath(name))) << name;
        // The box names the full path exactly as it was asked for.
        EXPECT_EQ(dialogs.records().back().text, "Cannot save the file: " + qpath(name));
        EXPECT_FALSE(exists(path(name)));
    }
}

TEST_F(result_exports, a_picture_too_big_to_make_reports_and_saves_nothing)
{
    auto sheet = make_sheet(1000, 500);
    t_sheet_picture_job job = picture_job();
    job.support_address = "help@example.com";
    // size_bitmap is set to throw t_bitmap_error. Three boxes then follow in order: the error's
    // own text, the too-big notice carrying the job's support address, and the usual cannot-save
    // box.
    job.size_bitmap = [](TBitmap&, int, int) { throw t_bitmap_error("no memory for the picture"); };
    t_scripted_responder dialogs;
    dialogs.expect_message(mrOk);
    dialogs.expect_message(mrOk);
    dialogs.expect_message(mrOk);
    EXPECT_FALSE(save_sheet_picture(*sheet, 0, job, qpath("big.png")));
    const QStringList texts = dialogs.texts();
    EXPECT_TRUE(texts[0].contains("no memory for the picture"));
    EXPECT_TRUE(texts[1].startsWith("Image too big ! Please contact us at help@example.com"));
    EXPECT_EQ(texts[2], "Cannot save the file: " + qpath("big.png"));
    EXPECT_FALSE(exists(path("big.png")));
}

TEST_F(result_exports, the_picture_commands_end_quietly_when_cancelled)
{
    t_list_of_sheets_2d sheets;
    fill_sheets(sheets);
    TSaveDialog dialog;
    int asked = 0;
    const t_largest_side_chooser cancelled = [&]() -> std::optional<int> {
        ++asked;
        return std::nullopt;
    };
    t_scripted_responder dialogs;
    // An empty answer cancels the save dialog before the size is asked, while the dialog still
    // proposes a name starting with Sheet_. A chosen name followed by a cancelled size chooser
    // writes nothing. With FileName cleared, save-all opens its dialog with an empty name.
    dialogs.expect_save(QString());
    save_sheet_image(dialog, &sheets, 1, cancelled, picture_job());
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(dialogs.records().back().file_name.startsWith("Sheet_"));
    dialogs.expect_save(qpath("cancelled.png"));
    save_sheet_image(dialog, &sheets, 1, cancelled, picture_job());
    EXPECT_EQ(asked, 1);
    dialog.FileName.clear();
    dialogs.expect_save(qpath("all.png"));
    save_all_sheet_images(dialog, &sheets, cancelled, picture_job());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(dialogs.records().back().file_name.isEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
    // No sheet at the selected index: no dialog at all.
    save_sheet_image(dialog, &sheets, 3, cancelled, picture_job());
    save_sheet_image(dialog, &sheets, -1, cancelled, picture_job());
    // Indexes 3 and -1 fall outside the three sheets, so still only three save dialogs were
    // recorded.
    EXPECT_EQ(dialogs.records().size(), 3u);
}

TEST_F(result_exports, the_selected_sheet_is_saved_at_the_chosen_size)
{
    t_list_of_sheets_2d sheets;
    fill_sheets(sheets);
    TSaveDialog dialog;
    dialog.Filter = "JPEG (*.jpeg)|*.jpeg|Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png";
    dialog.DefaultExt = "bmp";
    t_scripted_responder dialogs;
    dialogs.expect_save(qpath("chosen"));
    // Index 1 is the 1000 x 1500 sheet, which is taller than wide, so its height becomes the
    // chosen 300.
    save_sheet_image(dialog, &sheets, 1, [] { return std::optional<int>(300); }, picture_job());
    // The first type of the filter gives a name without extension its own.
    const QImage read(qpath("chosen.jpeg"));
    EXPECT_EQ(read.height(), 300);
    EXPECT_LT(read.width(), 300);
}

// --- tables -----------------------------------------------------------

TEST_F(result_exports, the_2d_csv_keeps_a_decimal_point_while_the_1d_csv_takes_the_users_comma)
{
    // When the scope is active, user_decimal_separator reports a comma, as checked next.
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    EXPECT_EQ(user_decimal_separator(), ',');
    t_list_of_sheets_2d sheets;
    fill_sheets(sheets);
    t_list_of_bars bars;
    auto bar = make_bar(6000, 50, 1, 100.5, u"B1");
    add_bar_piece(*bar, 0, 2450.5, 90, 90, u"rail");
    bars.append_owned(bar.release());
    const t_columns_settings columns = table_columns();
    ASSERT_TRUE(write_results_2d_table(sheets, qpath("r2.csv"), columns));
    ASSERT_TRUE(write_results_1d_table(bars, qpath("r1.CSV"), columns));

    // UTF-8 with a byte-order mark, the comma locale's list separator,
    // lines ending in CR LF.
    const QByteArray sheet_bytes = file_bytes(path("r2.csv"));
    // The 2D table writes its numbers with a point (600.5, 2199.5) and holds no comma anywhere.
    // Each sheet block starts with a Sheet line and its attribute lines, followed by Pieces, Waste
    // and Cuts sections. Each section has a heading, a column line and one value line per item.
    EXPECT_TRUE(sheet_bytes.startsWith("\xef\xbb\xbf"
                                       "Sheet;1;Quantity;1\r\n"
                                       "Length;Width;Material;Texture;Label;Priority\r\n"
                                       "2800;2070;;;;0\r\n"
                                       "Pieces\r\n"
                                       "Length;Label\r\n"
                                       "600.5;door\r\n"
                                       "Waste\r\n"
                                       "Length\r\n"
                                       "2199.5\r\n"
                                       "Cuts\r\n"
                                       "Left\r\n"
                                       "600.5\r\n"
                                       "Sheet;2;Quantity;1\r\n"))
        << sheet_bytes.constData();
    EXPECT_FALSE(sheet_bytes.contains(','));
    // All three sheets are there.
    EXPECT_TRUE(sheet_bytes.contains("Sheet;3;Quantity;1\r\n"));

    // The 1D file is compared whole: its numbers take the comma (2450,5 and 100,5), and its bar
    // and piece value lines end with one more separator.
    EXPECT_EQ(file_bytes(path("r1.CSV")), QByteArray("\xef\xbb\xbf"
                                                     "Bar;1;Quantity;1\r\n"
                                                     "Length;Width;Material;Label;Priority;Mass;Area\r\n"
                                                     "6000;50;;B1;0;0;0;\r\n"
                                                     "Pieces\r\n"
                                                     "Length;Label\r\n"
                                                     "2450,5;rail;\r\n"
                                                     "Waste\r\n"
                                                     "Length\r\n"
                                                     "100,5\r\n"));
}

TEST_F(result_exports, workbooks_read_back_through_the_programs_reader)
{
    t_list_of_sheets_2d sheets;
    fill_sheets(sheets);
    const t_columns_settings columns = table_columns();
    // Any name but CSV becomes a workbook; the name stays as chosen.
    ASSERT_TRUE(write_results_2d_table(sheets, qpath("r2.xlsx"), columns));
    t_workbook_table table;
    std::string error;
    // On failure the reader puts a reason into error, which is printed with the assertion.
    ASSERT_TRUE(read_workbook_first_sheet(path("r2.xlsx"), table, error)) << error;
    int doors = 0;
    bool point_number = false;
    for (const auto& row : table)
        for (const std::string& cell : row) {
            doors += cell == "door";
            point_number = point_number || cell == "600.5";
        }
    // Three sheets hold one door each, and the piece length reads back with a point.
    EXPECT_EQ(doors, 3);
    EXPECT_TRUE(point_number);
}

TEST_F(result_exports, the_table_commands_offer_their_name_and_report_failures)
{
    t_list_of_sheets_2d sheets;
    fill_sheets(sheets);
    t_list_of_bars bars;
    auto bar = make_bar(6000, 50, 1, 100);
    add_bar_piece(*bar, 0, 2000, 90, 90, u"rail");
    bars.append_owned(bar.release());
    const t_columns_settings columns = table_columns();
    TSaveDialog dialog;
    t_scripted_responder dialogs;

    // An empty answer cancels the save, and the record still shows the proposed name, the filter
    // and the default extension.
    dialogs.expect_save(QString());
    save_results_2d_as_table(dialog, &sheets, columns);
    EXPECT_TRUE(dialogs.records().back().file_name.startsWith("Results_2D_"));
    EXPECT_EQ(dialogs.records().back().filter, "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv");
    EXPECT_EQ(dialogs.records().back().default_ext, "xlsx");

    // No extension: the workbook's is added.
    dialogs.expect_save(qpath("bars"));
    save_results_1d_as_table(dialog, &bars, columns);
    EXPECT_TRUE(dialogs.records().back().file_name.startsWith("Results_1D_"));
    t_workbook_table table;
    std::string error;
    EXPECT_TRUE(read_workbook_first_sheet(path("bars.xlsx"), table, error)) << error;

    // A folder that does not exist makes the write fail, and one error box names the path.
    dialogs.expect_save(qpath("missing/bars.csv"));
    dialogs.expect_message(mrOk);
    save_results_1d_as_table(dialog, &bars, columns);
    EXPECT_EQ(dialogs.records().back().text, "Cannot save the file: " + qpath("missing/bars.csv"));

    // Without a list nothing is asked.
    const std::size_t before = dialogs.records().size();
    save_results_2d_as_table(dialog, nullptr, columns);
    save_results_1d_as_table(dialog, nullptr, columns);
    EXPECT_EQ(dialogs.records().size(), before);
}

// --- layout printing --------------------------------------------------

int pdf_pages(const QString& pdf)
{
    QProcess process;
    process.start("pdfinfo", {pdf});
    process.waitForFinished(30000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// With 4 sheets, pages are 1-based and map to 0-based sheet indexes. Pages 2..9 give sheets 1 to
// 3, a start below 1 is raised to sheet 0, and a reversed range or one past the last sheet gives
// none. Selection gives the selected sheet only if it exists, while all pages ignores the
// selection.
TEST(sheets_to_print_range, page_numbers_are_kept_within_the_sheets)
{
    const struct {
        TPrintRange range;
        int from, to, selected;
        std::vector<int> expected;
    } cases[] = {
        {prPageNums, 2, 9, 0, {1, 2, 3}},
        {prPageNums, 5, 9, 0, {}},
        {prPageNums, 0, 2, 0, {0, 1}},
        {prPageNums, -3, 1, 0, {0}},
        {prPageNums, 3, 2, 0, {}},
        {prPageNums, 2, 2, 0, {1}},
        {prSelection, 0, 0, 2, {2}},
        {prSelection, 0, 0, 4, {}},
        {prSelection, 0, 0, -1, {}},
        {prAllPages, 0, 0, 1, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        TPrintDialogSetup chosen;
        chosen.print_range = c.range;
        chosen.from_page = c.from;
        chosen.to_page = c.to;
        EXPECT_EQ(sheets_to_print(chosen, 4, c.selected), c.expected)
            << c.range << " " << c.from << ".." << c.to << " selected " << c.selected;
    }
}

class layout_print : public result_exports {
protected:
    // Every test starts with the three sheets of fill_sheets, and some append a fourth.
    layout_print() { fill_sheets(sheets_); }

    // Prints through the command with the dialog's answer given by answer.
    void print(const std::function<void()>& answer, int selected = 0)
    {
        answer();
        print_sheet_layouts(printer_, &sheets_, selected, [this] { return window_ok_; }, options_, font_, look_);
    }

    t_list_of_sheets_2d sheets_;
    TPrinter printer_;
    t_print_options options_;
    t_cad_font font_;
    t_sheet_layouts_print_look look_;
    bool window_ok_ = true;
    t_scripted_responder dialogs_;
};

TEST_F(layout_print, the_dialog_offers_every_sheet_as_a_page)
{
    sheets_.append_owned(make_sheet(500, 500).release());
    // With four sheets, the dialog offers pages 1 to 4 with the page-number range chosen and
    // print-to-file, selection and page numbers enabled. The empty answer cancels, and the printer
    // is left idle.
    print([&] { dialogs_.expect_print(QString()); });
    ASSERT_EQ(dialogs_.records().size(), 1u);
    const TPrintDialogSetup& offered = dialogs_.records()[0].print_setup;
    EXPECT_EQ(offered.min_page, 1);
    EXPECT_EQ(offered.max_page, 4);
    EXPECT_EQ(offered.from_page, 1);
    EXPECT_EQ(offered.to_page, 4);
    EXPECT_EQ(offered.print_range, prPageNums);
    EXPECT_TRUE(offered.print_to_file);
    EXPECT_TRUE(offered.selection);
    EXPECT_TRUE(offered.page_numbers);
    EXPECT_FALSE(printer_.Printing());
}

TEST_F(layout_print, a_cancelled_options_window_opens_no_dialog)
{
    window_ok_ = false;
    // Refusing the options window means the print dialog is never opened, so nothing is recorded.
    print([] {});
    EXPECT_TRUE(dialogs_.records().empty());
}

TEST_F(layout_print, ranges_selection_and_all_pages_print_their_sheets)
{
    sheets_.append_owned(make_sheet(500, 500).release());
    const struct {
        const char* name;
        std::function<void(t_scripted_responder&, const QString&)> answer;
        int pages;
    } cases[] = {
        {"pages_2_to_9.pdf", [](t_scripted_responder& d, const QString& p) { d.expect_print_pages(p, 2, 9); }, 3},
        {"pages_0_to_1.pdf", [](t_scripted_responder& d, const QString& p) { d.expect_print_pages(p, 0, 1); }, 1},
        {"selection.pdf", [](t_scripted_responder& d, const QString& p) { d.expect_print_selection(p); }, 1},
        {"all.pdf", [](t_scripted_responder& d, const QString& p) { d.expect_print_all(p); }, 4},
        {"as_opened.pdf", [](t_scripted_responder& d, const QString& p) { d.expect_print(p); }, 4},
    };
    // The selected sheet is index 2. Pages 2..9 print sheets 1 to 3, pages 0..1 print only sheet
    // 0, and selection prints one page. All pages and the dialog's initial range both print all
    // four sheets.
    for (const auto& c : cases) {
        const QString pdf = qpath(c.name);
        print([&] { c.answer(dialogs_, pdf); }, 2);
        EXPECT_EQ(pdf_pages(pdf), c.pages) << c.name;
        EXPECT_FALSE(printer_.Printing()) << c.name;
    }
}

TEST_F(layout_print, pages_beyond_the_last_sheet_print_nothing)
{
    sheets_.append_owned(make_sheet(500, 500).release());
    // Pages 5..9 select none of the four sheets, so no PDF file is produced.
    print([&] { dialogs_.expect_print_pages(qpath("none.pdf"), 5, 9); });
    EXPECT_FALSE(exists(path("none.pdf")));
    EXPECT_FALSE(printer_.Printing());
}

TEST_F(layout_print, two_layouts_across_share_a_page)
{
    // Three sheets at two across take two pages; with two down as well, a page holds up to four,
    // so one page is enough.
    options_.sheets_per_page_horizontal = 2;
    print([&] { dialogs_.expect_print_all(qpath("two_across.pdf")); });
    EXPECT_EQ(pdf_pages(qpath("two_across.pdf")), 2);
    options_.sheets_per_page_vertical = 2;
    print([&] { dialogs_.expect_print_all(qpath("four_a_page.pdf")); });
    EXPECT_EQ(pdf_pages(qpath("four_a_page.pdf")), 1);
}

TEST_F(layout_print, options_that_no_print_can_use_are_taken_into_range)
{
    options_.sheets_per_page_horizontal = 0;
    options_.sheets_per_page_vertical = 40;
    options_.print_margins.top_percent = 80;
    options_.print_margins.left_percent = -5;
    print([&] { dialogs_.expect_print_all(qpath("clamped.pdf")); });
    // The options are written back clamped: 0 across becomes 1, 40 down becomes 9, a top margin of
    // 80 becomes 50, and -5 becomes 0.
    EXPECT_EQ(options_.sheets_per_page_horizontal, 1);
    EXPECT_EQ(options_.sheets_per_page_vertical, 9);
    EXPECT_EQ(options_.print_margins.top_percent, 50);
    EXPECT_EQ(options_.print_margins.left_percent, 0);
    EXPECT_EQ(pdf_pages(qpath("clamped.pdf")), 1);
}

// Where ink lies on the rendered first page, as fractions of its size.
QRectF inked_area(const QString& pdf, const std::string& png_base)
{
    QProcess process;
    // Renders page 1 at 30 dpi into png_base.png.
    process.start("pdftoppm", {"-png", "-r", "30", "-f", "1", "-l", "1", "-singlefile", pdf,
                               QString::fromStdString(png_base)});
    process.waitForFinished(60000);
    const QImage page(QString::fromStdString(png_base) + ".png");
    if (page.isNull())
        return QRectF();
    // The box starts inverted, so the first inked pixel sets all four edges; right stays -1 when
    // no pixel is inked.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // The origin arrows stand in the page's corner whatever the
            // margins.
            const bool corner = x < page.width() / 16 && y < page.height() / 16;
            if (qGray(page.pixel(x, y)) < 160 && !corner) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    if (right < 0)
        return QRectF();
    // The result is left, top, width and height, each as a fraction of the page's size, so each
    // edge can be compared directly with a margin percentage.
    return QRectF(double(left) / page.width(), double(top) / page.height(), double(right - left) / page.width(),
                  double(bottom - top) / page.height());
}

TEST_F(layout_print, each_margin_takes_its_own_percentage)
{
    // One tall sheet fills its cell's height: the top and bottom margins
    // bound it. Then one wide sheet fills the width: left and right do.
    t_list_of_sheets_2d tall;
    tall.append_owned(make_sheet(100, 4000).release());
    t_print_margins& m = options_.print_margins;
    m.top_percent = 30;
    m.bottom_percent = 10;
    m.left_percent = 0;
    m.right_percent = 0;
    dialogs_.expect_print_all(qpath("tall.pdf"));
    // The call goes straight to print_sheet_layouts with this one-sheet list and an options window
    // that always agrees.
    print_sheet_layouts(printer_, &tall, 0, [] { return true; }, options_, font_, look_);
    const QRectF tall_ink = inked_area(qpath("tall.pdf"), path("tall"));
    ASSERT_FALSE(tall_ink.isNull());
    // The size texts reach a little into the near margin; the layout keeps
    // room for its texts inside the far one.
    EXPECT_NEAR(tall_ink.top(), 0.28, 0.03);
    // With a 10 percent bottom margin, the ink must end by 0.90 of the page height.
    EXPECT_LE(tall_ink.bottom(), 0.90);
    EXPECT_GT(tall_ink.bottom(), 0.78);

    t_list_of_sheets_2d wide;
    wide.append_owned(make_sheet(4000, 100).release());
    m.top_percent = m.bottom_percent = 0;
    m.left_percent = 40;
    m.right_percent = 5;
    dialogs_.expect_print_all(qpath("wide.pdf"));
    print_sheet_layouts(printer_, &wide, 0, [] { return true; }, options_, font_, look_);
    const QRectF wide_ink = inked_area(qpath("wide.pdf"), path("wide"));
    ASSERT_FALSE(wide_ink.isNull());
    // With left 40 and right 5, the ink starts near 0.38 and ends by 0.95 of the page width.
    EXPECT_NEAR(wide_ink.left(), 0.38, 0.03);
    EXPECT_LE(wide_ink.right(), 0.95);
    EXPECT_GT(wide_ink.right(), 0.80);
}

}  // namespace
