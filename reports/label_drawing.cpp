/*
 * Draws the text of one adhesive label into a cell of a label page. Each draw_* function builds a
 * left and a right column of lines, each shown or hidden by a flag of the layout, and draw_label
 * prints them with no background, the left column aligned to the cell's left margin and the right
 * column to its right margin. Lines stack so hidden ones take no space, except on stock sheet
 * labels, where fixed slots keep each line in its place. The 2D labels add an edge-band line;
 * stock labels have no customer line and put the label before the size.
 */
#include "reports/label_drawing.h"

#include <vector>

#include "core/job/edge_bands_4_edges_type.h"
#include "storage/number_texts.h"

namespace {

struct t_line {
    bool shown;
    my_w_string text;
};

// A hidden line of a stacked column takes no slot; with fixed slots it
// leaves its slot empty.
void draw_column(TCanvas& canvas, const std::vector<t_line>& lines, bool right_column, bool fixed_slots,
                 const t_label_page_geometry& g, t_label_cell cell)
{
    // Cell bounds from the page geometry: left 10, cell_width 200, margin_x 5 and col 1 give left
    // 215 and right 405.
    const int left = g.left + cell.col * g.cell_width + g.margin_x;
    const int right = g.left + (cell.col + 1) * g.cell_width - g.margin_x;
    const int top = g.top + cell.row * g.cell_height + g.margin_y;
    int slot = 0;
    for (const t_line& line : lines) {
        if (line.shown) {
            // Right-column text is right-aligned by subtracting its measured width from the right
            // edge.
            const int x = right_column ? right - canvas.TextWidth(line.text) : left;
            // The y of a line is its slot times line_pitch below the top: top 15, pitch 20, slot 2
            // give 55.
            canvas.TextOut(x, top + slot * g.line_pitch, line.text);
        }
        // Shown, hidden, shown lines take slots 0 and 1 when stacked, but slots 0 and 2 with fixed
        // slots.
        if (line.shown || fixed_slots)
            ++slot;
    }
}

void draw_label(TCanvas& canvas, const std::vector<t_line>& left, const std::vector<t_line>& right,
                const t_label_page_geometry& g, t_label_cell cell, bool fixed_slots = false)
{
    // A clear brush and transparent background keep the text from painting a box over whatever is
    // already on the label.
    canvas.Brush.set_style(bsClear);
    canvas.set_background_mode(bmTransparent);
    draw_column(canvas, left, false, fixed_slots, g, cell);
    draw_column(canvas, right, true, fixed_slots, g, cell);
}

// A linear item's size: its length, or its width when it has no length.
const fractional_double& linear_size(const fractional_double& length, const fractional_double& width)
{
    // A length of at most 1e-6 counts as none: length 0 and width 50 give 50.
    return length.to_double() > 1e-6 ? length : width;
}

my_w_string joined(const my_w_string& a, const my_w_string& b)
{
    // "600" and "400" give "600 x 400".
    return my_w_string((a.str() + u" x " + b.str()).c_str());
}

my_w_string display_size(const fractional_double& length, const fractional_double& width)
{
    return joined(fractional_to_text(length), fractional_to_text(width));
}

my_w_string bands_text(const t_edge_bands_4_edges_type& bands)
{
    // The four band texts are joined with '/'.
    return format_edge_bands_text(bands, u'/');
}

}  // namespace

void draw_demand_label_1d(TCanvas& canvas, const t_part_fractional_or_true_shape& part,
                          const t_label_page_geometry& g, t_label_cell cell, const t_label_context& c)
{
    const t_adhesive_labels_settings& s = c.layout;
    // A linear part has one size and no edge-band line.
    draw_label(canvas,
               {{s.show_company != 0, c.company},
                {s.show_size != 0, fractional_to_text(linear_size(part.length, part.width))},
                {s.show_label != 0, part.label},
                {s.show_custom_text1 != 0, s.custom_text1}},
               {{s.show_date != 0, c.date}, {s.show_customer != 0, part.customer}, {s.show_material != 0, part.material}},
               g, cell);
}

void draw_demand_label_2d(TCanvas& canvas, const t_part_fractional_or_true_shape& part,
                          const t_label_page_geometry& g, t_label_cell cell, const t_label_context& c)
{
    const t_adhesive_labels_settings& s = c.layout;
    draw_label(canvas,
               {{s.show_company != 0, c.company},
                {s.show_size != 0, display_size(part.length, part.width)},
                {s.show_label != 0, part.label},
                {s.show_edge_band != 0, bands_text(part.edge_band)},
                {s.show_custom_text1 != 0, s.custom_text1}},
               {{s.show_date != 0, c.date}, {s.show_customer != 0, part.customer}, {s.show_material != 0, part.material}},
               g, cell);
}

void draw_solution_piece_label_1d(TCanvas& canvas, const t_piece_fractional_1d& piece, const my_w_string& material,
                                  const t_label_page_geometry& g, t_label_cell cell, const t_label_context& c)
{
    const t_adhesive_labels_settings& s = c.layout;
    // The piece's length is formatted by its own to_w_string, and the material comes from the
    // caller rather than from the piece.
    draw_label(canvas,
               {{s.show_company != 0, c.company},
                {s.show_size != 0, piece.length.to_w_string()},
                {s.show_label != 0, piece.label},
                {s.show_custom_text1 != 0, s.custom_text1}},
               {{s.show_date != 0, c.date}, {s.show_customer != 0, piece.customer}, {s.show_material != 0, material}},
               g, cell);
}

void draw_solution_piece_label_2d(TCanvas& canvas, const t_piece_fractional_2d& piece, const my_w_string& material,
                                  const t_label_page_geometry& g, t_label_cell cell, const t_label_context& c)
{
    const t_adhesive_labels_settings& s = c.layout;
    // Length and width as the piece lies on the sheet, its bands turned
    // with it.
    draw_label(canvas,
               {{s.show_company != 0, c.company},
                {s.show_size != 0, joined(piece.length.to_w_string(), piece.width.to_w_string())},
                {s.show_label != 0, piece.label},
                {s.show_edge_band != 0, bands_text(piece.edge_band)},
                {s.show_custom_text1 != 0, s.custom_text1}},
               {{s.show_date != 0, c.date}, {s.show_customer != 0, piece.customer}, {s.show_material != 0, material}},
               g, cell);
}

void draw_stock_bar_label(TCanvas& canvas, const t_stock_fractional_or_true_shape& bar,
                          const t_label_page_geometry& g, t_label_cell cell, const t_label_context& c)
{
    const t_adhesive_labels_settings& s = c.layout;
    // Stock labels have no customer line and list the label before the size.
    draw_label(canvas,
               {{s.show_company != 0, c.company},
                {s.show_label != 0, bar.label},
                {s.show_size != 0, fractional_to_text(linear_size(bar.length, bar.width))},
                {s.show_custom_text1 != 0, s.custom_text1}},
               {{s.show_date != 0, c.date}, {s.show_material != 0, bar.material}}, g, cell);
}

void draw_stock_sheet_label(TCanvas& canvas, const t_stock_fractional_or_true_shape& sheet,
                            const t_label_page_geometry& g, t_label_cell cell, const t_label_context& c)
{
    const t_adhesive_labels_settings& s = c.layout;
    // The only call that passes fixed slots.
    draw_label(canvas,
               {{s.show_company != 0, c.company},
                {s.show_label != 0, sheet.label},
                {s.show_size != 0, display_size(sheet.length, sheet.width)},
                {s.show_custom_text1 != 0, s.custom_text1}},
               {{s.show_date != 0, c.date}, {s.show_material != 0, sheet.material}}, g, cell, true);
}
