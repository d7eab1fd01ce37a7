#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "ui/printer.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_print.h"
#include "ui/recording_canvas.h"
#include "ui/text_conversion.h"

namespace {

// Pages of a recording canvas at screen resolution, 1000 by 1000 pixels:
// every text drawn is kept with the page it went on.
class recording_pages : public t_print_pages {
public:
    struct text_on_page {
        int page;
        QString text;
        int y;
        TColor color;
        // The box the text covers.
        TRect box{};
    };

    TRecordingCanvas recorder;
    int begun = 0;
    int ended = 0;
    int page = 0;

    TCanvas& canvas() override { return recorder; }
    int page_width() override { return 1000; }
    int page_height() override { return 1000; }
    int resolution() override { return 96; }
    bool begin() override
    {
        ++begun;
        page = 1;
        return true;
    }
    bool new_page() override
    {
        take_page();
        ++page;
        return true;
    }
    void end() override
    {
        take_page();
        ++ended;
    }

    void draw_picture(const TRect& target, const QImage& picture) override
    {
        pictures.emplace_back(target, picture.size());
    }

    std::vector<text_on_page> texts;
    std::vector<std::pair<TRect, QSize>> pictures;
    // Background fills with their colour and page.
    std::vector<std::pair<int, TColor>> fills;

private:
    void take_page()
    {
        for (const t_canvas_record& r : recorder.records()) {
            if (r.what == t_canvas_record::kind::text)
                texts.push_back({page, to_qstring(r.text), r.anchor.y, r.font.Color, TRect{r.x1, r.y1, r.x2, r.y2}});
            else if (r.what == t_canvas_record::kind::fill_rect)
                fills.emplace_back(page, r.brush.Color());
        }
        recorder.clear_records();
    }
};

// Two header rows ("Length" over "mm"), a hidden column, rows of 22 pixels.
void fill_print_grid(TProfGrid& grid, int data_rows)
{
    grid.setColCount(4);
    grid.setRowCount(2 + data_rows);
    grid.setFixedRows(2);
    grid.setFixedCols(1);
    grid.set_column_visible(2, false);
    grid.set_text(1, 0, "Length");
    grid.set_text(1, 1, "mm");
    grid.set_text(3, 0, "Label");
    for (int r = 2; r < grid.RowCount(); ++r) {
        grid.set_value(0, r, r - 1);
        grid.set_text(1, r, "L" + QString::number(r - 1));
        grid.set_text(2, r, "secret");
    }
}

std::vector<int> pages_with(const recording_pages& pages, const QString& text)
{
    std::vector<int> found;
    for (const auto& t : pages.texts)
        if (t.text == text)
            found.push_back(t.page);
    return found;
}

}  // namespace

TEST(GridPrinting, RowsRunOverPagesUnderRepeatedHeaderRows)
{
    TProfGrid grid;
    fill_print_grid(grid, 60);
    grid.set_row_color(5, clYellow);
    grid.set_cell_font_color(1, 6, clRed);
    t_grid_print_settings settings;
    settings.header = "PARTS";
    settings.header_distance = 0.01;

    recording_pages pages;
    t_grid_print_job job(pages);
    ASSERT_TRUE(job.begin());
    job.print(grid, settings);
    job.end();

    // 900 pixels between the margins: the title (21), its distance (10) and
    // two header rows (44) leave room for 37 rows of 22 on the first page,
    // then 38 below the repeated headers.
    EXPECT_EQ(job.pages(), 2);
    EXPECT_EQ(pages.ended, 1);
    EXPECT_EQ(pages_with(pages, "PARTS"), (std::vector<int>{1})) << "the title opens the grid once";
    EXPECT_EQ(pages_with(pages, "Length"), (std::vector<int>{1, 2}));
    EXPECT_EQ(pages_with(pages, "mm"), (std::vector<int>{1, 2}));
    EXPECT_EQ(pages_with(pages, "L37"), (std::vector<int>{1}));
    EXPECT_EQ(pages_with(pages, "L38"), (std::vector<int>{2}));
    EXPECT_TRUE(pages_with(pages, "secret").empty()) << "hidden columns are not printed";
    for (int row = 1; row <= 60; ++row)
        EXPECT_EQ(pages_with(pages, "L" + QString::number(row)).size(), 1u) << row;

    // Everything stays between the margins, in order down each page.
    int last_y = -1;
    int last_page = 0;
    for (const auto& t : pages.texts) {
        EXPECT_GE(t.y, 50);
        EXPECT_LT(t.y, 950);
        if (t.page == last_page) {
            EXPECT_GE(t.y, last_y) << t.text.toStdString();
        }
        last_page = t.page;
        last_y = t.y;
    }
    bool yellow = false;
    for (const auto& [page, color] : pages.fills)
        yellow = yellow || color == clYellow;
    EXPECT_TRUE(yellow) << "cell colours are printed";
    for (const auto& t : pages.texts) {
        if (t.text == "L5") {
            EXPECT_EQ(t.color, clRed) << "font colours too";
        }
    }
}

TEST(GridPrinting, WithoutRepeatedHeadersTheNextPageStartsWithRows)
{
    TProfGrid grid;
    fill_print_grid(grid, 60);
    t_grid_print_settings settings;
    settings.repeat_header_rows = false;
    recording_pages pages;
    t_grid_print_job job(pages);
    ASSERT_TRUE(job.begin());
    job.print(grid, settings);
    job.end();
    EXPECT_EQ(pages_with(pages, "Length"), (std::vector<int>{1}));
}

TEST(GridPrinting, ASecondGridFollowsTheFirstInTheSameJob)
{
    TProfGrid parts;
    fill_print_grid(parts, 3);
    TProfGrid extras;
    fill_print_grid(extras, 2);
    extras.set_text(1, 0, "Component");
    t_grid_print_settings first;
    first.header = "PARTS";
    t_grid_print_settings second;
    second.header = "Extra Components";

    recording_pages pages;
    t_grid_print_job job(pages);
    ASSERT_TRUE(job.begin());
    job.print(parts, first);
    job.print(extras, second, 0.05);
    job.end();

    EXPECT_EQ(pages.begun, 1);
    EXPECT_EQ(pages.ended, 1);
    EXPECT_EQ(job.pages(), 1);
    int last_part_row = -1;
    int second_title = -1;
    for (const auto& t : pages.texts) {
        if (t.text == "L3" && second_title < 0)
            last_part_row = t.y;
        if (t.text == "Extra Components")
            second_title = t.y;
    }
    ASSERT_GE(last_part_row, 0);
    // The row's text stands inside its 22 pixels; the distance is a
    // twentieth of the page.
    EXPECT_GE(second_title, last_part_row + 14 + 50);
    EXPECT_LE(second_title, last_part_row + 22 + 50);
}

TEST(GridPrinting, AGridPrintsIntoAPdfFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("grid.pdf");
    TProfGrid grid;
    fill_print_grid(grid, 150);
    TPrinter printer;
    printer.set_output_file(path);
    t_grid_print_settings settings;
    settings.header = "PARTS";
    t_printer_pages pages(printer);
    t_grid_print_job job(pages);
    ASSERT_TRUE(job.begin());
    job.print(grid, settings);
    job.print(grid, settings, 0.05);
    job.end();

    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GE(job.pages(), 3);
    EXPECT_EQ(bytes.count("/Type /Page\n"), job.pages()) << "one job, every page started";
}

TEST(GridPrinting, CellPicturesPrintInsideTheirCellsByTheirAlignment)
{
    TProfGrid grid;
    fill_print_grid(grid, 2);
    grid.set_column_width(3, 60);
    QImage grain(16, 16, QImage::Format_ARGB32);
    grain.fill(Qt::black);
    grid.set_picture(3, 2, grain);
    grid.set_picture_alignment(3, 2, taCenter);
    grid.set_picture(3, 3, grain);  // left, the default

    recording_pages pages;
    t_grid_print_job job(pages);
    ASSERT_TRUE(job.begin());
    job.print(grid, t_grid_print_settings{});
    job.end();

    ASSERT_EQ(pages.pictures.size(), 2u);
    const auto& [centred, size] = pages.pictures[0];
    EXPECT_EQ(size, QSize(16, 16));
    EXPECT_EQ(centred.right - centred.left, 16) << "screen size on a screen-resolution page";
    EXPECT_EQ(centred.bottom - centred.top, 16);
    const TRect left = pages.pictures[1].first;
    EXPECT_GT(centred.left, left.left) << "centred stands right of left-aligned";
    EXPECT_EQ(centred.left - left.left, (60 - 16) / 2 - 2);
    EXPECT_GT(left.top, centred.top) << "the second row is lower";
}

TEST(GridPrinting, WordWrapMakesARowAsTallAsItsLines)
{
    TProfGrid grid;
    fill_print_grid(grid, 2);
    grid.set_column_width(3, 60);
    grid.set_text(3, 2, "one two three four five six seven eight");
    grid.set_text(3, 3, "short");

    const auto lines_of = [](const TProfGrid& g, bool wrap, std::vector<int>& ys, int& next_row_y,
                             int& position) {
        TProfGrid& grid_to_print = const_cast<TProfGrid&>(g);
        grid_to_print.setMultiLineCells(wrap);
        recording_pages pages;
        t_grid_print_job job(pages);
        job.begin();
        job.print(g, t_grid_print_settings{});
        position = job.position();
        job.end();
        ys.clear();
        for (const auto& t : pages.texts) {
            if (t.text == "L2")
                next_row_y = t.y;
            if (t.text != "short" && QString("one two three four five six seven eight").contains(t.text) &&
                !t.text.isEmpty())
                ys.push_back(t.y);
        }
    };

    std::vector<int> wrapped;
    int wrapped_next = 0, wrapped_end = 0;
    lines_of(grid, true, wrapped, wrapped_next, wrapped_end);
    std::vector<int> single;
    int single_next = 0, single_end = 0;
    lines_of(grid, false, single, single_next, single_end);

    // Without word wrap one line at the default height; with it several
    // lines, one below the other, and the next row and the grid's end move
    // down by the extra lines.
    EXPECT_EQ(single.size(), 1u);
    ASSERT_GE(wrapped.size(), 3u);
    for (std::size_t i = 1; i < wrapped.size(); ++i)
        EXPECT_GT(wrapped[i], wrapped[i - 1]);
    EXPECT_GT(wrapped_next - single_next, 0);
    EXPECT_EQ(wrapped_end - single_end, wrapped_next - single_next);
    EXPECT_GT(wrapped_next, wrapped.back());
}

TEST(GridPrinting, ARowIsAsTallAsItsTallestPicture)
{
    TProfGrid grid;
    fill_print_grid(grid, 2);
    grid.set_column_width(3, 200);
    QImage bar(180, 60, QImage::Format_RGB32);
    bar.fill(Qt::gray);
    grid.set_picture(3, 2, bar);

    recording_pages pages;
    t_grid_print_job job(pages);
    ASSERT_TRUE(job.begin());
    job.print(grid, t_grid_print_settings{});
    const int bottom = job.position();
    job.end();

    ASSERT_EQ(pages.pictures.size(), 1u);
    const TRect drawn = pages.pictures[0].first;
    EXPECT_EQ(drawn.right - drawn.left, 180) << "the picture is not shrunk into a text row";
    EXPECT_EQ(drawn.bottom - drawn.top, 60);
    // Two header rows, the picture's row (60 and a padding of 2 above and
    // below) and one text row, from the top margin of 50.
    EXPECT_EQ(bottom, 50 + 2 * 22 + 64 + 22);
}

// On paper nobody can widen a column: a heading wraps at its spaces under a
// taller header row, and a word too wide for its column (of a heading or
// of a row name in the fixed column) widens the column instead of being
// cut or running under its neighbour. Headings wrap whether or not the
// grid wraps its cells (the parts, stock and catalogue grids do not).
TEST(GridPrinting, HeadingsAndRowNamesPrintWholeInsideTheirColumns)
{
    for (const bool word_wrap : {true, false}) {
        SCOPED_TRACE(word_wrap ? "word wrap on" : "word wrap off");
        TProfGrid grid(4, 2, 1, 1);
        grid.setMultiLineCells(word_wrap);
        const int widths[] = {40, 50, 50, 60};
        for (int c = 0; c < 4; ++c)
            grid.set_column_width(c, widths[c]);
        grid.set_text(1, 0, "Area of utilized sheets");
        grid.set_text(2, 0, "Verwendungsnachweisungen");
        grid.set_text(3, 0, "Label");
        grid.set_text(0, 1, "Supercalifragilistic");
        grid.set_text(1, 1, "D1");
        grid.set_text(2, 1, "D2");

        recording_pages pages;
        t_grid_print_job job(pages);
        ASSERT_TRUE(job.begin());
        job.print(grid, t_grid_print_settings{});
        job.end();

        const auto found = [&](const QString& text) {
            for (const auto& t : pages.texts)
                if (t.text == text)
                    return t.box;
            ADD_FAILURE() << "not printed whole: " << text.toStdString();
            return TRect{};
        };
        const TRect data = found("D1");
        found("Verwendungsnachweisungen");
        found("Supercalifragilistic");
        QStringList heading;
        int header_bottom = 0;
        for (const auto& t : pages.texts)
            if (t.box.top < data.top) {
                header_bottom = std::max(header_bottom, t.box.bottom);
                if (t.text != "Verwendungsnachweisungen" && t.text != "Label")
                    heading << t.text;
            }
        EXPECT_GT(heading.size(), 1) << "the heading wraps";
        EXPECT_EQ(heading.join(' '), "Area of utilized sheets");
        EXPECT_GE(data.top, header_bottom) << "the header row holds all its lines";

        for (std::size_t i = 0; i < pages.texts.size(); ++i) {
            const TRect a = pages.texts[i].box;
            EXPECT_GE(a.left, 50);
            EXPECT_LE(a.right, 950);
            for (std::size_t j = i + 1; j < pages.texts.size(); ++j) {
                const TRect b = pages.texts[j].box;
                const bool overlap =
                    a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                EXPECT_FALSE(overlap) << pages.texts[i].text.toStdString() << " over "
                                      << pages.texts[j].text.toStdString();
            }
        }
    }
}

// A row taller than a page (a cut list, the pieces of a sheet) starts
// under its title and heading and runs on over the pages below the
// repeated header rows: every line of every cell once, none beyond the
// margins, each column's lines in their order.
TEST(GridPrinting, ARowTallerThanAPageContinuesOnTheNextPages)
{
    TProfGrid before;
    fill_print_grid(before, 20);
    TProfGrid grid;
    fill_print_grid(grid, 2);
    grid.setMultiLineCells(true);
    grid.set_column_width(1, 120);
    grid.set_column_width(3, 120);
    QStringList cuts;
    QStringList wastes;
    for (int i = 0; i < 100; ++i)
        cuts << QStringLiteral("cut%1").arg(i);
    for (int i = 0; i < 70; ++i)
        wastes << QStringLiteral("waste%1").arg(i);
    grid.set_text(1, 2, cuts.join('\n'));
    grid.set_text(3, 2, wastes.join('\n'));
    grid.set_text(3, 3, "after");
    t_grid_print_settings settings;
    settings.header = "CUTS";
    settings.header_distance = 0.01;

    recording_pages pages;
    t_grid_print_job job(pages);
    ASSERT_TRUE(job.begin());
    job.print(before, t_grid_print_settings{});
    job.print(grid, settings, 0.05);
    job.end();

    ASSERT_EQ(pages_with(pages, "CUTS").size(), 1u);
    const int title_page = pages_with(pages, "CUTS").front();
    EXPECT_EQ(title_page, 1) << "the row starts under its title, on the page of the grid before";
    EXPECT_EQ(pages_with(pages, "cut0"), (std::vector<int>{1}));
    EXPECT_EQ(pages_with(pages, "waste0"), (std::vector<int>{1}));
    for (const QStringList& lines : {cuts, wastes}) {
        int last_page = 0;
        int last_y = -1;
        for (const QString& line : lines) {
            const std::vector<int> on = pages_with(pages, line);
            ASSERT_EQ(on.size(), 1u) << line.toStdString() << " printed once";
            for (const auto& t : pages.texts)
                if (t.text == line) {
                    EXPECT_TRUE(t.page > last_page || (t.page == last_page && t.y > last_y)) << line.toStdString();
                    last_page = t.page;
                    last_y = t.y;
                }
        }
    }
    EXPECT_GE(pages_with(pages, "cut99").front(), 3) << "a hundred lines run over more than one page";
    // Each page the row runs onto starts with the repeated header rows.
    for (int page = 2; page <= pages_with(pages, "cut99").front(); ++page) {
        int length_y = -1;
        int first_line_y = 1000;
        for (const auto& t : pages.texts)
            if (t.page == page) {
                if (t.text == "Length")
                    length_y = t.y;
                else if (t.text.startsWith("cut"))
                    first_line_y = std::min(first_line_y, t.y);
            }
        EXPECT_GE(length_y, 0) << page;
        EXPECT_LT(length_y, first_line_y) << page;
    }
    EXPECT_EQ(pages_with(pages, "after").size(), 1u);
    for (const auto& t : pages.texts) {
        EXPECT_GE(t.box.top, 50) << t.text.toStdString();
        EXPECT_LE(t.box.bottom, 950) << t.text.toStdString() << " on page " << t.page;
    }
}
