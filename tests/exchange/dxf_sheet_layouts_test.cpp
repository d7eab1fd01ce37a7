/*
 * Tests the DXF export of cutting sheet layouts, both as whole files and through a
 * TDXFShapeWriter. A sheet built with make_sheet and add_piece goes through
 * export_sheet_layout_dxf, export_sheet_layouts_dxf or add_sheet_layout_to_dxf. The output is
 * checked in one of two ways: the file is read back with checked_dxf_file and its entities
 * compared, or the writer's polygon, line and text lists are inspected directly. The tests cover
 * the entity order and positions with default options, the base lines of piece texts for each mix
 * of text flags, and optional wastes and cuts. They also cover fractional sizes, stacking several
 * sheets in one file, one file per sheet with stop-on-failure, and cleaning line breaks and layer
 * names.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../core/scratch_folder.h"
#include "dxf_checks.h"
#include "exchange/dxf_sheet_layouts.h"
#include "result_fixtures.h"

namespace {

// Default options on one sheet with one piece give the header units value 4 and exactly four
// entities in this order: sheet outline, piece outline, sheet text, piece size text.
TEST(dxf_sheet_layouts, one_sheet_with_the_defaults)
{
    scratch_folder folder;
    auto sheet = make_sheet(2800, 2070);
    add_piece(*sheet, 100, 200, 600, 500);
    const std::string path = folder.file("sheet.dxf");
    ASSERT_TRUE(export_sheet_layout_dxf(my_w_string(path.c_str()), *sheet, t_dxf_export_options_2d()));
    const t_read_dxf read = checked_dxf_file(path);
    EXPECT_EQ(read.units, 4);
    ASSERT_EQ(read.entities.size(), 4u);
    // The sheet outline starts at its top-left corner (0, 2070) and goes down first, while the
    // piece outline starts at its bottom-left corner (100, 200) and goes up.
    EXPECT_EQ(points(read.entities[0]), (point_list{{0, 2070}, {0, 0}, {2800, 0}, {2800, 2070}}));
    EXPECT_EQ(points(read.entities[1]), (point_list{{100, 200}, {100, 500}, {600, 500}, {600, 200}}));
    EXPECT_EQ(read.entities[2].kind, "TEXT");
    EXPECT_EQ(read.entities[2].text, "2800x2070:1x");
    EXPECT_EQ(read.entities[2].x, 0);
    // The sheet text sits 10 above the sheet's top edge (2070 + 10 = 2080), with the default
    // height 50.
    EXPECT_EQ(read.entities[2].y, 2080);
    EXPECT_EQ(read.entities[2].height, 50);
    EXPECT_EQ(read.entities[3].text, "500x300");
    EXPECT_EQ(read.entities[3].x, 100);
    // The size text starts at the piece's left edge, and its base lies half a font height below
    // the middle line: (200 + 500) / 2 = 350, minus 50 / 2.
    EXPECT_EQ(read.entities[3].y, 350 - 25);
    EXPECT_TRUE(read.of_kind("LINE").empty());
    // With no layer names set, every entity lands on layer 0.
    for (const t_read_entity& entity : read.entities)
        EXPECT_EQ(entity.layer, "0");
}

// One row per combination of the three text flags. Each *_at gives where that text's base line is
// expected, in font heights from the piece's middle line, or 99 when the text must not appear.
struct text_case {
    bool size, label, customer;
    const char16_t* label_text;
    double size_at, label_at, customer_at;  // multiples of fh from the middle line; 99 = absent
};

class dxf_piece_texts : public ::testing::TestWithParam<text_case> {};

TEST_P(dxf_piece_texts, base_lines_around_the_middle)
{
    const text_case& c = GetParam();
    TDXFShapeWriter writer;
    auto sheet = make_sheet(1000, 1000);
    // The piece spans y 100 to 300, so its size is 390x200.
    add_piece(*sheet, 10, 100, 400, 300, c.label_text, u"ACME");  // middle line 200
    t_dxf_export_options_2d options;
    options.export_sheet_info = 0;
    options.font_height = 10;
    options.export_parts_size = c.size;
    options.export_parts_label = c.label;
    options.export_parts_customer = c.customer;
    // Sheet info is off, so only piece texts are written, and the offset 1000 moves the middle
    // line from 200 to 1200. Subtracting 1200 and dividing by the font height 10 turns each base
    // line into font heights.
    add_sheet_layout_to_dxf(writer, *sheet, options, 1000);
    std::vector<std::pair<std::string, double>> found;
    for (auto* node = writer.texts().head; node; node = node->next) {
        const auto* text = t_owning_list<TDXFText>::item(node);
        EXPECT_EQ(text->insertion.x, 10);
        found.emplace_back(text->text, (text->insertion.y - 1200) / 10);
    }
    std::vector<std::pair<std::string, double>> expected;
    // Expected texts are listed in the order size, label, customer, and the writer must emit them
    // in that order.
    if (c.size_at != 99)
        expected.emplace_back("390x200", c.size_at);
    if (c.label_at != 99)
        expected.emplace_back("Door", c.label_at);
    if (c.customer_at != 99)
        expected.emplace_back("ACME", c.customer_at);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].first, expected[i].first);
        EXPECT_NEAR(found[i].second, expected[i].second, 1e-9) << found[i].first;
    }
}

// Three texts sit at 0.6, -0.5 and -1.6 font heights, 1.1 apart; two sit at 0.1 and -1.1. A single
// text sits at -0.5, so a text one font height tall is centred on the middle line.
INSTANTIATE_TEST_SUITE_P(
    cases, dxf_piece_texts,
    ::testing::Values(text_case{true, true, true, u"Door", 0.6, -0.5, -1.6},
                      text_case{true, true, false, u"Door", 0.1, -1.1, 99},
                      text_case{true, false, true, u"Door", 0.1, 99, -1.1},
                      text_case{true, false, false, u"Door", -0.5, 99, 99},
                      text_case{false, true, true, u"Door", 99, 0.1, -1.1},
                      text_case{false, true, false, u"Door", 99, -0.5, 99},
                      text_case{false, false, true, u"Door", 99, 99, -0.5},
                      text_case{false, false, false, u"Door", 99, 99, 99},
                      // A piece without a label counts as if labels were off.
                      text_case{true, true, false, u"", -0.5, 99, 99},
                      text_case{true, true, true, u"", 0.1, 99, -1.1}));

// Wastes and cuts only reach the output when their export flags are set, and each kind goes to its
// own named layer.
TEST(dxf_sheet_layouts, wastes_and_cuts_by_their_flags)
{
    auto sheet = make_sheet(1000, 500, 3, u"Oak");
    t_waste_fractional_2d waste;
    set_rect(waste, 600, 0, 1000, 500);
    sheet->wastes.push_back(waste);
    t_cut_fractional cut;
    cut.top_x = fd(600);
    cut.top_y = fd(0);
    cut.bottom_x = fd(600);
    cut.bottom_y = fd(500);
    cut.thickness = fd(4);
    sheet->cuts.push_back(cut);
    t_dxf_export_options_2d options;
    options.sheet_layer_name = my_w_string(u"Sheet");
    options.waste_layer_name = my_w_string(u"Waste");
    options.cuts_layer_name = my_w_string(u"Cuts");
    options.text_layer_name = my_w_string(u"Texts");
    {
        TDXFShapeWriter writer;
        // With all flags at their defaults, only the sheet outline and its info text are written,
        // even though the sheet holds a waste and a cut.
        add_sheet_layout_to_dxf(writer, *sheet, options, 0);
        EXPECT_EQ(writer.polygons().count, 1);  // the sheet only
        EXPECT_EQ(writer.lines().count, 0);
        EXPECT_EQ(writer.texts().count, 1);
    }
    options.export_waste_contour = 1;
    options.export_waste_size = 1;
    options.export_cuts = 1;
    scratch_folder folder;
    const std::string path = folder.file("waste.dxf");
    ASSERT_TRUE(export_sheet_layout_dxf(my_w_string(path.c_str()), *sheet, options));
    const t_read_dxf read = checked_dxf_file(path);
    const auto polylines = read.of_kind("LWPOLYLINE");
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[0]->layer, "Sheet");
    EXPECT_EQ(polylines[1]->layer, "Waste");
    // The waste outline starts at its bottom-left corner (600, 0) and goes up, like a piece
    // outline.
    EXPECT_EQ(points(*polylines[1]), (point_list{{600, 0}, {600, 500}, {1000, 500}, {1000, 0}}));
    const auto lines = read.of_kind("LINE");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->layer, "Cuts");
    EXPECT_EQ(lines[0]->x1, 600);
    EXPECT_EQ(lines[0]->y2, 500);
    // The cut's thickness 4 is carried over into the LINE entity.
    EXPECT_EQ(lines[0]->thickness, 4);
    const auto texts = read.of_kind("TEXT");
    ASSERT_EQ(texts.size(), 2u);
    // The sheet text is built as width x length, then the material, then the count followed by x.
    EXPECT_EQ(texts[0]->text, "1000x500:Oak:3x");
    EXPECT_EQ(texts[1]->text, "400x500");
    EXPECT_EQ(texts[1]->x, 600);
    // The waste size text is placed like a piece size: at the left edge 600, with its base at the
    // middle (0 + 500) / 2 = 250 minus half the default height 50.
    EXPECT_EQ(texts[1]->y, 250 - 25);
    EXPECT_EQ(texts[1]->layer, "Texts");
}

TEST(dxf_sheet_layouts, fractional_sizes_in_inches)
{
    auto sheet = make_sheet(96, 48);
    sheet->sheet.length.numerator = 1;
    sheet->sheet.length.denominator = 2;
    t_dxf_export_options_2d options;
    options.measurement_unit = 1;
    TDXFShapeWriter writer;
    add_sheet_layout_to_dxf(writer, *sheet, options, 0);
    ASSERT_EQ(writer.texts().count, 1);
    // A length of 96 plus the fraction 1/2 under measurement unit 1 prints as 96 1/2, and the
    // outline still has four vertices.
    EXPECT_EQ(writer.texts().at(0)->text, "96 1/2x48:1x");
    EXPECT_EQ(writer.polygons().at(0)->count, 4);
}

// Builds three sheets, 2000x1000, 3000x1200 and 2000x900, each holding one 100x100 piece at the
// origin. The list takes ownership of each sheet through release.
void fill_three_sheets(t_list_of_sheets_2d& sheets)
{
    for (double width : {1000.0, 1200.0, 900.0}) {
        auto sheet = make_sheet(width == 1200 ? 3000 : 2000, width);
        add_piece(*sheet, 0, 0, 100, 100);
        sheets.append_owned(sheet.release());
    }
}

TEST(dxf_sheet_layouts, three_sheets_stacked_in_one_file)
{
    t_list_of_sheets_2d sheets;
    fill_three_sheets(sheets);
    t_dxf_export_options_2d options;
    options.export_all_diagrams_in_one_file = 1;
    scratch_folder folder;
    const std::string path = folder.file("plans.dxf");
    ASSERT_TRUE(export_sheet_layouts_dxf(my_w_string(path.c_str()), sheets, options));
    // In one-file mode, exactly one file ends up in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    const t_read_dxf read = checked_dxf_file(path);
    const auto polylines = read.of_kind("LWPOLYLINE");
    ASSERT_EQ(polylines.size(), 6u);
    // Sheet outlines run from their top edge down to y0.
    EXPECT_EQ(polylines[0]->vertices[1].y, 0);
    // Each sheet starts 70 above the top of the one below it: 1000 + 70 = 1070, then 1070 + 1200 +
    // 70 = 2340, and the last top edge is 2340 + 900 = 3240.
    EXPECT_EQ(polylines[2]->vertices[1].y, 1070);
    EXPECT_EQ(polylines[4]->vertices[1].y, 2340);
    EXPECT_EQ(polylines[4]->vertices[0].y, 3240);
    const auto texts = read.of_kind("TEXT");
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[2]->text, "3000x1200:1x");
    // The second sheet's text lies 10 above that sheet's top edge, 1070 + 1200.
    EXPECT_EQ(texts[2]->y, 1070 + 1200 + 10);
    // Extents (0, 0) to (3000, 3310): the view centre is their sum / 2.1.
    TDXFShapeWriter writer;
    add_stacked_sheet_layouts_to_dxf(writer, sheets, options);
    const std::string text = writer.file_text();
    // 3000 / 2.1 = 1428.571429 and 3310 / 2.1 = 1576.190476, written with six decimals between
    // CRLF-separated group codes.
    EXPECT_NE(text.find("\r\n17\r\n1428.571429\r\n27\r\n1576.190476\r\n"), std::string::npos);
    // 3972 is 3310 x 1.2, and 0.906344 is 3000 / 3310.
    EXPECT_NE(text.find("\r\n40\r\n3972.000000\r\n41\r\n0.906344\r\n"), std::string::npos);
}

TEST(dxf_sheet_layouts, one_file_per_sheet)
{
    t_list_of_sheets_2d sheets;
    fill_three_sheets(sheets);
    t_dxf_export_options_2d options;
    // export_all_diagrams without the one-file flag writes one file per sheet, named path + "_" +
    // index + ".dxf", and never creates the base path itself.
    options.export_all_diagrams = 1;
    scratch_folder folder;
    const std::string path = folder.file("plans.dxf");
    ASSERT_TRUE(export_sheet_layouts_dxf(my_w_string(path.c_str()), sheets, options));
    EXPECT_FALSE(std::filesystem::exists(path));
    for (int i = 0; i < 3; ++i) {
        const std::string sheet_path = path + "_" + std::to_string(i) + ".dxf";
        ASSERT_TRUE(std::filesystem::exists(sheet_path)) << sheet_path;
        const t_read_dxf read = checked_dxf_file(sheet_path);
        ASSERT_EQ(read.of_kind("LWPOLYLINE").size(), 2u);
        EXPECT_EQ(read.of_kind("LWPOLYLINE")[0]->vertices[1].y, 0) << "each sheet lies at y0 = 0";
    }
}

// Export stops at the first file it cannot write. It returns false, the first file stays a
// readable DXF, and the third file is never written.
TEST(dxf_sheet_layouts, a_failure_at_the_second_sheet_keeps_the_first_file)
{
    t_list_of_sheets_2d sheets;
    fill_three_sheets(sheets);
    scratch_folder folder;
    const std::string path = folder.file("plans.dxf");
    // A folder in the way of the second file.
    std::filesystem::create_directory(path + "_1.dxf");
    EXPECT_FALSE(export_sheet_layouts_dxf(my_w_string(path.c_str()), sheets, t_dxf_export_options_2d()));
    EXPECT_TRUE(std::filesystem::exists(path + "_0.dxf"));
    EXPECT_FALSE(std::filesystem::exists(path + "_2.dxf"));
    checked_dxf_file(path + "_0.dxf");
}

TEST(dxf_sheet_layouts, labels_and_customers_with_line_breaks_stay_one_value)
{
    auto sheet = make_sheet(1000, 1000, 1, u"Oak\nveneer");
    add_piece(*sheet, 0, 0, 100, 100, u"Door\r\nleft", u"Smith;\tJones");
    t_dxf_export_options_2d options;
    options.export_parts_label = 1;
    options.export_parts_customer = 1;
    options.parts_layer_name = my_w_string(u"Pieces: <all>");
    scratch_folder folder;
    const std::string path = folder.file("breaks.dxf");
    ASSERT_TRUE(export_sheet_layout_dxf(my_w_string(path.c_str()), *sheet, options));
    const t_read_dxf read = checked_dxf_file(path);
    const auto texts = read.of_kind("TEXT");
    ASSERT_EQ(texts.size(), 4u);
    // Line breaks and tabs become spaces so that each text stays a single DXF value: "\r\n"
    // becomes two spaces, while "\n" and "\t" become one space each.
    EXPECT_EQ(texts[0]->text, "1000x1000:Oak veneer:1x");
    EXPECT_EQ(texts[2]->text, "Door  left");
    EXPECT_EQ(texts[3]->text, "Smith; Jones");
    // In layer names, ':', '<' and '>' are replaced by underscores while the space is kept.
    EXPECT_EQ(read.of_kind("LWPOLYLINE")[1]->layer, "Pieces_ _all_");
}

}  // namespace
