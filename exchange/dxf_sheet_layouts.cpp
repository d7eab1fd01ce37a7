/*
 * Draws rectangular result sheets into a DXF shape writer. add_sheet_layout_to_dxf puts one sheet
 * at a vertical offset y0: its contour and caption, each piece's rectangle and texts, each waste's
 * rectangle and size, and the cuts. The other three functions build on it. export_sheet_layout_dxf
 * gives one sheet a fresh writer sized to that sheet alone. add_stacked_sheet_layouts_to_dxf walks
 * the list twice, first to size the extents and then to draw each sheet above the previous one.
 * export_sheet_layouts_dxf chooses between one stacked file and one numbered file per sheet.
 */
#include "exchange/dxf_sheet_layouts.h"

#include <algorithm>
#include <vector>

#include "exchange/dxf_layout_texts.h"

namespace {

// The base lines of a piece's texts around its middle line, in multiples of
// fh, for one, two or three texts from the top down.
const std::vector<double>& text_offsets(std::size_t count)
{
    static const std::vector<double> offsets[] = {{}, {-0.5}, {0.1, -1.1}, {0.6, -0.5, -1.6}};
    // Counts above three take the three-text row. add_piece_texts never collects more than three
    // texts, so offsets[i] stays in range.
    return offsets[std::min<std::size_t>(count, 3)];
}

// Texts are collected in a fixed order: size, then label, then customer. An empty label or
// customer is skipped, so the texts that remain close up and take the offsets for their smaller
// count. Each text starts at the piece's top_x.
void add_piece_texts(TDXFShapeWriter& writer, const t_piece_fractional_2d& piece,
                     const t_dxf_export_options_2d& options, double y0)
{
    std::vector<std::string> texts;
    if (options.export_parts_size)
        texts.push_back(dxf_size_text(piece.length, piece.width));
    if (options.export_parts_label && !piece.label.is_empty())
        texts.push_back(piece.label.to_utf8().str());
    if (options.export_parts_customer && !piece.customer.is_empty())
        texts.push_back(piece.customer.to_utf8().str());
    const double fh = options.font_height;
    // With top_y 100, bottom_y 300 and y0 500, the middle is 700. A single text with fh 10 then
    // lies at 700 - 5 = 695.
    const double middle = y0 + (piece.top_y.to_double() + piece.bottom_y.to_double()) / 2;
    const std::vector<double>& offsets = text_offsets(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        writer.add_text(options.text_layer_name, texts[i], piece.top_x.to_double(), middle + offsets[i] * fh, fh, 0);
}

}  // namespace

void add_sheet_layout_to_dxf(TDXFShapeWriter& writer, const t_solution_fractional_2d& sheet,
                             const t_dxf_export_options_2d& options, double y0)
{
    const double fh = options.font_height;
    const double length = sheet.sheet.length.to_double();
    const double width = sheet.sheet.width.to_double();
    if (options.export_sheet_contour)
        writer.add_rectangle(options.sheet_layer_name, 0, y0 + width, length, y0);
    // For example, with width 1000, fh 20 and y0 0, the caption's base line is at 1004.
    if (options.export_sheet_info)
        writer.add_text(options.text_layer_name,
                        dxf_caption_text(sheet.sheet.length, sheet.sheet.width, sheet.sheet.label, sheet.quantity), 0,
                        y0 + width + 0.2 * fh, fh, 0);
    // Each piece's texts follow its own rectangle, so the writer receives the pieces one by one,
    // each complete.
    for (const t_piece_fractional_2d& piece : sheet.pieces) {
        if (options.export_parts_contour)
            writer.add_rectangle(options.parts_layer_name, piece.top_x.to_double(), y0 + piece.top_y.to_double(),
                                 piece.bottom_x.to_double(), y0 + piece.bottom_y.to_double());
        add_piece_texts(writer, piece, options, y0);
    }
    for (const t_waste_fractional_2d& waste : sheet.wastes) {
        if (options.export_waste_contour)
            writer.add_rectangle(options.waste_layer_name, waste.top_x.to_double(), y0 + waste.top_y.to_double(),
                                 waste.bottom_x.to_double(), y0 + waste.bottom_y.to_double());
        // The waste size takes the same base line as a single piece text: half a text height below
        // the waste's middle.
        if (options.export_waste_size)
            writer.add_text(options.text_layer_name, dxf_size_text(waste.length, waste.width), waste.top_x.to_double(),
                            y0 + (waste.top_y.to_double() + waste.bottom_y.to_double()) / 2 - 0.5 * fh, fh, 0);
    }
    // Cuts are drawn last, as lines carrying the cut's thickness.
    if (options.export_cuts)
        for (const t_cut_fractional& cut : sheet.cuts)
            writer.add_line(options.cuts_layer_name, cut.top_x.to_double(), y0 + cut.top_y.to_double(),
                            cut.bottom_x.to_double(), y0 + cut.bottom_y.to_double(), cut.thickness.to_double());
}

bool export_sheet_layout_dxf(const my_w_string& path, const t_solution_fractional_2d& sheet,
                             const t_dxf_export_options_2d& options)
{
    // Each file gets its own writer. The extents cover this sheet only, drawn at y0 = 0.
    TDXFShapeWriter writer;
    writer.set_units(options.measurement_unit);
    writer.set_extents(0, 0, sheet.sheet.length.to_double(), sheet.sheet.width.to_double());
    add_sheet_layout_to_dxf(writer, sheet, options, 0);
    return writer.write_file(path);
}

void add_stacked_sheet_layouts_to_dxf(TDXFShapeWriter& writer, const t_list_of_sheets_2d& sheets,
                                      const t_dxf_export_options_2d& options)
{
    const double fh = options.font_height;
    writer.set_units(options.measurement_unit);
    double height = 0;
    double longest = 0;
    // First pass: each sheet adds its width plus a 1.4 fh gap to the height. With widths 1000 and
    // 600 and fh 20, the height is 1028 + 628 = 1656. An empty list leaves the extents at zero.
    for (auto* node = sheets.head; node; node = node->next) {
        const auto* sheet = t_list_of_sheets_2d::item(node);
        height += sheet->sheet.width.to_double() + 1.4 * fh;
        longest = std::max(longest, sheet->sheet.length.to_double());
    }
    writer.set_extents(0, 0, longest, height);
    double y0 = 0;
    // Second pass: y0 grows by the same step as the height sum, so the second sheet above starts
    // at 1028.
    for (auto* node = sheets.head; node; node = node->next) {
        const auto* sheet = t_list_of_sheets_2d::item(node);
        add_sheet_layout_to_dxf(writer, *sheet, options, y0);
        y0 += sheet->sheet.width.to_double() + 1.4 * fh;
    }
}

bool export_sheet_layouts_dxf(const my_w_string& path, const t_list_of_sheets_2d& sheets,
                              const t_dxf_export_options_2d& options)
{
    // The whole list goes into one writer, and its write result is returned.
    if (options.export_all_diagrams_in_one_file) {
        TDXFShapeWriter writer;
        add_stacked_sheet_layouts_to_dxf(writer, sheets, options);
        return writer.write_file(path);
    }
    // index counts list nodes from 0 and advances together with the node.
    int index = 0;
    for (auto* node = sheets.head; node; node = node->next, ++index) {
        my_w_string sheet_path = path;
        // The suffix is appended to the path as given, including any extension it already has.
        sheet_path.append_utf8(("_" + std::to_string(index) + ".dxf").c_str());
        if (!export_sheet_layout_dxf(sheet_path, *t_list_of_sheets_2d::item(node), options))
            return false;
    }
    // An empty list in per-file mode writes nothing and still returns true.
    return true;
}
