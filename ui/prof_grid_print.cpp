#include "ui/prof_grid_print.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QRegularExpression>
#include <QStringList>

#include "ui/printer.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"

namespace {

constexpr double screen_resolution = 96.0;

// Where the shown columns stand across the page.
struct t_columns_layout {
    std::vector<int> cols;  // absolute indices
    std::vector<int> x;     // left edges, one more than cols
    double scale = 1.0;     // screen pixels to device pixels, shrink included
    double shrink = 1.0;
    int row_height = 1;

    int left_of(int col) const
    {
        const auto at = std::find(cols.begin(), cols.end(), col);
        return at == cols.end() ? -1 : x[static_cast<std::size_t>(at - cols.begin())];
    }
    int right_of(int col) const
    {
        const auto at = std::find(cols.begin(), cols.end(), col);
        return at == cols.end() ? -1 : x[static_cast<std::size_t>(at - cols.begin()) + 1];
    }
};

// widths: screen pixels of each column, the grid's own where empty or
// short.
t_columns_layout lay_out_columns(const TProfGrid& grid, int left, int right, int resolution,
                                 const std::vector<int>& widths = {})
{
    t_columns_layout layout;
    const double device = resolution / screen_resolution;
    const auto width_of = [&](int c) {
        return static_cast<std::size_t>(c) < widths.size() ? widths[static_cast<std::size_t>(c)] : grid.column(c).width;
    };
    long long total = 0;
    for (int c = 0; c < grid.ColCount(); ++c)
        if (grid.column_visible(c)) {
            layout.cols.push_back(c);
            total += width_of(c);
        }
    const double room = std::max(right - left, 1);
    layout.shrink = total * device > room ? room / (total * device) : 1.0;
    layout.scale = device * layout.shrink;
    layout.x.push_back(left);
    double edge = left;
    for (int c : layout.cols) {
        edge += width_of(c) * layout.scale;
        layout.x.push_back(static_cast<int>(std::lround(edge)));
    }
    layout.row_height = std::max(1, static_cast<int>(std::lround(grid.DefaultRowHeight() * layout.scale)));
    return layout;
}

TCanvasFont cell_font(const TProfGrid& grid, const t_columns_layout& layout, bool bold, bool italic, TColor color)
{
    TCanvasFont font;
    font.Name = to_w_string(grid.Font().family());
    const double points = grid.Font().pointSizeF() > 0 ? grid.Font().pointSizeF() : 9.0;
    font.Size = std::max(1, static_cast<int>(std::lround(points * layout.shrink)));
    font.Bold = bold;
    font.Italic = italic;
    font.Color = color;
    return font;
}

// The most lines a cell of the row shows, and the height of a line.
struct t_row_lines {
    int lines = 1;
    int line_height = 1;
};

// Which of a cell's lines a row broken over pages shows here; a row
// printed whole shows them all, centred up and down.
struct t_lines_shown {
    int first = -1;
    int count = 0;
    int line_height = 0;
};

class t_grid_painter {
public:
    t_grid_painter(t_print_pages& pages, const TProfGrid& grid, const t_grid_print_settings& settings,
                   const t_columns_layout& layout)
        : pages_(pages), canvas_(pages.canvas()), grid_(grid), settings_(settings), layout_(layout)
    {
    }

    // Header rows, with their merged ranges, from y down.
    void header_rows(int y)
    {
        for (int row = 0; row < grid_.FixedRows(); ++row)
            cells_of_row(row, y + header_top(row), true, header_heights_[static_cast<std::size_t>(row)]);
    }

    int headers_height() const { return header_top(grid_.FixedRows()); }

    // On paper nobody can widen a column to read a cut heading: a heading
    // wraps at its spaces, and its header row (or the last row of its
    // merged range) grows to hold all its lines.
    void measure_header_rows()
    {
        const int rows = grid_.FixedRows();
        header_heights_.assign(static_cast<std::size_t>(rows), layout_.row_height);
        const int pad = padding();
        // Ranges over one row first, so that a taller range only adds what
        // its rows still lack.
        for (int span_pass = 0; span_pass < 2; ++span_pass)
            for (int row = 0; row < rows; ++row)
                for (int col : layout_.cols) {
                    int left = 0;
                    int right = 0;
                    int last_row = row;
                    if (!drawn_from(col, row, left, right, last_row))
                        continue;
                    if ((last_row > row) != (span_pass == 1))
                        continue;
                    if (grid_.text(col, row).isEmpty())
                        continue;
                    const int lines = static_cast<int>(text_lines(col, row, left, right, true).size());
                    const int needed = lines * canvas_.TextHeight(my_w_string(u"Ag")) + 2 * pad;
                    const int have = header_top(last_row + 1) - header_top(row);
                    if (needed > have)
                        header_heights_[static_cast<std::size_t>(last_row)] += needed - have;
                }
    }

    // The widths (screen pixels) the layout was made of, grown where a
    // word of a heading (a header cell or a row name in a fixed column) is
    // wider than its cell; a merged heading widens its last shown column.
    std::vector<int> widths_for_headings(const std::vector<int>& widths)
    {
        std::vector<int> grown = widths;
        for (int row = 0; row < grid_.RowCount(); ++row)
            for (int col : layout_.cols) {
                const bool header = row < grid_.FixedRows();
                // Row names in the fixed columns are headings too.
                if (!header && col >= grid_.FixedCols())
                    break;
                int left = 0;
                int right = 0;
                int last_row = row;
                if (header && !drawn_from(col, row, left, right, last_row))
                    continue;
                if (!header) {
                    if (!grid_.merged_range(col, row).isNull())
                        continue;
                    left = layout_.left_of(col);
                    right = layout_.right_of(col);
                }
                const TProfGridCell& c = grid_.cell(col, row);
                canvas_.Font = cell_font(grid_, layout_, header || c.bold, c.italic, clBlack);
                // What cannot be broken: a word where the cell wraps, else
                // each line.
                const QString text = grid_.text(col, row);
                const bool wraps = header || grid_.MultiLineCells();
                const QStringList pieces =
                    wraps ? text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                          : QStringList{QString(text).remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '))};
                int widest = 0;
                for (const QString& piece : pieces)
                    widest = std::max(widest, canvas_.TextWidth(to_w_string(piece)));
                if (widest == 0)
                    continue;
                // One device pixel more on each side: rounding of the
                // shrunk font must not cut the last letter.
                const int lacking = widest + 2 - text_room(c, col, left, right).width;
                if (lacking <= 0)
                    continue;
                const QRect range = grid_.merged_range(col, row);
                const int widened = range.isNull() ? col : last_shown_in(range);
                const auto at = static_cast<std::size_t>(widened);
                grown[at] =
                    std::max(grown[at], widths[at] + static_cast<int>(std::ceil(lacking / std::max(layout_.scale, 1e-9))));
            }
        return grown;
    }

    void data_row(int row, int y, int height) { cells_of_row(row, y, false, height); }

    // With word wrap a data row is as tall as the most lines one of its
    // cells needs in its column (text: row_lines of the row); never below
    // the default row height.
    int data_row_height(int row, const t_row_lines& text)
    {
        const int pad = padding();
        int height = layout_.row_height;
        // A row is as tall as its tallest picture shown whole.
        for (int col : layout_.cols) {
            const QImage& picture = grid_.cell(col, row).picture;
            if (!picture.isNull())
                height = std::max(height, static_cast<int>(std::lround(picture.height() * layout_.scale)) + 2 * pad);
        }
        if (text.lines > 1)
            height = std::max(height, data_row_part_height(text.lines, text.line_height));
        return height;
    }

    t_row_lines row_lines(int row)
    {
        t_row_lines text;
        if (!grid_.MultiLineCells())
            return text;
        for (int col : layout_.cols) {
            int left = 0;
            int right = 0;
            int last_row = row;
            // The cells as cells_of_row draws them.
            if (!drawn_from(col, row, left, right, last_row) || grid_.text(col, row).isEmpty())
                continue;
            const int lines = static_cast<int>(text_lines(col, row, left, right, false).size());
            text.lines = std::max(text.lines, lines);
            text.line_height = std::max(text.line_height, canvas_.TextHeight(my_w_string(u"Ag")));
        }
        return text;
    }

    // Part of a row broken over pages: lines first_line to first_line +
    // lines - 1 of every cell, from the top of the part down. The first
    // part carries the row's check boxes and pictures. Returns its height.
    int data_row_part(int row, int y, int first_line, int lines, int line_height)
    {
        const int height = data_row_part_height(lines, line_height);
        cells_of_row(row, y, false, height, t_lines_shown{first_line, lines, line_height});
        return height;
    }
    int data_row_part_height(int lines, int line_height) const
    {
        return std::max(layout_.row_height, lines * line_height + 2 * padding());
    }
    // How many lines a part of a row may hold in that room (0 when none).
    int lines_in(int room, int line_height) const
    {
        if (room < layout_.row_height)
            return 0;
        return std::max(0, (room - 2 * padding()) / std::max(1, line_height));
    }

    void border(int top, int bottom)
    {
        if (layout_.cols.empty() || bottom <= top)
            return;
        canvas_.Brush.set_style(bsClear);
        canvas_.Pen = TPen{settings_.border_color, psSolid, std::max(1, static_cast<int>(layout_.scale))};
        canvas_.Rectangle(layout_.x.front(), top, layout_.x.back() + 1, bottom + 1);
    }

private:
    int header_top(int row) const
    {
        int top = 0;
        for (int r = 0; r < row && r < static_cast<int>(header_heights_.size()); ++r)
            top += header_heights_[static_cast<std::size_t>(r)];
        return top;
    }

    // Whether the cell starts what is drawn there (a cell of its own or the
    // first shown cell of a merged range), with its left and right edges
    // and, for a header cell, the last header row it reaches down to.
    bool drawn_from(int col, int row, int& left, int& right, int& last_row) const
    {
        left = layout_.left_of(col);
        right = layout_.right_of(col);
        last_row = row;
        const QRect range = grid_.merged_range(col, row);
        if (range.isNull())
            return true;
        if (row != range.top() || col != first_shown_in(range))
            return false;
        right = layout_.right_of(last_shown_in(range));
        last_row = std::min(range.bottom(), grid_.FixedRows() - 1);
        return true;
    }

    int padding() const { return std::max(1, static_cast<int>(std::lround(2 * layout_.scale))); }

    // Where a cell's text starts and how wide it may run: past a check
    // box standing left of it. A box is as big as the grid's rows allow,
    // so that its room is the same on every part of a row broken over
    // pages.
    struct t_text_room {
        int left = 0;
        int width = 0;
    };
    int check_box_size() const
    {
        const int full = static_cast<int>(std::lround(13 * layout_.scale));
        return std::max(3, std::min(layout_.row_height - 2 * padding(), full));
    }
    t_text_room text_room(const TProfGridCell& c, int col, int left, int right) const
    {
        const int pad = padding();
        int text_left = left + pad;
        if (c.has_check_box && grid_.column(col).check_box_alignment == taLeftJustify)
            text_left += check_box_size() + pad;
        return {text_left, right - text_left - pad};
    }
    // A cell's lines as they are drawn, in its font (left on the canvas):
    // measuring a row and drawing its parts ask here alike, so that a row
    // broken over pages shows every line it was measured with.
    std::vector<my_w_string> text_lines(int col, int row, int left, int right, bool header,
                                        TColor color = clBlack)
    {
        const TProfGridCell& c = grid_.cell(col, row);
        canvas_.Font = cell_font(grid_, layout_, c.bold || header, c.italic, color);
        return cell_lines(grid_.text(col, row), text_room(c, col, left, right).width, header);
    }

    // The lines of a cell's text: its own line breaks and, with word wrap,
    // the words that no longer fit into the room moved to a new line (a
    // single word wider than the room stays whole).
    std::vector<my_w_string> cell_lines(const QString& text, int room, bool wrap_header = false)
    {
        const bool wrap = wrap_header || grid_.MultiLineCells();
        std::vector<my_w_string> lines;
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        for (const QString& paragraph : paragraphs) {
            const QString plain = QString(paragraph).remove(QLatin1Char('\r'));
            if (!wrap) {
                lines.push_back(to_w_string(plain));
                continue;
            }
            const QStringList words = plain.split(QLatin1Char(' '));
            QString line;
            for (const QString& word : words) {
                const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                if (!line.isEmpty() && canvas_.TextWidth(to_w_string(longer)) > room) {
                    lines.push_back(to_w_string(line));
                    line = word;
                } else {
                    line = longer;
                }
            }
            lines.push_back(to_w_string(line));
        }
        if (!wrap && lines.size() > 1) {
            // Without word wrap a cell shows one line.
            QString joined = text;
            joined.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
            return {to_w_string(joined)};
        }
        return lines;
    }

    void cells_of_row(int row, int y, bool header, int height, t_lines_shown shown = {})
    {
        for (int col : layout_.cols) {
            int left = 0;
            int right = 0;
            int last_row = row;
            // A merged range is drawn once, from its first shown cell.
            if (!drawn_from(col, row, left, right, last_row))
                continue;
            int bottom = y + height;
            if (header && last_row > row)
                bottom = y - header_top(row) + header_top(last_row + 1);
            cell(col, row, left, y, right, bottom, header, shown);
        }
    }

    int first_shown_in(const QRect& range) const
    {
        for (int c = range.left(); c <= range.right(); ++c)
            if (grid_.column_visible(c))
                return c;
        return -1;
    }
    int last_shown_in(const QRect& range) const
    {
        for (int c = range.right(); c >= range.left(); --c)
            if (grid_.column_visible(c))
                return c;
        return -1;
    }

    void cell(int col, int row, int left, int top, int right, int bottom, bool header, t_lines_shown shown)
    {
        const bool part = shown.first >= 0;
        const bool first_part = !part || shown.first == 0;
        const TProfGridCell& c = grid_.cell(col, row);
        const bool fixed = header || col < grid_.FixedCols();
        TColor background = fixed ? settings_.fixed_color : clWhite;
        if (settings_.cell_colors && c.color != clDefault)
            background = c.color;
        canvas_.Brush.set_color(background);
        canvas_.FillRect(left, top, right, bottom);

        const int pad = padding();
        const int text_left = text_room(c, col, left, right).left;
        if (c.has_check_box && first_part)
            check_box(c, col, left, top, right, bottom, pad);

        if (!c.picture.isNull() && first_part)
            picture(c, left, top, right, bottom, pad);

        if (!grid_.text(col, row).isEmpty()) {
            const TColor color = settings_.font_colors && c.font_color != clDefault ? c.font_color : clBlack;
            std::vector<my_w_string> lines = text_lines(col, row, left, right, header, color);
            int line_height = canvas_.TextHeight(my_w_string(u"Ag"));
            int y = top + std::max(0, (bottom - top - static_cast<int>(lines.size()) * line_height) / 2);
            if (part) {
                // Every line once over the parts: this part's share, from
                // the top, at the row's spacing.
                const std::size_t first = std::min(lines.size(), static_cast<std::size_t>(shown.first));
                const std::size_t end = std::min(lines.size(), first + static_cast<std::size_t>(shown.count));
                lines = std::vector<my_w_string>(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                                 lines.begin() + static_cast<std::ptrdiff_t>(end));
                line_height = shown.line_height;
                y = top + pad;
            }
            canvas_.set_clip_rect(left, top, right, bottom);
            canvas_.set_background_mode(bmTransparent);
            for (const my_w_string& line : lines) {
                const int width = canvas_.TextWidth(line);
                int x = text_left;
                if (header && !c.has_check_box)
                    x = left + std::max(pad, (right - left - width) / 2);
                else if (!header && grid_.column(col).format == TColumnFormat::number)
                    x = std::max(text_left, right - pad - width);
                canvas_.TextOut(x, y, line);
                y += line_height;
            }
            canvas_.clear_clip_rect();
        }
        if (settings_.grid_lines) {
            canvas_.Brush.set_style(bsClear);
            canvas_.Pen = TPen{settings_.grid_line_color, psSolid, 1};
            canvas_.Rectangle(left, top, right + 1, bottom + 1);
        }
    }

    // The box by its column's alignment, centred up and down; the text's
    // room beside it is text_room's.
    void check_box(const TProfGridCell& c, int col, int left, int top, int right, int bottom, int pad)
    {
        const int size = check_box_size();
        int x = left + pad;
        const TAlignment alignment = grid_.column(col).check_box_alignment;
        if (alignment == taCenter)
            x = left + (right - left - size) / 2;
        else if (alignment == taRightJustify)
            x = right - pad - size;
        const int y = top + (bottom - top - size) / 2;
        canvas_.Brush.set_color(clWhite);
        canvas_.Pen = TPen{clBlack, psSolid, 1};
        canvas_.Rectangle(x, y, x + size, y + size);
        if (c.checked) {
            canvas_.Pen = TPen{clBlack, psSolid, std::max(1, size / 8)};
            canvas_.MoveTo(x + size / 5, y + size / 2);
            canvas_.LineTo(x + size * 2 / 5, y + size * 4 / 5);
            canvas_.LineTo(x + size * 4 / 5, y + size / 5);
        }
    }

    // The picture at its screen size grown with the page, never beyond the
    // cell, placed by its alignment and centred up and down.
    void picture(const TProfGridCell& c, int left, int top, int right, int bottom, int pad)
    {
        const double room_w = std::max(1, right - left - 2 * pad);
        const double room_h = std::max(1, bottom - top - 2 * pad);
        const double fit = std::min({layout_.scale, room_w / c.picture.width(), room_h / c.picture.height()});
        const int w = std::max(1, static_cast<int>(std::lround(c.picture.width() * fit)));
        const int h = std::max(1, static_cast<int>(std::lround(c.picture.height() * fit)));
        int x = left + pad;
        if (c.picture_alignment == taCenter)
            x = left + (right - left - w) / 2;
        else if (c.picture_alignment == taRightJustify)
            x = right - pad - w;
        const int y = top + (bottom - top - h) / 2;
        pages_.draw_picture(TRect{x, y, x + w, y + h}, c.picture);
    }

    t_print_pages& pages_;
    TCanvas& canvas_;
    const TProfGrid& grid_;
    const t_grid_print_settings& settings_;
    const t_columns_layout& layout_;
    std::vector<int> header_heights_;
};

}  // namespace

TCanvas& t_printer_pages::canvas()
{
    return printer_.Canvas();
}

int t_printer_pages::page_width()
{
    return printer_.PageWidth();
}

int t_printer_pages::page_height()
{
    return printer_.PageHeight();
}

int t_printer_pages::resolution()
{
    return printer_.device().resolution();
}

void t_printer_pages::draw_picture(const TRect& target, const QImage& picture)
{
    printer_.Canvas().StretchDraw(target, picture);
}

bool t_printer_pages::begin()
{
    return printer_.BeginDoc();
}

bool t_printer_pages::new_page()
{
    return printer_.NewPage();
}

void t_printer_pages::end()
{
    printer_.EndDoc();
}

bool t_grid_print_job::begin()
{
    if (running_)
        return true;
    running_ = pages_.begin();
    if (running_) {
        pages_started_ = 1;
        printed_ = false;
    }
    return running_;
}

void t_grid_print_job::end()
{
    if (running_)
        pages_.end();
    running_ = false;
}

void t_grid_print_job::print(const TProfGrid& grid, const t_grid_print_settings& settings, double distance)
{
    if (!running_)
        return;
    const int width = pages_.page_width();
    const int height = pages_.page_height();
    const int top = static_cast<int>(std::lround(settings.margin_top * height));
    const int bottom = height - static_cast<int>(std::lround(settings.margin_bottom * height));
    const int left = static_cast<int>(std::lround(settings.margin_left * width));
    const int right = width - static_cast<int>(std::lround(settings.margin_right * width));
    std::vector<int> widths(static_cast<std::size_t>(grid.ColCount()));
    for (int c = 0; c < grid.ColCount(); ++c)
        widths[static_cast<std::size_t>(c)] = grid.column(c).width;
    t_columns_layout layout = lay_out_columns(grid, left, right, pages_.resolution(), widths);
    // Widening a column for a heading's word shrinks the whole grid, and
    // the font with it: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        std::vector<int> wider = t_grid_painter(pages_, grid, settings, layout).widths_for_headings(widths);
        if (wider == widths)
            break;
        widths = std::move(wider);
        layout = lay_out_columns(grid, left, right, pages_.resolution(), widths);
    }
    t_grid_painter painter(pages_, grid, settings, layout);
    painter.measure_header_rows();

    const double device = pages_.resolution() / screen_resolution;
    const int title_height =
        settings.header.isEmpty() ? 0 : static_cast<int>(std::lround(settings.header_height * device));
    const int title_gap = settings.header.isEmpty() ? 0 : static_cast<int>(std::lround(settings.header_distance * height));
    const int headers_height = painter.headers_height();
    const bool has_data = grid.RowCount() > grid.FixedRows();

    const auto next_page = [&] {
        if (pages_.new_page())
            ++pages_started_;
        return top;
    };

    const int page_room_top = top + (settings.repeat_header_rows ? headers_height : 0);
    int y = printed_ ? y_ + static_cast<int>(std::lround(distance * height)) : top;
    // The title, the header rows and the first data row stay together; of
    // a first row taller than a page under its title, its first line.
    int first_row_part = 0;
    if (has_data) {
        const t_row_lines first_lines = painter.row_lines(grid.FixedRows());
        first_row_part = painter.data_row_height(grid.FixedRows(), first_lines);
        const int room_under_title = bottom - top - title_height - title_gap - headers_height;
        if (first_row_part > room_under_title && first_lines.lines > 1)
            first_row_part = painter.data_row_part_height(1, first_lines.line_height);
    }
    const int opening = title_height + title_gap + headers_height + first_row_part;
    if (printed_ && y + opening > bottom)
        y = next_page();

    if (title_height > 0) {
        TCanvas& canvas = pages_.canvas();
        canvas.Font = TCanvasFont{};
        canvas.Font.Name = to_w_string(settings.header_font_name);
        canvas.Font.Bold = settings.header_font_bold;
        // A line of header_height pixels holds a font of about 3/4 of it.
        canvas.Font.Size = std::max(1, static_cast<int>(std::lround(settings.header_height * 0.75 * 0.75)));
        canvas.Brush.set_style(bsClear);
        canvas.set_background_mode(bmTransparent);
        canvas.TextOut(left, y, to_w_string(settings.header));
        y += title_height + title_gap;
    }

    int block_top = y;
    painter.header_rows(y);
    y += headers_height;
    // Whether a data row of this grid stands on the current page.
    bool rows_on_page = false;
    const auto break_page = [&] {
        painter.border(block_top, y);
        y = next_page();
        block_top = y;
        rows_on_page = false;
        if (settings.repeat_header_rows) {
            painter.header_rows(y);
            y += headers_height;
        }
    };
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const auto text = painter.row_lines(row);
        const int row_height = painter.data_row_height(row, text);
        const bool breakable = text.lines > 1;
        if (y + row_height > bottom) {
            // A row that fits a page moves whole to the next one. A row
            // taller than a page, or one that would leave its title and
            // heading alone, is broken between its lines instead, so that
            // nothing of it is lost below the foot of the page. At least
            // one row goes on every page, however small the page.
            const bool move = breakable ? rows_on_page && row_height <= bottom - page_room_top : y > page_room_top;
            if (move)
                break_page();
        }
        if (y + row_height <= bottom || !breakable) {
            painter.data_row(row, y, row_height);
            y += row_height;
            rows_on_page = true;
            continue;
        }
        for (int first = 0; first < text.lines;) {
            int count = std::min(painter.lines_in(bottom - y, text.line_height), text.lines - first);
            if (count < 1) {
                if (y > page_room_top) {
                    break_page();
                    continue;
                }
                // Not one line fits an empty page: one goes all the same.
                count = 1;
            }
            y += painter.data_row_part(row, y, first, count, text.line_height);
            rows_on_page = true;
            first += count;
            if (first < text.lines)
                break_page();
        }
    }
    painter.border(block_top, y);
    y_ = y;
    printed_ = true;
}

bool print_grid(TPrinter& printer, const TProfGrid& grid, const t_grid_print_settings& settings)
{
    t_printer_pages pages(printer);
    t_grid_print_job job(pages);
    if (!job.begin())
        return false;
    job.print(grid, settings);
    job.end();
    return true;
}
