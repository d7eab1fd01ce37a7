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
        picture_pages.push_back(page);
    }

    std::vector<text_on_page> texts;
    std::vector<std::pair<TRect, QSize>> pictures;
    // The page of each picture.
    std::vector<int> picture_pages;
    // Background fills with their colour and page.
    std::vector<std::pair<int, TColor>> fills;
    // Rectangles and lines with their page.
    std::vector<std::pair<int, t_canvas_record>> shapes;

private:
    void take_page()
    {
        for (const t_canvas_record& r : recorder.records()) {
            if (r.what == t_canvas_record::kind::text)
                texts.push_back({page, to_qstring(r.text), r.anchor.y, r.font.Color, TRect{r.x1, r.y1, r.x2, r.y2}});
            else if (r.what == t_canvas_record::kind::fill_rect)
                fills.emplace_back(page, r.brush.Color());
            else if (r.what == t_canvas_record::kind::rectangle || r.what == t_canvas_record::kind::line)
                shapes.emplace_back(page, r);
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

// A wrapped cell breaks where the next word no longer fits the room its
// cell leaves for text, and its row is as tall as those lines: a cell of
// its own, one past a check box and one merged over a hidden column into
// the next shown one. The room (140 pixels, 20 characters of 7, between
// paddings of 2) holds three to four words a line, and the lines of 20
// characters fill it exactly: a room a pixel narrower moves a word down,
// one a word wider takes one up.
TEST(GridPrinting, WrappedLinesBreakWhereTheirCellsRoomEnds)
{
    struct wrap_case {
        const char* name;
        int text_col;
        int label_width;   // column 1
        int text_width;    // column 3, past the hidden column 2
        bool check_box;    // at the left, 13 pixels and a padding of 2
        bool merged;       // columns 1 to 3
    };
    const wrap_case cases[] = {
        {"a cell of its own", 3, 64, 144, false, false},
        {"past a check box", 3, 64, 159, true, false},
        {"merged over a hidden column", 1, 60, 84, false, true},
    };
    const QString text = "cut each oak board into four strips and sand every edge before the glue sets";
    const QStringList expected{"cut each oak board", "into four strips and", "sand every edge", "before the glue sets"};
    for (const wrap_case& test : cases) {
        SCOPED_TRACE(test.name);
        TProfGrid grid;
        fill_print_grid(grid, 2);
        grid.setMultiLineCells(true);
        grid.set_column_width(1, test.label_width);
        grid.set_column_width(3, test.text_width);
        if (test.merged)
            grid.merge_cells(1, 2, 3, 2);
        grid.set_text(test.text_col, 2, text);
        grid.set_check_box(test.text_col, 2, test.check_box);
        grid.set_text(3, 3, "after");

        recording_pages pages;
        t_grid_print_job job(pages);
        ASSERT_TRUE(job.begin());
        job.print(grid, t_grid_print_settings{});
        const int end = job.position();
        job.end();

        // The cell's lines as drawn, in order, with where each stands.
        const QStringList others{"1", "2", "L1", "L2", "Length", "mm", "Label", "after"};
        QStringList lines;
        std::vector<int> ys;
        int after_y = -1;
        for (const auto& t : pages.texts) {
            if (t.text == "after")
                after_y = t.y;
            if (!others.contains(t.text)) {
                lines << t.text;
                ys.push_back(t.y);
            }
        }
        EXPECT_EQ(lines, expected);
        // From the top margin of 50 under two header rows of 22: the row
        // holds its four lines of 14 and a padding of 2 above and below,
        // centred in it, and the next row follows it.
        constexpr int row_top = 50 + 2 * 22;
        constexpr int row_height = 4 * 14 + 2 * 2;
        for (std::size_t i = 0; i < ys.size(); ++i)
            EXPECT_EQ(ys[i], row_top + 2 + 14 * static_cast<int>(i)) << lines[static_cast<int>(i)].toStdString();
        EXPECT_EQ(after_y, row_top + row_height + (22 - 14) / 2);
        EXPECT_EQ(end, row_top + row_height + 22);
    }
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

// A row that does not fit the room left on its page is broken between its
// lines when it is taller than a page, or when moving it would leave its
// title and heading alone; a first row that fits a page under its title
// takes the title along to the next page instead. Every part of a broken
// row stands below the repeated header rows and inside the page's foot
// and its own border, every line once and in order; the row's check boxes
// and pictures go on its first part only, and its wrapped text is laid out
// past the check box on every part.
//
// Pages of 1000 pixels, 900 between the margins: the title takes 21 and
// its distance 10, the two header rows 44; a line 14 and a part's padding
// 2 above and 2 below.
TEST(GridPrinting, RowsBrokenOverPages)
{
    struct split_case {
        const char* name;
        int rows_before;  // of a grid printed before this one; 0: none
        int cut_lines;    // one per line in the second column
        int waste_lines;  // one per line in the last column
        int box_words;    // wrapped in the last column, with a check box and a picture
        int title_page;
        int first_page;   // of the row's first line
        int last_page;    // of its last
    };
    const split_case cases[] = {
        // The title, at 584 under a grid of 20 rows, leaves room for 20
        // lines; 60 go on a page under the repeated header rows.
        {"taller than a page, under the grid before", 20, 100, 70, 0, 1, 1, 3},
        // 830 pixels: 5 more than the room under the title, less than a
        // page under the header rows alone. Moved, it would leave its title
        // alone on the first page.
        {"taller than the room under its title, shorter than a page", 0, 59, 0, 0, 1, 1, 2},
        // 564 pixels do not fit the 291 left under the grid before but fit
        // a page under the title: title and row go on the next page whole.
        {"first row fits a page under its title, not the room left", 20, 40, 0, 0, 2, 2, 2},
        // One word to a line past the box (two would fit without it): 400
        // lines, 58 under the title and 60 on each page after.
        {"wrapped words past a check box, with a picture", 0, 0, 0, 400, 1, 1, 7},
    };
    constexpr TColor border_color = clBlue;
    for (const split_case& test : cases) {
        SCOPED_TRACE(test.name);
        TProfGrid before;
        fill_print_grid(before, test.rows_before);
        TProfGrid grid;
        fill_print_grid(grid, 2);
        grid.setMultiLineCells(true);
        grid.set_column_width(1, 120);
        grid.set_column_width(3, 120);
        const auto numbered = [](const char* stem, int count) {
            QStringList words;
            for (int i = 0; i < count; ++i)
                words << QString::fromLatin1(stem).arg(i, 3, 10, QLatin1Char('0'));
            return words;
        };
        const QStringList cuts = numbered("cut%1", test.cut_lines);
        const QStringList wastes = numbered("waste%1", test.waste_lines);
        const QStringList words = numbered("word%1", test.box_words);
        if (!cuts.isEmpty())
            grid.set_text(1, 2, cuts.join('\n'));
        if (!wastes.isEmpty())
            grid.set_text(3, 2, wastes.join('\n'));
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        if (!words.isEmpty()) {
            grid.set_text(3, 2, words.join(' '));
            grid.set_check_box(3, 2, true);
            grid.set_checked(3, 2, true);
            grid.set_picture(1, 2, picture);
        }
        grid.set_text(3, 3, "after");
        t_grid_print_settings settings;
        settings.header = "CUTS";
        settings.header_distance = 0.01;
        settings.border_color = border_color;
        t_grid_print_settings before_settings;
        before_settings.border_color = border_color;

        recording_pages pages;
        t_grid_print_job job(pages);
        ASSERT_TRUE(job.begin());
        if (test.rows_before > 0)
            job.print(before, before_settings);
        job.print(grid, settings, 0.05);
        job.end();

        EXPECT_EQ(pages_with(pages, "CUTS"), (std::vector<int>{test.title_page}));
        EXPECT_EQ(pages_with(pages, "after").size(), 1u);

        // Each column's lines (its words, where wrapped) once, in order
        // down the pages; the pages and boxes of all of them.
        const auto printed = [&](const QString& stem) {
            std::vector<recording_pages::text_on_page> found;
            for (const auto& t : pages.texts)
                if (t.text.startsWith(stem))
                    found.push_back(t);
            std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
                return a.page != b.page ? a.page < b.page : a.y < b.y;
            });
            return found;
        };
        std::vector<recording_pages::text_on_page> row_texts;
        for (const auto& [stem, expected] : {std::pair{QString("cut"), cuts}, std::pair{QString("waste"), wastes},
                                             std::pair{QString("word"), words}}) {
            const auto found = printed(stem);
            QStringList seen;
            for (const auto& t : found)
                seen << t.text.split(' ');
            EXPECT_EQ(seen, expected) << stem.toStdString() << ": every line once, in order (" << seen.size()
                                      << " printed of " << expected.size() << ")";
            row_texts.insert(row_texts.end(), found.begin(), found.end());
        }
        ASSERT_FALSE(row_texts.empty());
        int first_page = 1000;
        int last_page = 0;
        for (const auto& t : row_texts) {
            first_page = std::min(first_page, t.page);
            last_page = std::max(last_page, t.page);
        }
        EXPECT_EQ(first_page, test.first_page);
        EXPECT_EQ(last_page, test.last_page);

        for (int page = first_page; page <= last_page; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            int rows_top = 1000;
            int rows_bottom = 0;
            for (const auto& t : row_texts)
                if (t.page == page) {
                    rows_top = std::min(rows_top, t.box.top);
                    rows_bottom = std::max(rows_bottom, t.box.bottom);
                }
            ASSERT_LT(rows_top, rows_bottom) << "every page from the first part to the last holds some of the row";
            if (page > test.title_page) {
                int length_y = -1;
                for (const auto& t : pages.texts)
                    if (t.page == page && t.text == "Length")
                        length_y = t.y;
                EXPECT_GE(length_y, 0) << "the header rows repeat";
                EXPECT_LT(length_y, rows_top);
            }
            // The grid's border around this part of the row, its padding of
            // 2 kept under the last line; nothing drawn below the page's foot
            // (the border's last pixel row at most on it: rectangles keep
            // their right and bottom edges exclusive).
            bool bordered = false;
            for (const auto& [on, shape] : pages.shapes) {
                if (on != page)
                    continue;
                EXPECT_LE(shape.y2, 951) << "a rectangle or line below the foot";
                if (shape.what == t_canvas_record::kind::rectangle && shape.pen.Color == border_color &&
                    shape.y1 <= rows_top && shape.y2 - 1 >= rows_bottom + 2)
                    bordered = true;
            }
            EXPECT_TRUE(bordered) << "a border around the part";
        }
        for (const auto& t : pages.texts) {
            EXPECT_GE(t.box.top, 50) << t.text.toStdString();
            EXPECT_LE(t.box.bottom, 950) << t.text.toStdString() << " on page " << t.page;
        }

        // Check boxes are drawn black (and ticked in lines), the borders
        // blue and the grid lines silver.
        std::vector<std::pair<int, TRect>> boxes;
        std::vector<int> tick_pages;
        for (const auto& [on, shape] : pages.shapes) {
            if (shape.what == t_canvas_record::kind::rectangle && shape.pen.Color == clBlack)
                boxes.emplace_back(on, TRect{shape.x1, shape.y1, shape.x2, shape.y2});
            else if (shape.what == t_canvas_record::kind::line)
                tick_pages.push_back(on);
        }
        const std::size_t boxed = words.isEmpty() ? 0 : 1;
        ASSERT_EQ(boxes.size(), boxed) << "check boxes on the first part only";
        ASSERT_EQ(pages.pictures.size(), boxed) << "pictures on the first part only";
        for (int on : tick_pages)
            EXPECT_EQ(on, test.first_page);
        EXPECT_EQ(tick_pages.empty(), words.isEmpty());
        if (boxed) {
            EXPECT_EQ(boxes.front().first, test.first_page);
            EXPECT_EQ(pages.picture_pages.front(), test.first_page);
            for (const auto& t : printed("word"))
                EXPECT_GE(t.box.left, boxes.front().second.right) << "text past the box's room on page " << t.page;
        }
    }
}
