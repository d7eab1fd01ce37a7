/*
 * Paints one sheet result onto a canvas in layers, in a fixed order, through sheet_painter.
 * sheet_painter holds the canvas, the result, the drawing settings and the view transform for a
 * single call. Later layers paint over earlier ones: frame and sizes, caption, pieces, wastes,
 * waste sizes, cut numbers, cuts and edge band lines come first, and piece texts and waste labels
 * come last. The free functions build the caption and the utilisation percentage, hatch a box, and
 * draw the overlays of the hand editing (piece outline, dragged frame, cut highlight) with the
 * same t_sheet_view.
 */
#include "views/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "ui/rotated_text.h"
#include "storage/number_texts.h"
#include "translations/ui_texts.h"
#include "views/piece_texts.h"

t_sheet_view t_sheet_layout_drawing::view() const
{
    // canvas_height is the reference that mirrored y values are counted up from.
    return t_sheet_view{scale, margin_x, margin_y, offset_x, offset_y, canvas_height, mirror};
}

namespace {

void line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void set_solid_brush(TCanvas& canvas, TColor color)
{
    canvas.Brush.set_color(color);
    canvas.Brush.set_style(bsSolid);
}

bool positive(const fractional_double& value)
{
    // Zero and negative values are both false, so a cut or waste of zero size counts as having
    // none.
    return value > 0.0;
}

my_w_string ui_text(const char* entry)
{
    return my_w_string(entry);
}

// Everything one drawing shares between its layers.
class sheet_painter {
public:
    sheet_painter(TCanvas& canvas, const t_solution_fractional_2d& result, const t_sheet_layout_drawing& d,
                  const t_edge_bands_fractional_array& edge_bands)
        : c_(canvas), r_(result), d_(d), bands_(edge_bands), v_(d.view())
    {
        // The canvas font at construction sets these measures of "8" for the whole drawing, so the
        // font must be set before the painter is built.
        h8_ = c_.TextHeight(u"8");
        w8_ = c_.TextWidth(u"8");
        length_ = r_.sheet.length;
        width_ = r_.sheet.width;
    }

    void draw()
    {
        ground();
        origin_arrows();
        frame_and_sizes();
        // From here on, text is written without filling the box behind it; the frame sizes above
        // were written before this switch.
        c_.set_background_mode(bmTransparent);
        caption();
        cut_length();
        pieces();
        wastes();
        waste_sizes();
        cut_numbers();
        cuts();
        // Whether any band line was drawn decides the brush behind the piece texts.
        const bool band_lines = edge_band_lines();
        piece_texts(band_lines);
        waste_labels();
        set_solid_brush(c_, clWhite);
    }

private:
    void ground()
    {
        c_.Pen.Style = psSolid;
        c_.Pen.Color = clWhite;
        c_.Brush.set_color(clWhite);
        // A white pen with a clear brush only traces the canvas edge in white and leaves the
        // inside unfilled; the pen is black again for every later layer.
        c_.Brush.set_style(bsClear);
        c_.Rectangle(0, 0, d_.canvas_width, d_.canvas_height);
        c_.Pen.Color = clBlack;
    }

    void origin_arrows()
    {
        // Unmirrored, the corner sits at (5, 5) with two 15-pixel arms and arrowheads along x and
        // y. Mirrored, the same figure hangs from the canvas bottom with the y arm pointing up.
        if (!d_.mirror) {
            line(c_, 5, 5, 20, 5);
            line(c_, 5, 5, 5, 20);
            line(c_, 0, 15, 5, 20);
            line(c_, 5, 20, 10, 15);
            line(c_, 15, 0, 20, 5);
            line(c_, 20, 5, 15, 10);
            return;
        }
        const int h = d_.canvas_height;
        line(c_, 5, h - 5, 20, h - 5);
        line(c_, 5, h - 5, 5, h - 20);
        line(c_, 0, h - 15, 5, h - 20);
        line(c_, 5, h - 20, 10, h - 15);
        line(c_, 15, h, 20, h - 5);
        line(c_, 20, h - 5, 15, h - 10);
    }

    void frame_and_sizes()
    {
        c_.Pen.Width = d_.frame_pen_width;
        const fractional_double zero;
        // The frame runs from the sheet's origin to its length and width, drawn with
        // frame_pen_width.
        c_.Rectangle(v_.X(zero), v_.Y(zero), v_.X(length_), v_.Y(width_));
        const my_w_string length_text = fractional_to_text(length_);
        // The length text is centred on the frame's middle: a middle at pixel 300 and a text 40
        // pixels wide give x = 280.
        const int x = trunc_to_int(v_.X(length_ / 2) - 0.5 * c_.TextWidth(length_text));
        // Unmirrored, Y(0) is the frame's top edge, so the text sits h8_ above it. Mirrored, Y(0)
        // is the bottom edge, so the text starts there and hangs below.
        c_.TextOut(x, d_.mirror ? v_.Y(zero) : v_.Y(zero) - h8_, length_text);
        const my_w_string width_text = fractional_to_text(width_);
        // The turned width text starts h8_ left of the frame, half its own width below the middle
        // of the frame's side.
        draw_rotated_text(v_.X(zero) - h8_, trunc_to_int(v_.Y(width_ / 2) + 0.5 * c_.TextWidth(width_text)),
                          width_text, c_, 90);
    }

    // A text below the frame (above it when mirrored), centred on it.
    void text_under_frame(const my_w_string& text)
    {
        // Unmirrored, Y(width) is the frame's lower screen edge and the text starts on it.
        // Mirrored, it is the upper edge, so the text is raised by h8_.
        const int y = d_.mirror ? v_.Y(width_) - h8_ : v_.Y(width_);
        c_.TextOut(v_.X(length_ / 2) - c_.TextWidth(text) / 2, y, text);
    }

    // A text right of the frame, turned, centred on it.
    void text_beside_frame(const my_w_string& text)
    {
        draw_rotated_text(v_.X(length_), v_.Y(width_ / 2) + c_.TextWidth(text) / 2, text, c_, 90);
    }

    // A square sheet counts as landscape, so its caption goes under the frame.
    bool landscape_sheet() const { return length_ >= width_; }

    void caption()
    {
        const my_w_string text = sheet_caption_text(r_, d_);
        if (landscape_sheet())
            text_under_frame(text);
        else
            text_beside_frame(text);
    }

    void cut_length()
    {
        // Only when the switch is on and optimization_type is 0 or 2.
        if (!d_.cut_length || (d_.optimization_type != 0 && d_.optimization_type != 2))
            return;
        const my_w_string text =
            ui_text(ui_texts.length_of_cuts).concat_utf8(" = ").concat(fractional_to_text(r_.cut_length));
        // It goes where the caption does not. Centred on the middle of the
        // frame's length, like the caption, so that it stays in its cell on
        // a printed page of several layouts.
        if (landscape_sheet())
            text_beside_frame(text);
        else
            text_under_frame(text);
    }

    void pieces()
    {
        set_solid_brush(c_, clWhite);
        c_.Pen.Color = clBlack;
        c_.Pen.Width = 1;
        for (const t_piece_fractional_2d& piece : r_.pieces) {
            // Each piece is a white-filled rectangle from its top corner to its bottom corner.
            c_.Rectangle(v_.X(piece.top_x), v_.Y(piece.top_y), v_.X(piece.bottom_x), v_.Y(piece.bottom_y));
            c_.Pen.Width = d_.frame_pen_width;
        }
        c_.Pen.Width = 1;
    }

    static bool has_area(const t_waste_fractional_2d& waste)
    {
        return positive(waste.length) && positive(waste.width);
    }

    void wastes()
    {
        c_.Pen.Color = clBlack;
        c_.Pen.Width = 1;
        // The hatch step follows the canvas height: 600 pixels give 3, and anything under 400
        // gives 1.
        const int step = std::max(d_.canvas_height / 200, 1);
        for (const t_waste_fractional_2d& waste : r_.wastes) {
            if (!has_area(waste))
                continue;
            const TRect box{v_.X(waste.top_x), v_.Y(waste.top_y), v_.X(waste.bottom_x), v_.Y(waste.bottom_y)};
            // waste_fill chooses the look. The hatch brush gives trim wastes a forward diagonal
            // and all others a cross. The diagonal style draws lines through draw_diagonal_hatch.
            // Any other value puts a star at the middle, unless a label will be written there.
            switch (d_.waste_fill) {
            case waste_fill_hatch_brush:
                c_.Brush.set_color(clBlack);
                c_.Brush.set_style(waste.is_trim != 0 ? bsFDiagonal : bsDiagCross);
                c_.Rectangle(box);
                break;
            case waste_fill_diagonal_lines:
                draw_diagonal_hatch(c_, box, step);
                break;
            default:
                if (!d_.waste_labels || waste.label.is_empty()) {
                    c_.Brush.set_color(clWhite);
                    // The star is centred using half the width and half the height of "8".
                    c_.TextOut(v_.X(middle_of(waste.top_x, waste.bottom_x)) - w8_ / 2,
                               v_.Y(middle_of(waste.top_y, waste.bottom_y)) - h8_ / 2, u"*");
                }
                break;
            }
        }
        // The layers after this one expect the frame pen width and a solid white brush.
        c_.Pen.Width = d_.frame_pen_width;
        set_solid_brush(c_, clWhite);
    }

    void waste_sizes()
    {
        if (!d_.waste_sizes)
            return;
        for (const t_waste_fractional_2d& waste : r_.wastes) {
            // Wastes shorter than minimal_useful_size in either direction get no sizes.
            if (!has_area(waste) || waste.length < d_.minimal_useful_size || waste.width < d_.minimal_useful_size)
                continue;
            const int pl = trunc_to_int(waste.length.to_double() * d_.scale);
            const int pw = trunc_to_int(waste.width.to_double() * d_.scale);
            const my_w_string length_text = fractional_to_text(waste.length);
            const my_w_string width_text = fractional_to_text(waste.width);
            const int tl = c_.TextWidth(length_text);
            const int tw = c_.TextWidth(width_text);
            // Unless small sizes are wanted, both texts must fit inside the waste's pixel size. At
            // scale 2, a 50 x 20 waste gives 100 x 40 pixels, which fits an h8_ of 14 and texts 24
            // and 16 wide.
            if (!d_.small_waste_sizes && !(h8_ < pw && h8_ < pl && tw < pw && tl < pl))
                continue;
            // The length text is centred on the waste but never starts left of its left edge.
            const int x = std::max(v_.X(middle_of(waste.top_x, waste.bottom_x)) - tl / 2, v_.X(waste.top_x));
            // The length text sits 2 pixels below the screen edge given by top_y, or by bottom_y
            // when mirrored.
            const int y = (d_.mirror ? v_.Y(waste.bottom_y) : v_.Y(waste.top_y)) + 2;
            c_.TextOut(x, y, length_text);
            // The width text is turned, 2 pixels inside the left edge, and centred along the
            // waste's height.
            draw_rotated_text(v_.X(waste.top_x) + 2, v_.Y(middle_of(waste.top_y, waste.bottom_y)) + tw / 2,
                              width_text, c_, 90);
        }
    }

    void cut_numbers()
    {
        if (!d_.cut_numbers)
            return;
        set_solid_brush(c_, clWhite);
        c_.Pen.Color = clBlack;
        c_.Pen.Width = 1;
        // g is the gap in pixels between a number and the cut it labels.
        constexpr int g = 1;
        for (int i = 0; i < r_.num_cuts(); ++i) {
            const t_cut_fractional& cut = r_.cuts[static_cast<size_t>(i)];
            const my_w_string number = my_w_string::from_int(i + 1);
            const int tn = c_.TextWidth(number);
            const int hn = c_.TextHeight(number);
            const int x1 = v_.X(cut.top_x), y1 = v_.Y(cut.top_y);
            const int x2 = v_.X(cut.bottom_x), y2 = v_.Y(cut.bottom_y);
            // A vertical cut is numbered left of its line at both ends. A horizontal cut is
            // numbered above its start and above its end, just inside them; mirroring moves each
            // number to the other side of the line.
            if (!cut.is_horizontal(cut_direction_tolerance)) {
                c_.TextOut(x1 - tn - g, d_.mirror ? y1 - hn - g : y1 + g, number);
                c_.TextOut(x1 - tn - g, d_.mirror ? y2 + g : y2 - hn - g, number);
            } else {
                c_.TextOut(x1 + g, d_.mirror ? y1 + g : y1 - hn - g, number);
                c_.TextOut(x2 - tn - g, d_.mirror ? y2 + g : y2 - hn - g, number);
            }
        }
    }

    void cuts()
    {
        // Images made by render_sheet_to_image always ask for lime.
        c_.Pen.Color = d_.cuts_in_lime ? clLime : clBlack;
        c_.Pen.Width = 1;
        set_solid_brush(c_, clWhite);
        for (const t_cut_fractional& cut : r_.cuts) {
            int xa = v_.X(cut.top_x), ya = v_.Y(cut.top_y);
            // A cut without thickness is drawn as a bare line between its ends.
            if (!positive(cut.thickness)) {
                line(c_, xa, ya, v_.X(cut.bottom_x), v_.Y(cut.bottom_y));
                continue;
            }
            const bool horizontal = cut.is_horizontal(cut_direction_tolerance);
            // The band runs from the cut's start to its end plus thickness, across its width. The
            // references below bind to xa, xb, ya or yb themselves, so narrowing them changes the
            // rectangle.
            int xb = horizontal ? v_.X(cut.bottom_x) : v_.X(cut.bottom_x + cut.thickness);
            int yb = horizontal ? v_.Y(cut.bottom_y + cut.thickness) : v_.Y(cut.bottom_y);
            // A band wider than 2 pixels gives up a pixel at each long edge,
            // so that the pieces' outlines beside it stay visible.
            int& low = horizontal ? (ya < yb ? ya : yb) : (xa < xb ? xa : xb);
            int& high = horizontal ? (ya < yb ? yb : ya) : (xa < xb ? xb : xa);
            if (high - low > 2) {
                ++low;
                --high;
            }
            // With ya 100 and yb 106, a horizontal band is drawn from 101 to 105.
            c_.Rectangle(xa, ya, xb, yb);
        }
    }

    // Whether a line was drawn.
    bool edge_band_lines()
    {
        if (!d_.edge_bands || d_.edge_bands_as_text)
            return false;
        const int saved_width = c_.Pen.Width;
        c_.Pen.Width = 3;
        bool drawn = false;
        auto band_line = [&](const my_w_string& name, int x1, int y1, int x2, int y2) {
            if (name.is_empty())
                return;
            // A white band colour would vanish on the white pieces, so maroon stands in for it.
            TColor color = bands_.drawing_color_of(name.c_str());
            if (color == clWhite)
                color = clMaroon;
            c_.Pen.Color = color;
            line(c_, x1, y1, x2, y2);
            drawn = true;
        };
        for (const t_piece_fractional_2d& piece : r_.pieces) {
            const t_edge_bands_4_edges_type& b = piece.edge_band;
            const int left = v_.X(piece.top_x), right = v_.X(piece.bottom_x);
            const int top = v_.Y(piece.top_y), bottom = v_.Y(piece.bottom_y);
            // Band lines sit 5 pixels inside the top and left edges and 6 inside the bottom and
            // right edges, and mirroring flips this in y. Unmirrored, top 100 and bottom 300 give
            // lines at 105 and 294.
            const int top_y = d_.mirror ? top - 5 : top + 5;
            const int bottom_y = d_.mirror ? bottom + 6 : bottom - 6;
            band_line(b.top_name, left, top_y, right, top_y);
            band_line(b.bottom_name, left, bottom_y, right, bottom_y);
            band_line(b.left_name, left + 5, top, left + 5, bottom);
            band_line(b.right_name, right - 6, top, right - 6, bottom);
        }
        // The pen width is restored for the texts drawn after this.
        c_.Pen.Width = saved_width;
        return drawn;
    }

    void piece_texts(bool band_lines)
    {
        c_.Brush.set_color(clWhite);
        // When band lines were drawn, a solid white brush keeps them from showing through the
        // texts.
        c_.Brush.set_style(band_lines ? bsSolid : bsClear);
        c_.Pen.Color = clBlack;
        t_piece_text_switches switches;
        switches.sizes = d_.piece_sizes;
        switches.labels = d_.piece_labels;
        switches.custom_text_on = d_.custom_text_on;
        switches.custom_text = d_.custom_text;
        switches.customer_names = d_.customer_names;
        switches.numbers_only = d_.piece_numbers_only;
        switches.edge_bands = d_.edge_bands;
        switches.edge_bands_as_text = d_.edge_bands_as_text;
        for (int i = 0; i < r_.num_pieces(); ++i)
            draw_piece_texts(c_, r_.pieces[static_cast<size_t>(i)], i, v_, h8_, w8_, switches);
    }

    void waste_labels()
    {
        if (!d_.waste_labels)
            return;
        set_solid_brush(c_, clWhite);
        for (const t_waste_fractional_2d& waste : r_.wastes) {
            // An empty label would leave no mark.
            if (waste.label.is_empty())
                continue;
            // hh and hw are half the label's height and half its width.
            const int hh = c_.TextHeight(waste.label) / 2;
            const int hw = c_.TextWidth(waste.label) / 2;
            const int mid_x = v_.X(middle_of(waste.top_x, waste.bottom_x));
            const int mid_y = v_.Y(middle_of(waste.top_y, waste.bottom_y));
            // A waste at least as long as it is wide, within precision, gets a level label. The
            // label is centred, kept right of the left edge and raised by the full text height
            // above the middle.
            if (waste.length.to_double() >= waste.width.to_double() - d_.precision) {
                c_.TextOut(std::max(mid_x - hw, v_.X(waste.top_x)), mid_y - 2 * hh, waste.label);
                continue;
            }
            // A narrower waste gets a turned label starting half its width below the middle. If
            // the waste's pixel height plus margin and offset is under half the label's width, the
            // label starts at Y(top_y) instead.
            int y = mid_y + hw;
            const double across = std::fabs(waste.bottom_y.to_double() - waste.top_y.to_double()) * d_.scale;
            if (trunc_to_int(across) + d_.margin_y + d_.offset_y < hw)
                y = v_.Y(waste.top_y);
            draw_rotated_text(mid_x - 2 * hh, y, waste.label, c_, 90);
        }
    }

    // These are references to the caller's objects. The painter lives only inside
    // draw_sheet_layout, so they outlive it.
    TCanvas& c_;
    const t_solution_fractional_2d& r_;
    const t_sheet_layout_drawing& d_;
    const t_edge_bands_fractional_array& bands_;
    const t_sheet_view v_;
    int h8_ = 0;
    int w8_ = 0;
    fractional_double length_;
    fractional_double width_;
};

}  // namespace

my_w_string utilization_percent_text(const t_solution_fractional_2d& result)
{
    // The area is multiplied as a fraction and only then converted to double.
    const double area = (result.sheet.length * result.sheet.width).to_double();
    // A sheet without area has nothing to utilise; no "inf" or "nan".
    const double percent = area > 0.0 ? result.size_of_parts.to_double() / area * 100.0 : 0.0;
    // The percentage is cut to two decimals, not rounded: 78.129 becomes 78.12.
    const double truncated = std::trunc(percent * 100.0) * 0.01;
    // Fifteen significant digits print the truncated value as it reads
    // (78.12), not as the nearest double holds it; the separator is the
    // calling thread's locale's.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", truncated);
    return my_w_string(text);
}

my_w_string sheet_caption_text(const t_solution_fractional_2d& result, const t_sheet_layout_drawing& d)
{
    my_w_string caption;
    // With sheet_index 2 and sheet_count 10, the caption starts "3/10; ".
    if (d.sheet_number) {
        caption.append(my_w_string::from_int(d.sheet_index + 1));
        caption.append_utf8("/");
        caption.append(my_w_string::from_int(d.sheet_count));
        caption.append_utf8("; ");
    }
    // The quantity is always part of the caption. Material and label appear only when switched on
    // and not empty.
    caption.append(ui_text(ui_texts.quantity));
    caption.append_utf8("= ");
    caption.append(my_w_string::from_int(result.quantity));
    caption.append_utf8("; ");
    if (d.material && !result.sheet.material.is_empty()) {
        caption.append(ui_text(ui_texts.material));
        caption.append_utf8("= ");
        caption.append(result.sheet.material);
        caption.append_utf8("; ");
    }
    if (d.sheet_label && !result.sheet.label.is_empty()) {
        caption.append(ui_text(ui_texts.label));
        caption.append_utf8("= ");
        caption.append(result.sheet.label);
        caption.append_utf8("; ");
    }
    // With both switches on, the text reads value (percent%). With only the percentage on, it
    // reads percent%. The value has three decimals.
    if (d.utilization || d.utilization_percent) {
        caption.append(ui_text(ui_texts.utilization));
        caption.append_utf8("= ");
        if (d.utilization)
            caption.append(fractional_to_text_fixed(result.size_of_parts, 3));
        if (d.utilization_percent) {
            if (d.utilization)
                caption.append_utf8(" (");
            caption.append(utilization_percent_text(result));
            caption.append_utf8(d.utilization ? "%)" : "%");
        }
        caption.append_utf8("; ");
    }
    return caption;
}

bool draw_sheet_layout(TCanvas& canvas, const t_solution_fractional_2d& result, const t_sheet_layout_drawing& drawing,
                       const t_edge_bands_fractional_array& edge_bands)
{
    // The painter is a temporary, and the result is always true.
    sheet_painter(canvas, result, drawing, edge_bands).draw();
    return true;
}

void draw_diagonal_hatch(TCanvas& canvas, TRect r, int step)
{
    // The box is normalised so that left is not greater than right and top is not greater than
    // bottom.
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    if (r.right < r.left)
        std::swap(r.left, r.right);
    canvas.Rectangle(r);
    // Any step below one would never get across.
    step = std::max(step, 1);
    const int left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    // The hatch runs s from 0 to w + h in steps, drawing 45-degree lines through the shorter-side
    // corner triangle, then the middle band, then the far triangle. For w 10, h 4 and step 2, s =
    // 10 draws from (right, top) to (right - 4, bottom).
    const int w = right - left, h = bottom - top, m = std::min(w, h);
    // After normalising, this is true only for a box of zero width and zero height.
    if (w + h == 0)
        return;
    int s = 0;
    for (; s < m; s += step)
        line(canvas, left + s, top, left, top + s);
    if (w >= h) {
        for (; s < w; s += step)
            line(canvas, left + s, top, left + s - m, bottom);
        for (; s < m + w; s += step)
            line(canvas, right, top + s - w, right + s - m - w, bottom);
    } else {
        for (; s < h; s += step)
            line(canvas, right, top + s - m, left, top + s);
        for (; s < m + h; s += step)
            line(canvas, right, top + s - m, right + s - m - h, bottom);
    }
}

void draw_piece_outline(TCanvas& canvas, const t_piece_fractional_2d& piece, TColor color, const t_sheet_view& v)
{
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = color;
    const int x1 = v.X(piece.top_x), y1 = v.Y(piece.top_y);
    // The right and bottom ends are pulled in by one pixel. The Polyline closes the outline by
    // repeating its first point.
    const int x2 = v.X(piece.bottom_x) - 1, y2 = v.Y(piece.bottom_y) - 1;
    const TPoint outline[] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    canvas.Polyline(outline);
    canvas.Pen.Color = saved;
}

void draw_dragged_piece_frame(TCanvas& canvas, const t_piece_fractional_2d& piece, int mouse_x, int mouse_y,
                              bool rotated, const t_sheet_view& v, int grab_x, int grab_y)
{
    // The frame follows the mouse while keeping the grab offset: its left edge is mouse_x plus the
    // piece's left pixel minus grab_x.
    const int left = mouse_x + v.X(piece.top_x) - grab_x;
    TRect frame;
    if (!rotated) {
        frame.left = left;
        frame.top = mouse_y + v.Y(piece.top_y) - grab_y;
        frame.right = left + v.X(piece.bottom_x) - v.X(piece.top_x);
        frame.bottom = frame.top + v.Y(piece.bottom_y) - v.Y(piece.top_y);
        if (frame.bottom < frame.top)
            std::swap(frame.top, frame.bottom);
    } else {
        // A rotated frame swaps width and height, taking its width from the unmirrored y distance
        // between the piece's two y values.
        t_sheet_view unmirrored = v;
        unmirrored.mirror = false;
        frame.left = left;
        frame.top = mouse_y + (v.mirror ? v.Y(piece.bottom_y) : v.Y(piece.top_y)) - grab_y;
        frame.right = left + (unmirrored.Y(piece.bottom_y) - unmirrored.Y(piece.top_y));
        frame.bottom = frame.top + v.X(piece.bottom_x) - v.X(piece.top_x);
        if (frame.left > frame.right)
            std::swap(frame.left, frame.right);
    }
    canvas.DrawFocusRect(frame);
}

void draw_cut_highlight(TCanvas& canvas, const t_cut_fractional& cut, bool highlighted, const t_sheet_view& v)
{
    int xa = v.X(cut.top_x);
    const int ya = v.Y(cut.top_y);
    int xb = 0, yb = 0;
    if (!cut.is_horizontal(cut_direction_tolerance)) {
        xb = v.X(cut.bottom_x + cut.thickness);
        yb = v.Y(cut.bottom_y);
    } else {
        xb = v.X(cut.bottom_x);
        yb = v.Y(cut.bottom_y + cut.thickness);
    }
    // Only x is put in order. The y values go to the rectangle as they convert.
    if (xb < xa)
        std::swap(xa, xb);
    // A highlighted cut is outlined in red, and any other cut in lime.
    canvas.Pen.Color = highlighted ? clRed : clLime;
    canvas.Rectangle(xa, ya, xb, yb);
}
