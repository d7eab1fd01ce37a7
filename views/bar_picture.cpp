/*
 * Draws one linear result bar. draw_bar_1d sets the font, measures the text height, sizes the
 * picture through set_size and then hands the drawing to bar_painter. In the pieces layout, both
 * the cut lines and the texts follow a running position. It is kept in doubles as pixels from the
 * bar's left end, and each piece moves it back by the nesting pullback, then forward by the
 * piece's length and the kerf. piece_texts has to repeat draw_pieces' steps exactly, or the texts
 * drift away from their pieces. line and offset_px keep far or NaN positions from reaching the
 * canvas.
 */
#include "views/bar_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/xml_value.h"
#include "storage/number_texts.h"
#include "translations/ui_texts.h"

namespace {

constexpr double pi = 3.141592653589793;
// Far enough outside any picture that a text placed there is not seen, and
// well inside the int range, so that sums and halves of it stay valid.
constexpr double far_outside = 16777216.0;

double tan_deg(double a)
{
    return std::tan(a * pi / 180.0);
}

double cos_deg(double a)
{
    return std::cos(a * pi / 180.0);
}

// trunc(x) of a running position that may lie far outside the picture (a
// steep nesting pulls it back a long way).
int offset_px(double x)
{
    // A NaN has no place in the picture, so it is sent to the far left, where a text is not seen.
    if (std::isnan(x))
        return static_cast<int>(-far_outside);
    // The value is clamped before the cast, because converting a double outside the int range is
    // undefined. For example, 1e12 becomes 16777216.
    return static_cast<int>(std::trunc(std::clamp(x, -far_outside, far_outside)));
}

my_w_string angle_text(double angle)
{
    char text[64];
    format_double_round_trip(angle, text, sizeof text);
    return my_w_string(text);
}

class bar_painter {
public:
    // r_ is the height of the bar rectangle, two pixels more than a text line.
    bar_painter(TCanvas& canvas, const t_solution_fractional_1d& bar, const t_bar_picture_options& o, int text_height,
                bool labels, bool customers)
        : c_(canvas), bar_(bar), o_(o), m_(o.margin), h_(text_height), r_(text_height + 2), s_(o.scale),
          labels_(labels), customers_(customers)
    {
    }

    // The first row holds the bar and its sizes; label and customer rows are added only when they
    // are used. For example, with margin 4, text height 13 and labels shown: 8 + 13 + 13 = 34.
    int pieces_height() const { return 2 * m_ + h_ + (labels_ ? h_ : 0) + (customers_ ? h_ : 0); }
    // The grouped layout always has two rows (count and size) before the optional label and
    // customer rows.
    int grouped_height() const { return 2 * m_ + 2 * h_ + (labels_ ? h_ : 0) + (customers_ ? h_ : 0); }

    void draw_pieces()
    {
        // For example, length 6000 at scale 0.1 gives 600 pixels, so with margin 4 the bar ends at
        // x 604.
        const int bar_right = m_ + offset_px(bar_.length.to_double() * s_);
        c_.Rectangle(m_, m_, bar_right, m_ + r_);
        // The clip keeps angled cut lines from spilling outside the bar rectangle.
        c_.set_clip_rect(m_, m_, bar_right, m_ + r_);
        double x = 0.0;
        for (std::size_t i = 0; i < bar_.pieces.size(); ++i) {
            const t_piece_fractional_1d& piece = bar_.pieces[i];
            x -= nesting_pullback(i);
            start_cut(x, angle(piece.a1));
            x += piece.length.to_double() * s_;
            end_cut(x, angle(piece.a2));
            x += kerf_px(angle(piece.a2));
        }
        c_.clear_clip_rect();

        c_.Brush.set_style(bsSolid);
        const double waste = bar_.waste.to_double();
        if (bar_.waste > 0.0) {
            c_.Brush.set_color(clSilver);
            // The seed point lies 2 pixels inside the bar's right end, so only a waste wider than
            // 2 pixels is flood-filled.
            if (waste * s_ > 2.0)
                c_.FloodFill(bar_right - 2, m_ + h_ / 2 + 2, clWhite);
        }
        c_.Brush.set_style(bsClear);
        if (o_.show_waste_size && waste > 0.000001) {
            const my_w_string text = fractional_to_text_fixed(bar_.waste, o_.waste_digits);
            const double length_px = bar_.length.to_double() * s_;
            // The text is centred between the end of the last kerf and the bar's end. For example,
            // length 600 and x 540 put its centre at 570.
            c_.TextOut(m_ + offset_px((length_px - x) / 2 + x) - c_.TextWidth(text) / 2, m_ + 1, text);
        }
        piece_texts();
    }

    void draw_grouped()
    {
        const std::vector<t_piece_1d_quantity_fractional> runs = group_equal_pieces_1d(bar_.pieces);
        // The width of "w" is the spacing unit: columns are 2 of it apart.
        const int ww = c_.TextWidth(u"w");
        int x = offset_px(bar_.trim.left_thick.to_double());
        for (const t_piece_1d_quantity_fractional& run : runs) {
            my_w_string size = fractional_to_text(run.length);
            // The angles are written only when an end is off square, for example "500 (45; 90)".
            if (std::fabs(run.a1 - 90.0) > 0.000001 || std::fabs(run.a2 - 90.0) > 0.000001)
                size = size.concat_utf8(" (")
                           .concat(angle_text(run.a1))
                           .concat_utf8("; ")
                           .concat(angle_text(run.a2))
                           .concat_utf8(")");
            const my_w_string count = my_w_string::from_int(run.count).concat_utf8(" x");
            int cw = std::max(c_.TextWidth(size), c_.TextWidth(count));
            if (labels_)
                cw = std::max(cw, c_.TextWidth(run.label));
            if (customers_)
                cw = std::max(cw, c_.TextWidth(run.customer));
            // The sum is done in long long so it cannot overflow. For example, width 300, margin
            // 4, x 250, column width 40 and "w" width 8 give 4 + 250 + 40 + 24 = 318 ≥ 300, so
            // "..." is written and the loop stops.
            if (static_cast<long long>(o_.width) <= static_cast<long long>(m_) + x + cw + 3LL * ww) {
                const my_w_string more(u"...");
                c_.TextOut(m_ + x, m_ + h_, more);
                // The waste columns follow the "..." instead of covering it.
                x += c_.TextWidth(more) + 2 * ww;
                break;
            }
            c_.TextOut(m_ + x, m_, count);
            c_.TextOut(m_ + x, m_ + h_, size);
            if (labels_)
                c_.TextOut(m_ + x, m_ + 2 * h_, run.label);
            if (customers_)
                c_.TextOut(m_ + x, m_ + (2 + (labels_ ? 1 : 0)) * h_, run.customer);
            x += cw + 2 * ww;
        }
        if (o_.show_waste_size) {
            c_.TextOut(m_ + x, m_, my_w_string(ui_texts.waste));
            c_.TextOut(m_ + x, m_ + h_, fractional_to_text_fixed(bar_.waste, o_.waste_digits));
        }
    }

private:
    double angle(double a) const { return drawn_end_angle(a, o_.precision); }
    // An end within the precision of 90 degrees is neither acute nor obtuse, so it is drawn
    // square.
    bool acute(double a) const { return a < 90.0 - o_.precision; }
    bool obtuse(double a) const { return a > 90.0 + o_.precision; }

    // How far an angled piece slides under its neighbour's angled end: only
    // on a bar with a width, only for ends that slope the same way.
    double nesting_pullback(std::size_t i) const
    {
        // The first piece has no neighbour to slide under.
        if (i == 0)
            return 0.0;
        const double p = angle(bar_.pieces[i - 1].a2);
        const double c = angle(bar_.pieces[i].a1);
        if (!((p < 90.0 && c > 90.0) || (p > 90.0 && c < 90.0)))
            return 0.0;
        const auto sharp = [](double a) { return a > 90.0 ? 180.0 - a : a; };
        // sharp turns each end angle into its angle to the bar's axis, at most 90. The pullback is
        // the horizontal run of a cut across the bar's height. For example, r_ 15 at 45 degrees
        // gives 15 pixels, and at 60 degrees about 8.66.
        const double t = std::max(sharp(p), sharp(c));
        // The negated test also returns 0 for a NaN width.
        if (!(bar_.width > 0.0) || std::fabs(t - 90.0) <= o_.precision)
            return 0.0;
        return r_ / tan_deg(t);
    }

    void start_cut(double x, double a)
    {
        // An acute start rises to the right: at 45 degrees with r_ 15 it runs from (x, bottom) to
        // (x + 15, top). An obtuse start falls to the right. end_cut mirrors both to the left.
        if (acute(a))
            line(x, m_ + r_, x + r_ / tan_deg(a), m_);
        else if (obtuse(a))
            line(x, m_, x + r_ / tan_deg(180.0 - a), m_ + r_);
        else
            line(x, m_ + r_, x, m_);
    }

    void end_cut(double x, double a)
    {
        if (acute(a))
            line(x, m_ + r_, x - r_ / tan_deg(a), m_);
        else if (obtuse(a))
            line(x, m_, x - r_ / tan_deg(180.0 - a), m_ + r_);
        else
            line(x, m_ + r_, x, m_);
    }

    double kerf_px(double a) const
    {
        // A cut at an angle is wider along the bar than the blade. For example, a kerf of 3 units
        // at scale 0.5 is 1.5 pixels square, and 3 pixels at 60 degrees.
        const double k = o_.kerf.to_double() * s_;
        if (acute(a))
            return k / cos_deg(a);
        if (obtuse(a))
            return k / cos_deg(180.0 - a);
        return k;
    }

    // A cut line from the bar's left end. An end that lies beyond the
    // picture (a nearly flat cut, or a position pulled far back) is moved
    // along the line to the picture's edge, so the visible part keeps its
    // slope and no far position becomes a pixel.
    void line(double xa, int ya, double xb, int yb)
    {
        if (std::isnan(xa) || std::isnan(xb))
            return;
        // The picture's edges in bar coordinates, one pixel wider on each side.
        const double lo = -m_ - 1.0, hi = o_.width - m_ + 1.0;
        // ta and tb bound the visible part of the segment, as fractions from (xa, ya) to (xb, yb).
        // Only x is clipped; y stays within the bar.
        double ta = 0.0, tb = 1.0;
        const double dx = xb - xa;
        // A vertical line is either wholly inside the edges or not drawn.
        if (dx == 0.0) {
            if (xa < lo || xa > hi)
                return;
        } else {
            double t1 = (lo - xa) / dx, t2 = (hi - xa) / dx;
            if (t1 > t2)
                std::swap(t1, t2);
            ta = std::max(ta, t1);
            tb = std::min(tb, t2);
            if (ta > tb)
                return;
        }
        const auto at = [&](double t, double& x, int& y) {
            // An end that was not clipped keeps its exact value, so its y is not rounded.
            x = t == 0.0 ? xa : t == 1.0 ? xb : xa + dx * t;
            y = t == 0.0 ? ya : t == 1.0 ? yb : static_cast<int>(std::lround(ya + (yb - ya) * t));
        };
        double x1, x2;
        int y1, y2;
        at(ta, x1, y1);
        at(tb, x2, y2);
        c_.MoveTo(m_ + offset_px(x1), y1);
        c_.LineTo(m_ + offset_px(x2), y2);
    }

    void centred_text(const my_w_string& text, double centre, int y)
    {
        if (text.is_empty())
            return;
        c_.TextOut(m_ + offset_px(centre) - c_.TextWidth(text) / 2, y, text);
    }

    void piece_texts()
    {
        double x = 0.0;
        for (std::size_t i = 0; i < bar_.pieces.size(); ++i) {
            const t_piece_fractional_1d& piece = bar_.pieces[i];
            x -= nesting_pullback(i);
            const double length_px = piece.length.to_double() * s_;
            // The texts are centred on the middle of the piece after its pullback.
            const double centre = piece.length.to_double() / 2 * s_ + x;
            // Without sizes the rows start one line down, whether or not
            // the waste size is written on the first line.
            int y = o_.show_sizes ? m_ + 1 : m_ + 1 + h_;
            if (o_.show_sizes) {
                centred_text(fractional_to_text(piece.length), centre, y);
                y += h_;
            }
            if (labels_) {
                centred_text(piece.label, centre, y);
                y += h_;
            }
            if (customers_)
                centred_text(piece.customer, centre, y);
            // These steps must be the same as in draw_pieces, or the texts drift away from their
            // pieces.
            x += length_px;
            x += kerf_px(angle(piece.a2));
        }
    }

    TCanvas& c_;
    const t_solution_fractional_1d& bar_;
    const t_bar_picture_options& o_;
    const int m_;
    const int h_;
    const int r_;
    const double s_;
    const bool labels_;
    const bool customers_;
};

}  // namespace

double drawn_end_angle(double angle, double precision)
{
    // For example, with precision 0.01 an angle of 179.995 is drawn as 90.
    if (std::fabs(angle) <= precision || std::fabs(angle - 180.0) <= precision)
        return 90.0;
    return angle;
}

void draw_bar_1d(TCanvas& canvas, const std::function<void(int width, int height)>& set_size,
                 const t_solution_fractional_1d& bar, const t_bar_picture_options& options)
{
    canvas.Font.assign_cad_font(options.font);
    // A label row is added only if some piece has a label, so no empty row is drawn.
    const bool labels = options.show_labels && std::any_of(bar.pieces.begin(), bar.pieces.end(),
                                                           [](const auto& p) { return !p.label.is_empty(); });
    const bool customers = options.show_customers && std::any_of(bar.pieces.begin(), bar.pieces.end(),
                                                                 [](const auto& p) { return !p.customer.is_empty(); });
    canvas.set_background_mode(bmTransparent);
    // The text height is measured after the font is set, and it is needed before set_size to work
    // out the picture's height.
    const int h = canvas.TextHeight(u"A");
    bar_painter painter(canvas, bar, options, h, labels, customers);
    set_size(options.width, options.grouped ? painter.grouped_height() : painter.pieces_height());
    // A new picture starts with the canvas's own pen and brush.
    canvas.Pen = TPen();
    // The bar rectangle is filled white; the waste flood fill later replaces that white.
    canvas.Brush.set_color(clWhite);
    canvas.Brush.set_style(bsSolid);
    canvas.set_background_mode(bmTransparent);
    if (options.grouped)
        painter.draw_grouped();
    else
        painter.draw_pieces();
}
