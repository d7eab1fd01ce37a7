/*
 * Writes the texts inside one placed piece of a sheet drawing. draw_piece_texts either centres the
 * piece's 1-based number alone or hands the piece to a piece_text_writer. The writer's constructor
 * measures every text once and derives the piece's size in pixels. write() then picks layout_a
 * when both size texts fit inside the piece and layout_b otherwise, and finally writes the band
 * names. The layouts compare the piece's pixel room against multiples of the height of "8" to
 * decide between several lines, one line, or the size line alone.
 */
#include "views/piece_texts.h"

#include <vector>

#include "ui/rotated_text.h"
#include "storage/number_texts.h"

namespace {

bool is_blank(char16_t c)
{
    // Only space, tab, carriage return and line feed count as blank.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool blank_only(const my_w_string& text)
{
    // Empty text also counts as blank, so an empty custom text adds no line.
    for (char16_t c : text.str())
        if (!is_blank(c))
            return false;
    return true;
}

struct text_line {
    my_w_string text;
    // The line's width in pixels in the canvas font, used to centre it.
    int width = 0;
};

// What one call works with: the piece, its view and the measured texts.
class piece_text_writer {
public:
    piece_text_writer(TCanvas& canvas, const t_piece_fractional_2d& piece, const t_sheet_view& view, int h8, int w8,
                      const t_piece_text_switches& switches)
        : canvas_(canvas), piece_(piece), view_(view), h8_(h8), w8_(w8), on_(switches)
    {
        // The constructor measures everything the layouts need. t0_ is the room for "length x
        // width", counting the "x" as one width of "8". t_ adds a second width of "8" and the
        // label's width. For example, tl_ 30, tw_ 20 and w8 6 give t0_ 56, and a 40-pixel label
        // gives t_ 102.
        length_text_ = fractional_to_text(piece.length);
        width_text_ = fractional_to_text(piece.width);
        tl_ = canvas.TextWidth(length_text_);
        tw_ = canvas.TextWidth(width_text_);
        const int tlab = canvas.TextWidth(piece.label);
        // Lines are kept in this order: label, customer, custom text. The compact cases write only
        // the first line present.
        if (on_.labels && !piece.label.is_empty())
            lines_.push_back({piece.label, tlab});
        if (on_.customer_names && !piece.customer.is_empty())
            lines_.push_back({piece.customer, canvas.TextWidth(piece.customer)});
        if (on_.custom_text_on && !blank_only(on_.custom_text))
            lines_.push_back({on_.custom_text, canvas.TextWidth(on_.custom_text)});
        // The piece's length and width in pixels at the view's scale, compared against text sizes
        // below.
        pl_ = piece.length.to_double() * view.scale;
        pw_ = piece.width.to_double() * view.scale;
        // s_ is 1 when sizes are shown, so the stacked lines move half a text height off the
        // middle to leave the sizes room.
        s_ = on_.sizes ? 1 : 0;
        size_line_ = length_text_.concat_utf8("x").concat(width_text_);
        size_line_with_label_ = on_.labels ? size_line_.concat_utf8(" ").concat(piece.label) : size_line_;
        t0_ = tl_ + tw_ + w8_;
        t_ = t0_ + (on_.labels ? w8_ + tlab : 0);
        mid_x_ = view.X(middle_of(piece.top_x, piece.bottom_x));
        mid_y_ = view.Y(middle_of(piece.top_y, piece.bottom_y));
    }

    void write()
    {
        const int n = static_cast<int>(lines_.size());
        // With no lines and sizes and bands both off, nothing at all is written.
        if (n == 0 && !on_.sizes && !on_.edge_bands)
            return;
        // layout_a needs both size texts strictly narrower than the piece's pixel length and
        // width.
        if (tl_ < pl_ && tw_ < pw_)
            layout_a();
        else
            layout_b();
        band_names();
    }

private:
    void text(int x, int y, const my_w_string& t) { canvas_.TextOut(x, y, t); }
    void turned(int x, int y, const my_w_string& t) { draw_rotated_text(x, y, t, canvas_, 90); }

    void layout_a()
    {
        int xl = trunc_to_int(mid_x_ - 0.5 * tl_);
        // The length text sits 2 pixels inside the top edge, or the bottom edge when the view is
        // mirrored.
        const int yl = (view_.mirror ? view_.Y(piece_.bottom_y) : view_.Y(piece_.top_y)) + 2;
        int yw = trunc_to_int(mid_y_ + 0.5 * tw_);
        // When neither the piece's pixel width nor its pixel length, each plus margin and offset,
        // reaches three text heights plus the matching size text, both size texts move to the
        // piece's bottom corner.
        if (trunc_to_int(piece_.width.to_double() * view_.scale) + view_.margin_y + view_.offset_y < 3 * h8_ + tw_ &&
            trunc_to_int(piece_.length.to_double() * view_.scale) + view_.margin_x + view_.offset_x < 3 * h8_ + tl_) {
            xl = view_.X(piece_.bottom_x) - tl_;
            yw = view_.Y(piece_.bottom_y);
        }
        // The length text is written across; the width text is turned 90 degrees, 2 pixels inside
        // the left edge.
        auto sizes_element = [&] {
            if (!on_.sizes)
                return;
            text(xl, yl, length_text_);
            turned(view_.X(piece_.top_x) + 2, yw, width_text_);
        };
        const int n = static_cast<int>(lines_.size());
        // Pieces at least as long as wide write their lines across; narrower ones write them
        // turned.
        if (piece_.length >= piece_.width)
            landscape(sizes_element, n);
        else
            portrait(sizes_element, n);
    }

    template <class Sizes>
    void landscape(Sizes sizes_element, int n)
    {
        // yb is the middle of the piece, lowered by half a text height when sizes are shown.
        const int yb = trunc_to_int(mid_y_ + 0.5 * s_ * h8_);
        auto line_x = [&](const text_line& line) { return trunc_to_int(mid_x_ - 0.5 * line.width + 0.5 * s_ * h8_); };
        // Above three text heights of width, every line is written. Above four heights, the lines
        // are centred on yb from -n/2 heights: n 3 and h8 10 give offsets of -15, -5 and 5.
        // Otherwise the lines start one height above.
        if (more_than(pw_, 4 * h8_) || more_than(pw_, 3 * h8_)) {
            sizes_element();
            int d = more_than(pw_, 4 * h8_) ? trunc_to_int(-0.5 * n * h8_) : -h8_;
            for (const text_line& line : lines_) {
                text(line_x(line), yb + d, line.text);
                d += h8_;
            }
            return;
        }
        // Between two and three text heights, only the first line is written, half a height above
        // yb.
        if (more_than(pw_, 2 * h8_)) {
            sizes_element();
            if (n > 0)
                text(line_x(lines_[0]), trunc_to_int(yb - 0.5 * h8_), lines_[0].text);
            return;
        }
        // Thinner pieces get the one-line case; the label joins the size line only if the pixel
        // length reaches t_.
        across_line_or_first(pl_ >= t_);
    }

    template <class Sizes>
    void portrait(Sizes sizes_element, int n)
    {
        const int xb = trunc_to_int(mid_x_ + 0.5 * s_ * h8_);
        // Turned text runs upward, so it is centred by starting half its width below the middle.
        auto line_y = [&](const text_line& line) { return trunc_to_int(mid_y_ + 0.5 * line.width); };
        // Mirrors landscape, with the pixel length as the room and the offsets stepping along x.
        if (more_than(pl_, 4 * h8_) || more_than(pl_, 3 * h8_)) {
            sizes_element();
            int d = more_than(pl_, 4 * h8_) ? trunc_to_int(-0.5 * n * h8_) : -h8_;
            for (const text_line& line : lines_) {
                turned(xb + d, line_y(line), line.text);
                d += h8_;
            }
            return;
        }
        if (more_than(pl_, 2 * h8_)) {
            sizes_element();
            if (n > 0)
                turned(xb - h8_ / 2, line_y(lines_[0]), lines_[0].text);
            return;
        }
        // Compact and turned: with sizes off nothing is written, not even a
        // label.
        if (!on_.sizes)
            return;
        // The turned size line takes the label when the pixel width reaches t_, goes without it
        // from t0_, and is dropped below that.
        if (pw_ >= t_)
            turned_size_line(size_line_with_label_, t_);
        else if (pw_ >= t0_)
            turned_size_line(size_line_, t0_);
    }

    // The compact horizontal case of both layouts: with room for the size
    // line with label (with_label), that line; else the size line alone;
    // with sizes off the first present line, centred.
    void across_line_or_first(bool with_label)
    {
        if (on_.sizes) {
            if (with_label)
                text(mid_x_ - t_ / 2, mid_y_ - h8_ / 2, size_line_with_label_);
            else
                text(mid_x_ - t0_ / 2, mid_y_ - h8_ / 2, size_line_);
            return;
        }
        first_line_centred();
    }

    void first_line_centred()
    {
        if (lines_.empty())
            return;
        text(trunc_to_int(mid_x_ - 0.5 * lines_[0].width), mid_y_ - h8_ / 2, lines_[0].text);
    }

    void turned_size_line(const my_w_string& line, int room)
    {
        // The line starts half its room below the middle, so it ends up centred along the piece.
        turned(trunc_to_int(mid_x_ - 0.5 * h8_), trunc_to_int(mid_y_ + 0.5 * room), line);
    }

    void two_lines_across()
    {
        // Length on the upper line and width on the lower, each centred across.
        text(trunc_to_int(mid_x_ - 0.5 * tl_), mid_y_ - h8_, length_text_);
        text(trunc_to_int(mid_x_ - 0.5 * tw_), mid_y_, width_text_);
    }

    void two_lines_turned()
    {
        turned(mid_x_ - h8_, trunc_to_int(mid_y_ + 0.5 * tl_), length_text_);
        turned(mid_x_, trunc_to_int(mid_y_ + 0.5 * tw_), width_text_);
    }

    void layout_b()
    {
        // The length text fits across: the whole size line if the pixel length reaches t_;
        // otherwise, with sizes on, the two size texts are stacked.
        if (tl_ < pl_) {
            if (pl_ >= t_) {
                if (on_.sizes)
                    text(mid_x_ - t_ / 2, mid_y_ - h8_ / 2, size_line_with_label_);
                else
                    first_line_centred();
            } else if (on_.sizes) {
                two_lines_across();
            }
            return;
        }
        // The turned cases below write nothing with sizes off.
        if (!on_.sizes)
            return;
        // The width text fits turned: the turned size line with the label if there is room for it,
        // else the two texts turned side by side.
        if (tw_ < pw_) {
            if (pw_ >= t_)
                turned_size_line(size_line_with_label_, t_);
            else
                two_lines_turned();
            return;
        }
        const fractional_double& length = piece_.length;
        const fractional_double& width = piece_.width;
        // Neither size text fits, so the aspect decides. At least twice as long as wide gives one
        // line across; longer than wide gives two lines across; at least twice as wide as long
        // gives one turned line; otherwise two turned lines.
        if (length >= width && length >= width * 2)
            text(mid_x_ - t0_ / 2, mid_y_ - h8_ / 2, size_line_);
        else if (length >= width)
            two_lines_across();
        else if (width >= length * 2)
            turned_size_line(size_line_, t0_);
        else
            two_lines_turned();
    }

    void band_names()
    {
        // Band names are written only when bands are on and set to show as text.
        if (!on_.edge_bands || !on_.edge_bands_as_text)
            return;
        const t_edge_bands_4_edges_type& bands = piece_.edge_band;
        const int ha = canvas_.TextHeight(u"A");
        const bool mirror = view_.mirror;
        if (!bands.top_name.is_empty()) {
            const int tb = canvas_.TextWidth(bands.top_name);
            const int y = view_.Y(piece_.top_y);
            // The top name sits one text height inside the top edge; when mirrored, the edge is at
            // the bottom and the name goes above it.
            text(mid_x_ - tb / 2, mirror ? y - ha - 1 : y + ha, bands.top_name);
        }
        if (!bands.bottom_name.is_empty()) {
            const int tb = canvas_.TextWidth(bands.bottom_name);
            const int y = view_.Y(piece_.bottom_y);
            text(mid_x_ - tb / 2, mirror ? y + ha : y - ha - 1, bands.bottom_name);
        }
        // Side names are turned and centred on the piece's middle, one text height inside the left
        // edge and that height plus 2 inside the right edge.
        if (!bands.left_name.is_empty())
            turned(view_.X(piece_.top_x) + ha, mid_y_ + canvas_.TextWidth(bands.left_name) / 2, bands.left_name);
        if (!bands.right_name.is_empty())
            turned(view_.X(piece_.bottom_x) - ha - 2, mid_y_ + canvas_.TextWidth(bands.right_name) / 2,
                   bands.right_name);
    }

    // Room equal to the need, within 1e-6, does not count as more.
    static bool more_than(double room, int needed) { return room > needed + 1e-6; }

    // References to the caller's canvas, piece, view and switches, held for the one call in
    // draw_piece_texts.
    TCanvas& canvas_;
    const t_piece_fractional_2d& piece_;
    const t_sheet_view& view_;
    const int h8_;
    const int w8_;
    const t_piece_text_switches& on_;
    my_w_string length_text_, width_text_;
    int tl_ = 0, tw_ = 0;
    std::vector<text_line> lines_;
    double pl_ = 0, pw_ = 0;
    int s_ = 0;
    my_w_string size_line_, size_line_with_label_;
    int t_ = 0, t0_ = 0;
    int mid_x_ = 0, mid_y_ = 0;
};

}  // namespace

void draw_piece_texts(TCanvas& canvas, const t_piece_fractional_2d& piece, int piece_index, const t_sheet_view& view,
                      int h8, int w8, const t_piece_text_switches& switches)
{
    // In numbers-only mode the number is centred both ways, and nothing else, not even a band
    // name, is written.
    if (switches.numbers_only) {
        const my_w_string number = my_w_string::from_int(piece_index + 1);
        const int x = view.X(middle_of(piece.top_x, piece.bottom_x));
        const int y = view.Y(middle_of(piece.top_y, piece.bottom_y));
        canvas.TextOut(trunc_to_int(x - 0.5 * canvas.TextWidth(number)),
                       trunc_to_int(y - 0.5 * canvas.TextHeight(number)), number);
        return;
    }
    piece_text_writer(canvas, piece, view, h8, w8, switches).write();
}
