/*
 * Draws a linear result into a DXF writer. add_bar_layouts_to_dxf gathers the listed bars and
 * finds the longest, then calls add_bar for each bar from last to first, raising y by each drawn
 * width plus room for the caption and the texts above the pieces. add_bar draws contours, waste
 * and texts for one bar, as the option switches allow. start_slant moves piece texts past an
 * angled start cut. The shows_ helpers serve both the text drawing and the line count, so the
 * spacing matches what is drawn. Extents and units are set after all bars, once the total height
 * is known.
 */
#include "exchange/dxf_bar_layouts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "exchange/dxf_layout_texts.h"

namespace {

// Tolerance for taking angles, tangents, widths and waste as equal to a value or to zero.
constexpr double precision = 1e-6;
constexpr double pi = 3.14159265358979323846;

bool is_square(double angle)
{
    return std::fabs(angle - 90) <= precision;
}

// How far the start cut has moved along the bar at its top: the piece's
// texts begin there. A cut along the bar (0 or 180 degrees) has no finite
// slant and counts as square.
double start_slant(double width, double angle)
{
    const double tangent = std::tan(angle * pi / 180);
    // A near-zero tangent, at 0 or 180 degrees, would make width / tangent huge, so it counts as
    // no slant; at 90 degrees the tangent is very large and the quotient is close to zero.
    if (std::fabs(tangent) <= precision || !std::isfinite(tangent))
        return 0;
    // fabs makes the offset positive whichever way the cut leans: a width of 100 at 45 or at 135
    // degrees both give 100.
    return std::fabs(width / tangent);
}

bool shows_label(const t_piece_fractional_1d& piece, const t_dxf_export_options_1d& options)
{
    return options.export_parts_label && !piece.label.is_empty();
}

bool shows_customer(const t_piece_fractional_1d& piece, const t_dxf_export_options_1d& options)
{
    return options.export_parts_customer && !piece.customer.is_empty();
}

// The greatest number of text lines that a piece of the bar puts above it.
int text_lines_above(const t_solution_fractional_1d& bar, const t_dxf_export_options_1d& options)
{
    int most = 0;
    for (const t_piece_fractional_1d& piece : bar.pieces)
        most = std::max(most, int(shows_label(piece, options)) + int(shows_customer(piece, options)));
    return most;
}

// Draws one bar with its base line at y; returns the bar's drawn width W.
double add_bar(TDXFShapeWriter& writer, const t_solution_fractional_1d& bar, const t_dxf_export_options_1d& options,
               double y)
{
    const double fh = options.font_height;
    const double length = bar.length.to_double();
    const double stored_width = bar.width.to_double();
    // A width below precision becomes the font height, so the bar rectangle and the centred texts
    // still have a height to use.
    const double width = std::fabs(stored_width) < precision ? fh : stored_width;
    const my_w_string& text_layer = options.text_layer_name;

    if (options.export_bar_contour)
        writer.add_rectangle(options.bar_layer_name, 0, y + width, length, y);
    if (options.export_bar_info)
        writer.add_text(text_layer, dxf_caption_text(bar.length, bar.width, bar.label, bar.quantity), length / 2,
                        y - 1.2 * fh, fh, 0);
    if (options.export_parts_contour) {
        for (const t_piece_fractional_1d& piece : bar.pieces) {
            const double start_bottom = piece.start_bottom_x.to_double();
            // A piece is a plain rectangle only when both ends are within precision of 90 degrees;
            // otherwise its four stored corner x values give the slanted outline.
            if (is_square(piece.a1) && is_square(piece.a2)) {
                writer.add_rectangle(options.parts_layer_name, start_bottom, y,
                                     start_bottom + piece.length.to_double(), y + width);
            } else {
                writer.add_polygon(options.parts_layer_name, 0);
                // The vertices go bottom-start, top-start, top-end, bottom-end, so the outline
                // runs around the piece without crossing itself.
                writer.add_vertex(start_bottom, y, false, false, 0, 0);
                writer.add_vertex(piece.start_top_x.to_double(), y + width, false, false, 0, 0);
                writer.add_vertex(piece.end_top_x.to_double(), y + width, false, false, 0, 0);
                writer.add_vertex(piece.end_bottom_x.to_double(), y, false, false, 0, 0);
            }
        }
    }
    const double waste = bar.waste.to_double();
    // Waste at or below precision gets neither its rectangle nor its size text.
    if (waste > precision) {
        if (options.export_waste_contour)
            writer.add_rectangle(options.waste_layer_name, length - waste, y, length, y + width);
        if (options.export_waste_size)
            writer.add_text(text_layer, dxf_value_text(bar.waste), length - waste, y + width / 2 - fh / 2, fh, 0);
    }
    for (const t_piece_fractional_1d& piece : bar.pieces) {
        double running_y = y;
        // Texts start past the slant of the start cut at the top: a piece starting at 500 with a
        // 45 degree cut on a bar 100 wide puts its texts at 600.
        const double x = piece.start_bottom_x.to_double() + start_slant(width, piece.a1);
        if (options.export_parts_size)
            writer.add_text(text_layer, dxf_value_text(piece.length), x, y + width / 2 - fh / 2, fh, 0);
        if (shows_label(piece, options)) {
            writer.add_text(text_layer, piece.label.to_utf8().str(), x, running_y + width + 0.2 * fh, fh, 0);
            // Each shown line moves the next one 1.2 fh up, so a customer below a shown label
            // lands on the second line; text_lines_above counts the same lines.
            running_y += 1.2 * fh;
        }
        if (shows_customer(piece, options)) {
            writer.add_text(text_layer, piece.customer.to_utf8().str(), x, running_y + width + 0.2 * fh, fh, 0);
            running_y += 1.2 * fh;
        }
    }
    // The returned width is the one drawn, fh for a bar without width, so the caller's step
    // matches the drawing.
    return width;
}

}  // namespace

void add_bar_layouts_to_dxf(TDXFShapeWriter& writer, const t_list_of_bars& bars, const t_dxf_export_options_1d& options)
{
    const double fh = options.font_height;
    std::vector<const t_solution_fractional_1d*> in_order;
    double longest = 0;
    // The list is linked only forward from head, so the bars are first copied into a vector that
    // can be walked backward.
    for (auto* node = bars.head; node; node = node->next) {
        in_order.push_back(t_list_of_bars::item(node));
        longest = std::max(longest, in_order.back()->length.to_double());
    }
    double y = 0;
    for (auto bar = in_order.rbegin(); bar != in_order.rend(); ++bar) {
        const double width = add_bar(writer, **bar, options, y);
        // With W = 100, fh = 10 and one text line, the next bar starts 100 + 14 + 12 = 126 higher.
        // The text line rises from 102 to 112, and the next caption's base line at 114 leaves a
        // gap of 2 above it.
        y += width + 1.4 * fh + 1.2 * fh * text_lines_above(**bar, options);
    }
    // The height is the final y, which includes the spacing added after the topmost bar.
    writer.set_extents(0, 0, longest, y);
    writer.set_units(options.measurement_unit);
}

bool export_bar_layouts_dxf(const my_w_string& path, const t_list_of_bars& bars,
                            const t_dxf_export_options_1d& options)
{
    TDXFShapeWriter writer;
    add_bar_layouts_to_dxf(writer, bars, options);
    return writer.write_file(path);
}
